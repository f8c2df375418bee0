// The high-score table window and the rank announcement.
#include "menus/high_scores.h"

#include <cstdio>

#include "display/box.h"
#include "display/text.h"
#include "display/video.h"
#include "game/game_record.h"
#include "input/input.h"
#include "menus/high_scores_table.h"

namespace {

void showTable(int markedRow)
{
    const int top = video.viewTargetY, left = video.viewTargetX;
    openWindow(top + 20, left + 64, top + 185, left + 256);
    Image* picture = windowSlot.windowPicture;
    drawTextCentred(picture, 22, FONT_LARGE, "HIGH SCORES", 94);
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        const bool marked = i == markedRow;
        const int y = 48 + 10 * i;
        char text[16];
        std::snprintf(text, sizeof text, "%d", i + 1);
        drawText(picture, y, i == 9 ? 19 : 25, FONT_SMALL, text, marked ? 30 : 46);
        drawText(picture, y, 35, FONT_SMALL, nameText(highScores.highScoreNames[i]).text, marked ? 30 : 110);
        drawText(picture, y, 95, FONT_SMALL, "-", marked ? 30 : 46);
        formatScoreText(highScores.highScoreValues[i], text);
        drawText(picture, y, 110, FONT_SMALL, text, marked ? 30 : 110);
    }
    showWindow();
    waitInput(WAIT_ANY, "highScores");
    closeWindow();
}

} // namespace

uint8_t showHighScores(uint8_t mode)
{
    const GameRecord& record = *game.record;
    switch (mode) {
    case HS_RANK:
        return uint8_t(highScoreRank(record.score));
    case HS_INSERT:
        if (const int rank = insertHighScore(record.score, record.playerName))
            showTable(rank - 1);
        return 0;
    case HS_SHOW:
        showTable(-1);
        return 0;
    default:
        return 0;
    }
}

void announceRank()
{
    GameRecord& record = *game.record;
    const uint8_t rank = showHighScores(HS_RANK);
    if (rank == 0 || rank == record.lastAnnouncedRank)
        return;
    const int top = video.viewTargetY, left = video.viewTargetX;
    openWindow(top + 56, left + 72, top + 144, left + 248);
    Image* picture = windowSlot.windowPicture;
    drawTextCentred(picture, 25, FONT_MEDIUM, record.lastAnnouncedRank ? "NEW RANK IN THE" : "YOU MADE THE", 46);
    record.lastAnnouncedRank = rank;
    drawTextCentred(picture, 39, FONT_MEDIUM, "TOP TEN LIST!", 46);
    char text[24];
    std::snprintf(text, sizeof text, "YOUR RANK = %d", rank);
    drawTextCentred(picture, 53, FONT_MEDIUM, text, 30);
    showWindow();
    waitInput(WAIT_ANY, "rankAnnouncement");
    closeWindow();
}
