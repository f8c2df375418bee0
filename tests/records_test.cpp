// Best records, the bonus rule and the high-score table's rules.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/best_records.h"
#include "menus/high_scores_table.h"

namespace {

TEST(BestRecords, TimesAsShown)
{
    resetBestRecords();
    const char* shown[LEVEL_COUNT] = {"00:01:52", "00:03:03", "00:02:54", "00:02:24",
                                      "00:04:13", "00:12:49", "00:03:08"};
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        char text[TIME_TEXT_SIZE];
        formatTime(bestRecords[level].time, text);
        EXPECT_STREQ(text, shown[level]) << level;
    }
    // From 100 hours on the hours are printed whole, up to the largest count.
    const std::pair<uint32_t, const char*> times[] = {
        {72000u * 3 + 1200 * 59 + 20 * 59 + 19, "03:59:59"},
        {72000u * 99 + 1200 * 59 + 20 * 59 + 19, "99:59:59"},
        {72000u * 100, "100:00:00"},
        {72000u * 1234 + 1200 * 5 + 20 * 6, "1234:05:06"},
        {0xFFFFFFFFu, "59652:19:24"},
    };
    for (const auto& [ticks, expected] : times) {
        char text[TIME_TEXT_SIZE];
        formatTime(ticks, text);
        EXPECT_STREQ(text, expected) << ticks;
    }
}

TEST(BestRecords, BonusAndRecordUpdate)
{
    struct Case {
        uint32_t moves, time;
        uint16_t movesBonus, timeBonus;
        bool newRecord;
    };
    // Against level 1's built-in record of 559 moves and 2259 ticks.
    const Case cases[] = {
        {559, 2300, 10000, 5000, false},   // a tie in moves, time within a fifth
        {500, 2000, 10000, 10000, true},   // better in both
        {671, 2259, 0, 10000, false},      // 559 + 111 = 670: not under the limit
        {669, 2710, 5000, 0, false},       // 2259 + 451 = 2710: not under the limit
        {600, 2000, 5000, 10000, false},   // better in time only: the record stays
    };
    for (const Case& c : cases) {
        resetBestRecords();
        EXPECT_EQ(updateBestRecord(0, "Tester", c.moves, c.time), c.newRecord) << c.moves;
        const BestRecord& best = bestRecords[0];
        EXPECT_EQ(levelBonus(c.moves, best.moves), c.movesBonus) << c.moves;
        EXPECT_EQ(levelBonus(c.time, best.time), c.timeBonus) << c.time;
        EXPECT_STREQ(best.name, c.newRecord ? "Tester" : "B-Master");
    }
    EXPECT_STREQ(bonusText(10000), "10,000");
    EXPECT_STREQ(bonusText(5000), " 5,000");
    EXPECT_STREQ(bonusText(0), "     0");
}

TEST(HighScores, RankRuleAndInsertion)
{
    resetHighScores();
    EXPECT_EQ(highScoreRank(350000), 0);      // equal to the tenth: no entry
    EXPECT_EQ(insertHighScore(350000, "Tie"), 0);
    EXPECT_EQ(highScoreRank(3250000), 2);     // equal to the first goes below it
    EXPECT_EQ(highScoreRank(3250001), 1);
    EXPECT_EQ(insertHighScore(1000000, "Newcomer"), 4);
    EXPECT_STREQ(highScores.highScoreNames[3], "Newcomer");
    EXPECT_STREQ(highScores.highScoreNames[4], "Radical   ");
    EXPECT_STREQ(highScores.highScoreNames[9], "Stumpy    ");  // "Dumpy" dropped out
    EXPECT_EQ(highScores.highScoreValues[9], 475000u);
    EXPECT_EQ(insertHighScore(5000000, ""), 1);
    EXPECT_STREQ(highScores.highScoreNames[0], "");
}

} // namespace
