// Where the 320 x 240 picture goes in a window of any size.
#pragma once

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The largest whole multiple of the picture that fits the output, centred, with
// black bars round it; pixels stay square and sharp. An output smaller than the
// picture itself gets the largest 4:3 area that fits instead.
ScreenRect letterbox(int outputWidth, int outputHeight);
