// Playfield drawing, the view's following of the ball, and the minimap.
#include "display/playfield.h"

#include <algorithm>

#include "display/image.h"
#include "display/pictures.h"
#include "display/video.h"
#include "game/game_record.h"
#include "game/random.h"
#include "game/tiles.h"

namespace {

constexpr int RING_LAST_ROW = 17;
constexpr int RING_LAST_COL = 31;
constexpr int VIEW_STEP = 40;

bool isRingCell(int r, int c)
{
    return r == 0 || c == 0 || r == RING_LAST_ROW || c == RING_LAST_COL;
}

template <size_t N>
bool contains(const int (&values)[N], int value)
{
    return std::find(values, values + N, value) != values + N;
}

template <size_t N>
int countAtMost(const int (&values)[N], int value)
{
    return int(std::count_if(values, values + N, [value](int v) { return v <= value; }));
}

uint8_t randomWallShade()
{
    return MINIMAP_WALL_COLOURS[nextRandom() % 4];
}

} // namespace

void drawCell(int16_t r, int16_t c)
{
    const uint16_t v = cell(r, c);
    drawImage(cellTop(r), cellLeft(c), TileImageBank[v & CELL_TILE_MASK]);
    if (v & CELL_PACKAGE)
        drawImageMasked(cellTop(r), cellLeft(c), TileImageBank[TILE_IMAGE_PACKAGE]);
    // The blocker picture has no see-through pixels: a hidden cell shows nothing of
    // what lies under it.
    if (v & CELL_HIDDEN)
        drawImageMasked(cellTop(r), cellLeft(c), TileImageBank[TILE_IMAGE_HIDDEN]);
    drawMinimapCell(r, c, 0);
}

void drawMinimapCell(int16_t r, int16_t c, uint16_t colour)
{
    if (isRingCell(r, c))
        return;
    if (colour == 0) {
        const uint16_t v = cell(r, c);
        const uint16_t code = v & CELL_TILE_MASK;
        if (tileStopsBall(code))
            colour = randomWallShade();
        // A hidden square draws a fresh shade of its own, even over a wall's: the
        // number of draws, and with it every later teleport, depends on it.
        if (v & CELL_HIDDEN)
            colour = randomWallShade();
    }
    const int y = 2 + 2 * r;
    const int x = 128 + 2 * c;
    plotPixel(y, x, uint8_t(colour));
    plotPixel(y + 1, x, uint8_t(colour));
    plotPixel(y, x + 1, uint8_t(colour));
    plotPixel(y + 1, x + 1, uint8_t(colour));
}

void drawPlayfield()
{
    const Image* wall = TileImageBank[levelWallCode(game.record->level)];
    for (int16_t r = 0; r <= RING_LAST_ROW; ++r)
        for (int16_t c = 0; c <= RING_LAST_COL; ++c) {
            if (isRingCell(r, c))
                drawImage(cellTop(r), cellLeft(c), wall);
            else
                drawCell(r, c);
        }
}

void followBall(int16_t fromRow, int16_t fromCol, int16_t toRow, int16_t toCol)
{
    int row = fromRow, col = fromCol;
    // Row and column advance together, one step each per pass.
    while (row != toRow || col != toCol) {
        if (row < toRow && contains(SCROLL_ROWS_DOWN, ++row))
            video.viewTargetY += VIEW_STEP;
        if (row > toRow && contains(SCROLL_ROWS_UP, --row))
            video.viewTargetY -= VIEW_STEP;
        if (col < toCol && contains(SCROLL_COLS_RIGHT, ++col))
            video.viewTargetX += VIEW_STEP;
        if (col > toCol && contains(SCROLL_COLS_LEFT, --col))
            video.viewTargetX -= VIEW_STEP;
    }
}

int16_t viewTargetYFor(int r)
{
    return int16_t(VIEW_STEP + VIEW_STEP * countAtMost(SCROLL_ROWS_DOWN, r));
}

int16_t viewTargetXFor(int c)
{
    return int16_t(VIEW_STEP * countAtMost(SCROLL_COLS_RIGHT, c));
}
