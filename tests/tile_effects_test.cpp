// What squares do on arrival: points and the multiplier, switchers, and the
// earthquake that the last item brings.
#include <string>
#include <utility>
#include <vector>

#include "tests/rules_fixture.h"

namespace {

using namespace rules_test;

class TileEffectsTest : public RulesTest {
protected:
    // The arrival alone, without an arrow's or a teleporter's follow-up.
    static void arrive(uint8_t dir)
    {
        ASSERT_TRUE(tryMove(dir));
        enterSquare(game.ballRow, game.ballCol, dir);
    }
};

TEST_F(TileEffectsTest, ArrivalPointsMultiplierAndWhatTheSquareBecomes)
{
    const struct {
        const char* square;
        int8_t multiplier;
        const char* after;
        int8_t multiplierAfter;
        uint32_t points;
    } cases[] = {
        {"g0", 1, ".", 1, 1200}, {"g1", 1, "1", 1, 1000}, {"g2", 1, "2", 1, 400},
        {"g3", 1, "3", 1, 800},  {"g4", 1, "4", 1, 600},  {"g5", 1, "5", 1, 200},
        {"g0", 3, ".", 3, 3600},
        {"*", 2, "8", 3, 3000},   // the points come at the new multiplier
        {"*", 5, "8", 5, 5000},   // at the limit it stays, the points still come
        {"/", 3, "9", 2, 2000},
        {"/", 1, "9", 1, 1000},
        {"$", 4, "10", 4, 4000},
        {"q0", 2, "12", 2, 20000},
        {"q5", 5, "17", 5, 50000},  // the largest single gain, beyond 16 bits
        {"S0", 2, "s0", 2, 20},
        {"O", 2, "O", 2, 0},
        {"48", 1, "18", 1, 0},     // unused codes are lowered like items
        {"59", 1, "29", 1, 0},
        {"D", 1, "D", 1, 0},       // exempt from the lowering
        {"T", 1, "T", 1, 0},
        {">", 1, ">", 1, 0},
        {"o0", 1, "o0", 1, 0},
        {"s0", 1, "s0", 1, 0},
        {"_", 1, "_", 1, 0},
    };
    for (const auto& c : cases) {
        load(std::string("@. ") + c.square + " g5");
        game.record->multiplier = c.multiplier;
        game.record->score = 7;
        arrive(KEY_RIGHT);
        EXPECT_EQ(grid(), std::string(". @") + c.after + " g5\n") << c.square;
        EXPECT_EQ(game.record->multiplier, c.multiplierAfter) << c.square;
        EXPECT_EQ(game.record->score, 7 + c.points) << c.square;
        const bool quolvite = c.square[0] == 'q', hole = c.square[0] == 'O';
        EXPECT_EQ(game.record->quolvitesFound, quolvite ? 1 : 0) << c.square;
        EXPECT_EQ(game.droppedIntoHole, hole ? 1 : 0) << c.square;
        EXPECT_EQ(cellPixel(1, 2), tileColour(cell(1, 2))) << c.square;
    }
}

TEST_F(TileEffectsTest, AddScoreIsAThirtyTwoBitProduct)
{
    load("@.");
    game.record->multiplier = 5;
    addScore(32767);
    EXPECT_EQ(game.record->score, 163835u);
    game.record->score = 0xFFFFFFF0u;
    game.record->multiplier = 1;
    addScore(0x20);
    EXPECT_EQ(game.record->score, 0x10u);
}

TEST_F(TileEffectsTest, SwitchersSwapTheirColourUnlessAPackageHoldsIt)
{
    const struct {
        const char* map;
        const char* after;
    } cases[] = {
        // Colour 1 only; a hidden blocker and a package on a lowered one keep state.
        {"@. S1 x0 o0 S0 s0 x1 o1 s1 x1? o1+", ". @s1 x0 o0 S0 s0 o1 x1 S1 x1? o1+"},
        // Held by a package on a depressed switcher, even a hidden one.
        {"@. S0 x0 s0+", ". @S0 x0 s0+"},
        {"@. S0 x0 s0?+", ". @S0 x0 s0?+"},
        // A package pushed onto a raised switcher changes the colour...
        {"@. .+ S0 x0 s0 o0", ". @. s0+ o0 S0 x0"},
        // ...but not when it leaves a depressed switcher of the same colour: it still
        // holds it when it arrives.
        {"@. s0+ S0 x0", ". @s0 S0+ x0"},
    };
    for (const auto& c : cases) {
        load(c.map);
        game.record->multiplier = 3;
        play(KEY_RIGHT);
        EXPECT_EQ(grid(), std::string(c.after) + "\n") << c.map;
        EXPECT_EQ(game.record->score, 30u) << c.map;
    }
}

TEST_F(TileEffectsTest, EarthquakeComesOnlyWithTheLastItemAndOpensEveryHoleSite)
{
    load("@. g0 q0? g1 _ D .+ _");
    EXPECT_EQ(game.itemsLeft, 3);
    play(KEY_RIGHT);  // ruby
    play(KEY_RIGHT);  // reveals the Quolvite
    play(KEY_RIGHT);  // gathers it: not an item
    EXPECT_EQ(game.itemsLeft, 2);
    EXPECT_EQ(game.record->quolvitesFound, 1);
    play(KEY_RIGHT);  // emerald
    EXPECT_EQ(game.itemsLeft, 1);
    EXPECT_EQ(grid(), ". . 12 @1 _ D .+ _\n");

    // The last item is the package, swallowed from the other side.
    game.ballRow = 1;
    game.ballCol = 8;
    play(KEY_LEFT);
    EXPECT_EQ(game.itemsLeft, 0);
    EXPECT_EQ(grid(), ". . 12 1 O 6 @. O\n");
    EXPECT_EQ(cellPixel(1, 5), tileColour(TILE_HOLE));
    EXPECT_EQ(game.record->score, 1200u + 10000u + 1000u + 5000u);
}

TEST_F(TileEffectsTest, EarthquakeShakesTheViewBeforeTheGemIsRedrawn)
{
    load(". . . .\n. . . .\n. @. g0 _");
    const int16_t y0 = video.viewTargetY, x0 = video.viewTargetX;
    std::vector<std::pair<int, int>> targets;
    int shakeTicks = 0;
    bool gemShownThroughout = true;
    const uint32_t first = headless::ticksRun() + 1;
    for (uint32_t t = first; t < first + 60; ++t)
        headless::at(t, [&] {
            const std::pair<int, int> target(video.viewTargetY - y0, video.viewTargetX - x0);
            if (targets.empty() || targets.back() != target)
                targets.push_back(target);
            if (video.scrollStep == 5) {
                ++shakeTicks;
                gemShownThroughout = gemShownThroughout && cell(3, 3) == TILE_RUBY &&
                                     cellPixel(3, 3) == tileColour(TILE_RUBY) && cell(3, 4) == TILE_HOLE_SITE;
            }
        });
    play(KEY_RIGHT);

    const std::vector<std::pair<int, int>> shake = {
        {-5, 0}, {0, 0}, {0, -5}, {0, 0}, {-5, -5}, {-5, 0}, {0, 0}, {0, 5}, {0, 0},
    };
    EXPECT_EQ(targets, shake);
    EXPECT_EQ(shakeTicks, 9);
    EXPECT_TRUE(gemShownThroughout);
    EXPECT_EQ(video.scrollStep, 10);
    EXPECT_EQ(video.viewX, x0);
    EXPECT_EQ(video.viewY, y0);
    EXPECT_EQ(grid(), ". . . .\n. . . .\n. . @. O\n");
    EXPECT_EQ(cellPixel(3, 3), tileColour(0));
}

} // namespace
