// Framed boxes, and the one window slot: a framed box with a drop shadow,
// composed off screen, shown over the screen and removed again.
#pragma once

#include <cstdint>

#include "display/image.h"

enum BoxStyle : uint8_t {
    BOX_WINDOW = 0,   // ornamental frame (set 2), inside 87
    BOX_OUTLINE = 1,  // pipe frame (set 1), inside left as it was
    BOX_FILL = 2,     // the whole rectangle in the given colour
    BOX_PANEL = 3,    // pipe frame (set 0), inside 139
};

constexpr uint8_t WINDOW_SHADOW = 130;
constexpr int WINDOW_SHADOW_WIDTH = 8;
constexpr size_t WINDOW_BACKGROUND_SIZE = 42512;
constexpr size_t WINDOW_PICTURE_SIZE = 42508;

struct WindowSlot {
    int16_t windowTop;
    int16_t windowLeft;  // a multiple of 4
    Image windowBackground[WINDOW_BACKGROUND_SIZE];  // the screen under the window
    Image windowPicture[WINDOW_PICTURE_SIZE];        // the window's own picture
};
extern WindowSlot windowSlot;

void resetWindowSlot();

// A box over columns x0..x1-1 and rows y0..y1-1 (column first, unlike every other
// drawing call), on the screen (target null) or into a picture. x0 and x1 are
// multiples of 4. Any other style draws nothing; colour matters only for BOX_FILL.
void drawBox(Image* target, uint8_t colour, uint8_t style, int x0, int y0, int x1, int y1);

// Saves the screen under (top, left)-(bottom + 8, right + 8), left and right rounded
// down to multiples of 4, and composes the window picture. Nothing visible changes.
void openWindow(int top, int left, int bottom, int right);
// Draws the window picture masked over the screen.
void showWindow();
// Puts the saved background back.
void closeWindow();
