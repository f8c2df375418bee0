// The stamped sound stream: every FM register write and PC speaker change the game
// makes, with the tick it was made in. The desktop plays it, the headless platform
// records it, and both render it through the same synthesizers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct StampedSound {
    enum Kind : uint8_t { FM, SPEAKER } kind;
    uint32_t tick;   // the time base when it was made
    uint16_t value;  // FM: the register; speaker: the PIT channel 2 divisor
    uint8_t data;    // FM: the value written; speaker: 1 gate open, 0 closed

    bool operator==(const StampedSound&) const = default;
};

constexpr int SOUND_TICKS_PER_SECOND = 20;

// The output frame at which something stamped `tick` sounds, when `firstTick` is at
// frame 0: tick x rate / 20, exactly.
inline int64_t tickToFrame(uint32_t tick, uint32_t firstTick, int rate)
{
    return int64_t(int32_t(tick - firstTick)) * rate / SOUND_TICKS_PER_SECOND;
}

// Renders a whole stream as interleaved 16-bit stereo at `rate`, each event at its
// tick's frame counted from the first event, followed by `tailSeconds` of the sound
// dying away.
std::vector<int16_t> renderSoundStream(const std::vector<StampedSound>& stream, int rate, double tailSeconds);

// The same, each event at its tick's frame counted from `firstTick`, up to frame
// `endFrame` (never short of the last event).
std::vector<int16_t> renderSoundStreamTo(const std::vector<StampedSound>& stream, int rate, uint32_t firstTick,
                                         int64_t endFrame);

// A stream as text, one event a line: "tick fm reg value" or "tick speaker divisor
// gate", numbers in decimal. Reading skips blank lines and lines starting with '#';
// false on a line it cannot read or a file it cannot open.
bool writeSoundStream(const std::string& path, const std::vector<StampedSound>& stream);
bool readSoundStream(const std::string& path, std::vector<StampedSound>& stream);

// A 16-bit stereo PCM WAV file. False when it cannot be written.
bool writeWav(const std::string& path, const std::vector<int16_t>& stereo, int rate);
