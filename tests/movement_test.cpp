// Moving the ball: what stops it, the push, question-mark blockers, arrows,
// teleporters and disposal units.
#include <string>
#include <vector>

#include "tests/rules_fixture.h"

namespace {

using namespace rules_test;

class MovementTest : public RulesTest {
protected:
    // The move and the arrival only, without the follow-ups, so that the pending
    // squares can be seen.
    static bool push(uint8_t dir)
    {
        if (!tryMove(dir))
            return false;
        enterSquare(game.ballRow, game.ballCol, dir);
        return true;
    }

    static uint32_t stateAfterDraws(int draws)
    {
        uint32_t state = 1;
        for (int i = 0; i < draws; ++i)
            referenceDraw(state);
        return state;
    }
};

TEST_F(MovementTest, BallIsStoppedOnlyByRaisedBlockersWallsAndQuestionMarks)
{
    const struct {
        const char* square;
        bool enters;
    } cases[] = {
        {".", true}, {"29", true}, {"_", true}, {"o0", true}, {"o5", true}, {"s0", true},
        {"s5", true}, {"48", true}, {"72", true}, {"87", true}, {"89", true}, {">", true},
        {"D", true}, {"T", true}, {"O", true}, {"g0", true}, {"q5", true},
        {"x0", false}, {"x5", false}, {"#", false}, {"#6", false}, {".?", false}, {"#?", false},
    };
    for (const auto& c : cases) {
        load(std::string("@. ") + c.square);
        EXPECT_EQ(tryMove(KEY_RIGHT), c.enters) << c.square;
        EXPECT_EQ(game.ballCol, c.enters ? 2 : 1) << c.square;
    }
}

TEST_F(MovementTest, TheEdgeOfThePlayableAreaStopsTheBall)
{
    load("@.");
    EXPECT_FALSE(tryMove(KEY_UP));
    EXPECT_FALSE(tryMove(KEY_LEFT));
    EXPECT_FALSE(tryMove('X'));
    game.ballRow = 16;
    game.ballCol = 30;
    EXPECT_FALSE(tryMove(KEY_DOWN));
    EXPECT_FALSE(tryMove(KEY_RIGHT));
    EXPECT_EQ(game.ballRow, 16);
    EXPECT_EQ(game.ballCol, 30);
}

TEST_F(MovementTest, PushMatrix)
{
    const struct {
        const char* beyond;
        const char* after;  // "" = refused, nothing changes
    } cases[] = {
        // Accepted: floors, hole site, lowered blockers, arrows, disposal unit,
        // teleporter, switchers 75 to 85 (a raised one swaps its colour).
        {".", ". @. .+"}, {"29", ". @. 29+"}, {"_", ". @. _+"}, {"o0", ". @. o0+"},
        {"o5", ". @. o5+"}, {">", ". @. >+"}, {"v", ". @. v+"}, {"<", ". @. <+"},
        {"^", ". @. ^+"}, {"D", ". @. D+"}, {"T", ". @. T+"}, {"s0", ". @. s0+"},
        {"s4", ". @. s4+"}, {"S0", ". @. s0+"}, {"S5", ". @. s5+"},
        // Refused: the depressed switcher of colour 5, items, the hole, raised
        // blockers, walls, another package, a question-mark blocker, unused codes.
        {"s5", ""}, {"g0", ""}, {"g5", ""}, {"$", ""}, {"*", ""}, {"/", ""}, {"q0", ""},
        {"O", ""}, {"x0", ""}, {"x5", ""}, {"#", ""}, {"#6", ""}, {".+", ""}, {".?", ""},
        {"48", ""}, {"72", ""}, {"74", ""}, {"87", ""}, {"89", ""},
    };
    for (const auto& c : cases) {
        const std::string map = std::string("@. .+ ") + c.beyond;
        load(map);
        const bool accepted = *c.after != '\0';
        EXPECT_EQ(push(KEY_RIGHT), accepted) << c.beyond;
        EXPECT_EQ(grid(), std::string(accepted ? c.after : map.c_str()) + "\n") << c.beyond;
        const bool disposal = std::string(c.beyond) == "D", teleporter = std::string(c.beyond) == "T";
        EXPECT_EQ(game.pendingDisposalRow, disposal ? 1 : 0) << c.beyond;
        EXPECT_EQ(game.pendingDisposalCol, disposal ? 3 : 0) << c.beyond;
        EXPECT_EQ(game.pendingTeleportRow, teleporter ? 1 : 0) << c.beyond;
        EXPECT_EQ(game.pendingTeleportCol, teleporter ? 3 : 0) << c.beyond;
    }
}

TEST_F(MovementTest, PushAgainstTheEdgeIsRefused)
{
    const struct {
        const char* map;
        uint8_t dir;
    } cases[] = {
        {".+\n@.", KEY_UP},
        {".+ @.", KEY_LEFT},
    };
    for (const auto& c : cases) {
        load(c.map);
        EXPECT_FALSE(push(c.dir)) << c.map;
        EXPECT_EQ(grid(), std::string(c.map) + "\n");
    }
}

TEST_F(MovementTest, VerticalPushCompletesThePendingColumnFromTheBall)
{
    load(". @.\n. .+\n. D");
    ASSERT_TRUE(push(KEY_DOWN));
    EXPECT_EQ(game.pendingDisposalRow, 3);
    EXPECT_EQ(game.pendingDisposalCol, 2);
    EXPECT_EQ(game.pendingTeleportRow, 0);
}

TEST_F(MovementTest, BumpRevealsAQuestionMarkBlockerAndCostsNoMove)
{
    load("@. .?+ .");
    play(KEY_RIGHT);
    EXPECT_EQ(grid(), "@. .+ .\n");
    EXPECT_EQ(game.record->moves, 0u);
    EXPECT_EQ(cellPixel(1, 2), tileColour(0));  // the square is redrawn as it is now
    play(KEY_RIGHT);
    EXPECT_EQ(grid(), ". @. .+\n");
    EXPECT_EQ(game.record->moves, 1u);

    load("@. .? g0?");
    play(KEY_RIGHT);
    play(KEY_RIGHT);
    play(KEY_RIGHT);
    EXPECT_EQ(grid(), ". @. g0\n");
    EXPECT_EQ(game.record->moves, 1u);
}

TEST_F(MovementTest, ArrowChainMovesTheBallForFree)
{
    load("@. > > v\n. . . .");
    const uint32_t start = headless::ticksRun();
    play(KEY_RIGHT);
    EXPECT_EQ(grid(), ". > > v\n. . . @.\n");
    EXPECT_EQ(game.record->moves, 1u);
    EXPECT_GE(headless::ticksRun() - start, 3u * 4u);  // each arrow waits 4 ticks first
    EXPECT_EQ(input.lastKey, KEY_DOWN);
    EXPECT_EQ(input.lastKeyIsChar, 0);
}

TEST_F(MovementTest, ArrowIntoAWallKeepsTheBallAndTheMinusOne)
{
    load("@. > #");
    play(KEY_RIGHT);
    EXPECT_EQ(grid(), ". @> #\n");
    EXPECT_EQ(game.record->moves, 0u);
    // The ball has not moved again: the next pass waits for the player.
    game.prevRow = game.ballRow;
    game.prevCol = game.ballCol;
    EXPECT_FALSE(arrowTakesOver());
}

TEST_F(MovementTest, ArrowPushesAPackage)
{
    load("@. > .+ . #");
    play(KEY_RIGHT);
    EXPECT_EQ(grid(), ". > @. .+ #\n");
    EXPECT_EQ(game.record->moves, 1u);
}

TEST_F(MovementTest, ArrowActsOnlyOnABallThatHasJustArrived)
{
    load("@>");
    EXPECT_FALSE(arrowTakesOver());
    EXPECT_EQ(game.record->moves, 0u);
}

TEST_F(MovementTest, TeleportBallDestinationRule)
{
    const struct {
        const char* map;
        const char* after;
        int draws;
    } cases[] = {
        {"@. T", ". @T", 0},                 // n = 1: stays
        {"@. T . T", ". T . @T", 0},         // n = 2, from the first to the second
        {"T @. T", "@T . T", 0},             // n = 2, from the second to the first
        {"@. T T+", ". @T T+", 0},           // a held teleporter is none: stays
        {"@. T T? T", ". T T? @T", 0},       // nor is a hidden one
        {"@. T T T", ". T @T T", 1},         // 41: 42 > 3, 42 mod 4 = 2
        {"T @. T . T", "T . T . @T", 3},     // 41 -> 2 = E, 18467 -> 0, 6334 -> 3
    };
    for (const auto& c : cases) {
        load(c.map);
        play(KEY_RIGHT);
        EXPECT_EQ(grid(), std::string(c.after) + "\n") << c.map;
        EXPECT_EQ(randomGenerator.state, stateAfterDraws(c.draws)) << c.map;
        EXPECT_EQ(game.record->moves, 1u) << c.map;
    }
}

TEST_F(MovementTest, TeleportBallAnimationFrames)
{
    load("@. T . T");
    // Per tick: the ball's ring over the teleporter ('b') or the teleporter alone.
    std::string from, to;
    const uint32_t first = headless::ticksRun() + 1;
    for (uint32_t t = first; t < first + 70; ++t)
        headless::at(t, [&] {
            from += cellPixel(1, 2, 0, 0) == BALL_RING ? 'b' : 't';
            to += cellPixel(1, 4, 0, 0) == BALL_RING ? 'b' : 't';
        });
    play(KEY_RIGHT);
    EXPECT_EQ(headless::ticksRun() - first + 1, 55u);
    std::string departure = "bbbbb", arrival(35, 't');
    for (int frame = 0; frame < 20; ++frame) {
        departure += frame % 2 ? 't' : 'b';
        arrival += frame % 2 ? 'b' : 't';
    }
    departure += std::string(30, 't');
    EXPECT_EQ(from.substr(0, 55), departure);
    EXPECT_EQ(to.substr(0, 55), arrival);
}

TEST_F(MovementTest, TeleportedBallTakesTheViewWithIt)
{
    load(". . . .\n@. T");
    setCell(15, 28, TILE_TELEPORTER);
    EXPECT_EQ(video.viewTargetY, 40);
    EXPECT_EQ(video.viewTargetX, 0);
    play(KEY_RIGHT);
    EXPECT_EQ(game.ballRow, 15);
    EXPECT_EQ(game.ballCol, 28);
    EXPECT_EQ(video.viewY, 200);
    EXPECT_EQ(video.viewX, 320);
}

TEST_F(MovementTest, TeleportPackageDestinationRule)
{
    const struct {
        const char* map;
        const char* after;
        int draws;
    } cases[] = {
        {"@. .+ T T? T+", ". @. T+ T? T+", 0},        // no free teleporter: stays
        {"@. .+ T T? T+ T", ". @. T T? T+ T+", 0},    // one: no draw
        {"@. .+ T T T", ". @. T T T+", 1},            // two: 41 mod 2 + 1 = 2
        {"@. .+ T T T T", ". @. T T T T+", 1},        // three: 41 mod 3 + 1 = 3
        {"@. T+ T T", ". T+ T @T", 0},                // never onto the ball
    };
    for (const auto& c : cases) {
        load(c.map);
        play(KEY_RIGHT);
        EXPECT_EQ(grid(), std::string(c.after) + "\n") << c.map;
        EXPECT_EQ(randomGenerator.state, stateAfterDraws(c.draws)) << c.map;
        EXPECT_EQ(game.pendingTeleportRow, 0) << c.map;
        EXPECT_EQ(game.pendingTeleportCol, 0) << c.map;
    }
}

TEST_F(MovementTest, PackageTeleportPlaysBothAnimationsEvenWhenItStays)
{
    load("@. .+ T");
    const uint32_t start = headless::ticksRun();
    play(KEY_RIGHT);
    EXPECT_EQ(headless::ticksRun() - start, 5u + 16u + 5u + 5u + 16u);
    EXPECT_EQ(cellPixel(1, 3, 0, 0), PACKAGE_RING);  // the last arrival frame shows it
    EXPECT_EQ(cellPixel(1, 3), tileColour(TILE_TELEPORTER));
}

TEST_F(MovementTest, DisposalSwallowsAPackageForFiveThousandTimesTheMultiplier)
{
    load("@. .+ D g0");
    game.record->multiplier = 3;
    game.record->score = 100;
    const uint32_t start = headless::ticksRun();
    play(KEY_RIGHT);
    EXPECT_EQ(grid(), ". @. 6 g0\n");
    EXPECT_EQ(game.record->score, 100u + 15000u);
    EXPECT_EQ(game.itemsLeft, 1);
    EXPECT_EQ(game.pendingDisposalRow, 0);
    EXPECT_EQ(game.pendingDisposalCol, 0);
    EXPECT_EQ(headless::ticksRun() - start, 16u + 5u);
    EXPECT_EQ(cellPixel(1, 3), tileColour(6));
}

TEST_F(MovementTest, WalkingIntoADisposalUnitLeavesItForTheGameLoop)
{
    load("@. D");
    EXPECT_EQ(play(KEY_RIGHT), MOVE_INTO_DISPOSAL_UNIT);
    EXPECT_EQ(grid(), ". @D\n");
    EXPECT_EQ(game.record->score, 0u);
}

} // namespace
