// The game loop.
#include "game/game_loop.h"

#include "display/box.h"
#include "display/game_screen.h"
#include "display/image.h"
#include "display/pictures.h"
#include "display/playfield.h"
#include "display/video.h"
#include "game/game_dialogs.h"
#include "game/game_record.h"
#include "game/movement.h"
#include "game/tile_effects.h"
#include "game/tiles.h"
#include "input/devices.h"
#include "input/input.h"
#include "menus/game_menu.h"
#include "menus/high_scores.h"
#include "menus/options.h"
#include "platform/platform.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "sound/sound_output.h"
#include "sound/timer.h"

namespace {

constexpr int16_t PRIORITY_STEP = 55;
constexpr int DROP_FRAMES = 11;

struct LoopState {
    uint32_t lastShownScore;
};
LoopState loop;

void placeBall(int16_t row, int16_t col)
{
    game.ballRow = game.prevRow = row;
    game.ballCol = game.prevCol = col;
}

void drawBallOn(int16_t row, int16_t col)
{
    drawImageMasked(cellTop(row), cellLeft(col), TileImageBank[TILE_IMAGE_BALL]);
}

// Eleven frames, one a tick, on the ball's square: even frames the square's picture
// alone, odd ones the ball over it. The last frame shows the square empty.
void animateBallInto(int picture)
{
    const Image* square = TileImageBank[picture];
    for (int frame = 0; frame < DROP_FRAMES; ++frame) {
        const uint32_t start = ticksNow();
        const int y = cellTop(game.ballRow), x = cellLeft(game.ballCol);
        if (frame % 2 == 0)
            drawImage(y, x, square);
        else
            drawImageOver(y, x, TileImageBank[TILE_IMAGE_BALL], square);
        while (ticksNow() == start)
            platformIdle("animateBallInto");
    }
}

void returnBallToStart()
{
    followBall(game.ballRow, game.ballCol, START_ROW, START_COL);
    placeBall(START_ROW, START_COL);
}

// A level start draws the score box afresh; the loop must know that it shows the
// record's score, or a later score equal to the one shown before would go unshown.
void startLevelShown(bool keepGrid)
{
    startLevel(keepGrid);
    loop.lastShownScore = game.record->score;
}

void restartLevel()
{
    slideStatusBar(true);
    restoreLevelSnapshot();
    startLevelShown(false);
}

// Steps 2 to 4 of leaving: an empty screen and the view at the main menu's place.
void clearForMainMenu()
{
    waitView();
    drawBox(nullptr, 0, BOX_FILL, video.viewX, video.viewY, video.viewX + 320, video.viewY + 240);
    slideStatusBar(true);
    drawBox(nullptr, 0, BOX_FILL, 0, 0, 640, 400);
    video.scrollStep = 20;
    video.viewTargetY = 20;
    video.viewTargetX = 320;
    waitView();
}

void leaveForMainMenu()
{
    const int16_t row = game.ballRow, col = game.ballCol;
    followBall(row, col, START_ROW, START_COL);
    clearForMainMenu();
    game.record->ballRow = row;
    game.record->ballCol = col;
    setClockTarget(&timer.idleClock);
}

// Returns true when that was the last level and the game is over.
bool completeLevel()
{
    GameRecord& record = *game.record;
    game.droppedIntoHole = 0;
    animateBallInto(TILE_HOLE);
    drawCell(game.ballRow, game.ballCol);
    record.totalTime += record.levelTime;
    showGameDialog(GD_LEVEL_COMPLETE);
    announceRank();
    returnBallToStart();
    ++record.level;
    if (record.level >= LEVEL_COUNT) {
        endGame();
        clearForMainMenu();
        setClockTarget(&timer.idleClock);
        return true;
    }
    slideStatusBar(true);
    startLevelShown(false);
    record.levelTime = 0;
    record.moves = 0;
    takeLevelSnapshot();
    return false;
}

void loseLevel()
{
    animateBallInto(TILE_DISPOSAL_UNIT);
    drawCell(game.ballRow, game.ballCol);
    drawScoreBox();
    waitTicks(4);
    // The unit has done its work: it becomes floor.
    setCell(game.ballRow, game.ballCol, uint16_t(cell(game.ballRow, game.ballCol) - 30));
    drawCell(game.ballRow, game.ballCol);
    waitTicks(4);
    playEffect(EFFECT_LOST_LEVEL);
    showGameDialog(GD_LEVEL_LOST);
    returnBallToStart();
    restartLevel();
}

// The score box and the ball's dot on the minimap after a move, made or refused.
void showMoveOnStatusBar()
{
    if (game.record->score != loop.lastShownScore) {
        drawScoreBox();
        loop.lastShownScore = game.record->score;
    }
    drawMinimapCell(game.ballRow, game.ballCol, BALL_MARK_COLOUR);
}

// Returns true when the player leaves for the main menu.
bool handleGameMenu()
{
    switch (gameMenu()) {
    case GM_MAIN_MENU:
        leaveForMainMenu();
        return true;
    case GM_RESTART_LEVEL:
        drawCell(game.ballRow, game.ballCol);
        followBall(game.ballRow, game.ballCol, START_ROW, START_COL);
        waitView();
        placeBall(START_ROW, START_COL);
        restartLevel();
        return false;
    case GM_STATISTICS:
        showGameDialog(GD_STATISTICS);
        return false;
    case GM_HELP:
        showGameDialog(GD_HELP);
        return false;
    case GM_CONTINUE:
    default:
        return false;
    }
}

} // namespace

void playGame()
{
    // Centred in the box that every re-centring uses, so the first poll of play
    // reads no phantom move.
    configurePointer(pointerSpeedInForce(), pointerSpeedInForce(), 0, 16, 0, 16, 8, 8);
    if (!game.gameInProgress) {
        game.record->multiplier = 1;
        takeLevelSnapshot();
    }
    startLevel(game.gameInProgress);
    game.gameInProgress = 1;
    runGameLoop();
}

MoveOutcome moveBall(uint8_t dir)
{
    const int16_t fromRow = game.ballRow, fromCol = game.ballCol;
    if (!tryMove(dir))
        return MOVE_REFUSED;
    game.gameSaved = 0;
    ++game.record->moves;
    followBall(fromRow, fromCol, game.ballRow, game.ballCol);
    enterSquare(game.ballRow, game.ballCol, dir);
    drawCell(fromRow, fromCol);
    drawBallOn(game.ballRow, game.ballCol);
    if (fmCardInUse())
        playTileSound(SOUND_STEP, PRIORITY_STEP);
    if (cell(game.ballRow, game.ballCol) == TILE_TELEPORTER)
        teleportBall();
    if (game.pendingTeleportRow || game.pendingTeleportCol)
        teleportPackage();
    if (game.pendingDisposalRow || game.pendingDisposalCol)
        disposePackage();
    if (game.droppedIntoHole)
        return MOVE_INTO_HOLE;
    if (cell(game.ballRow, game.ballCol) == TILE_DISPOSAL_UNIT)
        return MOVE_INTO_DISPOSAL_UNIT;
    return MOVE_MADE;
}

MoveOutcome steerBall(uint8_t dir)
{
    for (;;) {
        game.prevRow = game.ballRow;
        game.prevCol = game.ballCol;
        const MoveOutcome outcome = moveBall(dir);
        if (outcome == MOVE_INTO_HOLE || outcome == MOVE_INTO_DISPOSAL_UNIT)
            return outcome;
        showMoveOnStatusBar();
        // An arrow moves on only a ball that has just arrived on it.
        if (!arrowTakesOver())
            return outcome;
        dir = input.lastKey;
    }
}

void runGameLoop()
{
    placeBall(game.record->ballRow, game.record->ballCol);
    loop.lastShownScore = 0;
    for (;;) {
        waitInput(WAIT_DIRECTION_POLL, "play");
        const uint8_t key = input.lastKey;
        if (input.lastKeyIsChar) {
            if (key == KEY_ESC && handleGameMenu())
                return;
            continue;
        }
        if (!isDirection(key, 0))
            continue;
        const MoveOutcome outcome = steerBall(key);
        if (outcome == MOVE_INTO_HOLE && completeLevel())
            return;
        if (outcome == MOVE_INTO_DISPOSAL_UNIT)
            loseLevel();
        if (outcome == MOVE_INTO_HOLE || outcome == MOVE_INTO_DISPOSAL_UNIT)
            showMoveOnStatusBar();
    }
}

void endGame()
{
    selectTune(0, 112);
    musicActive = 1;
    drawScoreBox();
    showHighScores(HS_INSERT);
    showGameDialog(GD_GAME_COMPLETE);
    game.gameInProgress = 0;
}
