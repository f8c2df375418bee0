// The high-score table on screen, and the announcement of a rank reached.
#pragma once

#include <cstdint>

enum HighScoreMode : uint8_t {
    HS_INSERT = 0,  // enter a qualifying score and show the table with its row marked
    HS_SHOW = 1,    // show the table
    HS_RANK = 2,    // the rank the current score would take; nothing shown
};

uint8_t showHighScores(uint8_t mode);

// After a completed level: tells the player the score would make the list, when
// the rank differs from the one last announced.
void announceRank();
