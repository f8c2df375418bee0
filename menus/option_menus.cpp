// The sound options and the pointer speed.
#include "menus/option_menus.h"

#include "display/box.h"
#include "display/text.h"
#include "input/input.h"
#include "menus/menu.h"
#include "menus/options.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "sound/sound_output.h"

namespace {

enum SoundChoice { SO_SOUND_CARD, SO_PC_SPEAKER, SO_NO_SOUND };

const char* const SOUND_ITEMS[] = {"Sound card", "PC Speaker", "No sound"};
const char* const POINTER_ITEMS[] = {"Fast", "Medium", "Slow"};
constexpr int16_t POINTER_SPEEDS[] = {POINTER_FAST, POINTER_MEDIUM, POINTER_SLOW};

// Opens the menu's window with its title, the "#" beside the setting in force and
// the items, and runs it. Returns the key that ended it.
uint8_t runOptionMenu(Menu& menu, int right, const char* title, int markX, const char* waitName)
{
    openWindow(menu.windowTop, menu.windowLeft, 150, right);
    Image* picture = windowSlot.windowPicture;
    drawTextCentred(picture, 22, FONT_LARGE, title, MENU_COLOUR_TITLE);
    drawText(picture, menu.itemY + menu.pitch * menu.highlight, markX, FONT_MEDIUM, "#", 14);
    drawMenuItems(menu, picture);
    playEffect(EFFECT_MENU_OPEN);
    showWindow();
    const uint8_t key = runMenuKeys(menu, waitName);
    if (key == KEY_ENTER)
        playEffect(EFFECT_MENU_SELECT);
    closeWindow();
    return key;
}

} // namespace

void soundOptionsMenu()
{
    const int current = !soundEnabled ? SO_NO_SOUND : !useSoundCard ? SO_PC_SPEAKER : SO_SOUND_CARD;
    Menu menu{SOUND_ITEMS, 3, {1, 1, 1}, current, 41, 54, 15, true, 400, 35};
    menu.available[SO_SOUND_CARD] = soundCardPresent;
    if (runOptionMenu(menu, 560, "Sound Options", 23, "soundOptions") != KEY_ENTER)
        return;
    silenceEffects();
    switch (menu.highlight) {
    case SO_SOUND_CARD:
        soundEnabled = useSoundCard = musicEnabled = 1;
        break;
    case SO_PC_SPEAKER:
        soundEnabled = 1;
        useSoundCard = 0;
        break;
    default:
        soundEnabled = 0;
        break;
    }
}

void pointerSpeedMenu()
{
    const int current = options.pointerSpeed == POINTER_MEDIUM ? 1 : options.pointerSpeed == POINTER_SLOW ? 2 : 0;
    Menu menu{POINTER_ITEMS, 3, {1, 1, 1}, current, 71, 54, 15, false, 392, 35};
    if (runOptionMenu(menu, 568, "Pointer Speed", 53, "pointerSpeed") == KEY_ENTER)
        options.pointerSpeed = POINTER_SPEEDS[menu.highlight];
}
