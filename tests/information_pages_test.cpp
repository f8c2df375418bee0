// The information pages, opened from the main menu and leafed through headless: the
// keys, the wrap, the slides, the switchers animation, the way back, the texts.
#include "test_support.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "display/image.h"
#include "display/pictures.h"
#include "display/text.h"
#include "display/video.h"
#include "game/tiles.h"
#include "golden.h"
#include "input/input.h"
#include "menus/information_pages.h"
#include "tests/text_reference.h"
#include "screen_pilot.h"
#include "sound/effects.h"
#include "sound/music.h"

namespace {

using namespace pilot;

// A look at the program at one tick.
struct TickSeen {
    std::string wait;
    int viewX, viewY;
    uint64_t frame;  // palette indices
    bool switcherSound;  // a voice struck the switcher's first note at this tick
    int flips;           // column, flipped flag as one count: 0 to 11
};

// A look at the pages while they wait for a key.
struct Settled {
    int page, half, viewX, column;
    bool flipped;
    uint64_t frame;
    uint8_t tune;
    size_t tick;  // index into the ticks seen
    std::vector<uint8_t> pageRows;  // video rows 200-399, all 640 columns
};

// What the test does each time the pages wait: check a golden frame, then press
// keys, or let ticks pass with none.
struct Step {
    Keys keys;
    uint32_t idle = 0;
    std::string golden;
};

Keys key(char c) { return typed(std::string(1, c)); }

// The frame as palette indices: colour cycling changes its colours, not its pixels.
uint64_t frameIndicesHash()
{
    uint64_t h = 1469598103934665603u;
    for (uint8_t b : headless::frameIndices())
        h = (h ^ b) * 1099511628211u;
    return h;
}

bool switcherStruck()
{
    const uint8_t* notes = tileSoundNotes[TILE_SWITCHER_RAISED_FIRST - 28];
    for (const EffectVoice& v : effects.voices)
        if (v.notePosition == 2 && std::memcmp(v.playingNotes, notes, 7) == 0)
            return true;
    return false;
}

class InformationPages : public ::testing::Test {
protected:
    void SetUp() override { headless::reset(); }

    void run(std::vector<Step> steps)
    {
        screens.menuChoices = {"Information"};
        screens.onTick = [this] {
            ticks.push_back({headless::currentWait(), video.viewX, video.viewY, frameIndicesHash(),
                             switcherStruck(),
                             informationPages.switcherColumn + (informationPages.flipped ? 6 : 0)});
        };
        size_t next = 0;
        uint32_t idleUntil = 0;
        screens.onScreen = [&, this](const std::string& wait) {
            if (wait == "mainMenu" && menuVisits.size() < screens.choicesMade + 1)
                menuVisits.push_back(mainMenuLook());
            if (wait != "informationPages")
                return false;
            if (headless::ticksRun() < idleUntil)
                return true;
            settled.push_back(look());
            if (next == steps.size())
                return false;  // the pilot's ESC
            const Step& step = steps[next++];
            if (!step.golden.empty()) {
                EXPECT_TRUE(matchesGoldenFrame(step.golden));
            }
            idleUntil = headless::ticksRun() + step.idle;
            uint32_t t = headless::ticksRun();
            for (const Key& k : step.keys)
                k.extended ? headless::extendedKey(++t, k.code) : headless::key(++t, k.code);
            return true;
        };
        screens.install();
        EXPECT_EQ(headless::run(briskelMain), 0);
    }

    Settled look() const
    {
        Settled s{informationPages.page, informationPages.half,  video.viewX, informationPages.switcherColumn,
                  informationPages.flipped, frameIndicesHash(), music.currentTune, ticks.size(), {}};
        s.pageRows.assign(&video.screen[200][0], &video.screen[200][0] + 200 * SCREEN_WIDTH);
        return s;
    }

    struct MenuLook {
        uint8_t tune;
        std::vector<uint8_t> statusBar, pageRows;
    };
    static MenuLook mainMenuLook()
    {
        return {music.currentTune,
                {&video.screen[0][0], &video.screen[0][0] + 40 * SCREEN_WIDTH},
                {&video.screen[200][0], &video.screen[200][0] + 200 * SCREEN_WIDTH}};
    }

    ScreenPilot screens;
    std::vector<TickSeen> ticks;
    std::vector<Settled> settled;
    std::vector<MenuLook> menuVisits;
};

// The view's columns between two settled looks, leaving out the halves' edges.
std::vector<int> slideBetween(const std::vector<TickSeen>& ticks, size_t from, size_t to)
{
    std::vector<int> xs;
    for (size_t i = from; i < to; ++i)
        if (ticks[i].viewX != 0 && ticks[i].viewX != 320)
            xs.push_back(ticks[i].viewX);
    return xs;
}

std::vector<int> steps16(int from, int to)
{
    std::vector<int> xs;
    for (int x = from; x != to; x += from < to ? 16 : -16)
        xs.push_back(x);
    return xs;
}

// True when the picture stands opaque at screen (y, x) in `rows` (video rows 200 up).
bool pictureAt(const Settled& s, int y, int x, int n)
{
    const Image* picture = TileImageBank[n];
    for (int py = 0; py < 20; ++py)
        for (int px = 0; px < 20; ++px)
            if (s.pageRows[size_t(y - 200 + py) * SCREEN_WIDTH + size_t(x + px)] != imagePixel(picture, py, px))
                return false;
    return true;
}

// The switchers page's columns as the screen shows them: a bit per flipped column,
// or -1 when a column shows neither its start nor its flipped pictures.
int flippedColumns(const Settled& s)
{
    const int shown = 320 - s.half;
    int bits = 0;
    for (int b = 0; b < 6; ++b) {
        const int x = shown + 48 + 40 * b, raised = 75 + 2 * b, lowered = 60 + 2 * b;
        const bool start = pictureAt(s, 300, x, raised) && pictureAt(s, 320, x, raised + 1) &&
                           pictureAt(s, 340, x, lowered) && pictureAt(s, 360, x, lowered + 1);
        const bool flipped = pictureAt(s, 300, x, raised + 1) && pictureAt(s, 320, x, raised) &&
                             pictureAt(s, 340, x, lowered + 1) && pictureAt(s, 360, x, lowered);
        if (start == flipped)
            return -1;
        bits |= flipped << b;
    }
    return bits;
}

TEST_F(InformationPages, BackFromTheFirstWrapsToTheLastAndForwardBackAgain)
{
    run({{LEFT}, {RIGHT}});
    ASSERT_EQ(settled.size(), 3u);
    EXPECT_EQ(settled[0].page, 0);
    EXPECT_EQ(settled[1].page, 10);
    EXPECT_EQ(settled[2].page, 0);
    // Back comes in from the left: the view runs from the right half to the left.
    EXPECT_EQ(slideBetween(ticks, settled[0].tick, settled[1].tick), steps16(304, 0));
    EXPECT_EQ(slideBetween(ticks, settled[1].tick, settled[2].tick), steps16(16, 320));
}

TEST_F(InformationPages, EachKeyLeafsItsWayOrIsIgnored)
{
    struct Case {
        Keys key;
        int page;  // after the key
    };
    const Case cases[] = {
        {ENTER, 1},    {key(' '), 2}, {key('6'), 3}, {RIGHT, 4},    {key('M'), 5},    // forward
        {key('4'), 4}, {LEFT, 3},     {key('K'), 2},                                   // back
        {key('x'), 2}, {UP, 2},       {DOWN, 2},     {key('5'), 2}, {key('8'), 2},    // ignored
        {key('H'), 2}, {BACKSPACE, 2},
    };
    std::vector<Step> steps;
    for (const Case& c : cases)
        steps.push_back({c.key});
    run(steps);
    ASSERT_EQ(settled.size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Settled &before = settled[i], &after = settled[i + 1];
        EXPECT_EQ(after.page, cases[i].page) << "key " << i;
        if (after.page == before.page) {
            EXPECT_EQ(after.viewX, before.viewX) << "key " << i;
            EXPECT_EQ(after.frame, before.frame) << "key " << i;
        }
    }
}

TEST_F(InformationPages, SwitchersFlipAColumnASecondAndStartAfreshWhenShownAgain)
{
    std::vector<Step> steps(5, Step{RIGHT});
    steps.push_back({{}, 3 * 21 + 5});  // three flips
    steps.push_back({{}, 3 * 21});      // six
    steps.push_back({{}, 6 * 21});      // twelve
    steps.push_back({{}, 8 * 21});      // twenty: turning back from column 2
    steps.push_back({RIGHT});
    steps.push_back({LEFT});
    steps.push_back({{}, 21 + 5});  // one flip
    run(steps);
    ASSERT_EQ(settled.size(), 13u);
    const Settled &shown = settled[5], &three = settled[6], &six = settled[7], &twelve = settled[8];
    const Settled &twenty = settled[9], &again = settled[11], &oneMore = settled[12];
    ASSERT_EQ(shown.page, 5);
    EXPECT_EQ(flippedColumns(shown), 0);
    EXPECT_EQ(flippedColumns(three), 0b000111);
    EXPECT_EQ(flippedColumns(six), 0b111111);
    EXPECT_EQ(flippedColumns(twelve), 0);
    EXPECT_EQ(flippedColumns(twenty), 0b111100);
    // Shown again, the page starts unflipped and turns column 0 first.
    EXPECT_EQ(again.page, 5);
    EXPECT_EQ(flippedColumns(again), 0);
    EXPECT_EQ(flippedColumns(oneMore), 0b000001);

    // One switcher sound with each flip, and a flip every 21 ticks.
    int sounds = 0, flips = 0;
    std::vector<size_t> flipTicks;
    for (size_t i = shown.tick + 1; i <= twelve.tick; ++i) {
        sounds += ticks[i].switcherSound;
        if (ticks[i].flips != ticks[i - 1].flips) {
            ++flips;
            flipTicks.push_back(i);
        }
    }
    EXPECT_EQ(flips, 12);
    EXPECT_EQ(sounds, 12);
    for (size_t i = 1; i < flipTicks.size(); ++i)
        EXPECT_EQ(flipTicks[i] - flipTicks[i - 1], 21u);
}

TEST_F(InformationPages, EscapeAfterGoingBackMovesThePageUnseenThenSlidesItOut)
{
    run({{LEFT}});
    ASSERT_EQ(settled.size(), 2u);
    const Settled& last = settled[1];
    ASSERT_EQ(last.half, 0);
    ASSERT_EQ(last.viewX, 320);
    // Until the slide begins every frame is the page as it stood.
    size_t i = last.tick;
    bool jumped = false;
    for (; i < ticks.size() && (ticks[i].viewX == 0 || ticks[i].viewX == 320) && ticks[i].viewY == 200; ++i) {
        jumped |= ticks[i].viewX == 0;
        if (jumped && ticks[i + 1].viewX != 0)
            break;
        EXPECT_EQ(ticks[i].frame, last.frame) << "tick " << i - last.tick << " after ESC";
    }
    EXPECT_TRUE(jumped);
    const std::vector<int> out = slideBetween(ticks, i, ticks.size());
    ASSERT_GE(out.size(), 19u);
    EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + 19), steps16(16, 320));
}

TEST_F(InformationPages, TuneOneWhileOpenAndTheMainMenuAsItWasAfter)
{
    run({{RIGHT}, {LEFT}});
    for (const Settled& s : settled)
        EXPECT_EQ(s.tune, 1);
    ASSERT_EQ(menuVisits.size(), 2u);
    EXPECT_EQ(menuVisits[0].tune, 0);
    EXPECT_EQ(menuVisits[1].tune, 0);
    EXPECT_EQ(menuVisits[1].statusBar, menuVisits[0].statusBar);
    // Both page halves are black again.
    EXPECT_EQ(menuVisits[1].pageRows, std::vector<uint8_t>(200 * SCREEN_WIDTH, 0));
}

TEST_F(InformationPages, CounterReadsPageOfEleven)
{
    // The counter's ink, as the font set gives it, must stand on the shown half at
    // its place.
    auto counterShown = [](const Settled& s, const char* text) {
        const text_reference::Pixels ink = text_reference::ink(FONT_SMALL, text, 17, 320 - s.half + 242);
        for (const auto& [y, x] : ink)
            if (s.pageRows[size_t(y) * SCREEN_WIDTH + size_t(x)] != 94)
                return false;
        return !ink.empty();
    };
    run({{LEFT}});
    ASSERT_EQ(settled.size(), 2u);
    EXPECT_TRUE(counterShown(settled[0], "1 OF 11"));
    EXPECT_FALSE(counterShown(settled[0], "11 OF 11"));
    EXPECT_TRUE(counterShown(settled[1], "11 OF 11"));
    EXPECT_FALSE(counterShown(settled[1], "1 OF 11"));
}

TEST_F(InformationPages, GoldenPages)
{
    std::vector<Step> steps{{RIGHT, 0, "information_page1"}, {RIGHT}, {RIGHT}, {RIGHT},
                            {RIGHT, 0, "information_page5"}, {{}, 3 * 21 + 5}, {RIGHT, 0, "information_page6"},
                            {RIGHT}, {RIGHT}, {RIGHT}, {{}, 0, "information_page10"}};
    run(steps);
    EXPECT_EQ(settled.size(), steps.size() + 1);
}

// Pages 4 to 10 as they must read, written out here from the designed lines.
struct RuleLine {
    int page, y, x, font, colour;
    const char* text;
};
const RuleLine RULE_LINES[] = {
    {4, 25, 0, 3, 110, "GAME OBJECTIVE"},
    {4, 50, 35, 0, 30, "The object of this game is to get points by"},
    {4, 61, 35, 0, 30, "completing levels.  A level is complete when"},
    {4, 72, 35, 0, 30, "all the gemstones have been gathered and"},
    {4, 83, 35, 0, 30, "all the packages have been put into package"},
    {4, 94, 45, 0, 30, "disposal units.  After this has been done,"},
    {4, 105, 55, 0, 30, "a small earthquake will open a hole.  Find"},
    {4, 116, 65, 0, 30, "the hole and drop into it to get to the"},
    {4, 127, 55, 0, 30, "next level.  There are many puzzles to"},
    {4, 138, 45, 0, 30, "solve along the way.  If you seem to be"},
    {4, 149, 35, 0, 30, "stuck, try experimenting with what ever is"},
    {4, 160, 35, 0, 30, "available.  If all else fails, select restart"},
    {4, 171, 35, 0, 30, "level from the game menu."},
    {5, 25, 0, 3, 110, "GAME CONTROL"},
    {5, 50, 0, 0, 30, "Move the ball (    ) around the levels, with"},
    {5, 61, 0, 0, 30, "the arrow keys or mouse.  From within the"},
    {5, 72, 0, 0, 30, "game press ESC for the Game Menu."},
    {5, 93, 0, 3, 110, "BLOCKERS"},
    {5, 118, 0, 0, 30, "Blockers form the walls of each level.  Bump"},
    {5, 129, 0, 0, 30, "into the \"?\" blockers to find out if they are"},
    {5, 140, 0, 0, 30, "hiding some kind of treasure."},
    {6, 25, 0, 3, 110, "SWITCHERS"},
    {6, 50, 0, 0, 30, "Switchers can cause special blockers to move,"},
    {6, 61, 0, 0, 30, "disapear, or reapear.  Beware that putting a"},
    {6, 72, 0, 0, 30, "package over a depressed switcher will keep"},
    {6, 83, 0, 0, 30, "the raised switcher from changing states!"},
    {7, 25, 0, 3, 110, "THE GEMS"},
    {7, 53, 98, 2, 30, "Ruby -   - 1200 Points"},
    {7, 73, 76, 2, 30, "Emerald -   - 1000 Points"},
    {7, 93, 78, 2, 30, "Saphire -   -  800 Points"},
    {7, 113, 68, 2, 30, "Amethyst -   -  600 Points"},
    {7, 133, 89, 2, 30, "Topaz -   -  400 Points"},
    {7, 153, 54, 2, 30, "Blue Topaz -   -  200 Points"},
    {8, 25, 0, 3, 110, "PACKAGES"},
    {8, 50, 0, 0, 30, "Push the packages (   ) into the package`"},
    {8, 65, 0, 0, 30, "disposal units ( `  ) to clear them from the"},
    {8, 80, 0, 0, 30, "level.  Each package cleared is worth 5,000 points."},
    {8, 95, 0, 0, 30, "The ball only has enough strength to move one"},
    {8, 110, 0, 0, 30, "package at a time.  If two are together, they"},
    {8, 125, 0, 0, 30, "cannot both be moved.  If you put a package into"},
    {8, 140, 0, 0, 30, "a corner, you will not be able to get behind it"},
    {8, 155, 0, 0, 30, "to get it out!  Also, watch pushing them next to"},
    {8, 170, 0, 0, 30, "walls, sometimes they will be stuck."},
    {9, 25, 0, 3, 110, "QUOLVITES"},
    {9, 45, 0, 0, 30, "Quolvites are extremely rare gems, worth"},
    {9, 56, 0, 0, 30, "10,000 points each!  Some of them are well hidden."},
    {9, 67, 0, 0, 30, "They do not have to be found to complete levels."},
    {9, 105, 0, 3, 110, "TELEPORTERS"},
    {9, 125, 0, 0, 30, "Teleporters move the ball or packages to other"},
    {9, 136, 0, 0, 30, "teleporters on the same level.  The destination"},
    {9, 147, 0, 0, 30, "teleporter is randomly selected."},
    {10, 25, 0, 3, 110, "SPECIAL STUFF"},
    {10, 50, 56, 0, 30, "- Multipliers increase your score multiplier!"},
    {10, 61, 56, 0, 30, "  (MAX = 5)"},
    {10, 80, 56, 0, 30, "- Dividers decrease your score multiplier."},
    {10, 100, 56, 0, 30, "- Gold is worth 1,000 points!"},
    {10, 120, 0, 0, 30, "Arrows move the ball in the direction"},
    {10, 131, 0, 0, 30, "of the arrow.  This is a \"free\" move."},
};

// Where the lines of the pages whose words are our own stand: the places, fonts
// and colours are designed, the words are not.
struct LinePlace {
    int page, y, x, font, colour;
};
const LinePlace OWN_WORDS_PLACES[] = {
    {1, 25, 0, 3, 110}, {1, 50, 0, 2, 110},    {1, 68, 74, 2, 46},   {1, 69, 90, 2, 46},   {1, 84, 0, 2, 46},
    {1, 98, 0, 2, 46},  {1, 120, 0, 2, 30},    {1, 140, 0, 2, 14},   {1, 155, 0, 2, 14},   {1, 171, 0, 2, 30},
    {2, 25, 0, 3, 110}, {2, 50, 20, 0, 46},    {2, 62, 20, 0, 46},   {2, 62, 95, 0, 110},  {2, 73, 20, 0, 46},
    {2, 84, 20, 0, 46}, {2, 92, 145, 2, 94},   {2, 106, 145, 2, 94}, {2, 120, 145, 2, 94}, {2, 141, 0, 0, 30},
    {2, 156, 70, 0, 30}, {2, 155, 170, 2, 14}, {2, 171, 0, 0, 30},   {3, 25, 0, 3, 110},   {3, 60, 57, 2, 78},
    {3, 60, 156, 2, 46}, {3, 80, 58, 2, 78},   {3, 80, 156, 2, 46},  {3, 100, 77, 2, 78},  {3, 100, 156, 2, 46},
    {3, 120, 47, 2, 78}, {3, 120, 156, 2, 46}, {3, 140, 82, 2, 78},  {3, 155, 94, 2, 78},  {3, 155, 156, 2, 46},
    {11, 25, 0, 3, 110}, {11, 50, 0, 0, 30},   {11, 61, 0, 0, 30},   {11, 72, 0, 0, 30},   {11, 83, 0, 0, 30},
    {11, 103, 0, 3, 110}, {11, 127, 0, 0, 30}, {11, 138, 0, 0, 30},  {11, 149, 0, 0, 30},  {11, 160, 0, 0, 30},
    {11, 171, 0, 0, 30},
};

TEST(InformationPageTexts, TheTableHoldsEveryLineInPageOrder)
{
    std::vector<const InfoTextLine*> own, rules;
    int pageBefore = 1;
    for (int i = 0; i < INFO_TEXT_LINES; ++i) {
        const InfoTextLine& line = infoTextTable[i];
        ASSERT_GE(line.page, pageBefore) << "line " << i;
        pageBefore = line.page;
        (line.page >= 4 && line.page <= 10 ? rules : own).push_back(&line);
    }
    EXPECT_EQ(infoTextTable[INFO_TEXT_LINES].page, 0);
    EXPECT_EQ(pageBefore, 11);

    ASSERT_EQ(rules.size(), std::size(RULE_LINES));
    for (size_t i = 0; i < rules.size(); ++i) {
        const RuleLine& want = RULE_LINES[i];
        const InfoTextLine& got = *rules[i];
        EXPECT_EQ((std::vector<int>{got.page, got.y, got.x, got.font, got.colour}),
                  (std::vector<int>{want.page, want.y, want.x, want.font, want.colour}))
            << want.text;
        EXPECT_STREQ(got.text, want.text);
    }
    ASSERT_EQ(own.size(), std::size(OWN_WORDS_PLACES));
    for (size_t i = 0; i < own.size(); ++i) {
        const LinePlace& want = OWN_WORDS_PLACES[i];
        const InfoTextLine& got = *own[i];
        EXPECT_EQ((std::vector<int>{got.page, got.y, got.x, got.font, got.colour}),
                  (std::vector<int>{want.page, want.y, want.x, want.font, want.colour}))
            << got.text;
    }
}

// Our own lines stay inside the page frame (20 pixels of pipe on each side; a few
// designed rules lines reach a little into it), and the Plinkard line of the
// ordering page and the thanked party of the credits clear the pictures beside them.
TEST(InformationPageTexts, OurOwnLinesFitInsideTheFrame)
{
    for (const InfoTextLine* line = infoTextTable; line->page != 0; ++line) {
        if (line->page >= 4 && line->page <= 10)
            continue;
        const int width = textWidth(line->font, line->text);
        const int left = line->x != 0 ? line->x : (320 - width) / 2;
        EXPECT_GE(left, 20) << line->text;
        EXPECT_LE(left + width, 300) << line->text;
        if (line->page == 2 && line->y == 155) {
            EXPECT_LE(left + width, 260 + 8) << line->text;  // the teleporter at column 268
        }
        if (line->page == 3 && line->x != 0 && line->x < 156) {
            EXPECT_LE(left + width, 152) << line->text;  // a role ends before its name
        }
        if (line->page == 3 && line->y == 155) {
            EXPECT_LE(left + width, 248 + 8) << line->text;  // the gold at column 256
        }
    }
}

} // namespace
