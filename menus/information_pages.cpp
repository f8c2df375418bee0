// The information pages. The lower half of the virtual screen holds two page-sized
// halves side by side: a page is drawn in the half out of sight, slides in, and is
// then copied to the other half so that the view can jump onto the copy and leave
// the first half free for the next page.
#include "menus/information_pages.h"

#include <cstdio>

#include "display/box.h"
#include "display/image.h"
#include "display/pictures.h"
#include "display/text.h"
#include "display/video.h"
#include "game/tiles.h"
#include "input/input.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "sound/timer.h"

InformationPagesState informationPages;

namespace {

constexpr int PAGE_TOP = 200;
constexpr int HALF_WIDTH = 320;
constexpr int SWITCHERS_PAGE = 5;  // page 6
constexpr int SWITCHER_COLOURS = 6;
constexpr uint16_t FLIP_TICKS = 20;

struct PagePicture {
    int16_t y, x, n;
};

// The pictures of every page but the switchers page, whose columns are drawn one
// by one so that its animation can turn them.
const PagePicture TITLE_PICTURES[] = {
    {20, 20, 30}, {20, 40, 31}, {20, 60, 32}, {40, 20, 33}, {40, 40, 34}, {60, 20, 35},
    {20, 260, 30}, {20, 240, 31}, {20, 220, 32}, {40, 260, 33}, {40, 240, 34}, {60, 260, 35},
};
const PagePicture ORDERING_PICTURES[] = {{140, 260, 37}, {100, 20, 41}};
const PagePicture CREDITS_PICTURES[] = {
    {130, 268, 40}, {150, 268, 40}, {150, 248, 40}, {10, 12, 40}, {10, 32, 40}, {30, 12, 40},
};
const PagePicture OBJECTIVE_PICTURES[] = {{102, 20, 41}};
const PagePicture CONTROL_PICTURES[] = {
    {150, 20, 90}, {150, 60, 91}, {150, 100, 92}, {150, 140, 93}, {150, 180, 94}, {150, 220, 95}, {150, 260, 96},
    {32, 112, 97},
};
// Each gem sits between the two dashes of its line.
const PagePicture GEM_PICTURES[] = {
    {40, 140, 30}, {60, 140, 31}, {80, 140, 33}, {100, 140, 34}, {120, 140, 32}, {140, 140, 35},
};
const PagePicture PACKAGE_PICTURES[] = {{33, 144, 99}, {50, 112, 36}};
const PagePicture QUOLVITE_PICTURES[] = {
    {70, 40, 42},   {70, 80, 43},   {70, 120, 44},  {70, 160, 45},  {70, 200, 46}, {70, 240, 47},
    {153, 60, 37},  {153, 100, 37}, {153, 140, 37}, {153, 180, 37}, {153, 220, 37},
};
// A closed track of arrows: right along the top, down, left along the bottom, up.
const PagePicture SPECIAL_PICTURES[] = {
    {33, 24, 38},   {63, 24, 39},   {83, 24, 40},   {130, 80, 53},  {130, 100, 53}, {130, 120, 53},
    {130, 140, 53}, {130, 160, 53}, {130, 180, 53}, {130, 200, 54}, {150, 80, 56},  {150, 100, 55},
    {150, 120, 55}, {150, 140, 55}, {150, 160, 55}, {150, 180, 55}, {150, 200, 55},
};

struct PagePictures {
    const PagePicture* pictures;
    int count;
};
template <size_t N>
constexpr PagePictures pictures(const PagePicture (&list)[N])
{
    return {list, int(N)};
}
const PagePictures PAGE_PICTURES[INFO_PAGES] = {
    pictures(TITLE_PICTURES),    pictures(ORDERING_PICTURES), pictures(CREDITS_PICTURES),
    pictures(OBJECTIVE_PICTURES), pictures(CONTROL_PICTURES), {nullptr, 0},
    pictures(GEM_PICTURES),      pictures(PACKAGE_PICTURES),  pictures(QUOLVITE_PICTURES),
    pictures(SPECIAL_PICTURES),  {nullptr, 0},
};

// The hint strip is drawn, and the tune changed, while the status bar is out of
// sight.
void showStatusHint(int8_t tune, const char* hint)
{
    slideStatusBar(true);
    selectTune(tune, 112);
    drawBox(nullptr, 96, BOX_FILL, 0, 0, 320, 40);
    drawBox(nullptr, 96, BOX_PANEL, 0, 0, 320, 40);
    drawTextCentred(nullptr, 16, FONT_SMALL, hint, 110);
    slideStatusBar(false);
}

// A sideways move of a whole half at once: the view lands on identical pixels, so
// nothing visible happens.
void jumpTo(int x)
{
    video.scrollStep = HALF_WIDTH;
    video.viewTargetX = int16_t(x);
    waitView();
    video.scrollStep = 16;
}

// Copies rows 200-399 of the half at `from` to the half at `to`, through the window
// slot's background in two captures, since one would not fit it.
void copyHalf(int from, int to)
{
    for (int top = PAGE_TOP; top < PAGE_TOP + 200; top += 100) {
        openWindow(top, from, top + 92, from + 312);
        drawImage(top, to, windowSlot.windowBackground);
    }
}

// Column b of the switchers page: switcher over its blockers, raised or depressed.
void drawSwitcherColumn(int half, int b, bool flipped)
{
    const int16_t x = int16_t(half + 40 + 40 * b);
    const int16_t raised = int16_t(TILE_SWITCHER_RAISED_FIRST + 2 * b), lowered = int16_t(60 + 2 * b);
    drawPagePicture(90, x, flipped ? raised + 1 : raised);
    drawPagePicture(110, x, flipped ? raised : raised + 1);
    drawPagePicture(130, x, flipped ? lowered + 1 : lowered);
    drawPagePicture(150, x, flipped ? lowered : lowered + 1);
}

void drawPageText(int page, int half)
{
    for (const InfoTextLine* line = infoTextTable; line->page != 0; ++line) {
        if (line->page != page + 1)
            continue;
        if (line->x != 0)
            drawText(nullptr, PAGE_TOP + line->y, half + line->x, line->font, line->text, line->colour);
        else
            drawTextCentred(half == 0 ? nullptr : RIGHT_HALF, PAGE_TOP + line->y, line->font, line->text,
                            line->colour);
    }
}

// Draws page `page` in the half at `half`, slides it in and leaves the view on the
// copy in the other half.
void showPage(int page, int half)
{
    for (int c = 0; c < 15; ++c)
        for (int r = 0; r < 9; ++r)
            drawImage(210 + 20 * r, half + 8 + 20 * c, TileImageBank[pageMosaic[9 * c + r]]);
    drawBox(nullptr, 96, BOX_OUTLINE, half, PAGE_TOP, half + HALF_WIDTH, PAGE_TOP + 200);
    char counter[24];
    std::snprintf(counter, sizeof counter, "%d OF %d", page + 1, INFO_PAGES);
    drawText(nullptr, 217, half + 242, FONT_SMALL, counter, 94);
    const PagePictures& shown = PAGE_PICTURES[page];
    for (int i = 0; i < shown.count; ++i)
        drawPagePicture(shown.pictures[i].y, int16_t(half + shown.pictures[i].x), shown.pictures[i].n);
    if (page == SWITCHERS_PAGE)
        for (int b = 0; b < SWITCHER_COLOURS; ++b)
            drawSwitcherColumn(half, b, false);
    drawPageText(page, half);

    video.viewTargetX = int16_t(half);
    waitView();
    const int other = HALF_WIDTH - half;
    copyHalf(half, other);
    jumpTo(other);

    informationPages.page = int8_t(page);
    informationPages.half = int16_t(half);
    informationPages.switcherColumn = 0;
    informationPages.flipped = false;
    informationPages.lastFlip = ticksNow();
}

// One column a second, left to right, then back again the same way.
void animateSwitchers()
{
    InformationPagesState& s = informationPages;
    if (!ticksPassed(s.lastFlip, FLIP_TICKS))
        return;
    drawSwitcherColumn(HALF_WIDTH - s.half, s.switcherColumn, !s.flipped);
    playTileSound(TILE_SWITCHER_RAISED_FIRST - 28, 2);
    if (++s.switcherColumn == SWITCHER_COLOURS) {
        s.switcherColumn = 0;
        s.flipped = !s.flipped;
    }
    s.lastFlip = ticksNow();
}

// Waits for a key, animating the switchers page meanwhile.
uint8_t waitPageKey()
{
    for (;;) {
        waitInput(WAIT_DIRECTION_POLL, "informationPages");
        if (input.lastKey != 0)
            return input.lastKey;
        if (informationPages.page == SWITCHERS_PAGE)
            animateSwitchers();
    }
}

void enterPages()
{
    drawBox(nullptr, 0, BOX_FILL, 0, PAGE_TOP, HALF_WIDTH, PAGE_TOP + 200);
    showStatusHint(1, "> = Forward, < = Back, ESC = Main Menu");
    // The main menu leaves the step at 8; said again so that no other step can
    // make a target the view never reaches.
    video.scrollStep = 8;
    for (int i = 0; i < 25; ++i) {
        video.viewTargetY = int16_t(video.viewTargetY + 8);
        waitView();
    }
    jumpTo(0);
}

void leavePages()
{
    // The page is on the right half: move it under the view to the left one first,
    // so that it slides out the same way from either half.
    if (informationPages.half == 0) {
        copyHalf(HALF_WIDTH, 0);
        jumpTo(0);
    }
    drawBox(nullptr, 0, BOX_FILL, HALF_WIDTH, PAGE_TOP, 2 * HALF_WIDTH, PAGE_TOP + 200);
    video.viewTargetX = HALF_WIDTH;
    waitView();
    waitTicks(10);
    video.scrollStep = 8;
    for (int i = 0; i < 25; ++i) {
        video.viewTargetY = int16_t(video.viewTargetY - 8);
        waitView();
    }
    showStatusHint(0, "[ ] to move, ENTER to select");
    drawBox(nullptr, 0, BOX_FILL, 0, PAGE_TOP, HALF_WIDTH, PAGE_TOP + 200);
}

} // namespace

void drawPagePicture(int16_t y, int16_t x, int16_t n)
{
    const Image* picture = TileImageBank[n];
    if (n == 97 || n == 99)
        drawImageMasked(y + 210, x + 8, picture);
    else
        drawImage(y + 210, x + 8, picture);
}

void showInformationPages()
{
    enterPages();
    int page = 0;
    showPage(page, HALF_WIDTH);
    for (;;) {
        const uint8_t key = waitPageKey();
        int half;
        if (key == KEY_ENTER || key == ' ' || key == '6' || key == KEY_RIGHT) {
            page = page == INFO_PAGES - 1 ? 0 : page + 1;
            half = HALF_WIDTH;
        } else if (key == '4' || key == KEY_LEFT) {
            page = page == 0 ? INFO_PAGES - 1 : page - 1;
            half = 0;
        } else if (key == KEY_ESC) {
            break;
        } else {
            continue;
        }
        // Onto the half that shows the current page, so the new one comes in from
        // the side it belongs to: a page forward from the right, a page back from
        // the left.
        jumpTo(HALF_WIDTH - half);
        showPage(page, half);
    }
    leavePages();
}
