// The high-score table's data and rules.
#include "menus/high_scores_table.h"

#include <cstdio>
#include <cstring>

HighScoreTable highScores;

namespace {

struct BuiltIn {
    const char* name;
    uint32_t score;
};
constexpr BuiltIn BUILT_IN_SCORES[HIGH_SCORE_COUNT] = {
    {"Ace!      ", 3250000}, {"Slick     ", 2130000}, {"Cool      ", 1025000}, {"Radical   ", 920000},
    {"Macho     ", 817500},  {"Laid Back ", 715000},  {"Groovy    ", 612500},  {"Munched!  ", 510000},
    {"Stumpy    ", 475000},  {"Dumpy     ", 350000},
};

void setName(char (&slot)[HIGH_SCORE_NAME_SIZE], const char* name)
{
    std::memset(slot, 0, sizeof slot);
    std::strncpy(slot, name, sizeof slot - 1);
}

} // namespace

void resetHighScores()
{
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        highScores.highScoreValues[i] = BUILT_IN_SCORES[i].score;
        setName(highScores.highScoreNames[i], BUILT_IN_SCORES[i].name);
    }
}

int highScoreRank(uint32_t score)
{
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i)
        if (score > highScores.highScoreValues[i])
            return i + 1;
    return 0;
}

int insertHighScore(uint32_t score, const char* name)
{
    const int rank = highScoreRank(score);
    if (rank == 0)
        return 0;
    for (int j = HIGH_SCORE_COUNT - 1; j >= rank; --j) {
        highScores.highScoreValues[j] = highScores.highScoreValues[j - 1];
        std::memcpy(highScores.highScoreNames[j], highScores.highScoreNames[j - 1], HIGH_SCORE_NAME_SIZE);
    }
    highScores.highScoreValues[rank - 1] = score;
    setName(highScores.highScoreNames[rank - 1], name);
    return rank;
}
