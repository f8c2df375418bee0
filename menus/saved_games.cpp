// The saved-game slots and the slot menu.
#include "menus/saved_games.h"

#include <cstdio>
#include <cstring>

#include "display/box.h"
#include "display/text.h"
#include "display/video.h"
#include "input/input.h"
#include "menus/menu.h"
#include "sound/effects.h"

SavedGamesState savedSlots;

namespace {

// One row: the slot's number, then its player's name and level, or "Blank".
void drawSlotRow(const Menu&, uint8_t* target, int i, uint8_t colour, int left, int top)
{
    const int y = top + 48 + 10 * i;
    char text[16];
    std::snprintf(text, sizeof text, "%d", i + 1);
    drawText(target, y, left + (i == 9 ? 29 : 35), FONT_SMALL, text, colour);
    if (!isSlotUsed(i)) {
        drawText(target, y, left + 45, FONT_SMALL, "Blank", colour);
        return;
    }
    const GameRecord& saved = savedSlots.savedGames[i];
    drawText(target, y, left + 45, FONT_SMALL, nameText(saved.playerName).text, colour);
    std::snprintf(text, sizeof text, "- Level %d", saved.level + 1);
    drawText(target, y, left + 105, FONT_SMALL, text, colour);
}

void copyIntoSlot(int i)
{
    std::memcpy(&savedSlots.savedGames[i], game.record, sizeof(GameRecord));
    std::memcpy(&savedSlots.savedSnapshots[i], game.snapshot, sizeof(GameRecord));
}

void copyFromSlot(int i)
{
    std::memcpy(game.record, &savedSlots.savedGames[i], sizeof(GameRecord));
    std::memcpy(game.snapshot, &savedSlots.savedSnapshots[i], sizeof(GameRecord));
}

} // namespace

void resetSavedGames()
{
    std::memset(&savedSlots, 0, sizeof savedSlots);
}

bool isSlotUsed(int slot)
{
    return savedSlots.savedGames[slot].playerName[0] != 0 && isRecordSound(savedSlots.savedGames[slot]) &&
           isSnapshotSound(savedSlots.savedSnapshots[slot]);
}

bool isEverySlotBlank()
{
    for (int i = 0; i < SAVED_GAME_COUNT; ++i)
        if (isSlotUsed(i))
            return false;
    return true;
}

void savedGameMenu(uint8_t save)
{
    const int left = video.viewTargetX + 64, top = video.viewTargetY + 20;
    Menu menu{nullptr, SAVED_GAME_COUNT, {}, 0, 0, 0, 0, false, left, top, drawSlotRow};
    openWindow(top, left, video.viewTargetY + 185, video.viewTargetX + 256);
    drawTextCentred(windowSlot.windowPicture, 22, FONT_LARGE, save ? "Save Game" : "Restore Game", MENU_COLOUR_TITLE);
    for (int i = 0; i < SAVED_GAME_COUNT; ++i)
        menu.available[i] = 1;
    drawMenuItems(menu, windowSlot.windowPicture);
    playEffect(EFFECT_MENU_OPEN);
    showWindow();

    for (;;) {
        if (runMenuKeys(menu, save ? "saveSlots" : "restoreSlots") == KEY_ESC)
            break;
        playEffect(EFFECT_MENU_SELECT);
        if (save) {
            copyIntoSlot(menu.highlight);
            game.gameSaved = 1;
            break;
        }
        // A blank slot has nothing to restore: the menu stays open.
        if (isSlotUsed(menu.highlight)) {
            copyFromSlot(menu.highlight);
            break;
        }
    }
    closeWindow();
}
