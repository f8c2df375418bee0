// The behaviour every menu shares: Up and Down move the highlight round the list,
// passing over the items that cannot be chosen when the menu asks for that.
#include "test_support.h"

#include <string>

#include "input/input.h"
#include "menus/menu.h"

namespace {

const char* const ITEMS[] = {"First", "Second", "Third", "Fourth", "Fifth"};

class SharedMenu : public GameTest {};

TEST_F(SharedMenu, UpAndDownPassOverWhatCannotBeChosen)
{
    struct Case {
        const char* available;  // one digit an item: 1 can be chosen
        bool skipUnavailable;
        int from;
        const char* keys;       // U and D, one a key
        const char* path;       // the highlight after each key
    };
    const Case cases[] = {
        {"11111", true, 0, "DDU", "121"},
        {"11111", true, 0, "U", "4"},             // round from the top to the bottom
        {"11111", true, 4, "D", "0"},             // and back
        {"10011", true, 0, "DDDU", "3404"},       // two in a row passed over, both ways
        {"10011", true, 0, "U", "4"},
        {"11100", true, 2, "D", "0"},             // passed over on the way round
        {"01110", true, 3, "DU", "13"},           // the last and the first in one step
        {"10011", false, 0, "DDU", "121"},        // a menu that does not skip
        {"00100", true, 2, "DUD", "222"},         // the only one: the highlight stays
        {"00000", true, 1, "D", "1"},             // none at all: nowhere to go
    };
    for (const Case& c : cases) {
        Menu menu{ITEMS, 5, {}, c.from, 10, 10, 14, c.skipUnavailable, 0, 0};
        for (int i = 0; i < 5; ++i)
            menu.available[i] = c.available[i] == '1';
        std::string path;
        uint32_t tick = headless::ticksRun() + 2;
        for (const char* k = c.keys; *k; ++k, tick += 2) {
            headless::extendedKey(tick, *k == 'U' ? KEY_UP : KEY_DOWN);
            headless::at(tick + 1, [&] { path += char('0' + menu.highlight); });
        }
        headless::key(tick, KEY_ENTER);
        EXPECT_EQ(runMenuKeys(menu, "sharedMenu"), KEY_ENTER);
        EXPECT_EQ(path, c.path) << c.available << (c.skipUnavailable ? " skipping" : "") << " from " << c.from
                                << " with " << c.keys;
    }
}

} // namespace
