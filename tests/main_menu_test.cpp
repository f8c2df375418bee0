// The main menu, its questions, the slot menu and the name entry, driven through
// the whole program headless.
#include "test_support.h"

#include <algorithm>
#include <cstring>

#include "game/game_loop.h"
#include "game/game_record.h"
#include "game/tiles.h"
#include "input/input.h"
#include "menus/saved_games.h"
#include "platform/synth/opl_synth.h"
#include "screen_pilot.h"

namespace {

using namespace pilot;

class MainMenu : public ::testing::Test {
protected:
    void SetUp() override { headless::reset(); }

    int run()
    {
        screens.install();
        return headless::run(briskelMain);
    }
    bool saw(const std::string& screen) const
    {
        return std::find(screens.screensSeen.begin(), screens.screensSeen.end(), screen) != screens.screensSeen.end();
    }

    ScreenPilot screens;
};

// The colour of the ink of main menu row i, or 0 when the row shows none.
uint8_t rowInk(int row)
{
    for (int y = 37 + 14 * row; y < 49 + 14 * row; ++y)
        for (int x = 457; x < 616; ++x)
            if (const uint8_t c = video.screen[y][x]; c == 46 || c == 107 || c == 110)
                return c;
    return 0;
}

TEST_F(MainMenu, FirstVisitShowsAndSkipsWhatCannotBeChosen)
{
    std::vector<int> highlights;
    std::vector<uint8_t> inks;
    // Down, Down, Up, Up, Up, Down from "Information", noting the highlight after each.
    const Keys moves[] = {DOWN, DOWN, UP, UP, UP, DOWN};
    size_t next = 0;
    screens.onScreen = [&](const std::string& wait) {
        if (wait != "mainMenu" || next > std::size(moves))
            return false;
        highlights.push_back(ScreenPilot::mainMenuHighlight());
        if (next == 0)
            for (int i = 0; i < 9; ++i)
                inks.push_back(rowInk(i));
        if (next == std::size(moves)) {
            ++next;
            return false;  // the pilot takes over and quits
        }
        const Key k = moves[next++][0];
        headless::extendedKey(headless::ticksRun() + 1, k.code);
        return true;
    };
    EXPECT_EQ(run(), 0);
    const std::vector<uint8_t> expectedInks = {46, 110, 107, 107, 107, 110, 110, 110, 110};
    EXPECT_EQ(inks, expectedInks);
    // Information, new game, high scores (past the three), new game, Information,
    // Quit Briskel (Up wraps), Information (Down wraps).
    const std::vector<int> expected = {0, 1, 5, 1, 0, 8, 0};
    EXPECT_EQ(highlights, expected);
}

TEST_F(MainMenu, EscapeAsksToQuitAndNoStaysOnQuit)
{
    int highlightAfterNo = -1;
    screens.keysFor["mainMenu"] = {ESC};
    screens.quitAnswer = 'N';
    screens.onScreen = [&](const std::string& wait) {
        if (wait == "mainMenu" && saw("confirmQuit") && highlightAfterNo < 0) {
            highlightAfterNo = ScreenPilot::mainMenuHighlight();
            screens.quitAnswer = 'Y';
        }
        return false;
    };
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(highlightAfterNo, 8);
    EXPECT_TRUE(saw("exitScreen"));
}

// A new game for "Mover", one step left, then back to the main menu.
void moveThenLeave(ScreenPilot& screens)
{
    screens.playerName = "Mover";
    screens.menuChoices = {"Start a new game"};
    screens.keysFor["play"] = {LEFT + pilot::Keys{{KEY_ESC}}};
    screens.keysFor["gameMenu"] = {ENTER};  // "Main Menu"
}

struct QuitCase {
    const char* name;
    char dropAnswer;
    Keys slotKeys;          // in the slot menu the drop question opens
    bool quits;             // the program ends at once
    bool slotOneSaved;
};

class QuitWithUnsavedGame : public MainMenu, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitWithUnsavedGame, AsksToDropTheGame)
{
    const QuitCase& c = GetParam();
    moveThenLeave(screens);
    screens.dropAnswer = c.dropAnswer;
    screens.keysFor["saveSlots"] = {c.slotKeys};
    // Should the quit be cancelled, the second try gives the game up.
    bool cancelled = false;
    screens.onScreen = [&](const std::string& wait) {
        if (wait == "mainMenu" && saw("saveSlots") && !cancelled) {
            cancelled = true;
            screens.dropAnswer = 'N';
        }
        return false;
    };
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(saw("confirmDropGame"));
    EXPECT_FALSE(saw("confirmQuit"));
    EXPECT_EQ(cancelled, !c.quits);
    EXPECT_EQ(isSlotUsed(0), c.slotOneSaved);
    if (c.slotOneSaved) {
        EXPECT_STREQ(savedSlots.savedGames[0].playerName, "Mover");
        EXPECT_EQ(+savedSlots.savedGames[0].moves, 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitWithUnsavedGame,
                         ::testing::Values(QuitCase{"NoGivesUp", 'N', {}, true, false},
                                           QuitCase{"YesThenEscCancels", 'Y', ESC, false, false},
                                           QuitCase{"YesThenSaveQuits", 'Y', ENTER, true, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(MainMenu, SaveGameLeftWithEscapeKeepsTheGameUnsaved)
{
    moveThenLeave(screens);
    screens.menuChoices.push_back("Save game");
    screens.keysFor["saveSlots"] = {ESC};
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(saw("saveSlots"));
    // The quit still warns.
    EXPECT_TRUE(saw("confirmDropGame"));
    EXPECT_TRUE(isEverySlotBlank());
}

TEST_F(MainMenu, AGameWithAnEmptyNameSavesAsBlank)
{
    uint8_t restoreInk = 0;
    moveThenLeave(screens);
    screens.playerName = "";
    screens.menuChoices.push_back("Save game");
    screens.keysFor["saveSlots"] = {ENTER};
    screens.onScreen = [&](const std::string& wait) {
        if (wait == "mainMenu" && saw("saveSlots"))
            restoreInk = rowInk(4);
        return false;
    };
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(+savedSlots.savedGames[0].moves, 1u);  // the slot was written
    EXPECT_FALSE(isSlotUsed(0));
    EXPECT_EQ(restoreInk, 107);  // "Restore game" stays out of reach
}

// A saved game in slot 1: level 3 with its level-start snapshot, some way into it.
void fillSlotOne()
{
    game.record->level = 2;
    loadLevelGrid();
    std::strcpy(game.record->playerName, "Saver");
    game.record->ballRow = START_ROW;
    game.record->ballCol = START_COL;
    game.record->multiplier = 2;
    game.record->score = 4000;
    savedSlots.savedSnapshots[0] = *game.record;
    game.record->ballRow = START_ROW;
    game.record->ballCol = START_COL - 1;
    game.record->score = 9000;
    game.record->moves = 12;
    game.record->grid[START_ROW][START_COL - 1] = 0;
    savedSlots.savedGames[0] = *game.record;
    std::memset(game.record, 0, sizeof(GameRecord));
}

TEST_F(MainMenu, RestoredGameRestartsAtItsSavedLevelStart)
{
    GameRecord restored{}, restarted{};
    screens.menuChoices = {"Restore game"};
    screens.keysFor["title"] = {typed(" ")};
    screens.onScreen = [&](const std::string& wait) {
        if (wait == "title" && !saw("mainMenu"))
            fillSlotOne();
        if (wait == "play" && restored.level == 0) {
            restored = *game.record;
            headless::key(headless::ticksRun() + 1, KEY_ESC);
            headless::extendedKey(headless::ticksRun() + 3, KEY_DOWN);
            headless::key(headless::ticksRun() + 5, KEY_ENTER);  // "Restart level"
            return true;
        }
        if (wait == "play") {
            restarted = *game.record;
            headless::stop();
        }
        return false;
    };
    run();
    EXPECT_TRUE(saw("restoreSlots"));
    EXPECT_EQ(+restored.level, 2);
    EXPECT_EQ(+restored.score, 9000u);
    EXPECT_EQ(+restored.moves, 12u);
    EXPECT_EQ(+restarted.level, 2);
    EXPECT_EQ(+restarted.score, 4000u);
    EXPECT_EQ(+restarted.multiplier, 2);
    EXPECT_EQ(game.ballRow, START_ROW);
    EXPECT_EQ(game.ballCol, START_COL);
    EXPECT_EQ(game.gameInProgress, 1);
}

TEST_F(MainMenu, RestoreModeEnterOnABlankSlotKeepsTheMenuOpen)
{
    screens.menuChoices = {"Restore game"};
    screens.onScreen = [&](const std::string& wait) {
        if (wait == "title" && !saw("mainMenu"))
            fillSlotOne();
        return false;
    };
    // Slot 2 is blank: ENTER there does nothing; then slot 1 is taken.
    screens.keysFor["restoreSlots"] = {DOWN + ENTER, UP + ENTER};
    run();
    EXPECT_EQ(game.record->score, 9000u);
    EXPECT_TRUE(screens.keysFor["restoreSlots"].empty());
}

struct NameCase {
    const char* name;
    Keys keys;
    const char* expected;  // the player name afterwards
};

class NameEntry : public MainMenu, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameEntry, TakesWhatThePlayerTyped)
{
    const NameCase& c = GetParam();
    screens.menuChoices = {"Start a new game"};
    screens.keysFor["nameEntry"] = {c.keys};
    screens.onScreen = [](const std::string& wait) {
        if (wait == "title")
            std::strcpy(game.record->playerName, "Old");
        return false;
    };
    run();
    EXPECT_STREQ(game.record->playerName, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameEntry,
    ::testing::Values(NameCase{"ElevenAndTwelveReplaceTheTenth", typed("ABCDEFGHIJKL") + ENTER, "ABCDEFGHIL"},
                      NameCase{"BackspaceAfterTenLeavesNine", typed("ABCDEFGHIJ") + BACKSPACE + ENTER, "ABCDEFGHI"},
                      NameCase{"LeftDeletesToo", typed("AB") + LEFT + typed("C") + ENTER, "AC"},
                      NameCase{"KeypadDigitsAreDigits", typed("8246") + ENTER, "8246"},
                      NameCase{"MarksAndSpace", typed("a-b.c,d!e?") + ENTER, "a-b.c,d!e?"},
                      NameCase{"OtherCharactersIgnored", typed("A@#_B") + pilot::Keys{{9}} + ENTER, "AB"},
                      NameCase{"EnterOnEmpty", ENTER, ""},
                      NameCase{"EscapeKeepsTheOldName", typed("XYZ") + ESC, "Old"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Writes to the effect voices (0 to 4) so far: what the menus' sounds make, apart
// from the music on voices 5 to 8.
size_t effectWrites()
{
    size_t n = 0;
    for (const StampedSound& e : headless::soundStream())
        if (e.kind == StampedSound::SPEAKER || (OplSynth::voiceOfRegister(uint8_t(e.value)) >= 0 &&
                                                OplSynth::voiceOfRegister(uint8_t(e.value)) < 5))
            ++n;
    return n;
}

TEST_F(MainMenu, BackspaceOnAnEmptyNamePlaysNothing)
{
    size_t soundBefore = 0, soundAfter = 0;
    screens.menuChoices = {"Start a new game"};
    int turns = 0;
    screens.onScreen = [&](const std::string& wait) {
        if (wait != "nameEntry")
            return false;
        // Let the window's opening sound end, then Backspace twice and listen.
        ++turns;
        if (turns == 40) {
            soundBefore = effectWrites();
            headless::key(headless::ticksRun() + 1, 8);
            headless::extendedKey(headless::ticksRun() + 2, KEY_LEFT);
        }
        if (turns == 50) {
            soundAfter = effectWrites();
            headless::key(headless::ticksRun() + 1, 'A');
            headless::key(headless::ticksRun() + 2, 8);
        }
        if (turns == 60) {
            EXPECT_GT(effectWrites(), soundAfter);  // a real delete is heard
            headless::stop();
        }
        return true;
    };
    run();
    EXPECT_EQ(turns, 60);
    EXPECT_EQ(soundAfter, soundBefore);
}

TEST_F(MainMenu, TimeInTheMainMenuIsNotCounted)
{
    // The game is left for the main menu, where the quit question stays open for
    // 20 seconds and is answered No; then the game is resumed.
    uint32_t timeLeft = 0, timeResumed = 0, questionFrom = 0;
    moveThenLeave(screens);
    screens.menuChoices = {"Start a new game", "Resume current game"};
    screens.keysFor["mainMenu"] = {ESC};
    screens.onScreen = [&](const std::string& wait) {
        const uint32_t now = headless::ticksRun();
        if (wait == "mainMenu" && !timeLeft)
            timeLeft = game.record->levelTime;
        if (wait == "confirmQuit") {
            if (!questionFrom)
                questionFrom = now;
            if (now == questionFrom + 400)
                headless::key(now + 1, 'N');
            return true;
        }
        if (wait == "play" && timeLeft) {
            timeResumed = game.record->levelTime;
            headless::stop();
        }
        return false;
    };
    run();
    ASSERT_NE(questionFrom, 0u);
    ASSERT_NE(timeResumed, 0u);
    // Only the ticks of resuming itself may count: the view's way back to the ball.
    EXPECT_LE(timeResumed, timeLeft + 20) << "the resumed level counts the menu's time";
}

} // namespace
