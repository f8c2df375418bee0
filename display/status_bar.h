// The status bar of the game screen. Until the game screen is built, only the
// score box redraw that the rules call is declared here.
#pragma once

// Redraws the score and the multiplier from the current game record.
void drawScoreBox();
