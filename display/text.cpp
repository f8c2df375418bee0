// Text in the four bitmap fonts of the font set, each letter with a two-step
// diagonal shadow.
#include "display/text.h"

#include <cstdio>
#include <cstring>

#include "display/image.h"

namespace {

constexpr int GLYPH_CELL = 180;   // 12 columns x 15 rows, column by column
constexpr int GLYPH_ROWS = 15;
constexpr int ADVANCE_OFFSET = 1;
constexpr int HEIGHT_OFFSET = 5;
constexpr int ADJUST_OFFSET = 23040;
constexpr int SHADOW_COLOUR = 96;
constexpr int HALF_WIDTH = 320;

int fontHeight(uint8_t font) { return FontSet[HEIGHT_OFFSET + font]; }

int advance(uint8_t font, uint8_t ch)
{
    return FontSet[ADVANCE_OFFSET + font] + int8_t(FontSet[ADJUST_OFFSET + 4 * ch + font]);
}

bool ink(uint8_t font, uint8_t ch, int column, int row)
{
    return (FontSet[GLYPH_CELL * ch + GLYPH_ROWS * column + row] >> (2 * font)) & 3;
}

void put(Image* target, int y, int x, uint8_t colour)
{
    if (target)
        setImagePixel(target, y, x, colour);
    else
        plotPixel(y, x, colour);
}

} // namespace

void drawText(Image* target, int y, int x, uint8_t font, const char* text, uint8_t colour)
{
    const uint8_t shade = uint8_t(colour / 16 * 16 + 5);
    // Row by row across the whole line, so that ink always covers the shadow
    // of the rows above it and the first shadow colour covers the second.
    for (int row = 0; row < fontHeight(font); ++row) {
        int column = x;
        for (const char* p = text; *p; ++p) {
            const uint8_t ch = uint8_t(*p);
            for (int k = 0; k < advance(font, ch); ++k, ++column) {
                if (!ink(font, ch, k, row))
                    continue;
                put(target, y + row, column, colour);
                put(target, y + row + 1, column + 1, shade);
                put(target, y + row + 2, column + 2, SHADOW_COLOUR);
            }
        }
    }
}

void drawTextCentred(Image* target, int y, uint8_t font, const char* text, uint8_t colour)
{
    const bool onScreen = target == nullptr || target == RIGHT_HALF;
    const int area = onScreen ? HALF_WIDTH : imageWidth(target);
    int x = (area - textWidth(font, text)) / 2;
    if (target == RIGHT_HALF) {
        x += HALF_WIDTH;
        target = nullptr;
    } else if (target) {
        x -= 4;  // the window's 8-pixel shadow band is not part of its face
    }
    drawText(target, y, x, font, text, colour);
}

int textWidth(uint8_t font, const char* text)
{
    int width = 0;
    for (const char* p = text; *p; ++p)
        width += advance(font, uint8_t(*p));
    return width;
}

int formatScoreText(uint32_t score, char out[11])
{
    char full[16];
    // "% 10lu": the sign-space flag means nothing for an unsigned value.
    std::snprintf(full, sizeof full, "%10lu", static_cast<unsigned long>(score));
    const char* last8 = full + std::strlen(full) - 8;
    int n = 0, commas = 0;
    for (int i = 0; i < 8; ++i) {
        out[n++] = last8[i];
        if (i == 1 || i == 4) {
            const bool digit = last8[i] != ' ';
            out[n++] = digit ? ',' : ' ';
            commas += digit;
        }
    }
    out[n] = 0;
    return commas;
}
