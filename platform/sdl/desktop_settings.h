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

// Reads the text of briskel.ini over `settings`. A line that is damaged or unknown
// is skipped and described in `warnings` (with its line number); the rest still
// counts.
void readWindowSettings(std::string_view text, WindowSettings& settings, std::vector<std::string>& warnings);

std::string formatWindowSettings(const WindowSettings& settings);

// The window's size in pixels is kept within these, whatever a file says.
constexpr int MIN_WINDOW_WIDTH = 320, MIN_WINDOW_HEIGHT = 240;
constexpr int MAX_WINDOW_SIDE = 16384;
