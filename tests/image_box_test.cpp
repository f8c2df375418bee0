// Planar pictures, blits, boxes and the window slot.
#include "test_support.h"

#include <cstring>
#include <vector>

#include "display/box.h"
#include "display/image.h"
#include "display/pictures.h"

namespace {

std::vector<uint8_t> makeImage(int w, int h, uint8_t (*pixel)(int y, int x))
{
    std::vector<uint8_t> image(imageSize(w, h));
    setImageHeader(image.data(), w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setImagePixel(image.data(), y, x, pixel(y, x));
    return image;
}

std::vector<uint8_t> screenCopy()
{
    return std::vector<uint8_t>(&video.screen[0][0], &video.screen[0][0] + sizeof video.screen);
}

class ImageBox : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                video.screen[y][x] = uint8_t(200 + (x + y) % 50);
    }
};

TEST_F(ImageBox, PlanarLayoutPutsColumnsInTheirPlanes)
{
    const auto image = makeImage(8, 2, [](int y, int x) { return uint8_t(10 * y + x + 1); });
    // Plane 0 holds columns 0 and 4 of both rows, then plane 1 columns 1 and 5 ...
    const uint8_t expected[] = {2, 2, 1, 5, 11, 15, 2, 6, 12, 16, 3, 7, 13, 17, 4, 8, 14, 18};
    ASSERT_EQ(image.size(), sizeof expected);
    EXPECT_EQ(std::memcmp(image.data(), expected, sizeof expected), 0);
}

TEST_F(ImageBox, BlitsCoverExactlyTheirRectangle)
{
    const auto tile = makeImage(20, 20, [](int y, int x) { return uint8_t(y == x ? 0 : 1 + y); });
    const auto before = screenCopy();
    drawImage(40, 0, tile.data());
    for (int y = 30; y < 70; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = y >= 40 && y < 60 && x < 20;
            const uint8_t want = inside ? (y - 40 == x ? 0 : 1 + (y - 40)) : before[y * SCREEN_WIDTH + x];
            ASSERT_EQ(video.screen[y][x], want) << y << "," << x;
        }

    // Masked: the diagonal of zeros leaves the screen as it was.
    std::memcpy(video.screen, before.data(), before.size());
    drawImageMasked(40, 0, tile.data());
    EXPECT_EQ(video.screen[45][5], before[45 * SCREEN_WIDTH + 5]);
    EXPECT_EQ(video.screen[45][6], 6);

    // Over: the zeros take the background picture's pixel at the same place.
    const auto background = makeImage(20, 20, [](int, int x) { return uint8_t(100 + x); });
    drawImageOver(40, 0, tile.data(), background.data());
    EXPECT_EQ(video.screen[45][5], 105);
    EXPECT_EQ(video.screen[45][6], 6);
}

TEST_F(ImageBox, AllZeroPictures)
{
    const auto blank = makeImage(20, 20, [](int, int) { return uint8_t(0); });
    const auto background = makeImage(20, 20, [](int y, int x) { return uint8_t(1 + y + x); });
    const auto before = screenCopy();
    drawImageMasked(100, 100, blank.data());
    EXPECT_EQ(screenCopy(), before);
    drawImageOver(100, 100, blank.data(), background.data());
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(video.screen[100 + y][100 + x], 1 + y + x);
    drawImage(100, 100, blank.data());
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(video.screen[100 + y][100 + x], 0);
}

TEST_F(ImageBox, ComposeChangesOnlyTheSourceRectangle)
{
    auto dest = makeImage(128, 46, [](int, int) { return uint8_t(9); });
    const auto piece = makeImage(20, 20, [](int y, int x) { return uint8_t(x == 3 ? 0 : 50 + y); });
    composeImage(4, 8, dest.data(), piece.data());
    for (int y = 0; y < 46; ++y)
        for (int x = 0; x < 128; ++x) {
            const bool inside = y >= 4 && y < 24 && x >= 8 && x < 28 && x != 11;
            ASSERT_EQ(imagePixel(dest.data(), y, x), inside ? 50 + (y - 4) : 9) << y << "," << x;
        }
}

TEST_F(ImageBox, FillBoxOnScreenAndInPicture)
{
    drawBox(nullptr, 7, BOX_FILL, 8, 50, 24, 53);
    EXPECT_EQ(video.screen[50][8], 7);
    EXPECT_EQ(video.screen[52][23], 7);
    EXPECT_NE(video.screen[52][24], 7);
    EXPECT_NE(video.screen[53][8], 7);

    const auto before = screenCopy();
    drawBox(nullptr, 7, BOX_FILL, 40, 50, 40, 90);  // zero width
    drawBox(nullptr, 7, 4, 40, 50, 100, 90);        // no such style
    EXPECT_EQ(screenCopy(), before);

    auto picture = makeImage(40, 10, [](int, int) { return uint8_t(1); });
    drawBox(picture.data(), 3, BOX_FILL, 4, 2, 12, 4);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(imagePixel(picture.data(), y, x), (y >= 2 && y < 4 && x >= 4 && x < 12) ? 3 : 1);
}

// Frame pieces whose pixels say which piece they are, so the box's layout can be read
// back from the screen.
class Frames : public ImageBox {
protected:
    std::vector<std::vector<uint8_t>> pieces;
    const Image* saved[FRAME_SETS][FRAME_PIECES];

    void SetUp() override
    {
        ImageBox::SetUp();
        std::memcpy(saved, FramePieces, sizeof saved);
        for (int s = 0; s < FRAME_SETS; ++s)
            for (int p = 0; p < FRAME_PIECES; ++p) {
                pieces.push_back(std::vector<uint8_t>(imageSize(20, 20)));
                Image* image = pieces.back().data();
                setImageHeader(image, 20, 20);
                for (int y = 0; y < 20; ++y)
                    for (int x = 0; x < 20; ++x)
                        setImagePixel(image, y, x, y == 10 && x == 10 ? 0 : uint8_t(10 * (s + 1) + p));
            }
        for (int s = 0; s < FRAME_SETS; ++s)
            for (int p = 0; p < FRAME_PIECES; ++p)
                FramePieces[s][p] = pieces[s * FRAME_PIECES + p].data();
    }
    void TearDown() override
    {
        std::memcpy(FramePieces, saved, sizeof saved);
        ImageBox::TearDown();
    }
};

TEST_F(Frames, PanelOfFortyIsFourCornersOnly)
{
    drawBox(nullptr, 0, BOX_PANEL, 100, 60, 140, 100);
    EXPECT_EQ(video.screen[60][100], 10 + FRAME_TOP_LEFT);
    EXPECT_EQ(video.screen[60][120], 10 + FRAME_TOP_RIGHT);
    EXPECT_EQ(video.screen[80][100], 10 + FRAME_BOTTOM_LEFT);
    EXPECT_EQ(video.screen[99][139], 10 + FRAME_BOTTOM_RIGHT);
    EXPECT_EQ(video.screen[70][110], 200 + (110 + 70) % 50);  // the piece's see-through pixel
}

TEST_F(Frames, OddSizedBoxCornersCoverTheLastEdgePiece)
{
    // 72 wide: edge pieces at 20 and 40; the one at 40 reaches under the corner at 52.
    drawBox(nullptr, 0, BOX_WINDOW, 0, 40, 72, 110);
    EXPECT_EQ(video.screen[40][45], 30 + FRAME_TOP);
    EXPECT_EQ(video.screen[40][55], 30 + FRAME_TOP_RIGHT);
    EXPECT_EQ(video.screen[95][5], 30 + FRAME_BOTTOM_LEFT);
    EXPECT_EQ(video.screen[85][5], 30 + FRAME_LEFT);
    EXPECT_EQ(video.screen[65][30], 87);  // inside
    EXPECT_EQ(video.screen[89][51], 87);
    EXPECT_EQ(video.screen[90][51], 30 + FRAME_BOTTOM);
}

TEST_F(Frames, WindowGeometryAndShadow)
{
    for (int left : {72, 73}) {
        openWindow(75, left, 125, 250);
        EXPECT_EQ(windowSlot.windowLeft, 72);
        const Image* picture = windowSlot.windowPicture;
        ASSERT_EQ(imageWidth(picture), 184);
        ASSERT_EQ(imageHeight(picture), 58);
        EXPECT_EQ(imageWidth(windowSlot.windowBackground), 184);
        // The 8 x 8 squares at the top-right and bottom-left corners stay see-through.
        for (int y = 0; y < 58; ++y)
            for (int x = 0; x < 184; ++x) {
                const uint8_t pixel = imagePixel(picture, y, x);
                const bool face = x < 176 && y < 50;
                const bool shadow = !face && x >= 8 && y >= 8;
                if (shadow) {
                    ASSERT_EQ(pixel, WINDOW_SHADOW) << y << "," << x;
                } else if (!face) {
                    ASSERT_EQ(pixel, 0) << y << "," << x;
                }
            }
        EXPECT_EQ(imagePixel(picture, 25, 88), 87);
    }
}

TEST_F(Frames, WindowShowThenCloseRestoresTheScreen)
{
    const auto before = screenCopy();
    const uint32_t version = video.version;
    openWindow(75, 72, 125, 248);
    EXPECT_EQ(video.version, version);  // opening shows nothing
    EXPECT_EQ(screenCopy(), before);
    showWindow();
    EXPECT_EQ(video.screen[100][150], 87);
    EXPECT_EQ(video.screen[75][250], before[75 * SCREEN_WIDTH + 250]);  // see-through corner
    EXPECT_EQ(video.screen[90][250], WINDOW_SHADOW);
    closeWindow();
    EXPECT_EQ(screenCopy(), before);
}

} // namespace
