// The game menu.
#include "menus/game_menu.h"

#include "display/box.h"
#include "display/text.h"
#include "display/video.h"
#include "game/game_record.h"
#include "input/input.h"
#include "menus/menu.h"
#include "sound/effects.h"
#include "sound/timer.h"

namespace {
const char* const GAME_MENU_ITEMS[] = {"Main Menu", "Restart level", "Statistics", "Help", "Continue"};
}

GameMenuChoice gameMenu()
{
    setClockTarget(&timer.idleClock);
    Menu menu{GAME_MENU_ITEMS, 5, {1, 1, 1, 1, 1}, GM_MAIN_MENU, 33, 54, 15, false,
              video.viewTargetX + 80, video.viewTargetY + 25};
    openWindow(menu.windowTop, menu.windowLeft, video.viewTargetY + 170, video.viewTargetX + 240);
    drawTextCentred(windowSlot.windowPicture, 22, FONT_LARGE, "Game Menu", MENU_COLOUR_TITLE);
    drawMenuItems(menu, windowSlot.windowPicture);
    playEffect(EFFECT_MENU_OPEN);
    showWindow();

    const uint8_t key = runMenuKeys(menu, "gameMenu");
    if (key == KEY_ENTER)
        playEffect(EFFECT_MENU_SELECT);
    closeWindow();
    setClockTarget(levelTimeCounter());
    return key == KEY_ENTER ? GameMenuChoice(menu.highlight) : GM_CONTINUE;
}
