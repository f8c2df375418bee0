// The planar picture format shared by every picture and off-screen buffer, and
// the five operations that put pictures on the virtual screen or into pictures.
//
// An Image is a byte sequence: W4 (width / 4), H, then four planes of W4 x H bytes;
// plane p holds the pixels whose column mod 4 = p, row by row. Pixel (py, px) is at
// 2 + (px mod 4) W4 H + py W4 + px / 4. Colour 0 is see-through for masked drawing.
#pragma once

#include <cstddef>
#include <cstdint>

using Image = uint8_t;

constexpr size_t imageSize(int width, int height) { return 2 + size_t(width) * size_t(height); }

inline int imageWidth(const Image* image) { return image[0] * 4; }
inline int imageHeight(const Image* image) { return image[1]; }
inline size_t imagePlaneSize(const Image* image) { return size_t(image[0]) * image[1]; }

// The byte holding picture pixel (py, px).
inline size_t imagePixelOffset(const Image* image, int py, int px)
{
    return 2 + size_t(px % 4) * imagePlaneSize(image) + size_t(py) * image[0] + size_t(px / 4);
}
inline uint8_t imagePixel(const Image* image, int py, int px) { return image[imagePixelOffset(image, py, px)]; }
inline void setImagePixel(Image* image, int py, int px, uint8_t colour)
{
    image[imagePixelOffset(image, py, px)] = colour;
}

// Writes the header of a width x height picture (width a multiple of 4).
inline void setImageHeader(Image* image, int width, int height)
{
    image[0] = uint8_t(width / 4);
    image[1] = uint8_t(height);
}

// Screen positions are (row, column); x is a multiple of 4 for the blits. Nothing
// is clipped: callers keep every picture inside its target.
void plotPixel(int y, int x, uint8_t colour);
void drawImage(int y, int x, const Image* image);
void drawImageMasked(int y, int x, const Image* image);
// Each pixel from `image`, or from `background` (same size) where image has 0.
void drawImageOver(int y, int x, const Image* image, const Image* background);
// Draws src into dest with its top-left at (y, x) of dest; 0 pixels leave dest.
void composeImage(int y, int x, Image* dest, const Image* src);

// Copies the screen rectangle at (y, x) of the picture's size into it.
void captureImage(int y, int x, Image* image);
