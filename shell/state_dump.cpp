// The state dump that ends a replay or a recording.
#include "shell/state_dump.h"

#include <cstdio>

#include "display/text.h"
#include "game/best_records.h"
#include "game/game_record.h"
#include "menus/high_scores_table.h"
#include "platform/frame.h"

std::string stateDump(uint32_t ticksRun, const std::string& output)
{
    std::string out;
    char line[160];
    std::snprintf(line, sizeof line, "tick: %u\n", ticksRun);
    out += line;
    const GameRecord& record = *game.record;
    std::snprintf(line, sizeof line, "player: \"%s\" game in progress: %d saved: %d\n",
                  nameText(record.playerName).text, game.gameInProgress, game.gameSaved);
    out += line;
    std::snprintf(line, sizeof line,
                  "level: %d score: %lu moves: %lu level time: %lu total time: %lu multiplier: %d items left: %d\n",
                  record.level + 1, static_cast<unsigned long>(record.score), static_cast<unsigned long>(record.moves),
                  static_cast<unsigned long>(record.levelTime), static_cast<unsigned long>(record.totalTime),
                  record.multiplier, game.itemsLeft);
    out += line;
    // The record holds the ball between plays; the loop moves it in game.ballRow.
    std::snprintf(line, sizeof line, "ball: %d,%d (in play %d,%d) quolvites: %d grid: %016llx\n", record.ballRow,
                  record.ballCol, game.ballRow, game.ballCol, record.quolvitesFound,
                  static_cast<unsigned long long>(
                      hashBytes(reinterpret_cast<const uint8_t*>(record.grid), sizeof record.grid)));
    out += line;
    out += "high scores:\n";
    for (int i = 0; i < HIGH_SCORE_COUNT; ++i) {
        std::snprintf(line, sizeof line, "  %2d %-10s %lu\n", i + 1, nameText(highScores.highScoreNames[i]).text,
                      static_cast<unsigned long>(highScores.highScoreValues[i]));
        out += line;
    }
    out += "best records:\n";
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        std::snprintf(line, sizeof line, "  %d %-11s %lu moves %lu ticks\n", level + 1,
                      nameText(bestRecords[level].name).text,
                      static_cast<unsigned long>(bestRecords[level].moves),
                      static_cast<unsigned long>(bestRecords[level].time));
        out += line;
    }
    out += "output:\n" + output;
    return out;
}
