// Mixing the FM card and the speaker.
#include "platform/synth/sound_renderer.h"

#include <algorithm>
#include <cmath>

SoundRenderer::SoundRenderer(int rate) : sampleRate(rate), fm(rate), speaker(rate) {}

void SoundRenderer::apply(const StampedSound& event)
{
    if (event.kind == StampedSound::FM)
        fm.write(uint8_t(event.value), event.data);
    else
        speaker.set(event.value, event.data != 0);
}

void SoundRenderer::render(int16_t* stereo, int frames)
{
    mix.assign(size_t(frames), 0.0f);
    fm.render(mix.data(), frames);
    for (float& s : mix)
        s *= FM_GAIN;
    speaker.render(mix.data(), frames, SPEAKER_LEVEL);
    for (int i = 0; i < frames; ++i) {
        const auto s = int16_t(std::clamp(std::lround(mix[size_t(i)]), -32768L, 32767L));
        stereo[2 * i] = s;
        stereo[2 * i + 1] = s;
    }
}
