// Text in the four bitmap fonts, each letter with a two-step diagonal shadow.
#pragma once

#include <cstddef>
#include <cstdint>

#include "display/image.h"

enum Font : uint8_t {
    FONT_SMALL = 0,
    FONT_TINY = 1,
    FONT_MEDIUM = 2,
    FONT_LARGE = 3,
};

// The four fonts in one 23,552-byte block: 128 glyph cells of 12 columns x 15 rows
// stored column by column, two bits per font in each byte; cell 0 holds the nominal
// advances (offset 1) and heights (offset 5); offset 23040 the signed per-character
// advance adjustments, byte 4 ch + f.
constexpr int FONT_SET_SIZE = 23552;
constexpr int FONT_GLYPHS = 128;  // characters 0-127 have a cell; no others do
extern const uint8_t FontSet[FONT_SET_SIZE];

// drawTextCentred's marker for "the virtual screen, centred in columns 320-639".
inline Image* const RIGHT_HALF = reinterpret_cast<Image*>(uintptr_t(1));

// Draws text (characters 32-126) with its top-left ink at (y, x) on the screen
// (target null) or into a picture. Ink is `colour`, the first shadow pixel one step
// down-right the sixth shade of its ramp, the second one 96.
void drawText(Image* target, int y, int x, uint8_t font, const char* text, uint8_t colour);

// Centres a line on the screen (null), in the right half (RIGHT_HALF), or on the
// face of a window picture (its 8-pixel shadow band left out).
void drawTextCentred(Image* target, int y, uint8_t font, const char* text, uint8_t colour);

// Characters x nominal advance + the characters' adjustments.
int textWidth(uint8_t font, const char* text);

// A score as the status bar and the high-score table show it: ten characters, the
// last eight of "% 10lu" with a separator after the 2nd and the 5th of those
// eight, a comma or, where that character is a space, a space. Returns the number
// of commas (each shifts the status bar's text 4 pixels).
int formatScoreText(uint32_t score, char out[11]);

// A name kept in a fixed field (a player's, a high score's, a best record's) as a
// line to draw or print: it ends at the field's terminator or at the field's end,
// whichever comes first, and a byte the fonts have no letter for shows as '?'. A
// configuration file from elsewhere may hold any bytes there; the field itself
// keeps them as read.
template <size_t N>
struct NameText {
    char text[N + 1];
};

template <size_t N>
NameText<N> nameText(const char (&field)[N])
{
    NameText<N> line{};
    for (size_t i = 0; i < N && field[i] != 0; ++i)
        line.text[i] = uint8_t(field[i]) < FONT_GLYPHS ? field[i] : '?';
    return line;
}
