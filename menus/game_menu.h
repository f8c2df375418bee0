// The menu the game loop opens on ESC: main menu, restart, statistics, help,
// continue. The level clock stands still while it is open.
#pragma once

#include <cstdint>

enum GameMenuChoice : uint8_t {
    GM_MAIN_MENU = 0,
    GM_RESTART_LEVEL = 1,
    GM_STATISTICS = 2,
    GM_HELP = 3,
    GM_CONTINUE = 4,
};

GameMenuChoice gameMenu();
