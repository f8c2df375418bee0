// The built-in best records' moves, whatever the records in force hold now.
#include <cstring>

#include "game/best_records.h"
#include "tools/level_table.h"

uint32_t levels::recordMoves(int index)
{
    BestRecord saved[LEVEL_COUNT];
    std::memcpy(saved, bestRecords, sizeof saved);
    resetBestRecords();
    const uint32_t moves = bestRecords[index].moves;
    std::memcpy(bestRecords, saved, sizeof saved);
    return moves;
}
