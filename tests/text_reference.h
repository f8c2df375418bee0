// The ink a line of text must leave, worked out from the font set's bytes by the
// font format alone and kept apart from the code that draws text, so that a test
// of a dialog can tell which line stands where without drawing it the same way.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "display/image.h"
#include "display/text.h"

namespace text_reference {

using Pixels = std::set<std::pair<int, int>>;  // (row, column)

// Cell 0 holds the nominal advances (from byte 1) and heights (from byte 5); the
// signed adjustment of character ch in font f is at 23040 + 4 ch + f.
inline int height(uint8_t font) { return FontSet[5 + font]; }
inline int advance(uint8_t font, uint8_t ch) { return FontSet[1 + font] + int8_t(FontSet[23040 + 4 * ch + font]); }

inline int width(uint8_t font, const std::string& text)
{
    int w = 0;
    for (const char ch : text)
        w += advance(font, uint8_t(ch));
    return w;
}

// The ink of a line drawn with its top-left at (y, x): column k, row r of character
// ch is byte 180 ch + 15 k + r, font f's two bits of it from bit 2f.
inline Pixels ink(uint8_t font, const std::string& text, int y, int x)
{
    Pixels pixels;
    for (const char c : text) {
        const uint8_t ch = uint8_t(c);
        for (int k = 0; k < advance(font, ch); ++k, ++x)
            for (int r = 0; r < height(font); ++r)
                if ((FontSet[180 * ch + 15 * k + r] >> (2 * font)) & 3)
                    pixels.insert({y + r, x});
    }
    return pixels;
}

// A line centred on the face of a window picture: the picture's 8-pixel shadow
// band on the right is no part of the face.
inline Pixels inkCentredInWindow(const Image* picture, uint8_t font, const std::string& text, int y)
{
    return ink(font, text, y, (imageWidth(picture) - width(font, text)) / 2 - 4);
}

// What the picture shows in `colour` across the rows a line of `font` at y takes.
inline Pixels pixelsOf(const Image* picture, int y, uint8_t font, uint8_t colour)
{
    Pixels pixels;
    for (int r = y; r < y + height(font); ++r)
        for (int x = 0; x < imageWidth(picture); ++x)
            if (imagePixel(picture, r, x) == colour)
                pixels.insert({r, x});
    return pixels;
}

} // namespace text_reference
