// A tune played by the game's own sequencer on the headless platform, as the title
// plays it, and rendered through the game's synthesizer: for render_tune and for
// the tests that listen to the tunes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/synth/sound_stream.h"
#include "sound/music_bank.h"

constexpr int TUNE_RENDER_RATE = 48000;

struct TuneRecording {
    std::vector<StampedSound> stream;  // every FM write, from the card's detection on
    uint32_t firstRowTick = 0;         // the tick that played row 0 of step 0
    uint32_t endTick = 0;              // the tick the recording stops at

    // The output frame of `tick`, counted from the first write of the stream.
    int64_t frameOf(uint32_t tick, int rate) const
    {
        return stream.empty() ? 0 : tickToFrame(tick, stream.front().tick, rate);
    }
    int64_t firstRowFrame(int rate) const { return frameOf(firstRowTick, rate); }
};

// Selects `tune` with the card present and the music on, and runs the sequencer
// until `ticks` rows of it have played.
TuneRecording recordTune(int tune, int ticks);

// The recording as 16-bit stereo up to its end tick. With `channel` 0 to 3 only
// that music channel's voice is ever keyed on; -1 renders everything.
std::vector<int16_t> renderTune(const TuneRecording& recording, int rate, int channel = -1);
