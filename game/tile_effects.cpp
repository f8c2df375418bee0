// Tile effects, scoring, switchers and the earthquake.
#include "game/tile_effects.h"

#include "display/playfield.h"
#include "display/video.h"
#include "game/game_record.h"
#include "game/movement.h"
#include "game/tiles.h"
#include "sound/effects.h"

namespace {

constexpr int16_t PRIORITY_ARRIVAL = 2;
constexpr int16_t PRIORITY_SWITCHER = 3;
constexpr int MULTIPLIER_MAX = 5;

// Gem values in units of 200, by code - 30: ruby, emerald, topaz, sapphire,
// amethyst, blue topaz.
constexpr int16_t GEM_VALUES[] = {6, 5, 2, 4, 3, 1};
constexpr int16_t POINTS_GOLD = 1000;
constexpr int16_t POINTS_MULTIPLIER = 1000;  // for the multiplier and the divider tile
constexpr int16_t POINTS_QUOLVITE = 10000;
constexpr int16_t POINTS_SWITCHER = 10;

// The shake of the earthquake: nine changes of the view target at 5 pixels a tick,
// ending where it started.
struct ShakeStep {
    int8_t dy, dx;
};
constexpr ShakeStep EARTHQUAKE_SHAKE[] = {
    {-5, 0}, {5, 0}, {0, -5}, {0, 5}, {-5, -5}, {0, 5}, {5, 0}, {0, 5}, {0, -5},
};
constexpr int16_t SHAKE_STEP = 5;
constexpr int16_t PLAY_SCROLL_STEP = 10;

template <class Visit>
void forEachPlayableCell(Visit visit)
{
    for (int16_t r = FIRST_ROW; r <= LAST_ROW; ++r)
        for (int16_t c = FIRST_COL; c <= LAST_COL; ++c)
            visit(r, c);
}

// Whether a package rests on a depressed switcher of this colour. The test masks:
// it finds the package even on a hidden switcher.
bool colourHeld(uint16_t depressed)
{
    bool held = false;
    forEachPlayableCell([&](int16_t r, int16_t c) {
        const uint16_t v = cell(r, c);
        if ((v & CELL_TILE_MASK) == depressed && (v & CELL_PACKAGE))
            held = true;
    });
    return held;
}

// A raised switcher s was reached: every switcher and blocker of its colour swaps,
// unless a package holds the colour. Cells with a flag keep their state.
void changeColour(uint16_t s)
{
    addScore(POINTS_SWITCHER);
    const uint16_t depressed = s + 1, raisedBlocker = s - 14, loweredBlocker = s - 15;
    if (colourHeld(depressed))
        return;
    playTileSound(s - 28, PRIORITY_SWITCHER);
    forEachPlayableCell([&](int16_t r, int16_t c) {
        const uint16_t v = cell(r, c);
        uint16_t next = v;
        if (v == s)
            next = depressed;
        else if (v == depressed)
            next = s;
        else if (v == raisedBlocker)
            next = loweredBlocker;
        else if (v == loweredBlocker)
            next = raisedBlocker;
        if (next != v) {
            setCell(r, c, next);
            drawCell(r, c);
        }
    });
}

// The points come at the new multiplier, and come even when it stays at its limit.
void changeMultiplier(bool up)
{
    GameRecord& record = *game.record;
    if (up && record.multiplier < MULTIPLIER_MAX)
        ++record.multiplier;
    if (!up && record.multiplier > 1)
        --record.multiplier;
    addScore(POINTS_MULTIPLIER);
}

} // namespace

void addScore(int16_t points)
{
    const int32_t gain = int32_t(points) * int32_t(game.record->multiplier);
    game.record->score += uint32_t(gain);
}

void enterSquare(int16_t row, int16_t col, uint8_t dir)
{
    const uint16_t e = cell(row, col);
    if (e >= TILE_RUBY && e <= TILE_QUOLVITE_LAST)
        playTileSound(e - 28, PRIORITY_ARRIVAL);
    if (e & CELL_PACKAGE) {
        pushPackage(row, col, dir);
        return;
    }
    if (e >= 60 || e < 30) {
        if (isRaisedSwitcher(e))
            changeColour(e);
        return;
    }

    if (isGem(e)) {
        addScore(int16_t(200 * GEM_VALUES[e - TILE_RUBY]));
        // The earthquake comes before the gem's square shows floor.
        clearItem();
    } else if (e == TILE_MULTIPLIER) {
        changeMultiplier(true);
    } else if (e == TILE_DIVIDER) {
        changeMultiplier(false);
    } else if (e == TILE_GOLD) {
        addScore(POINTS_GOLD);
    } else if (e == TILE_HOLE) {
        game.droppedIntoHole = 1;
        return;
    } else if (e >= TILE_QUOLVITE_FIRST && e <= TILE_QUOLVITE_LAST) {
        ++game.record->quolvitesFound;
        addScore(POINTS_QUOLVITE);
    }
    // Codes 48 to 52 and 57 to 59 act like items here and are lowered too.
    if (e != TILE_DISPOSAL_UNIT && e != TILE_TELEPORTER && !isArrow(e))
        setCell(row, col, uint16_t(cell(row, col) - TILE_GATHERED_OFFSET));
    drawCell(row, col);
}

void clearItem()
{
    if (--game.itemsLeft != 0)
        return;
    playEffect(EFFECT_EARTHQUAKE);
    waitView();
    video.scrollStep = SHAKE_STEP;
    for (const ShakeStep& step : EARTHQUAKE_SHAKE) {
        video.viewTargetY = int16_t(video.viewTargetY + step.dy);
        video.viewTargetX = int16_t(video.viewTargetX + step.dx);
        waitView();
    }
    video.scrollStep = PLAY_SCROLL_STEP;
    forEachPlayableCell([](int16_t r, int16_t c) {
        if (cell(r, c) == TILE_HOLE_SITE) {
            setCell(r, c, TILE_HOLE);
            drawCell(r, c);
        }
    });
    waitEffectsDone();
}
