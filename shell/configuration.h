// The configuration file, bk.cfg: the options, the ten saved games with their
// level-start snapshots, the high-score table and the best records, as one memory
// image of 22,175 bytes read at start-up and written when the player quits.
#pragma once

#include <cstddef>

constexpr const char* CONFIGURATION_FILE = "bk.cfg";
constexpr size_t CONFIGURATION_SIZE = 22175;

// Start-up, after the sound card and the joystick have been found: fills the
// tables from the file as far as it reaches (a short file leaves every byte past
// its end at the built-in value; the bytes of a long one past 22,175 are
// ignored) and prints "Reading configuration file ..." or, with no file,
// "Configuration file not found...". Every byte is kept as read, so a save writes
// back what was loaded; only a card flag naming an FM card this machine lacks is
// changed, to the PC speaker.
void loadConfiguration();

// Shutdown, in text mode: prints "Saving Configuration ..." and writes the whole
// file in one piece; when it cannot be written, prints "Unable to open file!" and
// the file on the disk stays as it was.
void saveConfiguration();
