// The playfield on the virtual screen, the view that follows the ball in steps of
// 40 pixels, and the minimap of the level in the status bar.
//
// Cell (r, c) of the 18 x 32 field has its top-left pixel at (40 + 20 r, 20 c). The
// outer ring (rows 0 and 17, columns 0 and 31) shows the level's wall picture; the
// inner cells show the grid of the current game record.
#pragma once

#include <cstdint>

// Pictures of the tile image bank that the rules draw beside the tile pictures.
constexpr int TILE_IMAGE_HIDDEN = 95;       // the question-mark blocker (also wall style 5)
constexpr int TILE_IMAGE_BALL = 97;         // drawn masked
constexpr int TILE_IMAGE_PACKAGE = 99;      // drawn masked over a cell with a package
constexpr int TILE_IMAGE_CRUSHED_FIRST = 99;  // 99 to 102: a package being crushed

// The cell rows and columns on which a walking ball moves the view one step of 40
// pixels. Each threshold going up or left is the one below a threshold going down
// or right, so the view depends only on the ball's cell, never on its path.
constexpr int SCROLL_ROWS_DOWN[] = {5, 8, 10, 13};
constexpr int SCROLL_ROWS_UP[] = {4, 7, 9, 12};
constexpr int SCROLL_COLS_RIGHT[] = {8, 10, 12, 15, 17, 20, 22, 24};
constexpr int SCROLL_COLS_LEFT[] = {7, 9, 11, 14, 16, 19, 21, 23};

constexpr uint8_t MINIMAP_WALL_COLOURS[] = {138, 139, 140, 141};  // four close blue-greys
constexpr uint8_t BALL_MARK_COLOUR = 13;

// Screen position of cell (r, c).
constexpr int cellTop(int r) { return 40 + 20 * r; }
constexpr int cellLeft(int c) { return 20 * c; }

// Draws inner cell (r, c) from the grid: its tile picture, the package and the
// question-mark blocker over it, then its minimap dot in the automatic colour.
void drawCell(int16_t r, int16_t c);

// Draws the minimap dot of cell (r, c) in `colour`; 0 chooses it: a random wall
// shade for walls, raised blockers and hidden squares, black for the rest. Ring
// cells have no dot.
void drawMinimapCell(int16_t r, int16_t c, uint16_t colour);

// Draws the whole field: the wall ring in the level's wall picture and every inner
// cell with drawCell, row by row.
void drawPlayfield();

// Moves viewTargetY and viewTargetX by multiples of 40 for a ball that went from
// one cell to another (both inner cells). Does not wait.
void followBall(int16_t fromRow, int16_t fromCol, int16_t toRow, int16_t toCol);

// The view target that followBall keeps for a ball on cell (r, c).
int16_t viewTargetYFor(int r);
int16_t viewTargetXFor(int c);
