// The game screen: the playfield, the status bar with the player, the level, the
// score and the multiplier, the minimap, and the view brought to the ball.
#pragma once

#include <cstdint>

#include "display/image.h"

// The right part of the status bar, rows 0-45 and columns 192-327.
constexpr int SCORE_BOX_TOP = 0;
constexpr int SCORE_BOX_LEFT = 192;
constexpr int SCORE_BOX_WIDTH = 136;
constexpr int SCORE_BOX_HEIGHT = 46;

struct GameScreenState {
    bool firstGameScreen;  // the greeting is shown on the first game screen of a run
    Image scoreBoxClean[imageSize(SCORE_BOX_WIDTH, SCORE_BOX_HEIGHT)];  // labels only
    Image scoreBox[imageSize(SCORE_BOX_WIDTH, SCORE_BOX_HEIGHT)];       // numbers drawn in
};
extern GameScreenState gameScreen;

void resetGameScreen();

// Builds the whole game screen and starts the game clock. keepGrid false loads the
// level fresh and puts the ball on its start square; true keeps the grid and the
// ball of the record. Expects the status bar hidden.
void startLevel(bool keepGrid);

// Redraws the score and the multiplier from the current game record.
void drawScoreBox();

