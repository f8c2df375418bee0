// The game record's stored layout, the level start's rules side, the level set,
// the text maps and the random generator.
#include <cstring>

#include "tests/rules_fixture.h"

namespace {

using namespace rules_test;

class GameRecordTest : public RulesTest {
protected:
    static const uint8_t* bytes(const GameRecord* record) { return reinterpret_cast<const uint8_t*>(record); }
    static uint32_t word32(const uint8_t* at) { return at[0] | at[1] << 8 | at[2] << 16 | uint32_t(at[3]) << 24; }
};

TEST_F(GameRecordTest, FieldsLieAtTheirStoredOffsetsLittleEndian)
{
    GameRecord& r = *game.record;
    std::strcpy(r.playerName, "Tester");
    r.reserved = 5;
    r.level = 6;
    r.moves = 0x04030201;
    r.totalTime = 0x14131211;
    r.levelTime = 0x24232221;
    r.ballRow = 0x3231;
    r.ballCol = 0x3433;
    r.quolvitesFound = 0x3635;
    r.multiplier = 5;
    r.score = 0x44434241;
    r.lastAnnouncedRank = 9;
    setCell(16, 30, 0xC0DE);
    setCell(1, 1, 0x8007);

    const uint8_t* b = bytes(game.record);
    EXPECT_STREQ(reinterpret_cast<const char*>(b), "Tester");
    EXPECT_EQ(b[11], 5);
    EXPECT_EQ(b[12], 6);
    EXPECT_EQ(word32(b + 14), 0x04030201u);
    EXPECT_EQ(b[14], 0x01);
    EXPECT_EQ(word32(b + 18), 0x14131211u);
    EXPECT_EQ(word32(b + 22), 0x24232221u);
    EXPECT_EQ(b[26] | b[27] << 8, 0x3231);
    EXPECT_EQ(b[28] | b[29] << 8, 0x3433);
    EXPECT_EQ(b[30] | b[31] << 8, 0x3635);
    EXPECT_EQ(b[32], 5);
    EXPECT_EQ(word32(b + 34), 0x44434241u);
    EXPECT_EQ(b[38], 9);
    // Cell (r, c) lies at 40 + 62 r + 2 c.
    EXPECT_EQ(b[40 + 62 * 16 + 2 * 30], 0xDE);
    EXPECT_EQ(b[40 + 62 * 16 + 2 * 30 + 1], 0xC0);
    EXPECT_EQ(b[40 + 62 + 2], 0x07);
    EXPECT_EQ(b[40 + 62 + 3], 0x80);
}

TEST_F(GameRecordTest, TimerTickAdvancesLevelTimeThroughTheCounter)
{
    game.record->levelTime = 100;
    setClockTarget(levelTimeCounter());
    for (int i = 0; i < 3; ++i)
        platformIdle("test");
    setClockTarget(&timer.idleClock);
    platformIdle("test");
    EXPECT_EQ(game.record->levelTime, 103u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(levelTimeCounter()) % alignof(uint32_t), 0u);
}

TEST_F(GameRecordTest, ResetGameRecordKeepsNameBallQuolvitesAndGrid)
{
    GameRecord& r = *game.record;
    std::strcpy(r.playerName, "Tester");
    r.level = 4;
    r.moves = r.totalTime = r.levelTime = 77;
    r.ballRow = 3;
    r.ballCol = 9;
    r.quolvitesFound = 2;
    r.multiplier = 4;
    r.score = 123456;
    r.lastAnnouncedRank = 3;
    setCell(5, 5, TILE_RUBY);

    resetGameRecord();
    EXPECT_EQ(r.reserved, 5);
    EXPECT_EQ(r.level, 0);
    EXPECT_EQ(r.moves + r.totalTime + r.levelTime + r.score + r.lastAnnouncedRank, 0u);
    EXPECT_EQ(r.multiplier, 1);
    EXPECT_STREQ(r.playerName, "Tester");
    EXPECT_EQ(r.ballRow, 3);
    EXPECT_EQ(r.ballCol, 9);
    EXPECT_EQ(r.quolvitesFound, 2);
    EXPECT_EQ(cell(5, 5), TILE_RUBY);
}

TEST_F(GameRecordTest, LoadLevelGridFillsOnlyThePlayableCells)
{
    for (int c = 0; c < GRID_COLS; ++c)
        setCell(0, c, 0x1234);
    for (int r = 0; r < GRID_ROWS; ++r)
        setCell(r, 0, 0x1234);
    game.record->level = 0;
    loadLevelGrid();

    // The two rows of the first level that its layout fixes.
    EXPECT_EQ(cell(1, 1), TILE_RUBY);
    EXPECT_EQ(cell(1, 6), TILE_MULTIPLIER);
    EXPECT_EQ(cell(1, 30), 0x4050);
    EXPECT_EQ(cell(8, 15), 25);
    EXPECT_EQ(cell(8, 18), 0x8007);
    EXPECT_EQ(cell(8, 30), TILE_DIVIDER);
    for (int c = 0; c < GRID_COLS; ++c)
        EXPECT_EQ(cell(0, c), 0x1234) << c;
    for (int r = 0; r < GRID_ROWS; ++r)
        EXPECT_EQ(cell(r, 0), 0x1234) << r;
}

TEST_F(GameRecordTest, LevelSetLookupAndWallStyles)
{
    for (int index = 0; index < LEVEL_COUNT; ++index) {
        EXPECT_EQ(levelData(index), LevelSet.data() + 1054 * index);
        EXPECT_EQ(levelWallCode(index), 90 + index);
    }
    EXPECT_EQ(levelWallCode(7), 90);
    EXPECT_EQ(levelWallCode(19), 95);
    EXPECT_EQ(levelWallCode(20), 90);
    // Word (i, j) is grid cell (i + 1, j + 1), little-endian.
    EXPECT_EQ(levelWord(levelData(0), 7, 17), 0x8007);
}

TEST_F(GameRecordTest, CountItemsCountsGemsHiddenGemsAndPackages)
{
    // Counted: a ruby, a hidden blue topaz, a hidden package, a package, a package
    // on a gem (once, as a package). Not counted: Quolvite, gold, a disposal unit.
    load("g0 g5? .?+ 7+ g0+ q0 $ D");
    EXPECT_EQ(game.itemsLeft, 5);
}

TEST_F(GameRecordTest, SnapshotRestoresTheWholeRecord)
{
    load("@. g0 * g1");
    game.record->score = 5000;
    game.record->multiplier = 2;
    takeLevelSnapshot();
    play(KEY_RIGHT);
    play(KEY_RIGHT);
    EXPECT_EQ(game.record->multiplier, 3);
    EXPECT_NE(std::memcmp(game.record, game.snapshot, sizeof(GameRecord)), 0);

    restoreLevelSnapshot();
    EXPECT_EQ(game.record->score, 5000u);
    EXPECT_EQ(game.record->multiplier, 2);
    EXPECT_EQ(std::memcmp(game.record, game.snapshot, sizeof(GameRecord)), 0);
}

// ---------------------------------------------------------------------------
// Text maps

TEST(LevelText, EveryCellValueSurvivesFormatAndParse)
{
    LevelText level;
    level.rows = 16;
    level.cols = 30;
    const uint16_t flags[] = {0, CELL_HIDDEN, CELL_PACKAGE, CELL_HIDDEN | CELL_PACKAGE};
    int i = 0;
    for (uint16_t code = 0; code < 105; ++code)
        for (uint16_t flag : flags) {
            level.cells[i / 30][i % 30] = uint16_t(code | flag);
            ++i;
        }
    level.ballRow = 3;
    level.ballCol = 7;

    const std::string text = formatLevelText(level);
    LevelText back;
    std::string error;
    ASSERT_TRUE(parseLevelText(text, back, error)) << error;
    EXPECT_EQ(std::memcmp(back.cells, level.cells, sizeof level.cells), 0);
    EXPECT_EQ(back.ballRow, 3);
    EXPECT_EQ(back.ballCol, 7);
    EXPECT_EQ(formatLevelText(back), text);
}

TEST(LevelText, TokensNameTheirCodes)
{
    const struct {
        const char* token;
        uint16_t value;
    } cases[] = {
        {".", 0}, {"17", 17}, {"_", 11}, {"g0", 30}, {"g5", 35}, {"D", 36}, {"T", 37}, {"*", 38},
        {"/", 39}, {"$", 40}, {"O", 41}, {"q0", 42}, {"q5", 47}, {">", 53}, {"v", 54}, {"<", 55},
        {"^", 56}, {"o0", 60}, {"x0", 61}, {"o5", 70}, {"x5", 71}, {"S0", 75}, {"s0", 76},
        {"S5", 85}, {"s5", 86}, {"#", 90}, {"#0", 90}, {"#6", 96}, {"g0?", 0x401E},
        {"7+", 0x8007}, {"s2?", 0x4050}, {".?+", 0xC000}, {".+?", 0xC000},
    };
    for (const auto& c : cases) {
        LevelText level;
        std::string error;
        ASSERT_TRUE(parseLevelText(c.token, level, error)) << c.token << ": " << error;
        EXPECT_EQ(level.cells[0][0], c.value) << c.token;
    }
}

TEST(LevelText, RejectsWhatItCannotRead)
{
    const char* bad[] = {
        "zz", "g6", "x6", "#7", "17x", "105", "99999999999", "g0??", "@. @.",
        ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",  // 31 columns
        ".\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.",             // 17 rows
    };
    for (const char* text : bad) {
        LevelText level;
        std::string error;
        EXPECT_FALSE(parseLevelText(text, level, error)) << text;
        EXPECT_NE(error.find("line"), std::string::npos) << text;
    }
}

TEST(LevelText, LayoutOfRowsCommentsAndTheLevelBlock)
{
    LevelText level;
    std::string error;
    ASSERT_TRUE(parseLevelText("; a comment line\n\ng0 g1   ; trailing comment\n\t7+\n", level, error)) << error;
    EXPECT_EQ(level.rows, 2);
    EXPECT_EQ(level.cols, 2);
    uint8_t block[LEVEL_SIZE];
    writeLevelBlock(level, block);
    EXPECT_EQ(levelWord(block, 0, 0), 30);
    EXPECT_EQ(levelWord(block, 0, 1), 31);
    EXPECT_EQ(block[62], 0x07);
    EXPECT_EQ(block[63], 0x80);
    EXPECT_EQ(levelWord(block, 16, 30), 0);
}

// ---------------------------------------------------------------------------
// The random generator

TEST_F(GameRecordTest, GeneratorStartsAtOneWithItsFixedSequence)
{
    EXPECT_EQ(randomGenerator.state, 1u);
    const uint16_t expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (uint16_t value : expected)
        EXPECT_EQ(nextRandom(), value);
    randomGenerator.state = 0xFFFFFFFF;
    uint32_t reference = 0xFFFFFFFF;
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(nextRandom(), referenceDraw(reference));
}

} // namespace
