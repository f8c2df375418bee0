// Best records per level and the bonus rule.
#include "game/best_records.h"

#include <cstdio>
#include <cstring>

BestRecord bestRecords[LEVEL_COUNT];

namespace {

constexpr BestRecord BUILT_IN_RECORDS[LEVEL_COUNT] = {
    {"B-Master", 559, 2259},  {"B-Master", 692, 3675},   {"B-Master", 831, 3489}, {"B-Master", 405, 2898},
    {"B-Master", 1124, 5077}, {"B-Master", 838, 15399}, {"B-Master", 944, 3770},
};

} // namespace

void resetBestRecords()
{
    std::memcpy(bestRecords, BUILT_IN_RECORDS, sizeof bestRecords);
}

bool updateBestRecord(int level, const char* name, uint32_t moves, uint32_t time)
{
    BestRecord& best = bestRecords[level];
    if (!(moves < best.moves && time < best.time))
        return false;
    std::memset(best.name, 0, sizeof best.name);
    std::strncpy(best.name, name, sizeof best.name - 1);
    best.moves = moves;
    best.time = time;
    return true;
}

void formatTime(uint32_t ticks, char out[TIME_TEXT_SIZE])
{
    const unsigned long hours = ticks / 72000ul, minutes = (ticks % 72000ul) / 1200ul,
                        seconds = ((ticks % 72000ul) % 1200ul) / 20ul;
    // The hours are printed whole: cutting them to two digits would show a game
    // of 100 hours as one of none.
    std::snprintf(out, TIME_TEXT_SIZE, "%02lu:%02lu:%02lu", hours, minutes, seconds);
}

uint16_t levelBonus(uint32_t current, uint32_t best)
{
    if (current <= best)
        return 10000;
    const uint32_t limit = best + best * 20 / 100;
    return current < limit ? 5000 : 0;
}

const char* bonusText(uint16_t bonus)
{
    return bonus == 10000 ? "10,000" : bonus == 5000 ? " 5,000" : "     0";
}
