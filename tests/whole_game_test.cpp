// The whole game, headless, from the title to the end: the level checker's
// completions of all seven levels played as keys through the real program.
#include "test_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "display/box.h"
#include "display/text.h"
#include "game/best_records.h"
#include "game/game_loop.h"
#include "game/game_record.h"
#include "game/random.h"
#include "game/tiles.h"
#include "input/input.h"
#include "menus/high_scores_table.h"
#include "menus/saved_games.h"
#include "screen_pilot.h"
#include "tests/text_reference.h"
#include "tools/level_solver.h"
#include "tools/level_source.h"

namespace {

// What the test saw of one level as the level-complete dialog opened.
struct LevelResult {
    uint32_t moves = 0, time = 0, score = 0;
    int multiplier = 0;
};

// Plays the game as a player who knows the completions: a direction key whenever
// the game loop waits for one, any key whenever a screen waits for one.
struct Autopilot {
    std::vector<std::string> keys;  // per level, as far as they are known
    int level = -1;
    size_t next = 0;
    uint32_t stateAtLevelStart = 0;
    bool stoppedForAPlan = false;
    std::vector<LevelResult> results;
    std::vector<uint8_t> gameCompleteWindow;  // the congratulation's window picture

    void reset()
    {
        level = -1;
        next = 0;
        stoppedForAPlan = false;
        results.clear();
        gameCompleteWindow.clear();
    }

    static uint8_t scanCode(char key)
    {
        return key == 'U' ? KEY_UP : key == 'D' ? KEY_DOWN : key == 'L' ? KEY_LEFT : KEY_RIGHT;
    }

    // The level-complete dialog has stopped the clock: note the level's figures
    // before the bonus is paid.
    void noteResult()
    {
        const GameRecord& record = *game.record;
        if (level >= 0 && size_t(level) < keys.size() && next == keys[level].size() &&
            results.size() == size_t(level) && timer.clockTarget == &timer.idleClock && record.level == level)
            results.push_back({record.moves, record.levelTime, record.score, record.multiplier});
    }

    // Play waits for a direction: the next key of the level's completion.
    void play()
    {
        const GameRecord& record = *game.record;
        if (record.level != level) {
            level = record.level;
            next = 0;
            if (size_t(level) >= keys.size()) {
                stateAtLevelStart = randomGenerator.state;
                stoppedForAPlan = true;
                headless::stop();
            }
        }
        if (next < keys[level].size())
            headless::extendedKey(headless::ticksRun() + 1, scanCode(keys[level][next++]));
    }

    bool screen(const std::string& wait)
    {
        noteResult();
        if (wait == "gameComplete" && gameCompleteWindow.empty()) {
            const Image* picture = windowSlot.windowPicture;
            gameCompleteWindow.assign(picture, picture + imageSize(imageWidth(picture), imageHeight(picture)));
        }
        return false;
    }
};

Autopilot autopilot;

std::vector<PlanTask> planOf(int level)
{
    const std::string path = std::string(BRISKEL_SOURCE_DIR) + "/data/levels/level" + std::to_string(level + 1) + ".txt";
    std::string text, error;
    LevelSource source;
    EXPECT_TRUE(readTextFile(path, text)) << path;
    EXPECT_TRUE(parseLevelSource(text, level, source, error)) << error;
    return source.plan;
}

constexpr const char* PLAYER = "Whole";

// A fresh, empty directory for one program's files, removed with the object.
struct TempDirectory {
    std::filesystem::path path;
    TempDirectory()
    {
        std::string name = (std::filesystem::temp_directory_path() / "briskel-whole-XXXXXX").string();
        path = ::mkdtemp(name.data());
    }
    ~TempDirectory() { std::filesystem::remove_all(path); }
};

// In a real directory, a new game for PLAYER from the main menu: it is saved into
// slot 1 before its first move, then played by the autopilot; then a look at the
// high scores and the quit.
int runGame(const std::filesystem::path& directory)
{
    headless::reset({.directory = directory.string()});
    autopilot.reset();
    static pilot::ScreenPilot screens;
    screens = {};
    screens.playerName = PLAYER;
    screens.menuChoices = {"Start a new game", "Save game", "Resume current game", "View high scores"};
    screens.onPlay = [] {
        if (screens.choicesMade == 1) {
            headless::key(headless::ticksRun() + 1, KEY_ESC);
            headless::key(headless::ticksRun() + 3, KEY_ENTER);  // "Main Menu"
        } else {
            autopilot.play();
        }
    };
    screens.onScreen = [](const std::string& wait) { return autopilot.screen(wait); };
    screens.install();
    return headless::run(briskelMain);
}

int runGame()
{
    TempDirectory empty;
    return runGame(empty.path);
}

uint16_t bonus(uint32_t current, uint32_t best)
{
    if (current <= best)
        return 10000;
    return current < best + best / 5 ? 5000 : 0;
}

TEST(WholeGame, SevenLevelsFromTheTitleToTheEnd)
{
    // Each level's completion depends on the generator's state when its play begins,
    // which depends on everything before: learn the levels one run at a time.
    autopilot.keys.clear();
    std::vector<levels::Completion> completions;
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        runGame();
        ASSERT_TRUE(autopilot.stoppedForAPlan) << "the game never reached level " << level + 1;
        ASSERT_EQ(autopilot.level, level);
        const uint32_t state = autopilot.stateAtLevelStart;
        const levels::Completion completion = levels::playLevel(levelData(level), planOf(level), state);
        ASSERT_TRUE(completion.completed) << "level " << level + 1 << ": " << completion.failure;
        autopilot.keys.push_back(completion.keys);
        completions.push_back(completion);
    }

    TempDirectory directory;
    EXPECT_EQ(runGame(directory.path), 0);
    EXPECT_FALSE(autopilot.stoppedForAPlan);
    const GameRecord& record = *game.record;
    EXPECT_EQ(record.level, LEVEL_COUNT);
    EXPECT_EQ(game.gameInProgress, 0);
    ASSERT_EQ(autopilot.results.size(), size_t(LEVEL_COUNT));

    // The records and the bonuses, worked out here from the moves and times alone.
    struct Best {
        const char* name;
        uint32_t moves, time;
    };
    Best best[LEVEL_COUNT] = {{"B-Master", 559, 2259}, {"B-Master", 692, 3675}, {"B-Master", 831, 3489},
                              {"B-Master", 405, 2898}, {"B-Master", 1124, 5077}, {"B-Master", 838, 15399},
                              {"B-Master", 944, 3770}};
    uint32_t score = 0;
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        const LevelResult& r = autopilot.results[size_t(level)];
        // The game loop takes the keys exactly as the checker's rules did.
        EXPECT_EQ(r.moves, completions[size_t(level)].moves) << "level " << level + 1;
        if (r.moves < best[level].moves && r.time < best[level].time)
            best[level] = {PLAYER, r.moves, r.time};
        // What play earned up to this level's dialog, then the bonuses at the
        // multiplier of the moment.
        score = r.score + uint32_t(r.multiplier) * (bonus(r.moves, best[level].moves) + bonus(r.time, best[level].time));
        if (level + 1 < LEVEL_COUNT) {
            EXPECT_GE(autopilot.results[size_t(level) + 1].score, score) << "level " << level + 2;
        }
    }
    EXPECT_EQ(record.score, score);
    std::printf("whole game: final score %lu after %u ticks\n", static_cast<unsigned long>(record.score),
                headless::ticksRun());
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        EXPECT_STREQ(bestRecords[level].name, best[level].name) << "level " << level + 1;
        EXPECT_EQ(bestRecords[level].moves, best[level].moves) << "level " << level + 1;
        EXPECT_EQ(bestRecords[level].time, best[level].time) << "level " << level + 1;
    }

    // The table: the final score goes in above every entry it beats.
    const uint32_t builtIn[HIGH_SCORE_COUNT] = {3250000, 2130000, 1025000, 920000, 817500,
                                                715000,  612500,  510000,  475000, 350000};
    int rank = 0;
    while (rank < HIGH_SCORE_COUNT && score <= builtIn[rank])
        ++rank;
    for (int i = 0, j = 0; i < HIGH_SCORE_COUNT; ++i)
        EXPECT_EQ(highScores.highScoreValues[i], i == rank ? score : builtIn[j++]) << "row " << i + 1;
    if (rank < HIGH_SCORE_COUNT) {
        EXPECT_STREQ(highScores.highScoreNames[rank], PLAYER);
    }

    // The congratulation was on show: a window 256 pixels wide with its title
    // centred on it.
    ASSERT_FALSE(autopilot.gameCompleteWindow.empty());
    const Image* congratulation = autopilot.gameCompleteWindow.data();
    EXPECT_EQ(imageWidth(congratulation), 256 + 8);
    EXPECT_EQ(text_reference::pixelsOf(congratulation, 22, FONT_LARGE, 94),
              text_reference::inkCentredInWindow(congratulation, FONT_LARGE, "GREAT GAME!", 22));

    // A second run in the same directory finds all of it in the file: the table
    // with PLAYER in it, the records PLAYER beat, and the game saved in slot 1.
    const HighScoreTable table = highScores;
    BestRecord records[LEVEL_COUNT];
    std::memcpy(records, bestRecords, sizeof records);
    EXPECT_EQ(std::filesystem::file_size(directory.path / "bk.cfg"), 22175u);
    headless::reset({.directory = directory.path.string()});
    pilot::ScreenPilot again;
    bool tableShown = false;
    GameRecord restored{};
    again.menuChoices = {"View high scores", "Restore game"};
    again.onScreen = [&](const std::string& wait) {
        if (wait == "highScores")
            tableShown = std::memcmp(&highScores, &table, sizeof table) == 0;
        return false;
    };
    again.onPlay = [&] {
        restored = *game.record;
        headless::stop();
    };
    again.install();
    headless::run(briskelMain);
    EXPECT_NE(headless::output().find("Reading configuration file ...\n"), std::string::npos);
    EXPECT_TRUE(tableShown);
    EXPECT_EQ(std::memcmp(records, bestRecords, sizeof records), 0);
    EXPECT_STREQ(restored.playerName, PLAYER);
    EXPECT_EQ(+restored.level, 0);
    EXPECT_EQ(+restored.moves, 0u);
    EXPECT_EQ(+restored.score, 0u);
}

} // namespace
