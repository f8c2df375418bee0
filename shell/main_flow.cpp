// The main flow: the main menu and play in turn until the player quits.
#include "game/game_loop.h"
#include "menus/main_menu.h"
#include "shell/shell.h"
#include "sound/effects.h"
#include "sound/music.h"

void runMainFlow()
{
    while (runMainMenu()) {
        musicActive = 0;
        waitEffectsDone();
        playGame();
        waitEffectsDone();
        // The end of the whole game restarts the title tune itself.
        if (!musicActive)
            selectTune(0, 112);
        musicActive = musicEnabled;
    }
}
