// The monkey's hands (random input, mostly the keys that move through screens),
// its eyes (the rules' invariants while play waits, the file after every run) and
// the runs one after another in one directory.
#include "tools/monkey.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string_view>

#include "display/video.h"
#include "game/game_loop.h"
#include "game/game_record.h"
#include "game/tiles.h"
#include "input/input.h"
#include "menus/high_scores_table.h"
#include "menus/options.h"
#include "menus/saved_games.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "shell/configuration.h"
#include "shell/shell.h"
#include "sound/music.h"
#include "sound/sound_output.h"

namespace monkey {

// The title, the greeting and the level-complete dialog are often answered by a
// key typed ahead, which passes them without a wait, and losing a level depends on
// where the levels put their disposal units: they are counted, not required.
const std::vector<std::string> SCREENS_EXPECTED = {
    "mainMenu",   "informationPages", "nameEntry",    "play",         "gameMenu",   "statistics",
    "help",       "confirmQuit",      "confirmDropGame", "saveSlots", "restoreSlots", "soundOptions",
    "pointerSpeed", "highScores",     "rankAnnouncement", "gameComplete", "exitScreen",
};

void Tally::add(const Tally& other)
{
    for (const auto& [screen, count] : other.screens)
        screens[screen] += count;
    for (const auto& [screen, count] : other.screenTicks)
        screenTicks[screen] += count;
    ticks += other.ticks;
    runs += other.runs;
    playChecks += other.playChecks;
    closedWindows += other.closedWindows;
}

namespace {

constexpr uint8_t SCAN_HOME = 71, SCAN_PGUP = 73, SCAN_END = 79, SCAN_PGDN = 81, SCAN_INS = 82, SCAN_DEL = 83;
constexpr uint8_t SCAN_F1 = 59, SCAN_F10 = 68;
constexpr uint8_t KEY_BACKSPACE_CHAR = 8, KEY_TAB = 9;

// A run that goes on this long is ended by closing the window, so a session is many
// runs and the sound captured in one stays small.
constexpr uint32_t LONGEST_RUN = 40'000;
// About one run in five ends with the window closed rather than by quitting.
constexpr uint32_t CLOSE_ONE_TICK_IN = 30'000;

// What the hands do next.
enum class Act { ARROW, ENTER, ESC, YES, NO, TEXT, EDIT_KEY, NAVIGATION_KEY, UNKNOWN_KEY, MOUSE_MOTION,
                 MOUSE_BUTTONS, JOYSTICK, JOYSTICK_GONE, ACT_COUNT };
constexpr int ACT_COUNT = int(Act::ACT_COUNT);

// How often each act comes (out of the row's sum), by the screen in view: blind
// input seldom gets past the main menu, so the hands favour what moves a player
// on (arrows in play, text at the name entry, "no" to the question before quitting)
// and keep every other act in every row.
struct Habit {
    const char* screens;  // the waits it is for, separated by spaces; null: the rest
    int weights[ACT_COUNT];
};
// clang-format off
constexpr Habit HABITS[] = {
    //                                     arrow ENTER ESC  Y   N  text edit nav  unk  mmove mbut joy  gone
    {"play",                              {70,   3,   2,   1,  1,  1,   1,   2,   2,   8,    2,   6,   1}},
    {"mainMenu gameMenu saveSlots restoreSlots soundOptions pointerSpeed",
                                          {50,   20,  3,   1,  1,  1,   1,   3,   2,   6,    2,   4,   1}},
    {"nameEntry",                         {6,    14,  2,   2,  2,   50,  8,   3,   3,   3,    1,   2,   1}},
    {"confirmQuit",                       {6,    1,   6,   1,  30, 2,   1,   2,   2,   2,    2,   2,   1}},
    {"confirmDropGame",                   {6,    4,   6,   5,  25, 2,   1,   2,   2,   2,    2,   2,   1}},
    {"informationPages",                  {50,   6,   10,  1,  1,  1,   1,   4,   3,   6,    2,   4,   1}},
    {nullptr,                             {44,   14,  5,   2,  2,  4,   3,   4,   3,   8,    3,   5,   1}},
};
// clang-format on

const Habit& habitFor(const char* wait)
{
    const std::string_view name = wait;
    for (const Habit& habit : HABITS) {
        if (!habit.screens)
            return habit;
        const std::string_view screens = habit.screens;
        for (size_t at = screens.find(name); at != std::string_view::npos; at = screens.find(name, at + 1)) {
            const size_t end = at + name.size();
            if ((at == 0 || screens[at - 1] == ' ') && (end == screens.size() || screens[end] == ' '))
                return habit;
        }
    }
    return HABITS[std::size(HABITS) - 1];
}

class Hands {
public:
    explicit Hands(std::mt19937_64& generator) : rng(generator) {}

    // A new run counts its ticks from 0 again.
    void newRun() { nextAt = 0; }

    // Called at every tick: when the next action is due, does it and chooses when
    // the one after it comes.
    void tick(uint32_t now)
    {
        if (now < nextAt)
            return;
        act(now + 1, habitFor(headless::currentWait()));
        nextAt = now + gap();
    }

private:
    std::mt19937_64& rng;
    uint32_t nextAt = 0;

    uint32_t below(uint32_t n) { return uint32_t(rng() % n); }
    int between(int low, int high) { return low + int(below(uint32_t(high - low + 1))); }

    // Mostly one tick apart (a held key or a quick hand), sometimes a pause to read.
    uint32_t gap()
    {
        const uint32_t r = below(100);
        if (r < 55) return 1;
        if (r < 82) return uint32_t(between(2, 6));
        if (r < 97) return uint32_t(between(7, 40));
        return uint32_t(between(41, 300));
    }

    Act chooseAct(const Habit& habit)
    {
        int total = 0;
        for (const int weight : habit.weights)
            total += weight;
        int r = int(below(uint32_t(total)));
        for (int act = 0; act < ACT_COUNT; ++act) {
            if (r < habit.weights[act])
                return Act(act);
            r -= habit.weights[act];
        }
        return Act::ARROW;
    }

    // A key now and then comes twice or more in the same tick: a fast typist, or
    // keys arriving while the program is busy.
    int keysAtOnce() { return below(10) == 0 ? between(2, 4) : 1; }

    void arrow(uint32_t t)
    {
        static constexpr uint8_t SCANS[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};
        static constexpr char DIGITS[] = {'8', '2', '4', '6'};
        const uint32_t which = below(4);
        // The digits of the keypad steer too.
        if (below(8) == 0)
            headless::key(t, uint8_t(DIGITS[which]));
        else
            headless::extendedKey(t, SCANS[which]);
    }

    uint8_t textCharacter()
    {
        static constexpr char NAME_LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -.,!?";
        const uint32_t r = below(20);
        if (r < 16)
            return uint8_t(NAME_LETTERS[below(sizeof NAME_LETTERS - 1)]);
        if (r < 19)
            return uint8_t(between(32, 126));
        return uint8_t(between(128, 255));
    }

    void text(uint32_t t)
    {
        const int length = between(1, 14);
        for (int i = 0; i < length; ++i)
            headless::key(t + uint32_t(i), textCharacter());
    }

    void navigationKey(uint32_t t)
    {
        static constexpr uint8_t SCANS[] = {SCAN_HOME, SCAN_END, SCAN_PGUP, SCAN_PGDN, SCAN_INS, SCAN_DEL};
        if (below(2) == 0)
            headless::extendedKey(t, uint8_t(between(SCAN_F1, SCAN_F10)));
        else
            headless::extendedKey(t, SCANS[below(std::size(SCANS))]);
    }

    // Bytes no key of the game makes: any character, any scan code.
    void unknownKey(uint32_t t)
    {
        if (below(2) == 0)
            headless::key(t, uint8_t(between(1, 255)));
        else
            headless::extendedKey(t, uint8_t(between(0, 255)));
    }

    int mickeys() { return below(10) == 0 ? between(-6000, 6000) : between(-80, 80); }

    // Around the centre and past the thresholds at a quarter and seven quarters of
    // it, now and then at the ends of what a platform could report.
    int joystickCount()
    {
        static constexpr int EXTREMES[] = {-1, 0, 1, 65534, 65535, 1 << 20};
        const uint32_t r = below(10);
        if (r < 2) return PLATFORM_JOYSTICK_CENTRE;
        if (r < 9) return between(0, 2 * PLATFORM_JOYSTICK_CENTRE);
        return EXTREMES[below(std::size(EXTREMES))];
    }

    void act(uint32_t t, const Habit& habit)
    {
        switch (chooseAct(habit)) {
        case Act::ARROW:
            for (int i = keysAtOnce(); i > 0; --i)
                arrow(t);
            break;
        case Act::ENTER:
            for (int i = keysAtOnce(); i > 0; --i)
                headless::key(t, KEY_ENTER);
            break;
        case Act::ESC: headless::key(t, KEY_ESC); break;
        case Act::YES: headless::key(t, uint8_t(below(2) ? 'Y' : 'y')); break;
        case Act::NO: headless::key(t, uint8_t(below(2) ? 'N' : 'n')); break;
        case Act::TEXT: text(t); break;
        case Act::EDIT_KEY: headless::key(t, uint8_t(below(3) == 0 ? KEY_TAB : below(2) ? ' ' : KEY_BACKSPACE_CHAR)); break;
        case Act::NAVIGATION_KEY: navigationKey(t); break;
        case Act::UNKNOWN_KEY: unknownKey(t); break;
        case Act::MOUSE_MOTION: headless::mouseMotion(t, mickeys(), mickeys()); break;
        case Act::MOUSE_BUTTONS: headless::mouseButtons(t, int(below(4))); break;
        case Act::JOYSTICK: headless::joystick(t, joystickCount(), joystickCount(), int(below(4))); break;
        case Act::JOYSTICK_GONE: headless::joystickGone(t); break;
        case Act::ACT_COUNT: break;
        }
    }
};

bool slotUsedNow(int slot) { return isSlotUsed(slot); }

// The items the rules count: gems, plain or under a question mark, and packages,
// counted here from the cell values as the tile catalogue defines them.
int recountItems()
{
    int items = 0;
    for (int r = FIRST_ROW; r <= LAST_ROW; ++r)
        for (int c = FIRST_COL; c <= LAST_COL; ++c) {
            const uint16_t v = game.record->grid[r][c];
            const uint16_t code = v & CELL_TILE_MASK;
            if (v & CELL_PACKAGE)
                ++items;
            else if (code >= TILE_RUBY && code <= TILE_BLUE_TOPAZ)
                ++items;
        }
    return items;
}

// The watchful half of a session: it looks at the program at every tick.
class Eyes {
public:
    Eyes(Tally& into, Fault& firstFault, uint64_t runNumber) : tally(into), fault(firstFault), run(runNumber) {}

    bool namelessSaveOffered = false;  // the slot menu could have saved a game with no name

    void tick()
    {
        const std::string wait = headless::currentWait();
        if (wait != lastWait)
            ++tally.screens[wait];
        ++tally.screenTicks[wait];
        lastWait = wait;
        // What the view shows (the display lines above the split) is inside the
        // virtual screen whatever the program is doing.
        const int viewLines = std::min<int>(video.splitLine, DISPLAY_HEIGHT);
        if (video.viewX < 0 || video.viewX > SCREEN_WIDTH - DISPLAY_WIDTH || video.viewY < 0 ||
            video.viewY + viewLines > SCREEN_HEIGHT)
            fail("the view at " + std::to_string(video.viewX) + ", " + std::to_string(video.viewY) +
                 " is outside the virtual screen in " + wait);
        if (wait == "play")
            checkPlay();
        if (wait == "saveSlots" && game.gameInProgress) {
            namelessSaveOffered |= game.record->playerName[0] == 0;
            if (!isRecordSound(*game.record) || !isSnapshotSound(*game.snapshot))
                fail("the game about to be saved would be refused when restored");
        }
    }

private:
    Tally& tally;
    Fault& fault;
    uint64_t run;
    std::string lastWait;

    void fail(const std::string& what)
    {
        if (!fault)
            fault = {what, run, headless::ticksRun()};
        headless::stop();
    }

    void checkPlay()
    {
        ++tally.playChecks;
        const int recount = recountItems();
        if (game.itemsLeft != recount)
            fail("items left " + std::to_string(game.itemsLeft) + " but the grid holds " + std::to_string(recount));
        if (!isPlayable(game.ballRow, game.ballCol))
            fail("the ball at " + std::to_string(game.ballRow) + ", " + std::to_string(game.ballCol) +
                 " is outside the field");
        const int multiplier = game.record->multiplier;
        if (multiplier < 1 || multiplier > 5)
            fail("the multiplier is " + std::to_string(multiplier));
    }
};

// A game one step from the end of the last level: the ball on the start square,
// the hole beside it, walls everywhere else. Restoring it and moving right ends
// the game with a score that tops the table.
GameRecord nearlyWonGame()
{
    GameRecord record{};
    std::strcpy(record.playerName, "Monkey");
    record.reserved = 5;
    record.level = LEVEL_COUNT - 1;
    record.multiplier = 5;
    record.score = 3'999'000;
    record.ballRow = START_ROW;
    record.ballCol = START_COL;
    for (int r = FIRST_ROW; r <= LAST_ROW; ++r)
        for (int c = FIRST_COL; c <= LAST_COL; ++c)
            record.grid[r][c] = TILE_WALL_FIRST;
    record.grid[START_ROW][START_COL] = 0;
    record.grid[START_ROW][START_COL + 1] = TILE_HOLE;
    return record;
}

// A game at the start of level `level` as play reaches it, so that random input
// meets every level's arrows, teleporters, units and switchers, not only the
// first level's, which is all a monkey ever clears its way out of.
GameRecord levelStart(int level)
{
    const GameRecord saved = *game.record;
    copyLevelIntoGrid(levelData(level));
    GameRecord record{};
    std::memcpy(record.grid, game.record->grid, sizeof record.grid);
    *game.record = saved;
    std::strcpy(record.playerName, "Monkey");
    record.reserved = 5;
    record.level = int8_t(level);
    record.multiplier = 1;
    record.ballRow = START_ROW;
    record.ballCol = START_COL;
    return record;
}

// The file the first run of a session finds: built-in tables, the start of levels
// 2 to 7 in the first six slots, and the nearly won game in the last four, so every
// level and the end of the game are within a monkey's reach.
void writeFirstFile()
{
    resetProgramState();
    for (int slot = 0; slot < LEVEL_COUNT - 1; ++slot) {
        savedSlots.savedGames[slot] = levelStart(slot + 1);
        savedSlots.savedSnapshots[slot] = savedSlots.savedGames[slot];
    }
    const GameRecord record = nearlyWonGame();
    for (int slot = LEVEL_COUNT - 1; slot < SAVED_GAME_COUNT; ++slot) {
        savedSlots.savedGames[slot] = record;
        savedSlots.savedSnapshots[slot] = record;
    }
    saveConfiguration();
}

// The file as the next run will find it: whole, loadable, and keeping every saved
// game that was there before (`used`, updated to the slots in use now), except in a
// slot that a game with no name was saved into: `kept` holds each slot's game as
// the last check found it, so only a slot that was written over is excused.
std::string checkFile(const std::filesystem::path& directory, bool (&used)[SAVED_GAME_COUNT],
                      GameRecord (&kept)[SAVED_GAME_COUNT], bool namelessSaveOffered)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(directory / CONFIGURATION_FILE, error);
    if (error || size != CONFIGURATION_SIZE)
        return "the file is " + (error ? std::string("missing") : std::to_string(size) + " bytes");
    resetProgramState();
    loadConfiguration();
    for (int slot = 0; slot < SAVED_GAME_COUNT; ++slot) {
        const bool named = savedSlots.savedGames[slot].playerName[0] != 0;
        if (named && !slotUsedNow(slot))
            return "slot " + std::to_string(slot + 1) + " holds a game that would not be restored";
        // Saving a game with an empty name over a slot makes it blank, as the
        // player chose; nothing else may.
        const GameRecord& now = savedSlots.savedGames[slot];
        const bool namelessSavedHere =
            namelessSaveOffered && now.playerName[0] == 0 && std::memcmp(&now, &kept[slot], sizeof now) != 0;
        if (used[slot] && !slotUsedNow(slot) && !namelessSavedHere)
            return "slot " + std::to_string(slot + 1) + " lost its saved game";
        used[slot] = slotUsedNow(slot);
        kept[slot] = now;
    }
    for (int i = 1; i < HIGH_SCORE_COUNT; ++i)
        if (highScores.highScoreValues[i] > highScores.highScoreValues[i - 1])
            return "the high scores are out of order at rank " + std::to_string(i + 1);
    const int16_t speed = options.pointerSpeed;
    if (speed != POINTER_FAST && speed != POINTER_MEDIUM && speed != POINTER_SLOW)
        return "the pointer speed is " + std::to_string(speed);
    if (soundEnabled > 1 || useSoundCard > 1 || musicEnabled > 1)
        return "a sound switch is neither on nor off";
    return "";
}

} // namespace

void writeStartingFile(const std::filesystem::path& directory)
{
    headless::reset({.directory = directory.string()});
    writeFirstFile();
}

void Session::play(uint64_t ticks)
{
    std::mt19937_64 rng(seed);
    Hands hands(rng);
    headless::reset({.directory = directory.string()});
    writeFirstFile();
    bool used[SAVED_GAME_COUNT] = {};
    GameRecord kept[SAVED_GAME_COUNT] = {};
    for (int slot = 0; slot < SAVED_GAME_COUNT; ++slot) {
        used[slot] = slotUsedNow(slot);
        kept[slot] = savedSlots.savedGames[slot];
    }

    while (tally.ticks < ticks && !fault) {
        // Each run is a machine of its own: with or without an FM card and a mouse.
        headless::Options machine{.sound = rng() % 4 != 0, .mouse = rng() % 8 != 0, .directory = directory.string()};
        machine.maxTicks = LONGEST_RUN + 10'000;
        headless::reset(machine);
        const uint64_t left = ticks - tally.ticks;
        const uint32_t end = uint32_t(std::min<uint64_t>(left, LONGEST_RUN));
        Eyes eyes(tally, fault, tally.runs);
        hands.newRun();
        bool closed = false;
        headless::everyTick([&] {
            const uint32_t now = headless::ticksRun();
            eyes.tick();
            if (closed)
                return;
            hands.tick(now);
            if (now + 1 >= end || rng() % CLOSE_ONE_TICK_IN == 0) {
                headless::closeWindow(now + 1);
                closed = true;
                ++tally.closedWindows;
            }
        });
        int status = -1;
        try {
            status = headless::run(briskelMain);
        } catch (const headless::Hang& hang) {
            fault = {hang.what(), tally.runs, headless::ticksRun()};
        }
        tally.ticks += headless::ticksRun();
        if (!fault && status != 0)
            fault = {"the program ended with status " + std::to_string(status), tally.runs, headless::ticksRun()};
        if (!fault)
            if (std::string problem = checkFile(directory, used, kept, eyes.namelessSaveOffered); !problem.empty())
                fault = {problem, tally.runs, headless::ticksRun()};
        ++tally.runs;
    }
}

Session playSeed(uint64_t seed, uint64_t ticks)
{
    std::string name = (std::filesystem::temp_directory_path() / "briskel-monkey-XXXXXX").string();
    Session session{seed, ::mkdtemp(name.data())};
    session.play(ticks);
    std::filesystem::remove_all(session.directory);
    return session;
}

std::string replayCommand(uint64_t seed, uint64_t ticks)
{
    return "briskel-monkey --seed " + std::to_string(seed) + " --ticks " + std::to_string(ticks);
}

std::string describe(const Tally& tally)
{
    std::vector<std::pair<uint64_t, std::string>> reached;
    for (const auto& [screen, count] : tally.screens)
        reached.emplace_back(count, screen);
    std::sort(reached.rbegin(), reached.rend());
    std::ostringstream text;
    text << tally.ticks << " ticks, " << tally.runs << " runs (" << tally.closedWindows << " ended by closing the window), "
         << tally.playChecks << " checks while play waited\n";
    for (const auto& [count, screen] : reached)
        text << "  " << screen << " " << count << " times, " << tally.screenTicks.at(screen) << " ticks\n";
    return text.str();
}

} // namespace monkey
