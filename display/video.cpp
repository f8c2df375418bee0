// Video mode, virtual screen, view and split line.
#include "display/video.h"

#include <cstring>

#include "display/palette.h"
#include "platform/platform.h"
#include "sound/timer.h"

VideoState video;

namespace {

void frameSource(PlatformFrame& frame)
{
    frame.screen = &video.screen[0][0];
    frame.palette = &palette.display[0][0];
    frame.viewX = video.viewX;
    frame.viewY = video.viewY;
    frame.splitLine = video.splitLine;
    frame.version = video.version + palette.version;
}

int16_t stepTowards(int16_t position, int16_t target)
{
    if (position == target)
        return position;
    return position < target ? int16_t(position + video.scrollStep) : int16_t(position - video.scrollStep);
}

} // namespace

void resetVideo()
{
    std::memset(&video, 0, sizeof video);
    video.scrollStep = 16;
    video.splitLine = SPLIT_NONE;
}

bool setVideoMode(uint8_t mode)
{
    if (mode == 0x13) {
        if (!platformOpenDisplay())
            return false;
        platformSetFrameSource(frameSource);
        return true;
    }
    // Text mode: the window goes away until the game mode is set again.
    video.gameMode = false;
    platformCloseDisplay();
    return true;
}

void setGameVideoMode()
{
    setVideoMode(0x13);
    blackPalette();
    std::memset(video.screen, 0, sizeof video.screen);
    video.splitLine = SPLIT_NONE;
    video.gameMode = true;
    markScreenChanged();
}

void setDisplayStart(uint16_t address)
{
    video.displayStart = address;
    markScreenChanged();
}

void setSplitLine(int16_t line)
{
    video.splitLine = line;
    markScreenChanged();
}

void slideStatusBar(bool hide)
{
    for (int i = 1; i <= 10; ++i) {
        const uint32_t start = ticksNow();
        setSplitLine(int16_t(hide ? 200 + 4 * i : 240 - 4 * i));
        while (ticksNow() == start)
            platformIdle("slideStatusBar");
    }
}

void stepView()
{
    if (video.viewY == video.viewTargetY && video.viewX == video.viewTargetX)
        return;
    video.viewY = stepTowards(video.viewY, video.viewTargetY);
    video.viewX = stepTowards(video.viewX, video.viewTargetX);
    // The desktop shows the exact column; the pel panning of a VGA is implied.
    video.displayStart = uint16_t(160 * video.viewY + video.viewX / 4);
    markScreenChanged();
}

void waitView()
{
    while (video.viewX != video.viewTargetX || video.viewY != video.viewTargetY)
        platformIdle("waitView");
}
