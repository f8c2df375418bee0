// The shared menu behaviour.
#include "menus/menu.h"

#include "display/text.h"
#include "input/input.h"
#include "sound/effects.h"

uint8_t itemColour(const Menu& menu, int i)
{
    return menu.available[i] ? MENU_COLOUR_AVAILABLE : MENU_COLOUR_UNAVAILABLE;
}

namespace {

void drawItem(const Menu& menu, Image* target, int i, uint8_t colour, int left, int top)
{
    if (menu.drawRow)
        menu.drawRow(menu, target, i, colour, left, top);
    else
        drawText(target, top + menu.itemY + menu.pitch * i, left + menu.itemX, FONT_MEDIUM, menu.items[i], colour);
}

int stepHighlight(const Menu& menu, int from, int direction)
{
    int i = from;
    do
        i = (i + direction + menu.count) % menu.count;
    while (menu.skipUnavailable && !menu.available[i] && i != from);
    return i;
}

} // namespace

void drawMenuItems(const Menu& menu, uint8_t* target)
{
    const int left = target ? 0 : menu.windowLeft, top = target ? 0 : menu.windowTop;
    for (int i = 0; i < menu.count; ++i)
        drawItem(menu, target, i, itemColour(menu, i), left, top);
    drawItem(menu, target, menu.highlight, MENU_COLOUR_HIGHLIGHT, left, top);
}

void drawMenuItem(const Menu& menu, uint8_t* target, int i, uint8_t colour)
{
    drawItem(menu, target, i, colour, target ? 0 : menu.windowLeft, target ? 0 : menu.windowTop);
}

uint8_t runMenuKeys(Menu& menu, const char* waitName)
{
    for (;;) {
        waitInput(WAIT_DIRECTION_POLL, waitName);
        const uint8_t key = input.lastKey;
        if (input.lastKeyIsChar && (key == KEY_ENTER || key == KEY_ESC))
            return key;
        if (input.lastKeyIsChar || (key != KEY_UP && key != KEY_DOWN))
            continue;
        playEffect(EFFECT_MENU_MOVE);
        // Redrawn straight on the screen; the window picture is left as it was.
        drawItem(menu, nullptr, menu.highlight, itemColour(menu, menu.highlight), menu.windowLeft, menu.windowTop);
        menu.highlight = stepHighlight(menu, menu.highlight, key == KEY_UP ? -1 : 1);
        drawItem(menu, nullptr, menu.highlight, MENU_COLOUR_HIGHLIGHT, menu.windowLeft, menu.windowTop);
    }
}
