// Ball movement, package pushing, arrows, teleporters and disposal units.
#include "game/movement.h"

#include "display/image.h"
#include "display/pictures.h"
#include "display/playfield.h"
#include "display/game_screen.h"
#include "display/video.h"
#include "game/game_record.h"
#include "game/random.h"
#include "game/tile_effects.h"
#include "game/tiles.h"
#include "input/input.h"
#include "sound/effects.h"
#include "sound/timer.h"

namespace {

constexpr int16_t PRIORITY_REVEAL = 1;  // waits until the reveal sound has ended
constexpr int16_t PRIORITY_ORDINARY = 2;
constexpr int16_t PRIORITY_PUSH = 3;
constexpr int16_t PRIORITY_ARROW = 75;

constexpr int TELEPORT_BALL_FRAMES = 20;
constexpr int TELEPORT_PACKAGE_FRAMES = 16;
constexpr int DISPOSAL_FRAMES = 16;
constexpr int16_t DISPOSAL_POINTS = 5000;

// The arrows' directions, in code order 53 to 56.
constexpr uint8_t ARROW_DIRECTIONS[] = {KEY_RIGHT, KEY_DOWN, KEY_LEFT, KEY_UP};

// Animation frames run one a tick. Drawing never idles, so waiting for the count to
// pass the value read after drawing is waiting for it to pass the value read
// before.
void endFrame()
{
    waitTicks(0);
}

void revealSquare(int16_t row, int16_t col)
{
    setCell(row, col, cell(row, col) & uint16_t(~CELL_HIDDEN));
    drawCell(row, col);
    playTileSound(SOUND_REVEAL, PRIORITY_REVEAL);
    flushInput();
}

// A teleport animation at (row, col): `object` (the ball or the package) shown over
// the teleporter in every other frame. A departure shows it in the even frames and
// ends without it; an arrival the other way round.
void teleportFrames(int16_t row, int16_t col, int object, int frames, bool arriving)
{
    const Image* teleporter = TileImageBank[TILE_TELEPORTER];
    for (int frame = 0; frame < frames; ++frame) {
        if ((frame % 2 == 0) != arriving)
            drawImageOver(cellTop(row), cellLeft(col), TileImageBank[object], teleporter);
        else
            drawImage(cellTop(row), cellLeft(col), teleporter);
        if (frame % 5 == 0)
            playEffect(arriving ? EFFECT_TELEPORT_ARRIVAL : EFFECT_TELEPORT_DEPARTURE);
        endFrame();
    }
}

// Visits the playable squares whose whole value is exactly 37, in row-major order.
// A teleporter holding a package or hidden under a blocker is left out.
template <class Visit>
void forEachTeleporter(Visit visit)
{
    for (int16_t r = FIRST_ROW; r <= LAST_ROW; ++r)
        for (int16_t c = FIRST_COL; c <= LAST_COL; ++c)
            if (cell(r, c) == TILE_TELEPORTER)
                visit(r, c);
}

// The ball's destination index among n teleporters when it stands on the e-th
// (both 1-based). With fewer than three the choice is fixed; otherwise draws are
// taken until one names another teleporter.
int chooseBallDestination(int n, int e)
{
    if (n < 3)
        return e == 1 ? 2 : 1;
    int d = 0;
    while (d == 0 || d == e) {
        d = nextRandom() + 1;
        if (d > n)
            d %= n + 1;
    }
    return d;
}

// A push notes only the coordinate it changed: the row for up and down, the column
// for left and right. completePending fills in the other once the ball has arrived.
void notePending(int16_t& row, int16_t& col, int16_t r2, int16_t c2, bool vertical)
{
    if (vertical)
        row = r2;
    else
        col = c2;
}

// Completes a pending square whose other coordinate the push left 0: the package
// moved along one axis only, so that coordinate is the ball's.
void completePending(int16_t& row, int16_t& col, int16_t ballRow, int16_t ballCol)
{
    if (row == 0 && col == 0)
        return;
    if (row == 0)
        row = ballRow;
    if (col == 0)
        col = ballCol;
}

} // namespace

bool directionStep(uint8_t dir, int& rowChange, int& colChange)
{
    rowChange = colChange = 0;
    switch (dir) {
    case KEY_UP: rowChange = -1; return true;
    case KEY_DOWN: rowChange = 1; return true;
    case KEY_LEFT: colChange = -1; return true;
    case KEY_RIGHT: colChange = 1; return true;
    default: return false;
    }
}

bool packageBlocksMove(int16_t row, int16_t col, uint8_t dir)
{
    if (cell(row, col) & CELL_HIDDEN) {
        revealSquare(row, col);
        return true;
    }
    if (!(cell(row, col) & CELL_PACKAGE))
        return false;
    int dr, dc;
    directionStep(dir, dr, dc);
    const int r2 = row + dr, c2 = col + dc;
    if (!isPlayable(r2, c2))
        return true;
    return !tileAcceptsPackage(cell(r2, c2));
}

bool squareBlocksBall(int16_t row, int16_t col)
{
    if (!isPlayable(row, col))
        return true;
    if (cell(row, col) & CELL_HIDDEN) {
        revealSquare(row, col);
        return true;
    }
    return tileStopsBall(cell(row, col));
}

bool tryMove(uint8_t dir)
{
    int dr, dc;
    if (!directionStep(dir, dr, dc))
        return false;
    const int16_t row = int16_t(game.ballRow + dr), col = int16_t(game.ballCol + dc);
    // The bounds come first, so no cell outside the playable area is ever read.
    if (!isPlayable(row, col))
        return false;
    if (packageBlocksMove(row, col, dir) || squareBlocksBall(row, col))
        return false;
    game.ballRow = row;
    game.ballCol = col;
    return true;
}

bool arrowTakesOver()
{
    const uint16_t v = cell(game.ballRow, game.ballCol);
    if (!isArrow(v) || (game.ballRow == game.prevRow && game.ballCol == game.prevCol))
        return false;
    input.lastKeyIsChar = 0;
    waitTicks(4);
    playTileSound(v - 28, PRIORITY_ARROW);
    // The move onto the arrow was counted; the arrow's own move will be, so one of
    // them is taken back. An arrow pointing at a wall keeps the -1.
    --game.record->moves;
    input.lastKey = ARROW_DIRECTIONS[v - TILE_ARROW_RIGHT];
    flushInput();
    return true;
}

void pushPackage(int16_t row, int16_t col, uint8_t dir)
{
    int dr, dc;
    directionStep(dir, dr, dc);
    const int16_t r2 = int16_t(row + dr), c2 = int16_t(col + dc);
    const bool vertical = dr != 0;

    game.pendingTeleportRow = game.pendingTeleportCol = 0;
    if (cell(r2, c2) == TILE_DISPOSAL_UNIT)
        notePending(game.pendingDisposalRow, game.pendingDisposalCol, r2, c2, vertical);
    if (cell(r2, c2) == TILE_TELEPORTER)
        notePending(game.pendingTeleportRow, game.pendingTeleportCol, r2, c2, vertical);

    // The package arrives before it leaves: its old square still carries it while
    // the new square acts, so a package leaving a depressed switcher for a raised
    // one of the same colour holds the colour. Levels rely on this order.
    enterSquare(r2, c2, dir);
    setCell(r2, c2, uint16_t(cell(r2, c2) + CELL_PACKAGE));
    drawCell(r2, c2);
    setCell(row, col, uint16_t(cell(row, col) - CELL_PACKAGE));
    enterSquare(row, col, dir);
    drawCell(row, col);
    playTileSound(SOUND_PUSH, PRIORITY_PUSH);

    completePending(game.pendingDisposalRow, game.pendingDisposalCol, row, col);
    completePending(game.pendingTeleportRow, game.pendingTeleportCol, row, col);
}

void teleportBall()
{
    waitTicks(4);
    teleportFrames(game.ballRow, game.ballCol, TILE_IMAGE_BALL, TELEPORT_BALL_FRAMES, false);
    waitTicks(4);

    int n = 0, e = 0;
    forEachTeleporter([&](int16_t r, int16_t c) {
        ++n;
        if (r == game.ballRow && c == game.ballCol)
            e = n;
    });
    const int d = chooseBallDestination(n, e);
    int seen = 0;
    int16_t toRow = game.ballRow, toCol = game.ballCol;
    forEachTeleporter([&](int16_t r, int16_t c) {
        if (++seen == d) {
            toRow = r;
            toCol = c;
        }
    });
    // With a single teleporter the chosen index does not exist and the ball stays.
    followBall(game.ballRow, game.ballCol, toRow, toCol);
    game.ballRow = toRow;
    game.ballCol = toCol;

    waitView();
    waitTicks(4);
    teleportFrames(game.ballRow, game.ballCol, TILE_IMAGE_BALL, TELEPORT_BALL_FRAMES, true);
    flushInput();
}

void teleportPackage()
{
    int16_t row = game.pendingTeleportRow, col = game.pendingTeleportCol;
    waitTicks(4);
    teleportFrames(row, col, TILE_IMAGE_PACKAGE, TELEPORT_PACKAGE_FRAMES, false);
    waitTicks(4);

    // A package never lands on the ball; a held or hidden teleporter is not 37.
    auto visitFree = [&](auto visit) {
        forEachTeleporter([&](int16_t r, int16_t c) {
            if (!(r == game.ballRow && c == game.ballCol) && !(r == row && c == col))
                visit(r, c);
        });
    };
    int n = 0;
    visitFree([&](int16_t, int16_t) { ++n; });
    if (n > 0) {
        const int d = n == 1 ? 1 : nextRandom() % n + 1;
        int seen = 0;
        int16_t toRow = 0, toCol = 0;
        visitFree([&](int16_t r, int16_t c) {
            if (++seen == d) {
                toRow = r;
                toCol = c;
            }
        });
        setCell(row, col, uint16_t(cell(row, col) - CELL_PACKAGE));
        setCell(toRow, toCol, uint16_t(cell(toRow, toCol) + CELL_PACKAGE));
        row = toRow;
        col = toCol;
    }

    waitTicks(4);
    teleportFrames(row, col, TILE_IMAGE_PACKAGE, TELEPORT_PACKAGE_FRAMES, true);
    game.pendingTeleportRow = game.pendingTeleportCol = 0;
}

void disposePackage()
{
    const int16_t row = game.pendingDisposalRow, col = game.pendingDisposalCol;
    playTileSound(SOUND_DISPOSAL, PRIORITY_ORDINARY);
    for (int frame = 0; frame < DISPOSAL_FRAMES; ++frame) {
        drawImageOver(cellTop(row), cellLeft(col), TileImageBank[TILE_IMAGE_CRUSHED_FIRST + frame % 4],
                      TileImageBank[TILE_DISPOSAL_UNIT]);
        endFrame();
    }
    setCell(row, col, uint16_t(cell(row, col) - CELL_PACKAGE));
    const uint32_t noted = ticksNow();
    drawCell(row, col);
    addScore(DISPOSAL_POINTS);
    drawScoreBox();
    // The pause is measured from before the redraw.
    while (!ticksPassed(noted, 4))
        waitTicks(0);
    // A disposal unit takes one package only.
    setCell(row, col, uint16_t(cell(row, col) - TILE_GATHERED_OFFSET));
    drawCell(row, col);
    game.pendingDisposalRow = game.pendingDisposalCol = 0;
    clearItem();
    flushInput();
}
