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

    // Levels in 16-bit units. The emulated chip gives about 4,100 per FM voice
    // (8,200 for a voice whose two operators both sound). FM_GAIN sets the music at
    // the menus near -20 dBFS, the loudness of other FM music players; the rare
    // moments when many loud voices meet are taken by a soft limit above -3 dBFS
    // instead of clipping. The speaker's square wave sits a little below one loud
    // FM voice.
    static constexpr float FM_GAIN = 1.4f;
    static constexpr float SPEAKER_LEVEL = 2600.0f * 1.4f / 0.8f;
    static constexpr float LIMIT_KNEE = 0.7f * 32767.0f;
    static constexpr float LIMIT_CEILING = 0.98f * 32767.0f;

private:
    int sampleRate;
    OplSynth fm;
    SpeakerSynth speaker;
    std::vector<float> mix;
};
