// The saved-game slots and the slot menu.
#include "menus/saved_games.h"

#include <cstring>

SavedGamesState savedSlots;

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

void savedGameMenu(uint8_t) {}
