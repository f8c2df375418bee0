// The game dialogs with the bonus, the rank announcement and the high-score window.
#include "test_support.h"

#include <cstring>
#include <vector>

#include "display/box.h"
#include "display/game_screen.h"
#include "display/text.h"
#include "game/best_records.h"
#include "game/game_dialogs.h"
#include "game/game_record.h"
#include "input/input.h"
#include "menus/high_scores.h"
#include "menus/high_scores_table.h"
#include "tests/text_reference.h"

namespace {

class Dialogs : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        video.viewX = video.viewTargetX = 160;
        video.viewY = video.viewTargetY = 120;
        std::strcpy(game.record->playerName, "Tester");
        resetGameRecord();
        setClockTarget(levelTimeCounter());
    }

    static std::vector<uint8_t> windowPicture()
    {
        const Image* picture = windowSlot.windowPicture;
        return std::vector<uint8_t>(picture, picture + imageSize(imageWidth(picture), imageHeight(picture)));
    }
};

TEST_F(Dialogs, LevelCompletePaysTheBonusAtTheMultiplier)
{
    GameRecord& record = *game.record;
    record.moves = 559;       // a tie with the record: 10,000
    record.levelTime = 2300;  // within a fifth of 2259: 5,000
    record.multiplier = 3;
    headless::key(200, ' ');
    showGameDialog(GD_LEVEL_COMPLETE);
    EXPECT_EQ(record.score, 45000u);
    EXPECT_EQ(record.levelTime, 2300u);  // the clock stood still while it was open
    EXPECT_STREQ(bestRecords[0].name, "B-Master");
    EXPECT_EQ(timer.clockTarget, levelTimeCounter());
    // Two bonuses, each shown 20 ticks after the last and followed by 20 more.
    EXPECT_GE(headless::ticksRun(), 80u);
}

TEST_F(Dialogs, NewRecordTakesThePlayersName)
{
    GameRecord& record = *game.record;
    record.moves = 500;
    record.levelTime = 2000;
    headless::key(200, ' ');
    showGameDialog(GD_LEVEL_COMPLETE);
    EXPECT_STREQ(bestRecords[0].name, "Tester");
    EXPECT_EQ(bestRecords[0].moves, 500u);
    EXPECT_EQ(record.score, 20000u);
}

TEST_F(Dialogs, StatisticsChangeNoRecord)
{
    game.record->moves = 1;
    game.record->levelTime = 1;
    headless::key(5, ' ');
    showGameDialog(GD_STATISTICS);
    EXPECT_STREQ(bestRecords[0].name, "B-Master");
    EXPECT_EQ(game.record->score, 0u);
}

TEST_F(Dialogs, QuestionsLeaveTheAnswer)
{
    headless::key(5, 'x');
    headless::key(6, KEY_ESC);
    showGameDialog(GD_CONFIRM_QUIT);
    EXPECT_EQ(input.lastKey, 'N');
    headless::key(headless::ticksRun() + 2, KEY_ENTER);
    showGameDialog(GD_CONFIRM_DROP_GAME);
    EXPECT_EQ(input.lastKey, 'Y');
}

TEST_F(Dialogs, RankAnnouncedOnlyWhenItChanges)
{
    using namespace text_reference;
    // The window's face is 176 pixels wide; its three lines are centred on it.
    const auto shows = [](const std::vector<uint8_t>& window, const char* first, const char* rank) {
        const Image* picture = window.data();
        EXPECT_EQ(imageWidth(picture), 176 + 8);
        EXPECT_EQ(pixelsOf(picture, 25, FONT_MEDIUM, 46), inkCentredInWindow(picture, FONT_MEDIUM, first, 25)) << first;
        EXPECT_EQ(pixelsOf(picture, 39, FONT_MEDIUM, 46), inkCentredInWindow(picture, FONT_MEDIUM, "TOP TEN LIST!", 39));
        EXPECT_EQ(pixelsOf(picture, 53, FONT_MEDIUM, 30), inkCentredInWindow(picture, FONT_MEDIUM, rank, 53)) << rank;
    };

    game.record->score = 1000000;  // rank 4
    headless::key(5, ' ');
    announceRank();
    EXPECT_EQ(game.record->lastAnnouncedRank, 4);
    shows(windowPicture(), "YOU MADE THE", "YOUR RANK = 4");

    const uint32_t before = headless::ticksRun();
    announceRank();  // the same rank: nothing shown, no key awaited
    EXPECT_EQ(headless::ticksRun(), before);

    game.record->score = 2200000;  // rank 2
    headless::key(headless::ticksRun() + 2, ' ');
    announceRank();
    EXPECT_EQ(game.record->lastAnnouncedRank, 2);
    shows(windowPicture(), "NEW RANK IN THE", "YOUR RANK = 2");
}

TEST_F(Dialogs, HighScoreInsertShowsOnlyAQualifyingScore)
{
    game.record->score = 350000;  // equal to the tenth: not entered, nothing shown
    const uint32_t before = headless::ticksRun();
    showHighScores(HS_INSERT);
    EXPECT_EQ(headless::ticksRun(), before);
    EXPECT_EQ(highScores.highScoreValues[9], 350000u);
    EXPECT_STREQ(highScores.highScoreNames[9], "Dumpy     ");

    game.record->score = 3250000;  // equal to the first: rank 2, marked in colour 30
    headless::key(before + 5, ' ');
    showHighScores(HS_INSERT);
    EXPECT_STREQ(highScores.highScoreNames[1], "Tester");
    const Image* picture = windowSlot.windowPicture;
    int marked = 0;
    for (int y = 58; y < 68; ++y)  // the second row
        for (int x = 0; x < imageWidth(picture); ++x)
            marked += imagePixel(picture, y, x) == 30;
    EXPECT_GT(marked, 20);
}

// A configuration file may hold names without their end: each row of the table
// shows its own field and no more, whatever the next field holds.
TEST_F(Dialogs, HighScoreNamesStayInTheirFields)
{
    const auto tableWith = [](const char* nextName) {
        std::memset(highScores.highScoreNames[0], 'W', HIGH_SCORE_NAME_SIZE);
        std::memcpy(highScores.highScoreNames[1], nextName, HIGH_SCORE_NAME_SIZE);
        headless::key(headless::ticksRun() + 2, ' ');
        showHighScores(HS_SHOW);
        const Image* picture = windowSlot.windowPicture;
        std::vector<uint8_t> firstRow;
        for (int y = 48; y < 58; ++y)
            for (int x = 0; x < imageWidth(picture); ++x)
                firstRow.push_back(imagePixel(picture, y, x));
        return firstRow;
    };
    const std::vector<uint8_t> beside = tableWith("MMMMMMMMMM");
    EXPECT_EQ(beside, tableWith("\0\0\0\0\0\0\0\0\0\0"));
    EXPECT_EQ(beside, tableWith("\xC8\xC8\xC8\xC8\xC8\xC8\xC8\xC8\xC8\xC8"));
}

} // namespace
