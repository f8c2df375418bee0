// Any bytes as bk.cfg: loaded, and then everything that reads its tables is done,
// as a player would: the slot menu's rows, every slot restored and played a few
// moves, the best records in the level-complete dialog of every level, the
// high-score table with a score entered, the two option menus, and the file
// written back. Nothing may crash, trip a sanitizer, hang, or change a saved game.
//
// The input's bytes past the file's 22,175 (which the loader ignores) are the
// moves played in each restored slot (and again after restarting its level from
// the saved level-start snapshot), two bits a move, so the fuzzer steers play
// too. An input of odd length runs on a machine with no FM card.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "display/palette.h"
#include "display/video.h"
#include "game/game_dialogs.h"
#include "game/game_loop.h"
#include "game/game_record.h"
#include "input/input.h"
#include "menus/high_scores.h"
#include "menus/option_menus.h"
#include "menus/saved_games.h"
#include "platform/headless/headless.h"
#include "shell/configuration.h"
#include "shell/shell.h"
#include "sound/sound_output.h"
#include "sound/timer.h"

namespace {

constexpr size_t SLOTS_AT = 5, SLOTS_END = SLOTS_AT + 2 * SAVED_GAME_COUNT * sizeof(GameRecord);
constexpr int MOVES_PER_SLOT = 12;

// The keys each screen gets, one whenever it waits with nothing typed ahead.
struct Answers {
    int slotDowns = 0;              // Down presses in the slot menu before ENTER
    bool slotChosen = false;
    std::vector<uint8_t> moves;     // arrow scan codes for play
    size_t nextMove = 0;
    bool restarted = false;         // the level has been restarted from its snapshot once
    int menuDowns = 0;              // Down presses still to make in the game menu
    uint32_t busyUntil = 0;
};
Answers answers;

void answer()
{
    const std::string wait = headless::currentWait();
    const uint32_t now = headless::ticksRun();
    if (now <= answers.busyUntil || !headless::keyboardEmpty())
        return;
    answers.busyUntil = now + 1;
    if (wait == "play") {
        // After the moves, ESC for the game menu: the first time "Restart level", so
        // the level-start snapshot is played with the same moves; then "Main Menu".
        if (answers.nextMove == answers.moves.size())
            headless::key(now + 1, KEY_ESC);
        else
            headless::extendedKey(now + 1, answers.moves[answers.nextMove++]);
    } else if (wait == "gameMenu") {
        if (!answers.restarted) {
            answers.restarted = true;
            answers.menuDowns = 1;
            answers.nextMove = 0;
        }
        if (answers.menuDowns > 0) {
            --answers.menuDowns;
            headless::extendedKey(now + 1, KEY_DOWN);
        } else {
            headless::key(now + 1, KEY_ENTER);
        }
    } else if (wait == "saveSlots" || wait == "restoreSlots") {
        if (answers.slotDowns > 0) {
            --answers.slotDowns;
            headless::extendedKey(now + 1, KEY_DOWN);
        } else {
            // ENTER once; ESC when the menu is still open (a blank slot keeps it so).
            headless::key(now + 1, answers.slotChosen ? KEY_ESC : KEY_ENTER);
            answers.slotChosen = true;
        }
    } else if (wait == "mainMenu" || wait == "nameEntry") {
        std::abort();  // the steps below never lead there
    } else if (wait != "waitView" && wait != "slideStatusBar" && wait != "waitTicks" && wait != "playEffect" &&
               wait != "waitEffectsDone" && wait != "startLevel" && wait != "animateBallInto") {
        headless::key(now + 1, KEY_ENTER);  // a dialog, the table, an option menu: take what is offered
    }
}

void restoreAndPlay(int slot, const std::vector<uint8_t>& moves)
{
    answers.slotDowns = slot;
    answers.slotChosen = false;
    answers.moves = moves;
    answers.nextMove = 0;
    answers.restarted = false;
    savedGameMenu(0);
    if (input.lastKey == KEY_ESC)
        std::abort();  // the slot passed the check, so the menu restores it
    game.gameSaved = 1;
    game.gameInProgress = 1;
    playGame();
}

std::vector<uint8_t> movesFrom(const uint8_t* tail, size_t size)
{
    static constexpr uint8_t ARROWS[4] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};
    std::vector<uint8_t> moves;
    for (size_t i = 0; moves.size() < MOVES_PER_SLOT; ++i)
        moves.push_back(size == 0 ? ARROWS[(i + 3) % 4] : ARROWS[(tail[i / 4 % size] >> (2 * (i % 4))) & 3]);
    return moves;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Past the file's end the loader reads nothing, so the tail only steers.
    const size_t fileBytes = std::min(size, CONFIGURATION_SIZE);
    headless::reset({.display = false, .sound = size % 2 == 0, .ticksAfterScript = 20'000, .maxTicks = 400'000});
    resetProgramState();
    headless::files()[CONFIGURATION_FILE].assign(data, data + size);
    detectSoundCard();
    loadConfiguration();
    setGameVideoMode();
    loadPalette();
    installTimer();
    video.viewX = video.viewTargetX = 320;
    video.viewY = video.viewTargetY = 20;

    answers = Answers{};
    answers.slotChosen = true;
    const std::vector<uint8_t> moves = movesFrom(data + fileBytes, size - fileBytes);
    headless::everyTick(answer);
    try {
        headless::run([&] {
            savedGameMenu(0);  // every row drawn, then ESC
            for (int slot = 0; slot < SAVED_GAME_COUNT; ++slot)
                if (isSlotUsed(slot))
                    restoreAndPlay(slot, moves);
            // The best records of every level, as the statistics and the level-complete
            // dialog show them and pay the bonus against them, with the last game
            // restored (or none).
            for (int level = 0; level < LEVEL_COUNT; ++level) {
                game.record->level = int8_t(level);
                showGameDialog(GD_STATISTICS);
                showGameDialog(GD_LEVEL_COMPLETE);
            }
            announceRank();
            showHighScores(HS_INSERT);
            showHighScores(HS_SHOW);
            soundOptionsMenu();
            pointerSpeedMenu();
            return 0;
        });
    } catch (const headless::Hang&) {
        std::abort();  // a file that hangs the program is a finding like a crash
    }
    removeTimer();

    // Nothing that was read may have changed a saved game.
    saveConfiguration();
    const std::vector<uint8_t>& written = headless::files()[CONFIGURATION_FILE];
    if (written.size() != CONFIGURATION_SIZE)
        std::abort();
    for (size_t at = SLOTS_AT; at < SLOTS_END; ++at)
        if (written[at] != (at < fileBytes ? data[at] : 0))
            std::abort();
    return 0;
}
