// The desktop program's command line. The game itself reads none: these choose
// only how the desktop shows it and where it keeps its files.
#pragma once

#include <optional>
#include <string>

constexpr int MAX_SCALE = 16;

struct DesktopOptions {
    enum Action { PLAY, HELP, VERSION, WRONG } action = PLAY;
    std::optional<bool> fullscreen;  // --fullscreen or --window (or --scale alone); unset: as last time
    int scale = 0;                   // --scale N: the window N times 320 x 240; 0: as last time
    std::string dataDir;             // --data-dir DIR; empty: the usual place
    std::string recordFile;          // --record FILE: write the run down as a demo
    std::string playbackFile;        // --playback FILE: play a demo in the window
    std::string error;               // with WRONG: what was wrong, for the player
};

DesktopOptions parseDesktopOptions(int argc, const char* const* argv);

// The text of --help and of --version.
std::string desktopUsage();
std::string desktopVersion();
