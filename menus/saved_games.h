// The ten saved-game slots and the slot menu that saves into them and restores
// from them.
#pragma once

#include <cstdint>

#include "game/game_record.h"

constexpr int SAVED_GAME_COUNT = 10;

// Slot i's game as it was saved and its level-start snapshot, byte for byte as the
// configuration file keeps them. A slot whose game has an empty player name is
// blank; so is one whose game fails isRecordSound or whose snapshot fails
// isSnapshotSound (a damaged file), which is kept as read but never restored.
struct SavedGamesState {
    GameRecord savedGames[SAVED_GAME_COUNT];
    GameRecord savedSnapshots[SAVED_GAME_COUNT];
};
extern SavedGamesState savedSlots;

// Every slot blank, all bytes 0.
void resetSavedGames();

// Whether slot i (0 to 9) holds a game that can be restored.
bool isSlotUsed(int slot);

// True when all ten slots are blank.
bool isEverySlotBlank();

// The slot menu, save = 1 to save the current game, 0 to restore one. On return
// lastKey is KEY_ESC when it was left without a choice, KEY_ENTER when a slot was
// written or read.
void savedGameMenu(uint8_t save);
