// Shared set-up for tests that run game code on the headless platform.
#pragma once

#include <gtest/gtest.h>

#include "display/palette.h"
#include "display/video.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "sound/timer.h"

// A fresh machine in the game's video mode with the palette loaded and the timer
// tick running, as the program stands after start-up.
class GameTest : public ::testing::Test {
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

    // Runs n ticks of virtual time.
    static void idleTicks(int n)
    {
        for (int i = 0; i < n; ++i)
            platformIdle("test");
    }
};
