// Video mode, virtual screen, view and split line.
#include "display/video.h"

#include <cstring>
#include <span>

#include "display/palette.h"
#include "platform/platform.h"
#include "sound/timer.h"

VideoState video;

namespace {

// What the last frame handed to the platform was made of, so that a colour-cycling
// step that touches no colour in view makes no new frame: most screens show none,
// and each frame costs the desktop a present.
struct FrameLook {
    uint32_t screenVersion;
    int16_t viewX, viewY, splitLine;
    bool operator==(const FrameLook&) const = default;
};
struct FrameMemory {
    uint32_t frame = 0;
    FrameLook look{};  // the pixels in view, short of the palette
    uint32_t paletteVersion = 0, cycleVersion = 0;
    bool cycledJudged = false;  // cycledInView holds for `look`
    bool cycledInView = true;
};
FrameMemory shown;

bool cycledColourInView()
{
    bool cycled[256] = {};
    for (uint8_t entry : CYCLED_ENTRIES)
        cycled[entry] = true;
    for (int d = 0; d < DISPLAY_HEIGHT; ++d) {
        const bool strip = d >= video.splitLine;
        const int row = strip ? d - video.splitLine : video.viewY + d;
        const int column = strip ? 0 : video.viewX;
        if (row < 0 || row >= SCREEN_HEIGHT || column < 0 || column + DISPLAY_WIDTH > SCREEN_WIDTH)
            return true;  // a view past the edge: judged by presenting
        for (const uint8_t pixel : std::span(&video.screen[row][column], DISPLAY_WIDTH))
            if (cycled[pixel])
                return true;
    }
    return false;
}

void frameSource(PlatformFrame& frame)
{
    const FrameLook look{video.version, video.viewX, video.viewY, video.splitLine};
    if (!(look == shown.look) || palette.version != shown.paletteVersion) {
        ++shown.frame;
        shown.cycledJudged = false;
    } else if (palette.cycleVersion != shown.cycleVersion) {
        if (!shown.cycledJudged) {
            shown.cycledInView = cycledColourInView();
            shown.cycledJudged = true;
        }
        if (shown.cycledInView)
            ++shown.frame;
    }
    shown.look = look;
    shown.paletteVersion = palette.version;
    shown.cycleVersion = palette.cycleVersion;

    frame.screen = &video.screen[0][0];
    frame.palette = &palette.display[0][0];
    frame.viewX = video.viewX;
    frame.viewY = video.viewY;
    frame.splitLine = video.splitLine;
    frame.version = shown.frame;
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
    // The frame count goes on, so the platform never takes a new frame for one shown.
    const uint32_t frame = shown.frame + 1;
    shown = FrameMemory{};
    shown.frame = frame;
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
