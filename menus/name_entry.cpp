// Name entry for a new game.
#include "menus/name_entry.h"

#include <cstring>

#include "display/box.h"
#include "display/text.h"
#include "input/input.h"
#include "sound/effects.h"

namespace {

constexpr int NAME_LENGTH = 10;
constexpr int SOUND_NAME_DELETE = 47;
constexpr uint8_t KEY_BACKSPACE = 8;

struct NameEntry {
    char working[12];  // the name being typed
    char shown[12];    // the name as the input field shows it
    uint8_t cursor;    // where the next character goes, 0 to 9
};

bool isAcceptedCharacter(uint8_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' ||
           c == '.' || c == ',' || c == '!' || c == '?';
}

void drawInputField(NameEntry& entry)
{
    std::memcpy(entry.shown, entry.working, sizeof entry.shown);
    drawBox(nullptr, 87, BOX_FILL, 428, 100, 532, 117);
    drawTextCentred(RIGHT_HALF, 100, FONT_MEDIUM, entry.shown, 30);
}

void typeCharacter(NameEntry& entry, char c)
{
    entry.working[entry.cursor] = c;
    entry.working[entry.cursor + 1] = 0;
    playEffect(EFFECT_MENU_MOVE);
    // A full name keeps its first nine characters: every further one replaces the tenth.
    if (++entry.cursor == NAME_LENGTH)
        entry.cursor = NAME_LENGTH - 1;
}

void deleteLast(NameEntry& entry)
{
    const size_t length = std::strlen(entry.working);
    if (length == 0)
        return;
    entry.working[length - 1] = 0;
    entry.cursor = uint8_t(length - 1);
    playTileSound(SOUND_NAME_DELETE, 2);
}

} // namespace

void enterPlayerName(char* destination)
{
    openWindow(35, 396, 150, 564);
    Image* picture = windowSlot.windowPicture;
    drawTextCentred(picture, 22, FONT_LARGE, "Start Game", 94);
    drawTextCentred(picture, 50, FONT_SMALL, "Please enter your name:", 46);
    drawTextCentred(picture, 85, FONT_SMALL, "Press ENTER when done", 46);
    NameEntry entry{};
    showWindow();
    flushInput();
    drawInputField(entry);

    for (;;) {
        if (std::strcmp(entry.working, entry.shown) != 0)
            drawInputField(entry);
        waitInput(WAIT_ANY, "nameEntry");
        const uint8_t key = input.lastKey;
        if (key == 0)
            continue;
        if (!input.lastKeyIsChar) {
            if (key == KEY_LEFT)
                deleteLast(entry);
        } else if (isAcceptedCharacter(key)) {
            typeCharacter(entry, char(key));
        } else if (key == KEY_BACKSPACE) {
            deleteLast(entry);
        } else if (key == KEY_ENTER || key == KEY_ESC) {
            break;
        }
    }
    if (input.lastKey == KEY_ENTER)
        std::memcpy(destination, entry.working, NAME_LENGTH + 1);
    closeWindow();
}
