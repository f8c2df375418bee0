// Where the 320 x 240 picture goes in a window of any size, and whether there is
// a screen to put it on at all.
#pragma once

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The largest whole multiple of the picture that fits the output, centred, with
// black bars round it; pixels stay square and sharp. An output smaller than the
// picture itself gets the largest 4:3 area that fits instead.
ScreenRect letterbox(int outputWidth, int outputHeight);

// Whether a video driver shows its windows to a player. With no display SDL falls
// back to drivers that draw into memory ("offscreen", "dummy"); the game must then
// refuse to run as it does without a VGA, unless the player asked for such a
// driver by name (`requested`, the SDL_VIDEODRIVER setting, may be null).
bool driverShowsWindows(const char* driver, const char* requested);
