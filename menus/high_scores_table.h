// The top-ten table of scores and names: ranks, insertion and the score format.
#pragma once

#include <cstdint>

constexpr int HIGH_SCORE_COUNT = 10;
constexpr int HIGH_SCORE_NAME_SIZE = 11;

struct HighScoreTable {
    uint32_t highScoreValues[HIGH_SCORE_COUNT];                 // best first
    char highScoreNames[HIGH_SCORE_COUNT][HIGH_SCORE_NAME_SIZE];  // up to 10 characters
};
extern HighScoreTable highScores;

// The built-in table, in force until a configuration file replaces it.
void resetHighScores();

// The rank 1-10 a score would take, or 0. A score equal to an entry goes below it.
int highScoreRank(uint32_t score);

// Enters a qualifying score (the tenth entry drops out) and returns its rank, or 0.
int insertHighScore(uint32_t score, const char* name);

