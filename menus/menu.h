// The behaviour every menu shares: a list of items in a window, one highlighted,
// moved with Up and Down, chosen with ENTER, left with ESC, with a sound for
// opening, moving and choosing.
#pragma once

#include <cstdint>

constexpr uint8_t MENU_COLOUR_AVAILABLE = 110;
constexpr uint8_t MENU_COLOUR_UNAVAILABLE = 107;
constexpr uint8_t MENU_COLOUR_HIGHLIGHT = 46;
constexpr uint8_t MENU_COLOUR_TITLE = 94;

constexpr int MENU_MAX_ITEMS = 10;

struct Menu;

// Draws row i of a menu in `colour` into `target` (a window picture, or the screen
// when null), offset by (left, top).
using MenuRowDrawer = void (*)(const Menu& menu, uint8_t* target, int i, uint8_t colour, int left, int top);

struct Menu {
    const char* const* items;
    int count;
    uint8_t available[MENU_MAX_ITEMS];  // 1: can be chosen
    int highlight;
    int itemX, itemY, pitch;  // item positions within the window
    bool skipUnavailable;     // Up and Down pass over items that cannot be chosen
    int windowLeft, windowTop;  // where the window stands on the screen
    MenuRowDrawer drawRow = nullptr;  // null: the item text in FONT_MEDIUM
};

// The colour of item i when it is not highlighted.
uint8_t itemColour(const Menu& menu, int i);

// Draws every item into `target` (a window picture, or the screen when null) at
// its place, in its colour, the highlighted one last in the highlight colour.
void drawMenuItems(const Menu& menu, uint8_t* target);

// Draws item i alone in `colour`, into `target` or, when null, on the screen at the
// window's place.
void drawMenuItem(const Menu& menu, uint8_t* target, int i, uint8_t colour);

// Steps 2 and 3 of the shared behaviour: waits for ENTER or ESC, moving the
// highlight on Up and Down (with a sound, redrawn on the screen). Returns the key
// that ended it; the highlight is left on the chosen item. The wait is named after
// the menu (`waitName`, a string literal), so a test or the watchdog can tell which
// menu is waiting.
uint8_t runMenuKeys(Menu& menu, const char* waitName);
