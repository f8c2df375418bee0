// The harmony measure of tools/tune_harmony.h.
#include "tools/tune_harmony.h"

#include <cmath>
#include <cstdlib>

#include "sound/instruments.h"
#include "sound/music_bank.h"

namespace {

uint16_t word(const uint8_t* bank, size_t at) { return uint16_t(bank[at] | bank[at + 1] << 8); }

// Semitones that an operator's multiplier setting adds: 0 is half the note.
int multiplierSemitones(uint8_t reg20)
{
    static constexpr double MULTIPLIERS[16] = {0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 12, 12, 15, 15};
    return int(std::lround(12.0 * std::log2(MULTIPLIERS[reg20 & 0x0F])));
}

bool consonant(int semitones)
{
    switch (std::abs(semitones) % 12) {
    case 0: case 3: case 4: case 5: case 7: case 8: case 9:
        return true;
    default:
        return false;
    }
}

}  // namespace

int soundingPitch(const uint8_t* record, int note)
{
    // In FM connection only the carrier is heard; in additive connection both
    // operators are, and the lower one is the pitch the ear takes.
    int shift = multiplierSemitones(record[1]);
    if (record[10] & 1)
        shift = std::min(shift, multiplierSemitones(record[0]));
    return note + shift;
}

TuneHarmony measureHarmony(const uint8_t* bank, int tune, int firstStep, int lastStep)
{
    TuneHarmony h;
    const size_t tuneAt = MUSIC_TUNES_AT + size_t(tune) * MUSIC_TUNE_SIZE;
    for (int step = firstStep; step <= lastStep; ++step) {
        const uint8_t* rows[MUSIC_CHANNELS];
        const uint8_t* records[MUSIC_CHANNELS];
        for (int k = 0; k < MUSIC_CHANNELS; ++k) {
            const size_t at = tuneAt + (size_t(step) * MUSIC_CHANNELS + size_t(k)) * 4;
            rows[k] = bank + MUSIC_PATTERNS_AT + size_t(word(bank, at)) * MUSIC_PATTERN_ROWS;
            records[k] = instrumentRecord(word(bank, at + 2));
        }
        for (int row = 0; row < MUSIC_PATTERN_ROWS; ++row) {
            int sounding = 0;
            for (int i = 0; i < MUSIC_CHANNELS; ++i) {
                const int a = rows[i][row];
                sounding += a != 0;
                for (int j = i + 1; j < MUSIC_CHANNELS && a != 0; ++j) {
                    const int b = rows[j][row];
                    if (b == 0)
                        continue;
                    ++h.pairs;
                    const bool flat = (a % 12 == 0) != (b % 12 == 0);
                    h.flatSharps += flat;
                    h.consonant += !flat && consonant(soundingPitch(records[i], a) - soundingPitch(records[j], b));
                }
            }
            h.silentTicks += sounding == 0;
        }
    }
    return h;
}
