// Shutdown and the exit screen.
#include "display/box.h"
#include "display/text.h"
#include "display/video.h"
#include "input/devices.h"
#include "input/input.h"
#include "platform/platform.h"
#include "shell/configuration.h"
#include "shell/shell.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "sound/timer.h"

namespace {

struct ExitLine {
    int y;
    uint8_t colour;
    uint8_t font;
    const char* text;
};

// Every line fits the panel's inside, 200 pixels wide.
const ExitLine EXIT_LINES[] = {
    {90, 46, FONT_SMALL, "Thank you for playing BRISKEL"},
    {101, 46, FONT_SMALL, "Enjoyed these seven levels?"},
    {112, 30, FONT_MEDIUM, "BRISKEL - full edition"},
    {130, 46, FONT_SMALL, "has many more for you."},
    {141, 46, FONT_SMALL, "Ask where you found this game."},
    {155, 110, FONT_SMALL, "Made by the BRISKEL team"},
    {166, 110, FONT_SMALL, "for MS-DOS and the VGA,"},
    {177, 110, FONT_SMALL, "now at home on the desktop."},
    {195, 46, FONT_SMALL, "The README tells you more."},
    {206, 30, FONT_SMALL, "Keep searching for Quolvites!"},
};

void drawExitScreen()
{
    // A ripple of ten lines: 23 down to 18 and back up again.
    for (int i = 4; i <= 236; ++i) {
        const uint8_t colour = uint8_t(i % 10 < 5 ? 23 - i % 5 : 18 + i % 5);
        drawBox(nullptr, colour, BOX_FILL, 0, 40 + i, 320, 41 + i);
    }
    drawBox(nullptr, 0, BOX_OUTLINE, 0, 40, 320, 280);
    drawBox(nullptr, 0, BOX_PANEL, 40, 75, 280, 245);
    for (const ExitLine& line : EXIT_LINES)
        drawTextCentred(nullptr, line.y, line.font, line.text, line.colour);
}

} // namespace

void shutdown()
{
    setKeyRepeat(2, 12);
    waitEffectsDone();
    video.scrollStep = 320;
    video.viewTargetX = 320;
    waitView();
    drawExitScreen();
    video.viewTargetX = 0;

    const uint32_t start = ticksNow();
    while (!ticksPassed(start, 80))
        platformIdle("exitScreenPause");
    flushInput();
    drawTextCentred(nullptr, 220, FONT_SMALL, "Press any key to continue ...", 110);
    waitInput(WAIT_ANY, "exitScreen");
    leaveProgram(true);
}

void leaveProgram(bool pause)
{
    // Once on the way out, a closed window ends the program at once.
    platformSetQuitHandler(nullptr);
    setVideoMode(2);
    saveConfiguration();
    musicActive = 0;
    if (pause) {
        // Lets the last sounds fade before the timer and the card are stopped.
        waitEffectsDone();
        waitTicks(40);
        flushInput();
    }
    removeTimer();
    configurePointer(10, 20, 0, 480, 0, 640, 240, 320);
    setVideoMode(shell.startVideoMode);
    platformExit(0);
}
