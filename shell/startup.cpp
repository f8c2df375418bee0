// Start-up, main flow and shutdown.
#include "shell/shell.h"

#include "display/box.h"
#include "display/palette.h"
#include "display/video.h"
#include "platform/platform.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "sound/sound_output.h"
#include "sound/timer.h"

void resetProgramState()
{
    resetTimer();
    resetVideo();
    resetPalette();
    resetWindowSlot();
    resetSoundOutput();
    resetEffects();
    resetMusic();
}

namespace {

// Until the title and the menus exist: show the frame pieces and a window, and
// wait for a key.
void showFoundationScreen()
{
    drawBox(nullptr, 96, BOX_FILL, 0, 40, 640, 400);
    drawBox(nullptr, 0, BOX_PANEL, 20, 60, 300, 220);
    openWindow(100, 60, 180, 260);
    showWindow();
    slideStatusBar(false);
    while (!platformKeyWaiting())
        platformIdle("showFoundationScreen");
    closeWindow();
}

} // namespace

int briskelMain()
{
    resetProgramState();
    if (!setVideoMode(0x13)) {
        platformPrint("\nSorry, BRISKEL requires a VGA card. \n\n");
        return 0;
    }
    setVideoMode(3);
    platformPrint("\nBRISKEL - Search for the Quolvites\n");
    platformPrint("\nVGA video detected ...\n");
    detectSoundCard();
    selectTune(0, 112);
    soundEnabled = 1;
    musicActive = musicEnabled;

    setGameVideoMode();
    loadPalette();
    video.viewX = video.viewTargetX = 0;
    video.viewY = video.viewTargetY = 40;
    setDisplayStart(160 * 40 + 0 / 4);
    installTimer();

    showFoundationScreen();

    setVideoMode(3);
    musicActive = 0;
    waitEffectsDone();
    waitTicks(2);
    removeTimer();
    return 0;
}
