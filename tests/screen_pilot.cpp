// The screen pilot.
#include "screen_pilot.h"

#include <gtest/gtest.h>

#include "display/video.h"
#include "input/input.h"
#include "platform/headless/headless.h"

namespace pilot {

const char* const MAIN_MENU_ITEMS[9] = {
    "Information",      "Start a new game",     "Resume current game", "Save game",    "Restore game",
    "View high scores", "Adjust pointer speed", "Sound options",       "Quit Briskel",
};

const Keys ENTER{{13}}, ESC{{27}}, UP{{72, true}}, DOWN{{80, true}}, LEFT{{75, true}}, RIGHT{{77, true}},
    BACKSPACE{{8}};

Keys typed(const std::string& text)
{
    Keys keys;
    for (char c : text)
        keys.push_back({uint8_t(c)});
    return keys;
}

Keys operator+(Keys a, const Keys& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

namespace {

// Screens that any key ends.
const char* const ANY_KEY_SCREENS[] = {"title",  "greeting",      "highScores", "rankAnnouncement", "statistics",
                                       "levelComplete", "help", "levelLost",  "gameComplete",    "exitScreen"};

int itemIndex(const std::string& text)
{
    for (int i = 0; i < 9; ++i)
        if (text == MAIN_MENU_ITEMS[i])
            return i;
    ADD_FAILURE() << "no main menu item \"" << text << "\"";
    return 8;
}

} // namespace

void ScreenPilot::install()
{
    headless::everyTick([this] { tick(); });
}

int ScreenPilot::mainMenuHighlight()
{
    // The items stand at x 457, y 37 + 14 i in the list's panel; only the
    // highlighted one has ink of the highlight colour.
    int found = -1;
    for (int i = 0; i < 9; ++i)
        for (int y = 37 + 14 * i; y < 37 + 14 * i + 12; ++y)
            for (int x = 457; x < 616; ++x)
                if (video.screen[y][x] == 46 && found != i) {
                    if (found >= 0)
                        return -1;  // two rows lit: not a settled menu
                    found = i;
                }
    return found;
}

void ScreenPilot::send(uint8_t character)
{
    headless::key(headless::ticksRun() + 1, character);
    busyUntil = headless::ticksRun() + 1;
}

void ScreenPilot::sendExtended(uint8_t scan)
{
    headless::extendedKey(headless::ticksRun() + 1, scan);
    busyUntil = headless::ticksRun() + 1;
}

void ScreenPilot::sendKeys(const Keys& keys)
{
    uint32_t t = headless::ticksRun();
    for (const Key& k : keys) {
        ++t;
        if (k.extended)
            headless::extendedKey(t, k.code);
        else
            headless::key(t, k.code);
    }
    busyUntil = t;
}

void ScreenPilot::chooseInMainMenu()
{
    if (!inMainMenu) {
        inMainMenu = true;
        downsThisVisit = 0;
    }
    const std::string want = choicesMade < menuChoices.size() ? menuChoices[choicesMade] : "Quit Briskel";
    const int target = itemIndex(want), now = mainMenuHighlight();
    if (now == target) {
        inMainMenu = false;
        ++choicesMade;
        send(KEY_ENTER);
        return;
    }
    if (++downsThisVisit > 9) {
        ADD_FAILURE() << "\"" << want << "\" cannot be reached in the main menu";
        headless::stop();
    }
    sendExtended(KEY_DOWN);
}

void ScreenPilot::tick()
{
    if (onTick)
        onTick();
    const std::string wait = headless::currentWait();
    // A screen has drawn itself and been shown once it has waited a few ticks.
    stopCount = wait == stopAt ? stopCount + 1 : 0;
    if (!stopAt.empty() && stopCount == 3)
        headless::stop();
    if (stopCount > 0)
        return;  // left alone until it has been seen
    if (headless::ticksRun() <= busyUntil || !headless::keyboardEmpty())
        return;
    if (wait != lastWait || screensSeen.empty())
        screensSeen.push_back(wait);
    lastWait = wait;
    if (onScreen && onScreen(wait)) {
        busyUntil = headless::ticksRun() + 1;
        return;
    }
    if (auto found = keysFor.find(wait); found != keysFor.end() && !found->second.empty()) {
        const Keys keys = found->second.front();
        found->second.pop_front();
        lastWait.clear();  // the screen's next wait is one more
        return sendKeys(keys);
    }
    for (const char* screen : ANY_KEY_SCREENS)
        if (wait == screen)
            return send(' ');
    if (wait == "mainMenu")
        return chooseInMainMenu();
    if (wait == "informationPages")
        return send(KEY_ESC);
    if (wait == "nameEntry") {
        headless::typeText(headless::ticksRun() + 1, playerName);
        const uint32_t enter = headless::ticksRun() + 1 + uint32_t(playerName.size());
        headless::key(enter, KEY_ENTER);
        busyUntil = enter;
        return;
    }
    if (wait == "confirmQuit")
        return send(uint8_t(quitAnswer));
    if (wait == "confirmDropGame")
        return send(uint8_t(dropAnswer));
    if (wait == "saveSlots" || wait == "restoreSlots") {
        // The highlight starts on slot 1 and passes over nothing.
        for (int i = 1; i < slot; ++i)
            headless::extendedKey(headless::ticksRun() + uint32_t(i), KEY_DOWN);
        headless::key(headless::ticksRun() + uint32_t(slot), KEY_ENTER);
        busyUntil = headless::ticksRun() + uint32_t(slot);
        return;
    }
    if (wait == "play") {
        busyUntil = headless::ticksRun() + 1;
        if (onPlay)
            onPlay();
        else
            headless::stop();
    }
}

} // namespace pilot
