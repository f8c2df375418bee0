// The main flow: the main menu and play in turn until the player quits.
#include "display/video.h"
#include "game/game_loop.h"
#include "game/game_record.h"
#include "shell/shell.h"
#include "sound/effects.h"
#include "sound/music.h"

void runMainFlow()
{
    // Until the main menu exists: one new game for a player with no name, then out.
    resetGameRecord();
    game.gameInProgress = 0;
    game.gameSaved = 1;

    musicActive = 0;
    waitEffectsDone();
    playGame();
    waitEffectsDone();
    // The end of the whole game restarts the title tune itself.
    if (!musicActive)
        selectTune(0, 112);
    musicActive = musicEnabled;

    // Where the main menu leaves the view when the player quits.
    video.scrollStep = 20;
    video.viewTargetY = 40;
    waitView();
    video.scrollStep = 320;
    video.viewTargetX = 0;
    waitView();
}
