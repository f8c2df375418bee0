// The sound card and the speaker mixed into one 16-bit stereo output.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/synth/opl_synth.h"
#include "platform/synth/sound_stream.h"
#include "platform/synth/speaker_synth.h"

class SoundRenderer {
public:
    explicit SoundRenderer(int rate);

    // Applies a register write or a speaker change at the current render position.
    void apply(const StampedSound& event);

    // Renders the next `frames` frames as interleaved left/right samples.
    void render(int16_t* stereo, int frames);

    int rate() const { return sampleRate; }

    // Levels in 16-bit units. One emulated chip peaks at about 4,100 per FM voice
    // (8,200 for a voice whose two operators both sound), so nine voices at full
    // level peak at 36,800; FM_GAIN keeps that inside 16 bits. The speaker's
    // square wave sits a little below one loud FM voice.
    static constexpr float FM_GAIN = 0.8f;
    static constexpr float SPEAKER_LEVEL = 2600.0f;

private:
    int sampleRate;
    OplSynth fm;
    SpeakerSynth speaker;
    std::vector<float> mix;
};
