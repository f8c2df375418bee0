// One way through the program for every test that needs to reach a screen: a pilot
// that looks at which screen is waiting (by the name of its wait) and answers it as
// a player would, so that tests say what they want done, not at which tick.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pilot {

// One key as the keyboard buffer holds it: a character, or an extended key's scan code.
struct Key {
    uint8_t code;
    bool extended = false;
};
using Keys = std::vector<Key>;

// The characters of `text`, one key each.
Keys typed(const std::string& text);
Keys operator+(Keys a, const Keys& b);
extern const Keys ENTER, ESC, UP, DOWN, LEFT, RIGHT, BACKSPACE;

// The main menu's items, as the player reads them, in their order.
extern const char* const MAIN_MENU_ITEMS[9];

class ScreenPilot {
public:
    // Typed at the name entry, then ENTER.
    std::string playerName = "Pilot";
    // The main menu items to choose, one after another; when they run out, "Quit
    // Briskel".
    std::vector<std::string> menuChoices;
    // Keys to type when a screen waits (by its wait's name), one list each time it
    // waits, in order, one key a tick; a screen with no list left gets the usual
    // answer.
    std::map<std::string, std::deque<Keys>> keysFor;
    // Answers to the two questions: 'Y' or 'N'.
    char quitAnswer = 'Y', dropAnswer = 'N';
    // The slot (1 to 10) the slot menu takes.
    int slot = 1;
    // Called whenever play waits for a direction and nothing is typed ahead. The
    // default stops the run.
    std::function<void()> onPlay;
    // The run stops as soon as this screen waits (empty: never).
    std::string stopAt;
    // Called at every tick before anything else, whatever the screen: a test's eye
    // on the frames between the waits.
    std::function<void()> onTick;
    // Asked first on every screen; returns true when it answered the screen itself.
    std::function<bool(const std::string& wait)> onScreen;

    // Hands the pilot the controls for the next run (headless::everyTick).
    void install();

    // The highlighted row of the main menu's list as the screen shows it, or -1.
    static int mainMenuHighlight();

    size_t choicesMade = 0;  // main menu items chosen so far
    std::vector<std::string> screensSeen;  // every screen that waited, once per wait

private:
    void tick();
    void send(uint8_t character);
    void sendExtended(uint8_t scan);
    void sendKeys(const Keys& keys);
    void chooseInMainMenu();
    uint32_t busyUntil = 0;
    int downsThisVisit = 0;
    bool inMainMenu = false;
    int stopCount = 0;
    std::string lastWait;
};

} // namespace pilot
