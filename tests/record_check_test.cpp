// The check that keeps a damaged saved game from being played: what it refuses,
// and that every record the built-in levels and play make passes it.
#include "tests/rules_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "game/game_loop.h"
#include "game/game_record.h"
#include "game/tiles.h"
#include "menus/saved_games.h"
#include "tools/level_solver.h"
#include "tools/level_source.h"

namespace {

// A game as play leaves it to wait: level 3 laid out, the ball on its start square.
GameRecord soundRecord()
{
    GameRecord record{};
    std::strcpy(record.playerName, "Alice");
    record.reserved = 5;
    record.level = 2;
    record.multiplier = 1;
    record.ballRow = START_ROW;
    record.ballCol = START_COL;
    const uint8_t* level = levelData(2);
    for (int r = FIRST_ROW; r <= LAST_ROW; ++r)
        for (int c = FIRST_COL; c <= LAST_COL; ++c)
            record.grid[r][c] = levelWord(level, r - 1, c - 1);
    return record;
}

TEST(RecordCheck, DamagedRecordsAreRefused)
{
    struct Case {
        const char* what;
        void (*damage)(GameRecord&);
        bool game, snapshot;  // what isRecordSound and isSnapshotSound say
    };
    const Case cases[] = {
        {"as play leaves it", [](GameRecord&) {}, true, true},
        {"level 7", [](GameRecord& r) { r.level = 7; }, false, false},
        {"level -1", [](GameRecord& r) { r.level = -1; }, false, false},
        {"last level", [](GameRecord& r) { r.level = 6; }, true, true},
        {"ball on the wall ring", [](GameRecord& r) { r.ballRow = 0; }, false, false},
        {"ball below the field", [](GameRecord& r) { r.ballRow = 17; }, false, false},
        {"ball right of the field", [](GameRecord& r) { r.ballCol = 31; }, false, false},
        {"ball far away", [](GameRecord& r) { r.ballRow = r.ballCol = -3000; }, false, false},
        {"ball in a corner", [](GameRecord& r) { r.ballRow = 16; r.ballCol = 30; }, true, true},
        // The first game of a run takes its snapshot before the ball is ever placed.
        {"ball never placed", [](GameRecord& r) { r.ballRow = r.ballCol = 0; }, false, true},
        {"multiplier 0", [](GameRecord& r) { r.multiplier = 0; }, false, false},
        {"multiplier 6", [](GameRecord& r) { r.multiplier = 6; }, false, false},
        {"multiplier 5", [](GameRecord& r) { r.multiplier = 5; }, true, true},
        {"rank 10", [](GameRecord& r) { r.lastAnnouncedRank = 10; }, true, true},
        {"rank 11", [](GameRecord& r) { r.lastAnnouncedRank = 11; }, false, false},
        {"name without an end", [](GameRecord& r) { std::memset(r.playerName, 'A', 11); }, false, false},
        {"ten letters", [](GameRecord& r) { std::strcpy(r.playerName, "ABCDEFGHIJ"); }, true, true},
        {"empty name", [](GameRecord& r) { r.playerName[0] = 0; }, true, true},
        {"letter the fonts lack", [](GameRecord& r) { r.playerName[2] = char(0xC8); }, false, false},
        {"bytes after the name's end", [](GameRecord& r) { std::memset(r.playerName + 6, 0xEE, 5); }, true, true},
        {"tile code 97", [](GameRecord& r) { r.grid[5][5] = 97; }, false, false},
        {"tile code 0x3FFF", [](GameRecord& r) { r.grid[16][30] = 0x3FFF; }, false, false},
        {"hidden code 97", [](GameRecord& r) { r.grid[1][1] = CELL_HIDDEN | 97; }, false, false},
        {"hidden wall", [](GameRecord& r) { r.grid[1][1] = CELL_HIDDEN | 96; }, true, true},
        {"hidden package", [](GameRecord& r) { r.grid[1][1] = CELL_HIDDEN | CELL_PACKAGE | 7; }, true, true},
        {"package on a gem", [](GameRecord& r) { r.grid[3][3] = CELL_PACKAGE | TILE_RUBY; }, false, false},
        {"package on a raised blocker", [](GameRecord& r) { r.grid[3][3] = CELL_PACKAGE | 61; }, false, false},
        {"package on a wall", [](GameRecord& r) { r.grid[3][3] = CELL_PACKAGE | 90; }, false, false},
        {"package on a raised switcher", [](GameRecord& r) { r.grid[3][3] = CELL_PACKAGE | 85; }, true, true},
        // A package pressing the raised cyan switcher ends up on the depressed one.
        {"package on switcher 86", [](GameRecord& r) { r.grid[3][3] = CELL_PACKAGE | 86; }, true, true},
        {"package on a teleporter", [](GameRecord& r) { r.grid[3][3] = CELL_PACKAGE | TILE_TELEPORTER; }, true, true},
        // Arrows that pass the ball round for ever, and ones that only pass it on.
        {"two arrows facing", [](GameRecord& r) { r.grid[2][2] = TILE_ARROW_RIGHT; r.grid[2][3] = TILE_ARROW_LEFT; },
         false, false},
        {"a ring of four arrows",
         [](GameRecord& r) {
             r.grid[2][2] = TILE_ARROW_RIGHT;
             r.grid[2][3] = TILE_ARROW_DOWN;
             r.grid[3][3] = TILE_ARROW_LEFT;
             r.grid[3][2] = TILE_ARROW_UP;
         },
         false, false},
        {"arrows in a row", [](GameRecord& r) { r.grid[2][2] = r.grid[2][3] = r.grid[2][4] = TILE_ARROW_RIGHT; },
         true, true},
        {"an arrow off the edge", [](GameRecord& r) { r.grid[16][30] = TILE_ARROW_DOWN; }, true, true},
        // Row 0 and column 0 are never read.
        {"damage in row 0", [](GameRecord& r) { r.grid[0][7] = 0xFFFF; }, true, true},
        {"damage in column 0", [](GameRecord& r) { r.grid[9][0] = 0xFFFF; }, true, true},
    };
    for (const Case& c : cases) {
        GameRecord record = soundRecord();
        c.damage(record);
        EXPECT_EQ(isRecordSound(record), c.game) << c.what;
        EXPECT_EQ(isSnapshotSound(record), c.snapshot) << c.what;
    }
}

TEST(RecordCheck, EveryBuiltInLevelPasses)
{
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        GameRecord record = soundRecord();
        record.level = int8_t(level);
        for (int r = FIRST_ROW; r <= LAST_ROW; ++r)
            for (int c = FIRST_COL; c <= LAST_COL; ++c)
                record.grid[r][c] = levelWord(levelData(level), r - 1, c - 1);
        EXPECT_TRUE(isRecordSound(record)) << "level " << level + 1;
        EXPECT_TRUE(isSnapshotSound(record)) << "level " << level + 1;
    }
}

// Each level played through the real rules along its checker's completion: after
// every key, the game as the loop would leave it for the main menu must pass, so a
// game saved at any moment of play can be restored.
TEST(RecordCheck, EveryRecordPlayMakesPasses)
{
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        const std::string path =
            std::string(BRISKEL_SOURCE_DIR) + "/data/levels/level" + std::to_string(level + 1) + ".txt";
        std::string text, error;
        LevelSource source;
        ASSERT_TRUE(readTextFile(path, text)) << path;
        ASSERT_TRUE(parseLevelSource(text, level, source, error)) << error;
        const levels::Completion done = levels::playLevel(levelData(level), source.plan, 1);
        ASSERT_TRUE(done.completed) << done.failure;

        int keys = 0, refused = 0;
        const levels::Completion again = levels::replayLevel(levelData(level), done.keys, done.startState, [&] {
            GameRecord saved = *game.record;
            saved.level = int8_t(level);
            saved.ballRow = game.ballRow;
            saved.ballCol = game.ballCol;
            ++keys;
            refused += !isRecordSound(saved);
        });
        EXPECT_TRUE(again.completed) << "level " << level + 1;
        EXPECT_EQ(keys, int(done.keys.size())) << "level " << level + 1;
        EXPECT_EQ(refused, 0) << "level " << level + 1;
    }
}

// Where the rules leave a package that no level starts with: the check must know
// every such square, not only the ones the built-in levels happen to reach.
class PlayedPackages : public rules_test::RulesTest {};

TEST_F(PlayedPackages, PassTheCheck)
{
    struct Case {
        const char* map;
        std::vector<uint8_t> keys;
        int row, col;
        uint16_t value;  // what the rules left on (row, col)
    };
    const Case cases[] = {
        {"@. .+ S5", {KEY_RIGHT}, 1, 3, CELL_PACKAGE | 86},        // presses the cyan switcher down
        {"@. .+ S0 . s0+", {KEY_RIGHT}, 1, 3, CELL_PACKAGE | 75},  // the colour is held: it stays up
        // Onto a lowered blocker; the colour then changes (the blocker below rises)
        // and the covered one keeps its state.
        {"@. .+ o2\n. S2 o2", {KEY_RIGHT, KEY_DOWN}, 1, 3, CELL_PACKAGE | 64},
        {"@. .+ o2\n. S2 o2", {KEY_RIGHT, KEY_DOWN}, 2, 3, 65},
    };
    for (const Case& c : cases) {
        load(c.map);
        for (const uint8_t key : c.keys)
            play(key);
        EXPECT_EQ(cell(c.row, c.col), c.value) << c.map;
        GameRecord saved = *game.record;
        saved.ballRow = game.ballRow;
        saved.ballCol = game.ballCol;
        EXPECT_TRUE(isRecordSound(saved)) << c.map;
    }
}

class SlotCheck : public GameTest {};

TEST_F(SlotCheck, ASlotWithADamagedHalfIsBlank)
{
    savedSlots.savedGames[0] = soundRecord();
    savedSlots.savedSnapshots[0] = soundRecord();
    savedSlots.savedGames[1] = soundRecord();
    savedSlots.savedSnapshots[1] = soundRecord();
    savedSlots.savedSnapshots[1].grid[4][4] = 500;
    savedSlots.savedGames[2] = soundRecord();
    savedSlots.savedGames[2].multiplier = 9;
    savedSlots.savedSnapshots[2] = soundRecord();
    EXPECT_TRUE(isSlotUsed(0));
    EXPECT_FALSE(isSlotUsed(1));
    EXPECT_FALSE(isSlotUsed(2));
    EXPECT_FALSE(isEverySlotBlank());
    savedSlots.savedGames[0].level = 12;
    EXPECT_TRUE(isEverySlotBlank());
}

} // namespace
