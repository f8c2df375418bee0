// The view, the split line and what the display shows.
#include "test_support.h"

#include <vector>

namespace {

class Video : public GameTest {
protected:
    static int ticksUntilViewArrives()
    {
        int ticks = 0;
        while (video.viewX != video.viewTargetX || video.viewY != video.viewTargetY) {
            platformIdle("test");
            ++ticks;
        }
        return ticks;
    }

    // Paints every virtual pixel with a value that encodes its position.
    static void paintCoordinates()
    {
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                video.screen[y][x] = uint8_t((x * 7 + y * 13) & 0xFF);
        markScreenChanged();
    }
    static uint8_t expected(int y, int x) { return uint8_t((x * 7 + y * 13) & 0xFF); }
};

TEST_F(Video, ViewArrivesInWholeSteps)
{
    struct Case {
        int16_t step, targetX, targetY;
        int ticks;
    };
    const Case cases[] = {
        {16, 320, 0, 20},  // the title pan
        {320, 0, 0, 1},    // the jump back to the left copy
        {8, 320, 200, 40}, // both axes move in the same ticks; the longer one decides
        {40, 0, 0, 8},
    };
    for (const Case& c : cases) {
        video.scrollStep = c.step;
        video.viewTargetX = c.targetX;
        video.viewTargetY = c.targetY;
        EXPECT_EQ(ticksUntilViewArrives(), c.ticks) << "step " << c.step;
    }
}

TEST_F(Video, StatusBarStripIgnoresTheView)
{
    paintCoordinates();
    video.scrollStep = 5;
    video.viewTargetX = 155;  // not a multiple of 4: the view must start exactly there
    video.viewTargetY = 45;
    setSplitLine(200);
    while (video.viewX != video.viewTargetX)
        platformIdle("test");
    platformIdle("test");
    const std::vector<uint8_t> frame = headless::frameIndices();
    for (int d = 0; d < DISPLAY_HEIGHT; ++d)
        for (int c = 0; c < DISPLAY_WIDTH; c += 7) {
            const uint8_t want = d < 200 ? expected(45 + d, 155 + c) : expected(d - 200, c);
            ASSERT_EQ(frame[d * DISPLAY_WIDTH + c], want) << "line " << d << " column " << c;
        }
}

TEST_F(Video, SlideStatusBarTakesTenTicks)
{
    const uint32_t start = headless::ticksRun();
    slideStatusBar(false);
    EXPECT_EQ(video.splitLine, 200);
    EXPECT_EQ(headless::ticksRun() - start, 10u);
    slideStatusBar(true);
    EXPECT_EQ(video.splitLine, 240);
}

TEST_F(Video, GameModeStartsClearAndUnsplit)
{
    video.screen[100][100] = 5;
    setSplitLine(200);
    setGameVideoMode();
    EXPECT_EQ(video.screen[100][100], 0);
    EXPECT_EQ(video.splitLine, SPLIT_NONE);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(palette.display[i][0] | palette.display[i][1] | palette.display[i][2], 0);
}

TEST_F(Video, ProgramWithoutDisplayRefusesToRun)
{
    headless::reset({.display = false});
    EXPECT_EQ(briskelMain(), 0);
    EXPECT_EQ(headless::output(), "\nSorry, BRISKEL requires a VGA card. \n\n");
}

} // namespace
