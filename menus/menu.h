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

struct Menu {
    const char* const* items;
    int count;
    uint8_t available[MENU_MAX_ITEMS];  // 1: can be chosen
    int highlight;
    int itemX, itemY, pitch;  // item positions within the window
    bool skipUnavailable;     // Up and Down pass over items that cannot be chosen
    int windowLeft, windowTop;  // where the window stands on the screen
};

// Draws every item into `target` (a window picture, or the screen when null) at
// its place, in its colour, the highlighted one last in the highlight colour.
void drawMenuItems(const Menu& menu, uint8_t* target);

// Steps 2 and 3 of the shared behaviour: waits for ENTER or ESC, moving the
// highlight on Up and Down (with a sound, redrawn on the screen). Returns the key
// that ended it; the highlight is left on the chosen item.
uint8_t runMenuKeys(Menu& menu);
