// The game's seven dialogs: statistics, the level-complete statistics with the
// best record and the bonus, help, the two yes/no questions of the main menu, the
// disposal-unit message and the congratulation at the end of the game.
#pragma once

#include <cstdint>

enum GameDialogType : uint8_t {
    GD_STATISTICS = 1,
    GD_LEVEL_COMPLETE = 2,
    GD_HELP = 3,
    GD_CONFIRM_QUIT = 4,
    GD_CONFIRM_DROP_GAME = 5,
    GD_LEVEL_LOST = 6,
    GD_GAME_COMPLETE = 7,
};

// Shows the dialog, waits for the player and closes it. The game clock stands
// still meanwhile. The key that ended it stays in lastKey ('Y' or 'N' for the two
// questions). The level-complete dialog updates the level's best record and pays
// the bonus.
void showGameDialog(uint8_t type);
