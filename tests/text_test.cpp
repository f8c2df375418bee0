// The font set (advances, heights, where ink may lie, which characters have it)
// and drawing text: shadow colours and order, screen and picture targets,
// measuring and centring.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/image.h"
#include "display/text.h"
#include "display/video.h"

namespace {

// Advance of every character 32-126, per font, as the texts of the game rely on.
const int ADVANCES[4][95] = {
    {6, 7, 7, 6, 6, 8, 7, 4, 4, 7, 7, 6, 7, 5, 3, 7, 6, 6, 6, 6, 6, 6, 6, 6,
     6, 6, 5, 7, 8, 5, 8, 7, 8, 6, 6, 7, 6, 6, 6, 7, 6, 5, 7, 7, 6, 8, 7, 6,
     6, 7, 6, 6, 7, 6, 7, 8, 8, 6, 7, 8, 7, 8, 6, 7, 4, 6, 6, 6, 6, 6, 7, 6,
     6, 3, 6, 6, 3, 8, 6, 6, 6, 7, 6, 6, 5, 6, 6, 8, 7, 6, 6, 4, 2, 4, 7},
    {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 4, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6,
     6, 6, 3, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 5, 7, 6, 6, 8, 7, 6,
     6, 6, 6, 6, 5, 6, 6, 8, 7, 7, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
     6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
    {8, 8, 6, 10, 8, 8, 8, 8, 5, 5, 8, 8, 4, 7, 3, 8, 8, 8, 8, 8, 8, 8, 8, 8,
     8, 8, 5, 8, 10, 7, 10, 8, 11, 8, 8, 8, 8, 8, 8, 9, 8, 8, 9, 10, 8, 10, 9, 8,
     8, 9, 8, 8, 8, 8, 8, 10, 9, 8, 10, 10, 8, 10, 8, 8, 8, 8, 8, 8, 8, 8, 9, 8,
     8, 4, 8, 9, 4, 10, 8, 8, 8, 8, 8, 8, 6, 8, 8, 10, 9, 8, 9, 8, 8, 8, 8},
    {11, 11, 11, 12, 11, 11, 11, 7, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11,
     11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 9, 9, 11, 11, 9, 11, 11, 9, 11, 11, 11,
     11, 11, 11, 11, 9, 11, 11, 11, 12, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11,
     11, 5, 11, 11, 5, 11, 11, 11, 11, 11, 11, 11, 9, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11},
};
const int NOMINAL[4] = {7, 6, 8, 12};
const int HEIGHTS[4] = {10, 6, 13, 15};

const std::string DIGITS = "0123456789";
const std::string UPPER = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const std::string LOWER = "abcdefghijklmnopqrstuvwxyz";
// The characters that have ink, per font; every other one is blank.
const std::string INKED[4] = {
    DIGITS + UPPER + LOWER + "!#$%'()*+,-.:;<=>?[]^{|}@\"",
    DIGITS + UPPER + "ab,-.:",
    DIGITS + UPPER + LOWER + "!#$%'()-,./:<=>?[]@\"",
    DIGITS + UPPER + LOWER + "'-",
};

bool ink(int font, int ch, int column, int row)
{
    return (FontSet[180 * ch + 15 * column + row] >> (2 * font)) & 3;
}

int advanceOf(int font, char ch)
{
    const char text[2] = {ch, 0};
    return textWidth(uint8_t(font), text);
}

// Width of ink in each row, top to bottom, and in each column, left to right.
std::vector<int> rowWidths(int font, int ch)
{
    std::vector<int> widths;
    for (int r = 0; r < 15; ++r) {
        int n = 0;
        for (int k = 0; k < 12; ++k)
            n += ink(font, ch, k, r);
        if (n)
            widths.push_back(n);
    }
    return widths;
}
std::vector<int> columnHeights(int font, int ch)
{
    std::vector<int> heights;
    for (int k = 0; k < 12; ++k) {
        int n = 0;
        for (int r = 0; r < 15; ++r)
            n += ink(font, ch, k, r);
        if (n)
            heights.push_back(n);
    }
    return heights;
}

TEST(FontSet, HeaderAndEveryAdvance)
{
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(FontSet[1 + f], NOMINAL[f]) << "font " << f;
        EXPECT_EQ(FontSet[5 + f], HEIGHTS[f]) << "font " << f;
        for (int ch = 32; ch <= 126; ++ch)
            EXPECT_EQ(advanceOf(f, char(ch)), ADVANCES[f][ch - 32]) << "font " << f << " char " << ch;
    }
}

TEST(FontSet, InkOnlyInsideAdvanceAndHeight)
{
    for (int f = 0; f < 4; ++f)
        for (int ch = 0; ch < 128; ++ch) {
            const int advance = ch >= 32 && ch <= 126 ? ADVANCES[f][ch - 32] : 0;
            for (int k = 0; k < 12; ++k)
                for (int r = 0; r < 15; ++r)
                    if (ch != 0 && (k >= advance || r >= HEIGHTS[f])) {
                        EXPECT_FALSE(ink(f, ch, k, r))
                            << "font " << f << " char " << ch << " column " << k << " row " << r;
                    }
        }
}

TEST(FontSet, InkExactlyOnTheListedCharacters)
{
    for (int f = 0; f < 4; ++f)
        for (int ch = 32; ch <= 126; ++ch) {
            bool any = false;
            for (int k = 0; k < 12; ++k)
                for (int r = 0; r < 15; ++r)
                    any = any || ink(f, ch, k, r);
            const bool listed = INKED[f].find(char(ch)) != std::string::npos;
            EXPECT_EQ(any, listed) << "font " << f << " char '" << char(ch) << "'";
        }
}

// In the small and medium fonts the brackets and angle brackets are arrows
// (pointing at their narrow tip) and the at sign is a circled C.
TEST(FontSet, ArrowsAndCircledC)
{
    for (int f : {0, 2}) {
        const std::vector<int> up = rowWidths(f, '['), down = rowWidths(f, ']');
        const std::vector<int> left = columnHeights(f, '<'), right = columnHeights(f, '>');
        EXPECT_LE(up.front(), 2) << "font " << f;
        EXPECT_GE(*std::max_element(up.begin(), up.end()), up.front() + 4) << "up arrow, font " << f;
        EXPECT_LT(down.back(), *std::max_element(down.begin(), down.end()) - 3) << "down arrow, font " << f;
        EXPECT_LT(left.front(), *std::max_element(left.begin(), left.end()) - 3) << "left arrow, font " << f;
        EXPECT_LT(right.back(), *std::max_element(right.begin(), right.end()) - 3) << "right arrow, font " << f;
        EXPECT_GT(up.back(), down.back()) << "the arrows point opposite ways, font " << f;

        // Circled C: the middle row has the ring on both sides and the C's stem
        // inside it, with blank between.
        int top = 15, bottom = -1, first = 12, last = -1;
        for (int k = 0; k < 12; ++k)
            for (int r = 0; r < 15; ++r)
                if (ink(f, '@', k, r)) {
                    top = std::min(top, r), bottom = std::max(bottom, r);
                    first = std::min(first, k), last = std::max(last, k);
                }
        const int middle = (top + bottom) / 2;
        std::string row;
        for (int k = first; k <= last; ++k)
            row += ink(f, '@', k, middle) ? '#' : '.';
        EXPECT_EQ(row.front(), '#') << row;
        EXPECT_EQ(row.back(), '#') << row;
        const size_t inner = row.find('#', row.find('.'));
        EXPECT_LT(inner, row.size() - 1) << "no C inside the ring: " << row;
        EXPECT_NE(row.find('.', inner), std::string::npos) << row;
    }
}

class Text : public ::testing::Test {
protected:
    void SetUp() override { resetVideo(); }

    // Where font 0's full stop has ink: a 2 x 2 block, found rather than assumed.
    static std::pair<int, int> fullStopTopLeft()
    {
        for (int r = 0; r < 10; ++r)
            for (int k = 0; k < 3; ++k)
                if (ink(0, '.', k, r))
                    return {r, k};
        return {-1, -1};
    }
};

// Each ink pixel writes the colour, then the ramp's sixth shade one step down
// and right, then 96 two steps down and right; rows go top to bottom, so a lower
// row's ink and first shadow cover what the row above left there.
TEST_F(Text, ShadowColoursAndOrderOnScreenAndInPictures)
{
    const auto [r0, k0] = fullStopTopLeft();
    ASSERT_GE(r0, 0);
    for (int dr = 0; dr < 2; ++dr)
        for (int dk = 0; dk < 2; ++dk)
            ASSERT_TRUE(ink(0, '.', k0 + dk, r0 + dr)) << "the test expects a 2 x 2 full stop";
    ASSERT_EQ(rowWidths(0, '.').size(), 2u);

    struct Case {
        uint8_t colour, shade;
    };
    const Case cases[] = {{110, 101}, {46, 37}, {30, 21}, {14, 5}, {94, 85}, {255, 245}};
    // Pixels relative to the block's top-left: 0 ink, 1 first shadow, 2 second.
    const int expected[5][5] = {
        {0, 0, -1, -1, -1},
        {0, 0, 1, -1, -1},
        {-1, 1, 1, 2, -1},
        {-1, -1, 2, 2, -1},
        {-1, -1, -1, -1, -1},
    };
    std::vector<uint8_t> buffer(imageSize(40, 30));
    Image* picture = buffer.data();
    for (const Case& c : cases)
        for (bool intoPicture : {false, true}) {
            resetVideo();
            setImageHeader(picture, 40, 30);
            std::fill(buffer.begin() + 2, buffer.end(), 0);
            drawText(intoPicture ? picture : nullptr, 10, 20, FONT_SMALL, ".", c.colour);
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 5; ++x) {
                    const int want = expected[y][x];
                    const uint8_t colour = want == 0 ? c.colour : want == 1 ? c.shade : want == 2 ? 96 : 0;
                    const int sy = 10 + r0 + y, sx = 20 + k0 + x;
                    const uint8_t got = intoPicture ? imagePixel(picture, sy, sx) : video.screen[sy][sx];
                    EXPECT_EQ(got, colour) << "colour " << int(c.colour) << (intoPicture ? " picture" : " screen")
                                           << " at (" << y << ", " << x << ")";
                }
        }
}

TEST_F(Text, Widths)
{
    EXPECT_EQ(textWidth(FONT_MEDIUM, "1,234"), 36);
    EXPECT_EQ(textWidth(FONT_MEDIUM, ""), 0);
    EXPECT_EQ(textWidth(FONT_SMALL, "`"), 4);
    EXPECT_EQ(textWidth(FONT_MEDIUM, "   12,345,678"), 3 * 8 + 8 * 8 + 2 * 4);
}

// Centring draws exactly what drawText draws at the computed column.
TEST_F(Text, CentringOnScreenRightHalfAndWindow)
{
    const char* wide100 = "1,23456789012";     // font 2: 12 digits and a comma
    const char* wide99 = "0123456789012345.";  // font 0: 16 digits and a full stop
    ASSERT_EQ(textWidth(FONT_MEDIUM, wide100), 100);
    ASSERT_EQ(textWidth(FONT_SMALL, wide99), 99);

    struct Case {
        const char* name;
        bool rightHalf;
        uint8_t font;
        const char* text;
        int x;
    };
    const Case screenCases[] = {
        {"screen", false, FONT_MEDIUM, wide100, 110},
        {"right half", true, FONT_MEDIUM, wide100, 430},
        {"odd difference rounds down", false, FONT_SMALL, wide99, 110},
    };
    for (const Case& c : screenCases) {
        resetVideo();
        drawTextCentred(c.rightHalf ? RIGHT_HALF : nullptr, 50, c.font, c.text, 110);
        std::vector<uint8_t> centred(&video.screen[0][0], &video.screen[0][0] + sizeof video.screen);
        resetVideo();
        drawText(nullptr, 50, c.x, c.font, c.text, 110);
        std::vector<uint8_t> placed(&video.screen[0][0], &video.screen[0][0] + sizeof video.screen);
        EXPECT_TRUE(centred == placed) << c.name;
    }

    // A window picture 184 wide: its face is 176, so the text starts at 38.
    std::vector<uint8_t> a(imageSize(184, 58)), b(imageSize(184, 58));
    setImageHeader(a.data(), 184, 58);
    setImageHeader(b.data(), 184, 58);
    drawTextCentred(a.data(), 19, FONT_MEDIUM, wide100, 110);
    drawText(b.data(), 19, 38, FONT_MEDIUM, wide100, 110);
    EXPECT_TRUE(a == b);
}

TEST(NameText, EndsAtTheFieldsEndAndShowsOnlyLettersTheFontsHave)
{
    struct Case {
        const char field[11];
        const char* shown;
    };
    const Case cases[] = {
        {"Alice", "Alice"},
        {{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K'}, "ABCDEFGHIJK"},  // no end in the field
        {{'B', 'o', 'b', 0, 'x', 'y', 'z'}, "Bob"},                             // bytes after the end
        {{'D', char(0xC8), 'e', char(0x80)}, "D?e?"},                            // beyond the font's 128
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(nameText(c.field).text, c.shown) << c.shown;
}

// One format for the status bar and the high-score table.
TEST(ScoreText, DigitsSeparatorsAndPlace)
{
    struct Case {
        uint32_t score;
        const char* text;
        int commas;
    };
    const Case cases[] = {
        {0, "         0", 0},          {999, "       999", 0},          {1000, "     1,000", 1},
        {234567, "   234,567", 1},      {350000, "   350,000", 1},        {3250000, " 3,250,000", 2},
        {12345678, "12,345,678", 2},    {99999999, "99,999,999", 2},      {123456789, "23,456,789", 2},
    };
    for (const Case& c : cases) {
        char text[11];
        EXPECT_EQ(formatScoreText(c.score, text), c.commas) << c.score;
        EXPECT_EQ(std::string(text), c.text) << c.score;
    }
}

} // namespace
