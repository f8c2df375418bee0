// The per-level best records and the bonus a finished level earns against them.
#pragma once

#include <cstdint>

#include "game/game_record.h"

struct BestRecord {
    char name[12];   // NUL-terminated; a player name has at most 10 characters
    uint32_t moves;
    uint32_t time;   // level time in ticks
};
static_assert(sizeof(BestRecord) == 20, "best records are stored byte for byte");

extern BestRecord bestRecords[LEVEL_COUNT];

// The built-in records, in force until a configuration file replaces them.
void resetBestRecords();

// A level's result replaces the record only when it is strictly better in both
// moves and time. Returns whether it did.
bool updateBestRecord(int level, const char* name, uint32_t moves, uint32_t time);

// "hh:mm:ss" of a tick count (20 ticks a second); from 100 hours on the hours take
// as many digits as they need, up to "59652:19:24" for the largest count.
constexpr int TIME_TEXT_SIZE = 12;
void formatTime(uint32_t ticks, char out[TIME_TEXT_SIZE]);

// The bonus for one value (moves or time) against the record's: 10,000 for
// matching or beating it, 5,000 for staying under a fifth above it, else 0.
uint16_t levelBonus(uint32_t current, uint32_t best);

// The bonus as shown in the BONUS column: "10,000", " 5,000" or "     0".
const char* bonusText(uint16_t bonus);
