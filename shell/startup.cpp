// Start-up.
#include "shell/shell.h"

#include "display/box.h"
#include "display/game_screen.h"
#include "display/palette.h"
#include "display/video.h"
#include "game/best_records.h"
#include "game/game_loop.h"
#include "game/game_record.h"
#include "game/random.h"
#include "input/devices.h"
#include "input/input.h"
#include "menus/high_scores_table.h"
#include "menus/options.h"
#include "menus/saved_games.h"
#include "platform/platform.h"
#include "shell/configuration.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "sound/sound_output.h"
#include "sound/timer.h"

ShellState shell;

const char* const COPYRIGHT_NOTICE = "Copyright (C) 1995, 1996 by the BRISKEL team";

namespace {

// The text mode a DOS session starts in; nothing but the exit reads it.
constexpr uint8_t TEXT_MODE = 3;

void print(const char* line)
{
    platformPrint(line);
    platformPrint("\n");
}

void closedWindow()
{
    leaveProgram(false);
}

} // namespace

void resetProgramState()
{
    shell = ShellState{};
    resetTimer();
    resetVideo();
    resetPalette();
    resetWindowSlot();
    resetInput();
    resetDevices();
    resetBestRecords();
    resetHighScores();
    resetGame();
    resetRandom();
    resetSoundOutput();
    resetEffects();
    resetMusic();
    resetGameScreen();
    resetOptions();
    resetSavedGames();
}

int briskelMain()
{
    resetProgramState();
    shell.startVideoMode = TEXT_MODE;
    if (!setVideoMode(0x13)) {
        print("\nSorry, BRISKEL requires a VGA card. \n");
        return 0;
    }
    setVideoMode(shell.startVideoMode);
    print("\nBRISKEL - Search for the Quolvites");
    print(COPYRIGHT_NOTICE);
    print("\nVGA video detected ...");

    devices.mousePresent = resetMouseDriver();
    if (devices.mousePresent)
        print("Mouse driver detected ...");
    platformIgnoreInterrupts();
    detectSoundCard();
    selectTune(0, 112);
    soundEnabled = 1;
    musicActive = musicEnabled;

    calibrateJoystick();
    if (devices.joystickPresent)
        print("Joystick detected ...");
    // After the card detection, so a stored choice of the speaker wins over a card.
    loadConfiguration();

    setGameVideoMode();
    loadPalette();
    video.viewX = video.viewTargetX = 0;
    video.viewY = video.viewTargetY = 40;
    setDisplayStart(160 * 40 + 0 / 4);
    installTimer();
    platformSetQuitHandler(closedWindow);

    showTitleScreen();
    setKeyRepeat(1, 9);
    flushInput();

    runMainFlow();
    shutdown();
}
