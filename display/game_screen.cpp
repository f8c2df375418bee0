// The game screen and the status bar.
#include "display/game_screen.h"

#include <cstdio>
#include <cstring>

#include "display/box.h"
#include "display/pictures.h"
#include "display/playfield.h"
#include "display/text.h"
#include "display/video.h"
#include "game/game_record.h"
#include "input/input.h"
#include "platform/platform.h"
#include "sound/effects.h"
#include "sound/timer.h"

GameScreenState gameScreen;

namespace {

// The gems' instrument changes from level to level, so they sound different.
constexpr uint8_t GEM_INSTRUMENTS[11] = {19, 21, 122, 64, 66, 22, 47, 55, 48, 23, 51};
constexpr int FIRST_GEM_SOUND = 2, LAST_GEM_SOUND = 7;

constexpr int START_ROW = 8, START_COL = 15;

void drawLabel(int y, int x, uint8_t font, const char* text, uint8_t colour)
{
    drawText(nullptr, y, x, font, text, colour);
}

void drawStatusBar()
{
    char text[16];
    drawImage(0, 0, StatusBarPicture);
    drawLabel(9, 193, FONT_SMALL, "Score:", 94);
    drawLabel(25, 201, FONT_SMALL, "Mult:", 94);
    drawLabel(22, 240, FONT_MEDIUM, "X", 94);

    // Captured once per level start: the clean box with its labels, and the working
    // copy the numbers go into.
    openWindow(SCORE_BOX_TOP, SCORE_BOX_LEFT, 38, 320);
    std::memcpy(gameScreen.scoreBox, windowSlot.windowBackground, sizeof gameScreen.scoreBox);
    std::memcpy(gameScreen.scoreBoxClean, windowSlot.windowBackground, sizeof gameScreen.scoreBoxClean);
    drawScoreBox();

    drawLabel(5, 10, FONT_SMALL, "Player:", 94);
    drawLabel(5, 50, FONT_SMALL, nameText(game.record->playerName).text, 110);
    drawLabel(15, 16, FONT_SMALL, "Level:", 94);
    std::snprintf(text, sizeof text, "%d", game.record->level + 1);
    drawLabel(15, 50, FONT_SMALL, text, 110);
    drawLabel(25, 10, FONT_SMALL, "ESC = Menu", 46);
}

void greet()
{
    const int top = video.viewTargetY, left = video.viewTargetX;
    openWindow(top + 75, left + 72, top + 125, left + 248);
    drawTextCentred(windowSlot.windowPicture, 19, FONT_MEDIUM, "Have a nice day!", 110);
    showWindow();
    waitInput(WAIT_ANY, "greeting");
    closeWindow();
}

} // namespace

void resetGameScreen()
{
    std::memset(&gameScreen, 0, sizeof gameScreen);
    gameScreen.firstGameScreen = true;
}

void drawScoreBox()
{
    char text[16];
    const int commas = formatScoreText(game.record->score, text);
    std::memcpy(gameScreen.scoreBox, gameScreen.scoreBoxClean, sizeof gameScreen.scoreBox);
    drawText(gameScreen.scoreBox, 6, 38 + 4 * commas, FONT_MEDIUM, text, 110);
    std::snprintf(text, sizeof text, "%d", game.record->multiplier);
    drawText(gameScreen.scoreBox, 22, 38, FONT_MEDIUM, text, 110);
    drawImage(SCORE_BOX_TOP, SCORE_BOX_LEFT, gameScreen.scoreBox);
}

void startLevel(bool keepGrid)
{
    video.scrollStep = 10;
    video.viewTargetX = 160;
    video.viewTargetY = 120;
    while (video.viewX != 160)
        platformIdle("startLevel");
    while (video.viewY != 120)
        platformIdle("startLevel");

    const int level = game.record->level;
    for (int e = FIRST_GEM_SOUND; e <= LAST_GEM_SOUND; ++e)
        tileSoundNotes[e][0] = GEM_INSTRUMENTS[level % 11];

    if (!keepGrid)
        loadLevelGrid();
    drawPlayfield();
    countItems();

    drawStatusBar();
    for (int16_t r = FIRST_ROW; r <= LAST_ROW; ++r)
        for (int16_t c = FIRST_COL; c <= LAST_COL; ++c)
            drawMinimapCell(r, c, 0);
    slideStatusBar(false);

    if (!keepGrid) {
        game.record->ballRow = START_ROW;
        game.record->ballCol = START_COL;
    }
    const int16_t row = game.record->ballRow, col = game.record->ballCol;
    followBall(START_ROW, START_COL, row, col);

    if (gameScreen.firstGameScreen) {
        gameScreen.firstGameScreen = false;
        greet();
    }
    drawImageMasked(cellTop(row), cellLeft(col), TileImageBank[TILE_IMAGE_BALL]);
    drawMinimapCell(row, col, BALL_MARK_COLOUR);
    setClockTarget(levelTimeCounter());
}
