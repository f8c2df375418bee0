// What the desktop remembers between runs, apart from the game's own file: whether
// the game was shown fullscreen and the size of its window. Kept as a few lines of
// text in briskel.ini beside bk.cfg (whose layout is fixed and holds only what the
// game keeps).
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr const char* WINDOW_SETTINGS_FILE = "briskel.ini";

struct WindowSettings {
    bool fullscreen = false;
    int width = 0, height = 0;  // the window when not fullscreen; 0: the default size
};

// briskel.ini is a few dozen bytes; anything past this is not read.
constexpr size_t MAX_WINDOW_SETTINGS_SIZE = 4096;

// Reads the text of briskel.ini over `settings`. A line that is damaged or unknown
// is skipped and described in `warnings` (with its line number, the first few of
// them by name, so a file of junk gives a few lines on standard error, not
// thousands); the rest still counts. Of a text longer than MAX_WINDOW_SETTINGS_SIZE
// only the whole lines within that size are read, with a warning.
void readWindowSettings(std::string_view text, WindowSettings& settings, std::vector<std::string>& warnings);

std::string formatWindowSettings(const WindowSettings& settings);

// The window's size in pixels is kept within these, whatever a file says.
constexpr int MIN_WINDOW_WIDTH = 320, MIN_WINDOW_HEIGHT = 240;
constexpr int MAX_WINDOW_SIDE = 16384;

// The window's size as it opens on a desktop whose usable area is `roomWidth` x
// `roomHeight`: a size remembered from a bigger monitor, or a --scale the screen
// cannot hold, would put the title bar out of reach. A whole multiple of the picture
// becomes the largest whole multiple that fits, so the picture stays sharp; any
// other size shrinks to fit, keeping its shape. Never below the picture's own size;
// an unknown room (0) changes nothing. True when the size was changed.
bool fitWindowSize(int& width, int& height, int roomWidth, int roomHeight);
