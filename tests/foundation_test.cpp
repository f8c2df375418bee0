// The timer tick, the view, the split line and the palette, run on the virtual clock.
#include <gtest/gtest.h>

#include "display/palette.h"
#include "display/video.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "sound/timer.h"

namespace {

class Foundation : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::reset();
        resetProgramState();
        setGameVideoMode();
        loadPalette();
        installTimer();
    }
    void TearDown() override { removeTimer(); }

    static int ticksUntilViewArrives()
    {
        int ticks = 0;
        while (video.viewX != video.viewTargetX || video.viewY != video.viewTargetY) {
            platformIdle("test");
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(Foundation, ViewArrivesInWholeSteps)
{
    video.viewTargetX = 320;
    EXPECT_EQ(ticksUntilViewArrives(), 20);
    video.scrollStep = 320;
    video.viewTargetX = 0;
    EXPECT_EQ(ticksUntilViewArrives(), 1);
}

TEST_F(Foundation, NoVgaMessage)
{
    headless::reset({.display = false});
    EXPECT_EQ(briskelMain(), 0);
    EXPECT_EQ(headless::output(), "\nSorry, BRISKEL requires a VGA card. \n\n");
}

} // namespace
