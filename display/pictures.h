// The pictures built into the program (their data lives in data/).
#pragma once

#include "display/image.h"

constexpr int FRAME_SETS = 3;
constexpr int FRAME_PIECES = 8;
// Order of the eight pieces within a frame set.
enum FramePiece {
    FRAME_TOP_LEFT, FRAME_TOP, FRAME_TOP_RIGHT, FRAME_LEFT, FRAME_RIGHT,
    FRAME_BOTTOM_LEFT, FRAME_BOTTOM, FRAME_BOTTOM_RIGHT,
};
constexpr int TILE_IMAGES = 105;

// Set 0: pipe frame filled with 139 (BOX_PANEL); set 1: the same, see-through
// inside (BOX_OUTLINE); set 2: ornamental frame, inside 87 (BOX_WINDOW). 20 x 20.
// The table is writable so that tests can put fixture pieces in.
extern const Image* FramePieces[FRAME_SETS][FRAME_PIECES];
extern const Image* TileImageBank[TILE_IMAGES];      // 20 x 20, picture n = tile code n
extern const Image* StatusBarPicture;               // 320 x 40
extern const Image* TitlePicture[2];                // upper and lower halves, 320 x 100
