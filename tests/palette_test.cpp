// The palette table and colour cycling.
#include "test_support.h"

#include <cstring>

namespace {

using Palette = GameTest;

TEST_F(Palette, TableSpotChecks)
{
    struct Entry {
        int index;
        uint8_t r, g, b;
    };
    const Entry entries[] = {
        {0, 0, 0, 0},          {13, 0x37, 0, 0},      {46, 0x3B, 0x3B, 0},   {87, 0, 0x20, 0x20},
        {94, 0, 0x3B, 0x3B},   {96, 4, 4, 4},         {110, 0x3B, 0x3B, 0x3B}, {130, 7, 0x0B, 0x0F},
        {139, 0x28, 0x2C, 0x30}, {192, 0x2D, 0x17, 0}, {223, 0x3F, 0x3F, 0x3F}, {255, 0, 0, 0},
    };
    for (const Entry& e : entries) {
        EXPECT_EQ(gamePalette[e.index][0], e.r) << e.index;
        EXPECT_EQ(gamePalette[e.index][1], e.g) << e.index;
        EXPECT_EQ(gamePalette[e.index][2], e.b) << e.index;
    }
}

TEST_F(Palette, CycleTablePhasesShiftByOne)
{
    buildColourCycleTable(112);
    const int phase0[6] = {124, 122, 120, 118, 116, 114};
    const int phase1[6] = {122, 120, 118, 116, 114, 124};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(std::memcmp(palette.colourCycleTable[0][j], gamePalette[phase0[j]], 3), 0) << j;
        EXPECT_EQ(std::memcmp(palette.colourCycleTable[1][j], gamePalette[phase1[j]], 3), 0) << j;
    }
}

// One pixel of a cycled entry where the view shows it.
void showCycledPixel()
{
    video.screen[video.viewY][video.viewX] = CYCLED_ENTRIES[0];
    markScreenChanged();
}

TEST_F(Palette, CycledEntriesShowTableColoursFromTheFirstStep)
{
    buildColourCycleTable(112);
    showCycledPixel();
    const auto isShade = [](const uint8_t* rgb) {
        for (int e = 114; e <= 124; e += 2)
            if (std::memcmp(rgb, gamePalette[e], 3) == 0)
                return true;
        return false;
    };
    while (palette.cyclePhase == 0)
        platformIdle("test");
    EXPECT_EQ(palette.cyclePhase, 1);  // the first step shows phase 1
    for (int t = 0; t < 20; ++t) {
        platformIdle("test");
        const std::vector<uint8_t> shown = headless::palette();
        for (uint8_t entry : CYCLED_ENTRIES)
            ASSERT_TRUE(isShade(&shown[3 * entry])) << int(entry) << " at tick " << t;
        // Neighbouring entries keep their own colours.
        ASSERT_EQ(std::memcmp(&shown[3 * 14], gamePalette[14], 3), 0);
    }
}

TEST_F(Palette, ACycleStepWithNoCycledColourInViewMakesNoFrame)
{
    buildColourCycleTable(112);
    idleTicks(3);
    const int before = headless::framesPresented();
    idleTicks(30);  // ten cycling steps over a black screen
    EXPECT_EQ(headless::framesPresented(), before);
    showCycledPixel();
    idleTicks(30);
    EXPECT_GE(headless::framesPresented(), before + 10);
}

} // namespace
