// The level sources, the level table checks and the level player.
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/game_record.h"
#include "game/tiles.h"
#include "tools/level_solver.h"
#include "tools/level_source.h"
#include "tools/level_table.h"

namespace {

using namespace levels;

using Square = std::pair<int, int>;

// A source of 16 rows of paved floor with some squares set, and a plan.
std::string sourceText(const std::map<Square, std::string>& squares, const std::string& plan = "")
{
    std::string text = "name Fixture\nmap\n";
    for (int r = 1; r <= 16; ++r) {
        for (int c = 1; c <= 30; ++c) {
            const auto at = squares.find({r, c});
            text += (at == squares.end() ? std::string(".") : at->second) + " ";
        }
        text += "\n";
    }
    return text + "plan\n" + plan;
}

struct Built {
    LevelSource source;
    std::array<uint8_t, LEVEL_SIZE> block{};
};

Built build(const std::map<Square, std::string>& squares, const std::string& plan = "", int index = 0)
{
    Built built;
    std::string error;
    EXPECT_TRUE(parseLevelSource(sourceText(squares, plan), index, built.source, error)) << error;
    writeLevelBlock(built.source.map, built.block.data());
    return built;
}

// A row of walls across columns c1..c2, for fencing fixtures in.
void wallRow(std::map<Square, std::string>& squares, int r, int c1, int c2)
{
    for (int c = c1; c <= c2; ++c)
        squares[{r, c}] = "#";
}

// `rows` lines of `cols` floor squares.
std::string floorRows(int rows, int cols)
{
    std::string text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            text += ". ";
        text += "\n";
    }
    return text;
}

TEST(LevelSource, RejectsMalformedSources)
{
    const std::string good = sourceText({});
    const struct {
        const char* what;
        std::string text;
        const char* message;
    } cases[] = {
        {"a short row", "map\n" + floorRows(1, 29), "30 squares"},
        {"too few rows", "map\n" + floorRows(15, 30), "16 rows"},
        {"an unknown tile", sourceText({{{3, 3}, "zz"}}), "unknown tile"},
        {"text before the sections", "hello\n" + good, "outside the sections"},
        {"an unknown step", good + "jump 3 3\n", "unknown step"},
        {"a square off the field", good + "go 17 3\n", "bad \"go\""},
        {"a push without its target", good + "push 3 3\n", "bad \"push\""},
        {"no map", "name Nothing\n", "no map"},
    };
    for (const auto& c : cases) {
        LevelSource level;
        std::string error;
        EXPECT_FALSE(parseLevelSource(c.text, 0, level, error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(LevelSource, PavesFloorsAndKeepsWhatIsWritten)
{
    const Built built = build({{{1, 1}, "#"}, {{2, 2}, ".?"}, {{3, 3}, ".+"}, {{4, 4}, "0"}, {{8, 15}, "@."},
                               {{5, 5}, "s0+"}},
                              "go 1 2\ntask second\n  push 3 3 3 9\n  collect 2 2 4 4\n", 3);
    const LevelText& map = built.source.map;
    EXPECT_EQ(map.cells[0][0], levelWallCode(3));
    EXPECT_EQ(map.cells[1][1] & ~CELL_TILE_MASK, CELL_HIDDEN);
    EXPECT_EQ(map.cells[2][2] & ~CELL_TILE_MASK, CELL_PACKAGE);
    EXPECT_EQ(map.cells[3][3], 0);
    EXPECT_EQ(map.cells[4][4], CELL_PACKAGE | TILE_SWITCHER_DEPRESSED_FIRST);
    EXPECT_EQ(map.ballRow, 8);
    EXPECT_EQ(map.ballCol, 15);
    // The paving is calm: the plain slab nearly everywhere, a few worn slabs, and
    // never the hole site, which would open into a hole at the earthquake.
    std::map<uint16_t, int> seen;
    int squares = 0;
    for (int index = 0; index < LEVEL_COUNT; ++index)
        for (int r = 1; r <= 16; ++r)
            for (int c = 1; c <= 30; ++c, ++squares)
                ++seen[pavedFloor(index, r, c)];
    EXPECT_EQ(seen.count(TILE_HOLE_SITE), 0u);
    EXPECT_GT(seen[PAVING_PLAIN] * 100, squares * 85);
    EXPECT_EQ(seen.size(), 1 + std::size(PAVING_WORN));
    for (uint16_t worn : PAVING_WORN)
        EXPECT_GT(seen[worn], 0) << worn;
    EXPECT_EQ(map.cells[5][5], pavedFloor(3, 6, 6));
    // Steps before the first task form a task of their own.
    ASSERT_EQ(built.source.plan.size(), 2u);
    EXPECT_EQ(built.source.plan[0].steps.size(), 1u);
    EXPECT_EQ(built.source.plan[1].label, "second");
    ASSERT_EQ(built.source.plan[1].steps.size(), 2u);
    const PlanStep& push = built.source.plan[1].steps[0];
    EXPECT_EQ(push.kind, PlanStep::PUSH);
    EXPECT_EQ(std::make_pair(push.row2, push.col2), std::make_pair(int16_t(3), int16_t(9)));
    EXPECT_TRUE(built.source.plan[1].steps[1].bounded);
}

// Names of the failed checks of a level block.
std::vector<std::string> failedChecks(int index, const uint8_t* block)
{
    std::vector<std::string> failed;
    for (const TableCheck& check : checkAgainstTable(index, block))
        if (!check.ok())
            failed.push_back(check.what);
    return failed;
}

void setWord(uint8_t* block, int row, int col, uint16_t value)
{
    const size_t at = 2 * (size_t(row - 1) * LEVEL_COLS + size_t(col - 1));
    block[at] = uint8_t(value & 0xFF);
    block[at + 1] = uint8_t(value >> 8);
}

TEST(LevelTable, TheBuiltLevelsMatchTheTable)
{
    for (int index = 0; index < LEVEL_COUNT; ++index)
        EXPECT_EQ(failedChecks(index, levelData(index)), std::vector<std::string>{}) << "level " << index + 1;
}

TEST(LevelTable, NamesWhatABrokenLevelGetsWrong)
{
    const struct {
        int index, row, col;
        uint16_t value;
        const char* failed;
    } cases[] = {
        {0, 8, 1, 0, "gems"},                                   // the ruby of the fixed row 8 gone
        {0, 2, 1, 91, "walls of another style"},
        {0, 8, 15, TILE_RUBY, "a plain floor on the start square"},
        {1, 2, 1, CELL_PACKAGE | 3, "packages"},
        {2, 16, 1, TILE_HOLE_SITE, "hole sites"},               // a third hole site in level 3
        {5, 16, 2, CELL_HIDDEN | 2, "empty question-mark blockers"},
        {6, 16, 3, TILE_GOLD, "gold and dividers"},
        {3, 7, 5, 2, "teleporters a package could be pushed onto"},  // the wall behind a teleporter's door
    };
    for (const auto& c : cases) {
        std::array<uint8_t, LEVEL_SIZE> block;
        std::copy(levelData(c.index), levelData(c.index) + LEVEL_SIZE, block.begin());
        setWord(block.data(), c.row, c.col, c.value);
        const std::vector<std::string> failed = failedChecks(c.index, block.data());
        EXPECT_NE(std::find(failed.begin(), failed.end(), c.failed), failed.end())
            << "level " << c.index + 1 << " should fail \"" << c.failed << "\"";
    }
}

TEST(LevelPlayer, ArrowsAreFreeAndARefusedArrowMoveKeepsItsMinusOne)
{
    // Right of the start: two arrows, a floor, a gem, then the hole site.
    std::map<Square, std::string> squares{
        {{8, 16}, ">"}, {{8, 17}, ">"}, {{8, 19}, "g0"}, {{8, 20}, "_"},
    };
    const Built built = build(squares, "go 8 19\n");
    const Completion done = playLevel(built.block.data(), built.source.plan, 1);
    ASSERT_TRUE(done.completed) << done.failure;
    // One move onto the first arrow carries the ball two squares on; one more to the
    // gem; one into the hole.
    EXPECT_EQ(done.moves, 3u);
    EXPECT_EQ(done.keys, "RRR");

    squares = {{{8, 14}, "<"}, {{8, 13}, "#"}, {{9, 14}, "g0"}, {{10, 14}, "_"}};
    const Built pocket = build(squares, "go 8 14\ngo 9 14\n");
    const Completion bumped = playLevel(pocket.block.data(), pocket.source.plan, 1);
    ASSERT_TRUE(bumped.completed) << bumped.failure;
    // The step onto the arrow is taken back when the arrow's own move is refused.
    EXPECT_EQ(bumped.keys, "LDD");
    EXPECT_EQ(bumped.moves, 2u);
}

TEST(LevelPlayer, PushesRevealsAndReachesTheHoleAroundObstacles)
{
    // The package must go west, so the ball goes round it first; row 9 is walled.
    std::map<Square, std::string> squares{
        {{8, 17}, ".+"}, {{8, 12}, "D"}, {{12, 15}, "g3?"}, {{14, 3}, "_"},
    };
    wallRow(squares, 9, 10, 20);
    const Built built = build(squares, "push 8 17 8 12\nbump 12 15\ngo 12 15\n");
    const Completion done = playLevel(built.block.data(), built.source.plan, 1);
    ASSERT_TRUE(done.completed) << done.failure;
    const Completion again = replayLevel(built.block.data(), done.keys, done.startState);
    EXPECT_TRUE(again.completed) << again.failure;
    EXPECT_EQ(again.moves, done.moves);
    EXPECT_EQ(again.score, done.score);
}

TEST(LevelPlayer, ReplansAfterEveryTeleportWhateverTheGeneratorSays)
{
    // Three islands fenced off by walls, a teleporter in each; the start island has
    // the hole site, the others a gem each. Where a teleporter sends the ball depends
    // on the generator, so the number of teleports differs between runs.
    std::map<Square, std::string> squares;
    for (int r = 1; r <= 16; ++r)
        squares[{r, 10}] = squares[{r, 20}] = "#";
    squares[{8, 12}] = "T";
    squares[{8, 17}] = "_";
    squares[{3, 3}] = "T";
    squares[{14, 7}] = "g0";
    squares[{4, 25}] = "T";
    squares[{15, 29}] = "g1";
    const Built built = build(squares, "task west\n  collect 1 1 16 9\ntask east\n  collect 1 21 16 30\n");
    std::map<int, int> teleportCounts;
    for (int draws = 0; draws < 12; ++draws) {
        const Completion done = playLevel(built.block.data(), built.source.plan, generatorAfter(draws));
        ASSERT_TRUE(done.completed) << draws << ": " << done.failure;
        EXPECT_GE(done.teleports, 3);
        ++teleportCounts[done.teleports];
        const Completion again = replayLevel(built.block.data(), done.keys, done.startState);
        EXPECT_TRUE(again.completed && again.moves == done.moves) << draws;
    }
    EXPECT_GT(teleportCounts.size(), 1u);
}

TEST(LevelPlayer, WalkFiguresCountWhatChangesNothing)
{
    // From the start (8, 15): a gem 3 squares east, a package 2 further pushed into
    // its unit, a switcher after a 25-square walk west along row 8, then a hole
    // site 4 squares below the switcher. Walking over plain floor and arrows
    // changes nothing; every gem, push and switcher does.
    std::map<Square, std::string> squares{
        {{8, 18}, "g0"}, {{8, 20}, ".+"}, {{8, 21}, "D"}, {{7, 19}, "#"}, {{9, 19}, "#"},
        {{8, 2}, "S3"}, {{12, 2}, "_"}, {{8, 1}, "#"},
    };
    const Built built = build(squares, "collect\npush 8 20 8 21\ngo 8 2\ngo 12 2\n");
    const Completion done = playLevel(built.block.data(), built.source.plan, 1);
    ASSERT_TRUE(done.completed) << done.failure;
    // Moves 3 (gem), 5 (push; the unit swallows the package: the last item), then the
    // switcher at move 5 + 18 = 23 comes after the items: the hole walk counts it.
    EXPECT_EQ(done.clearedAt, 5u);
    const WalkFigures figures = walkFigures(done);
    EXPECT_EQ(figures.longestEmpty, 2u);  // the two squares walked before the gem
    EXPECT_EQ(figures.longWalkMoves, 0u);
    // Of the 27 moves only the gem, the push and the switcher change the grid.
    EXPECT_EQ(figures.emptyMoves, 27u - 3);
    EXPECT_EQ(figures.toHole, done.moves - 5);
    EXPECT_EQ(done.moves, 5u + 18 + 4);

    // Without the switcher, and with a trip to the west edge and back before the
    // push: the 35 moves between the gem (move 3) and the push (move 39) change nothing.
    squares.erase({8, 2});
    squares.erase({8, 1});
    const Built later = build(squares, "collect\ngo 8 1\npush 8 20 8 21\ngo 12 2\n");
    const Completion walked = playLevel(later.block.data(), later.source.plan, 1);
    ASSERT_TRUE(walked.completed) << walked.failure;
    EXPECT_EQ(walked.clearedAt, 39u);
    const WalkFigures trip = walkFigures(walked);
    EXPECT_EQ(trip.longestEmpty, 35u);
    EXPECT_EQ(trip.longWalkMoves, 35u);
    EXPECT_EQ(trip.toHole, 22u);

    // A bump opens a blocker between two moves: every move before it was empty.
    // The hidden gold sits beside the trip's turning point, so the bump splits the
    // 35 moves into the 17 walked before it and the 18 after it that change nothing
    // (the 19th pushes).
    squares[{9, 1}] = "$?";
    const Built bumped = build(squares, "collect\ngo 8 1\nbump 9 1\npush 8 20 8 21\ngo 12 2\n");
    const Completion opened = playLevel(bumped.block.data(), bumped.source.plan, 1);
    ASSERT_TRUE(opened.completed) << opened.failure;
    const WalkFigures split = walkFigures(opened);
    EXPECT_EQ(split.longestEmpty, 18u);
    EXPECT_EQ(split.longWalkMoves, 0u);
}

TEST(LevelPlayer, FailsOnWhatCannotBeDone)
{
    std::map<Square, std::string> walled{{{2, 2}, "g0"}, {{1, 2}, "#"}, {{2, 1}, "#"}, {{2, 3}, "#"}, {{3, 2}, "#"},
                                         {{5, 5}, "_"}};
    const Built gemInACell = build(walled, "collect\n");
    Completion done = playLevel(gemInACell.block.data(), gemInACell.source.plan, 1);
    EXPECT_FALSE(done.completed);
    EXPECT_NE(done.failure.find("line"), std::string::npos) << done.failure;

    // A plan that walks the ball into a disposal unit cannot be followed either: the
    // planner never enters one, so the unit itself is out of reach.
    const Built unit = build({{{8, 16}, "D"}, {{8, 18}, "g0"}, {{5, 5}, "_"}}, "go 8 16\n");
    done = playLevel(unit.block.data(), unit.source.plan, 1);
    EXPECT_FALSE(done.completed);

    // Keys that walk into the unit lose the level.
    done = replayLevel(unit.block.data(), "R", 1);
    EXPECT_FALSE(done.completed);
    EXPECT_NE(done.failure.find("disposal unit"), std::string::npos) << done.failure;
}

} // namespace
