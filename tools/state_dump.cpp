// The state dump of replays.
#include "tools/state_dump.h"

#include <cstdio>

#include "game/best_records.h"
#include "menus/high_scores_table.h"
#include "platform/headless/headless.h"

std::string stateDump()
{
    std::string out;
    char line[160];
    std::snprintf(line, sizeof line, "tick: %u\n", headless::ticksRun());
    out += line;
    out += "high scores:\n";
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        std::snprintf(line, sizeof line, "  %2d %-10.10s %lu\n", i + 1, highScores.highScoreNames[i],
                      static_cast<unsigned long>(highScores.highScoreValues[i]));
        out += line;
    }
    out += "best records:\n";
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        std::snprintf(line, sizeof line, "  %d %-11.11s %lu moves %lu ticks\n", level + 1, bestRecords[level].name,
                      static_cast<unsigned long>(bestRecords[level].moves),
                      static_cast<unsigned long>(bestRecords[level].time));
        out += line;
    }
    out += "output:\n" + headless::output();
    return out;
}
