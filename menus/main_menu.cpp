// The main menu and the question before a game is given up.
#include "menus/main_menu.h"

#include "display/box.h"
#include "display/text.h"
#include "display/video.h"
#include "game/game_dialogs.h"
#include "game/game_record.h"
#include "input/devices.h"
#include "input/input.h"
#include "menus/high_scores.h"
#include "menus/information_pages.h"
#include "menus/menu.h"
#include "menus/name_entry.h"
#include "menus/option_menus.h"
#include "menus/saved_games.h"
#include "sound/effects.h"

namespace {

enum MainMenuItem {
    MM_INFORMATION,
    MM_NEW_GAME,
    MM_RESUME,
    MM_SAVE,
    MM_RESTORE,
    MM_HIGH_SCORES,
    MM_POINTER_SPEED,
    MM_SOUND_OPTIONS,
    MM_QUIT,
    MM_ITEM_COUNT
};

const char* const MAIN_MENU_ITEMS[MM_ITEM_COUNT] = {
    "Information",      "Start a new game",     "Resume current game", "Save game",    "Restore game",
    "View high scores", "Adjust pointer speed", "Sound options",       "Quit Briskel",
};

// The item list's panel, captured and composed in one piece.
constexpr int LIST_LEFT = 440, LIST_TOP = 16, LIST_RIGHT = 624, LIST_BOTTOM = 184;

struct PanelText {
    int x, y;
    uint8_t font, colour;
    const char* text;
};
const PanelText SIDE_PANEL_TEXTS[] = {
    {350, 30, FONT_LARGE, 30, "MAIN"},
    {370, 53, FONT_LARGE, 30, "MENU"},
    {340, 105, FONT_TINY, 78, "    SELECT"},
    {342, 115, FONT_TINY, 46, " INFORMATION"},
    {340, 125, FONT_TINY, 78, "TO DISCOVER THE"},
    {345, 135, FONT_TINY, 78, " GAME RULES,"},
    {342, 145, FONT_TINY, 78, "  HINTS, AND"},
    {343, 155, FONT_TINY, 94, "ORDERING INFO!"},
};

enum class Outcome { Stay, Play, Quit };

void waitViewAt(int step, int16_t targetY)
{
    video.scrollStep = int16_t(step);
    video.viewTargetY = targetY;
    waitView();
}

void showHintStrip()
{
    drawBox(nullptr, 96, BOX_FILL, 0, 0, 320, 40);
    drawBox(nullptr, 0, BOX_PANEL, 0, 0, 320, 40);
    drawTextCentred(nullptr, 16, FONT_SMALL, "[ ] to move, ENTER to select", 110);
    slideStatusBar(false);
}

// Drawn while the top right quarter is out of view, below it.
void drawSidePanel()
{
    // A ripple of ten lines: 59 down to 54 and back up again.
    for (int y = 4; y <= 196; ++y) {
        const uint8_t colour = uint8_t(y % 10 < 5 ? 59 - y % 5 : 54 + y % 5);
        drawBox(nullptr, colour, BOX_FILL, 324, y, 636, y + 1);
    }
    drawBox(nullptr, 0, BOX_OUTLINE, 320, 0, 640, 200);
    drawBox(nullptr, 0, BOX_PANEL, 336, 16, 432, 82);
    for (const PanelText& t : SIDE_PANEL_TEXTS)
        drawText(nullptr, t.y, t.x, t.font, t.text, t.colour);
}

void scrollPanelIn()
{
    video.scrollStep = 8;
    for (int i = 0; i < 25; ++i) {
        video.viewTargetY = int16_t(video.viewTargetY - 8);
        waitView();
    }
}

// The list is composed in the captured background and put on the screen by
// closing the window, so it appears in one piece.
void showItemList(const Menu& menu)
{
    openWindow(LIST_TOP, LIST_LEFT, LIST_BOTTOM, LIST_RIGHT);
    drawBox(windowSlot.windowBackground, 0, BOX_PANEL, 0, 0, LIST_RIGHT - LIST_LEFT, LIST_BOTTOM - LIST_TOP);
    drawMenuItems(menu, windowSlot.windowBackground);
    playEffect(EFFECT_MENU_OPEN);
    closeWindow();
    flushInput();
}

void leaveMainMenu()
{
    video.scrollStep = 8;
    for (int i = 0; i < 25; ++i) {
        video.viewTargetY = int16_t(video.viewTargetY + 8);
        waitView();
    }
    drawBox(nullptr, 96, BOX_FILL, 320, 40, 640, 299);
    video.viewTargetY = int16_t(video.viewTargetY - 40);
    waitView();
    slideStatusBar(true);
    drawBox(nullptr, 96, BOX_FILL, 0, 40, 640, 399);
    waitViewAt(40, 40);
    video.scrollStep = 320;
    video.viewTargetX = 0;
    waitView();
}

Outcome startNewGame()
{
    if (!confirmDropGame())
        return Outcome::Stay;
    enterPlayerName(game.record->playerName);
    if (input.lastKey == KEY_ESC)
        return Outcome::Stay;
    resetGameRecord();
    game.gameInProgress = 0;
    game.gameSaved = 1;
    return Outcome::Play;
}

Outcome restoreGame()
{
    if (!confirmDropGame())
        return Outcome::Stay;
    savedGameMenu(0);
    if (input.lastKey == KEY_ESC)
        return Outcome::Stay;
    game.gameSaved = 1;
    game.gameInProgress = 1;
    return Outcome::Play;
}

Outcome quitBriskel()
{
    if (game.gameInProgress && !game.gameSaved)
        return confirmDropGame() ? Outcome::Quit : Outcome::Stay;
    showGameDialog(GD_CONFIRM_QUIT);
    return input.lastKey == 'N' ? Outcome::Stay : Outcome::Quit;
}

Outcome act(int item)
{
    switch (item) {
    case MM_INFORMATION:
        showInformationPages();
        return Outcome::Stay;
    case MM_NEW_GAME: return startNewGame();
    case MM_RESUME: return Outcome::Play;
    case MM_SAVE:
        savedGameMenu(1);
        return Outcome::Stay;
    case MM_RESTORE: return restoreGame();
    case MM_HIGH_SCORES:
        showHighScores(HS_SHOW);
        return Outcome::Stay;
    case MM_POINTER_SPEED:
        pointerSpeedMenu();
        return Outcome::Stay;
    case MM_SOUND_OPTIONS:
        soundOptionsMenu();
        return Outcome::Stay;
    case MM_QUIT:
    default: return quitBriskel();
    }
}

Menu buildMainMenu()
{
    Menu menu{MAIN_MENU_ITEMS, MM_ITEM_COUNT, {}, MM_INFORMATION, 17, 21, 14, true, LIST_LEFT, LIST_TOP};
    for (int i = 0; i < MM_ITEM_COUNT; ++i)
        menu.available[i] = 1;
    if (!game.gameInProgress)
        menu.available[MM_RESUME] = menu.available[MM_SAVE] = 0;
    if (isEverySlotBlank())
        menu.available[MM_RESTORE] = 0;
    return menu;
}

} // namespace

bool runMainMenu()
{
    Menu menu = buildMainMenu();
    showHintStrip();
    waitViewAt(20, 200);
    drawSidePanel();
    scrollPanelIn();
    showItemList(menu);

    Outcome outcome = Outcome::Stay;
    while (outcome == Outcome::Stay) {
        configurePointer(30, 42, 0, 16, 0, 50, 8, 25);
        if (runMenuKeys(menu, "mainMenu") == KEY_ESC) {
            // ESC is the way out: it goes to "Quit Briskel" and chooses it.
            drawMenuItem(menu, nullptr, menu.highlight, MENU_COLOUR_AVAILABLE);
            menu.highlight = MM_QUIT;
            drawMenuItem(menu, nullptr, MM_QUIT, MENU_COLOUR_HIGHLIGHT);
        }
        playEffect(EFFECT_MENU_SELECT);
        outcome = act(menu.highlight);
    }
    leaveMainMenu();
    return outcome == Outcome::Play;
}

bool confirmDropGame()
{
    if (!game.gameInProgress || game.gameSaved)
        return true;
    showGameDialog(GD_CONFIRM_DROP_GAME);
    if (input.lastKey == 'N')
        return true;
    savedGameMenu(1);
    return input.lastKey != KEY_ESC;
}
