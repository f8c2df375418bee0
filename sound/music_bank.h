// The music bank: the patterns and tunes the music sequencer plays, built from
// data/music by the build.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int MUSIC_PATTERN_COUNT = 200;  // pattern 0 is silence
constexpr int MUSIC_PATTERN_ROWS = 100;   // one note byte a tick: 5 seconds
constexpr int MUSIC_TUNE_COUNT = 10;
constexpr int MUSIC_TUNE_STEPS = 60;      // five minutes before the tune repeats
constexpr int MUSIC_CHANNELS = 4;         // on FM voices 5 to 8

// 12 bytes nobody reads, the patterns, then the tunes: step s of tune t holds, for
// each channel, the pattern number and the instrument number as little-endian
// 16-bit words.
constexpr size_t MUSIC_PATTERNS_AT = 12;
constexpr size_t MUSIC_TUNES_AT = MUSIC_PATTERNS_AT + size_t(MUSIC_PATTERN_COUNT) * MUSIC_PATTERN_ROWS;
constexpr size_t MUSIC_TUNE_SIZE = size_t(MUSIC_TUNE_STEPS) * MUSIC_CHANNELS * 4;
constexpr size_t MUSIC_BANK_SIZE = MUSIC_TUNES_AT + MUSIC_TUNE_COUNT * MUSIC_TUNE_SIZE;
static_assert(MUSIC_TUNES_AT == 20012 && MUSIC_TUNE_SIZE == 960 && MUSIC_BANK_SIZE == 29612);

extern const uint8_t musicBank[MUSIC_BANK_SIZE];
