// Boxes and the window slot.
#include "display/box.h"

#include <cstring>

#include "display/pictures.h"
#include "display/video.h"

WindowSlot windowSlot;

namespace {

void fillRect(Image* target, uint8_t colour, int x0, int y0, int x1, int y1)
{
    // A panel smaller than its frame has an empty inside: nothing to fill.
    if (x1 <= x0 || y1 <= y0)
        return;
    if (!target) {
        for (int y = y0; y < y1; ++y)
            std::memset(&video.screen[y][x0], colour, size_t(x1 - x0));
        markScreenChanged();
        return;
    }
    const int w4 = target[0];
    const size_t plane = imagePlaneSize(target);
    for (int p = 0; p < 4; ++p)
        for (int y = y0; y < y1; ++y)
            std::memset(target + 2 + p * plane + size_t(y) * w4 + x0 / 4, colour, size_t(x1 - x0) / 4);
}

void drawPiece(Image* target, int y, int x, const Image* piece)
{
    if (target)
        composeImage(y, x, target, piece);
    else
        drawImageMasked(y, x, piece);
}

void drawFrame(Image* target, int set, int x0, int y0, int x1, int y1)
{
    const Image* const* piece = FramePieces[set];
    // Edges first: when the size is not a whole number of pieces the last edge
    // piece reaches under the far corner, which then covers it.
    for (int x = x0 + 20; x < x1 - 20; x += 20) {
        drawPiece(target, y0, x, piece[FRAME_TOP]);
        drawPiece(target, y1 - 20, x, piece[FRAME_BOTTOM]);
    }
    for (int y = y0 + 20; y < y1 - 20; y += 20) {
        drawPiece(target, y, x0, piece[FRAME_LEFT]);
        drawPiece(target, y, x1 - 20, piece[FRAME_RIGHT]);
    }
    drawPiece(target, y0, x0, piece[FRAME_TOP_LEFT]);
    drawPiece(target, y0, x1 - 20, piece[FRAME_TOP_RIGHT]);
    drawPiece(target, y1 - 20, x0, piece[FRAME_BOTTOM_LEFT]);
    drawPiece(target, y1 - 20, x1 - 20, piece[FRAME_BOTTOM_RIGHT]);
}

} // namespace

void resetWindowSlot()
{
    std::memset(&windowSlot, 0, sizeof windowSlot);
}

void drawBox(Image* target, uint8_t colour, uint8_t style, int x0, int y0, int x1, int y1)
{
    switch (style) {
    case BOX_FILL:
        fillRect(target, colour, x0, y0, x1, y1);
        break;
    case BOX_PANEL:
        drawFrame(target, 0, x0, y0, x1, y1);
        fillRect(target, 139, x0 + 20, y0 + 20, x1 - 20, y1 - 20);
        break;
    case BOX_OUTLINE:
        drawFrame(target, 1, x0, y0, x1, y1);
        break;
    case BOX_WINDOW:
        drawFrame(target, 2, x0, y0, x1, y1);
        fillRect(target, 87, x0 + 20, y0 + 20, x1 - 20, y1 - 20);
        break;
    default:
        break;
    }
}

void openWindow(int top, int left, int bottom, int right)
{
    left &= ~3;
    right &= ~3;
    windowSlot.windowTop = int16_t(top);
    windowSlot.windowLeft = int16_t(left);
    const int w = right + WINDOW_SHADOW_WIDTH - left;
    const int h = bottom + WINDOW_SHADOW_WIDTH - top;

    setImageHeader(windowSlot.windowBackground, w, h);
    captureImage(top, left, windowSlot.windowBackground);

    Image* picture = windowSlot.windowPicture;
    setImageHeader(picture, w, h);
    drawBox(picture, 0, BOX_FILL, 0, 0, w, h);
    drawBox(picture, WINDOW_SHADOW, BOX_FILL, WINDOW_SHADOW_WIDTH, WINDOW_SHADOW_WIDTH, w, h);
    drawBox(picture, 0, BOX_WINDOW, 0, 0, w - WINDOW_SHADOW_WIDTH, h - WINDOW_SHADOW_WIDTH);
}

void showWindow()
{
    drawImageMasked(windowSlot.windowTop, windowSlot.windowLeft, windowSlot.windowPicture);
}

void closeWindow()
{
    drawImage(windowSlot.windowTop, windowSlot.windowLeft, windowSlot.windowBackground);
}
