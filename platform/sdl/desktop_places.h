// Where the desktop program keeps its files (bk.cfg, briskel.ini, screenshots).
// A game run from its build tree keeps them in the current folder, as the game
// always has; an installed game, started from a desktop menu whose current folder
// is the home folder or somewhere unwritable, keeps them in a folder of its own.
#pragma once

#include <string>

struct PlaceInputs {
    std::string option;       // --data-dir
    const char* dataDirEnv;   // $BRISKEL_DATA_DIR
    const char* xdgDataHome;  // $XDG_DATA_HOME
    const char* home;         // the home folder
    bool installed;
};

// The data folder, or "" for the current folder.
std::string dataFolder(const PlaceInputs& in);

// Makes `path` and any missing parents; false with `error` when it cannot.
bool makeFolder(const std::string& path, std::string& error);
