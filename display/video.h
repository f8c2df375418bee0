// The video mode, the 640 x 400 virtual screen, the view onto it and the status
// bar strip shown below the split line.
#pragma once

#include <cstdint>

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 400;
constexpr int DISPLAY_WIDTH = 320;
constexpr int DISPLAY_HEIGHT = 240;
constexpr int SPLIT_NONE = 240;   // the status bar strip starts below the last line

struct VideoState {
    // The virtual screen, one palette index per pixel, row-major. Drawing code
    // writes it directly and then calls markScreenChanged().
    uint8_t screen[SCREEN_HEIGHT][SCREEN_WIDTH];

    // Shared with the timer tick; each written and read whole.
    int16_t viewX, viewY;              // current top-left of the view window
    int16_t viewTargetX, viewTargetY;  // where the tick moves the view
    int16_t scrollStep;                // pixels per tick on each axis
    uint16_t displayStart;             // 160 x row + column / 4, as a VGA would hold it
    int16_t splitLine;                 // display line where the status bar strip begins

    bool gameMode;     // the 320 x 240 mode is on (the window is showing)
    uint32_t version;  // bumped by every visible change, so the platform presents once
};
extern VideoState video;

void resetVideo();

inline void markScreenChanged() { ++video.version; }

// Asks for a video mode and reports whether it was taken: 0x13 is the graphics
// mode, true when a window can be opened; any other mode is text mode.
bool setVideoMode(uint8_t mode);

// The game's 320 x 240 mode: virtual screen cleared, palette black, no split.
void setGameVideoMode();

// Places the view at a start address before the tick runs (160 x row + column / 4).
void setDisplayStart(uint16_t address);

// The status bar strip begins at display line `line` (200 shows all of it, 240 none).
void setSplitLine(int16_t line);

// Slides the status bar into view (hide = false) or out of it, one step a tick.
void slideStatusBar(bool hide);

// Timer tick step: moves the view one scrollStep towards its target.
void stepView();

// Waits until the view has reached its target on both axes.
void waitView();
