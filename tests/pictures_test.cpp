// The built-in pictures: their sizes, and the colours the drawing code relies
// on (see-through round the ball and the package, the frame sets' insides, the
// question-mark block covering a square completely).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "display/image.h"
#include "display/pictures.h"

namespace {

void expectSize(const Image* image, int width, int height, const std::string& name)
{
    ASSERT_NE(image, nullptr) << name;
    EXPECT_EQ(imageWidth(image), width) << name;
    EXPECT_EQ(imageHeight(image), height) << name;
}

int countColour(const Image* image, uint8_t colour)
{
    int n = 0;
    for (int y = 0; y < imageHeight(image); ++y)
        for (int x = 0; x < imageWidth(image); ++x)
            n += imagePixel(image, y, x) == colour;
    return n;
}

TEST(Pictures, Sizes)
{
    for (int n = 0; n < TILE_IMAGES; ++n)
        expectSize(TileImageBank[n], 20, 20, "tile " + std::to_string(n));
    for (int s = 0; s < FRAME_SETS; ++s)
        for (int p = 0; p < FRAME_PIECES; ++p)
            expectSize(FramePieces[s][p], 20, 20, "frame " + std::to_string(s) + "." + std::to_string(p));
    expectSize(StatusBarPicture, 320, 40, "status bar");
    expectSize(TitlePicture[0], 320, 100, "title, upper half");
    expectSize(TitlePicture[1], 320, 100, "title, lower half");
}

// The ball and the package are drawn masked over whatever lies on the square.
TEST(Pictures, BallAndPackageAreSeeThroughRoundTheEdge)
{
    for (int n : {97, 99}) {
        const Image* image = TileImageBank[n];
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(imagePixel(image, 0, i), 0) << "picture " << n << " top row, column " << i;
            EXPECT_EQ(imagePixel(image, i, 0), 0) << "picture " << n << " left column, row " << i;
        }
        EXPECT_EQ(imagePixel(image, 19, 19), 0) << "picture " << n;
        EXPECT_NE(imagePixel(image, 10, 10), 0) << "picture " << n << " has a solid middle";
    }
}

// A hidden square shows nothing but the question-mark block, and a window's face
// is opaque, so neither may have see-through pixels.
TEST(Pictures, OpaqueWhereTheyMustCover)
{
    EXPECT_EQ(countColour(TileImageBank[95], 0), 0);
    for (int p = 0; p < FRAME_PIECES; ++p)
        EXPECT_EQ(countColour(FramePieces[2][p], 0), 0) << "window frame piece " << p;
}

// Boxes fill their inside from 20 pixels in; the pieces' own inner part must
// be the same colour so that the frame and the fill meet without a seam. The
// frame itself lies within 11 pixels of the outer edges.
TEST(Pictures, FrameInsidesMatchTheirBoxes)
{
    constexpr int BAND = 11;
    const uint8_t inside[FRAME_SETS] = {139, 0, 87};
    for (int s = 0; s < FRAME_SETS; ++s)
        for (int p = 0; p < FRAME_PIECES; ++p) {
            const bool top = p <= FRAME_TOP_RIGHT, bottom = p >= FRAME_BOTTOM_LEFT;
            const bool left = p == FRAME_TOP_LEFT || p == FRAME_LEFT || p == FRAME_BOTTOM_LEFT;
            const bool right = p == FRAME_TOP_RIGHT || p == FRAME_RIGHT || p == FRAME_BOTTOM_RIGHT;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x) {
                    const int down = top ? y : bottom ? 19 - y : 20;   // in from the outer edges
                    const int across = left ? x : right ? 19 - x : 20;
                    // A corner may bend its frame inwards; only its strips along
                    // the box's inside must match.
                    const bool inner = down >= BAND && across >= BAND && std::max(down, across) >= 16;
                    if (inner) {
                        EXPECT_EQ(imagePixel(FramePieces[s][p], y, x), inside[s])
                            << "set " << s << " piece " << p << " at (" << y << ", " << x << ")";
                    }
                }
        }
}

// Gems sparkle through the colour-cycled entry of their own ramp.
TEST(Pictures, GemsCarryTheirCycledColour)
{
    const uint8_t cycled[6] = {15, 31, 47, 63, 79, 95};
    for (int k = 0; k < 6; ++k)
        EXPECT_GT(countColour(TileImageBank[30 + k], cycled[k]), 0) << "gem " << 30 + k;
}

// Codes that no level uses are walked over like floor, and look it.
TEST(Pictures, UnusedCodesLookLikePlainFloor)
{
    const Image* floor = TileImageBank[11];
    for (int n : {48, 49, 50, 51, 52, 57, 58, 59, 72, 73, 74, 87, 88, 89})
        EXPECT_TRUE(std::equal(floor, floor + imageSize(20, 20), TileImageBank[n])) << "code " << n;
}

} // namespace
