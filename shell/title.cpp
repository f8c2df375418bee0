// The title screen.
#include "display/box.h"
#include "display/image.h"
#include "display/pictures.h"
#include "display/text.h"
#include "display/video.h"
#include "input/input.h"
#include "shell/shell.h"
#include "sound/effects.h"

namespace {

constexpr uint8_t TITLE_TEXT_COLOUR = 108;

// The slab, its subtitle and the notice, with the slab's top-left corner at x.
void drawTitle(int x, Image* centreTarget)
{
    drawImage(40, x, TitlePicture[0]);
    drawImage(140, x, TitlePicture[1]);
    drawTextCentred(centreTarget, 145, FONT_SMALL, "Search for the Quolvites", TITLE_TEXT_COLOUR);
    drawTextCentred(centreTarget, 212, FONT_SMALL, COPYRIGHT_NOTICE, TITLE_TEXT_COLOUR);
}

} // namespace

void showTitleScreen()
{
    drawImage(0, 0, StatusBarPicture);
    drawTitle(320, RIGHT_HALF);

    // The title pans in from the right while the status bar rises into view.
    for (int s = 1; s <= 20; ++s) {
        waitView();
        video.viewTargetX = int16_t(video.viewTargetX + 16);
        setSplitLine(int16_t(240 - 2 * s));
    }
    playEffect(EFFECT_TITLE_JINGLE);
    drawTextCentred(nullptr, 16, FONT_SMALL, "Press any key to continue", 110);
    waitView();

    // An identical copy on the left, so the view can jump there and slide out.
    drawTitle(0, nullptr);
    video.scrollStep = 320;
    video.viewTargetX = 0;
    waitView();
    drawBox(nullptr, 0, BOX_FILL, 320, 0, 640, 240);

    waitInput(WAIT_ANY, "title");

    video.scrollStep = 16;
    for (int s = 0; s < 20; ++s) {
        video.viewTargetX = int16_t(video.viewTargetX + 16);
        waitView();
    }
    slideStatusBar(true);
}
