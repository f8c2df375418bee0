// The game dialogs.
#include "game/game_dialogs.h"

#include <cstdio>

#include "display/box.h"
#include "display/game_screen.h"
#include "display/text.h"
#include "display/video.h"
#include "game/best_records.h"
#include "game/game_record.h"
#include "game/tile_effects.h"
#include "input/input.h"
#include "sound/effects.h"
#include "sound/timer.h"

namespace {

struct DialogWindow {
    int top, left, bottom, right;  // offsets from the view target
};
const DialogWindow DIALOG_WINDOWS[8] = {
    {},
    {35, 68, 170, 252},  // statistics
    {35, 48, 170, 272},  // level complete
    {35, 32, 170, 288},  // help
    {35, 80, 170, 240},  // confirm quit
    {35, 80, 170, 240},  // confirm dropping the game
    {40, 72, 163, 248},  // level lost
    {35, 32, 170, 288},  // game complete
};

// What the dialog's wait is called, for the watchdog and for tests.
const char* const DIALOG_WAIT_NAMES[8] = {
    "dialog", "statistics", "levelComplete", "help", "confirmQuit", "confirmDropGame", "levelLost", "gameComplete",
};

// A line centred on the window (x < 0) or at x within it.
struct DialogLine {
    int y;
    int x;
    uint8_t font;
    uint8_t colour;
    const char* text;
};
constexpr int CENTRED = -1;

const DialogLine HELP_LINES[] = {
    {22, CENTRED, FONT_LARGE, 94, "Game Help"},
    {48, CENTRED, FONT_SMALL, 110, "Use arrow keys or mouse to gather all"},
    {58, CENTRED, FONT_SMALL, 110, "gemstones and push all packages into"},
    {68, CENTRED, FONT_SMALL, 110, "disposal units.  Move over raised"},
    {78, CENTRED, FONT_SMALL, 110, "color switchers to change the state of"},
    {88, CENTRED, FONT_SMALL, 110, "the same color blockers. After removing"},
    {98, CENTRED, FONT_SMALL, 110, "gemstones and packages, drop into hole"},
    {108, CENTRED, FONT_SMALL, 110, "for next level.  Press any key ..."},
};
const DialogLine CONFIRM_QUIT_LINES[] = {
    {26, CENTRED, FONT_MEDIUM, 46, "Are you sure"},  {43, CENTRED, FONT_MEDIUM, 46, "you don't"},
    {60, CENTRED, FONT_MEDIUM, 46, "want to"},       {75, CENTRED, FONT_MEDIUM, 46, "play one more"},
    {92, CENTRED, FONT_MEDIUM, 46, "game? (Y/N)"},
};
const DialogLine CONFIRM_DROP_LINES[] = {
    {26, CENTRED, FONT_MEDIUM, 46, "The current"}, {43, CENTRED, FONT_MEDIUM, 46, "game will"},
    {60, CENTRED, FONT_MEDIUM, 46, "be lost!"},    {75, CENTRED, FONT_MEDIUM, 46, "Save this"},
    {92, CENTRED, FONT_MEDIUM, 46, "game? (Y/N)"},
};
const DialogLine LEVEL_LOST_LINES[] = {
    {25, CENTRED, FONT_MEDIUM, 110, "Sorry, but you just"},
    {40, CENTRED, FONT_MEDIUM, 110, "walked into a pack"},
    {55, CENTRED, FONT_MEDIUM, 110, "disposal unit!"},
    {81, CENTRED, FONT_SMALL, 94, "Press any key"},
    {91, CENTRED, FONT_SMALL, 94, "to restart level ..."},
};
const DialogLine GAME_COMPLETE_LINES[] = {
    {22, CENTRED, FONT_LARGE, 94, "GREAT GAME!"},
    {53, CENTRED, FONT_SMALL, 110, "You have done well on this Briskel,"},
    {63, CENTRED, FONT_SMALL, 110, "but this is only the beginning!"},
    {83, CENTRED, FONT_SMALL, 110, "Tell the BRISKEL team what you think,"},
    {93, CENTRED, FONT_SMALL, 110, "and look out for the full edition:"},
    {103, CENTRED, FONT_MEDIUM, 46, "more levels, more Quolvites!"},
};
const DialogLine STATISTICS_LABELS[] = {
    {22, CENTRED, FONT_LARGE, 94, "Statistics"}, {48, 60, FONT_SMALL, 110, "CURRENT"},
    {48, 123, FONT_SMALL, 110, "BEST"},          {58, 25, FONT_SMALL, 110, "Name:"},
    {68, 20, FONT_SMALL, 110, "Moves:"},         {78, 28, FONT_SMALL, 110, "Time:"},
    {96, CENTRED, FONT_TINY, 94, "PRESS ANY KEY"}, {106, CENTRED, FONT_TINY, 94, "TO CONTINUE . . ."},
};

template <size_t N>
void drawLines(const DialogLine (&lines)[N])
{
    Image* picture = windowSlot.windowPicture;
    for (const DialogLine& line : lines) {
        if (line.x == CENTRED)
            drawTextCentred(picture, line.y, line.font, line.text, line.colour);
        else
            drawText(picture, line.y, line.x, line.font, line.text, line.colour);
    }
}

void drawStatistics(bool withBonus)
{
    const GameRecord& record = *game.record;
    const BestRecord& best = bestRecords[record.level];
    Image* picture = windowSlot.windowPicture;
    char text[16];
    drawLines(STATISTICS_LABELS);
    if (withBonus)
        drawText(picture, 48, 170, FONT_SMALL, "BONUS", 110);
    drawText(picture, 58, 60, FONT_SMALL, nameText(record.playerName).text, 78);
    drawText(picture, 58, 113, FONT_SMALL, nameText(best.name).text, 78);
    std::snprintf(text, sizeof text, "%7lu", static_cast<unsigned long>(record.moves));
    drawText(picture, 68, 64, FONT_SMALL, text, 46);
    std::snprintf(text, sizeof text, "%7lu", static_cast<unsigned long>(best.moves));
    drawText(picture, 68, 117, FONT_SMALL, text, 46);
    formatTime(record.levelTime, text);
    drawText(picture, 78, 60, FONT_SMALL, text, 46);
    formatTime(best.time, text);
    drawText(picture, 78, 113, FONT_SMALL, text, 46);
}

// One value's bonus, shown in the BONUS column straight on the screen.
void payBonus(uint32_t current, uint32_t best, int rowOffset)
{
    const uint16_t bonus = levelBonus(current, best);
    waitTicks(20);
    drawText(nullptr, video.viewTargetY + rowOffset, video.viewTargetX + 214, FONT_SMALL, bonusText(bonus), 46);
    waitTicks(20);
    if (bonus == 0)
        return;
    playEffect(EFFECT_BONUS);
    addScore(int16_t(bonus));
    drawScoreBox();
    waitEffectsDone();
}

} // namespace

void showGameDialog(uint8_t type)
{
    // The main menu's two questions come while the clock already stands still, and
    // must leave it so: a game left for the main menu would otherwise count the time
    // spent there once resumed.
    const bool question = type == GD_CONFIRM_QUIT || type == GD_CONFIRM_DROP_GAME;
    uint32_t* const clockBefore = timer.clockTarget;
    setClockTarget(&timer.idleClock);
    const DialogWindow& w = DIALOG_WINDOWS[type];
    const int top = video.viewTargetY, left = video.viewTargetX;
    openWindow(top + w.top, left + w.left, top + w.bottom, left + w.right);

    GameRecord& record = *game.record;
    switch (type) {
    case GD_STATISTICS:
        drawStatistics(false);
        break;
    case GD_LEVEL_COMPLETE:
        updateBestRecord(record.level, record.playerName, record.moves, record.levelTime);
        drawStatistics(true);
        break;
    case GD_HELP: drawLines(HELP_LINES); break;
    case GD_CONFIRM_QUIT: drawLines(CONFIRM_QUIT_LINES); break;
    case GD_CONFIRM_DROP_GAME: drawLines(CONFIRM_DROP_LINES); break;
    case GD_LEVEL_LOST: drawLines(LEVEL_LOST_LINES); break;
    case GD_GAME_COMPLETE: drawLines(GAME_COMPLETE_LINES); break;
    default: break;
    }
    playEffect(EFFECT_MENU_OPEN);
    showWindow();

    if (type == GD_LEVEL_COMPLETE) {
        const BestRecord& best = bestRecords[record.level];
        payBonus(record.moves, best.moves, 103);
        payBonus(record.levelTime, best.time, 113);
    }
    waitInput(question ? WAIT_YES_NO : WAIT_ANY, DIALOG_WAIT_NAMES[type]);
    closeWindow();
    setClockTarget(question ? clockBefore : levelTimeCounter());
}
