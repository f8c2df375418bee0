// Mixing the FM card and the speaker.
#include "platform/synth/sound_renderer.h"

#include <algorithm>
#include <cmath>

namespace {

// Below the knee the signal passes untouched; above it, it bends smoothly towards
// the ceiling and never reaches full scale.
float softLimit(float s)
{
    const float a = std::fabs(s);
    if (a <= SoundRenderer::LIMIT_KNEE)
        return s;
    const float room = SoundRenderer::LIMIT_CEILING - SoundRenderer::LIMIT_KNEE;
    const float bent = SoundRenderer::LIMIT_KNEE + room * std::tanh((a - SoundRenderer::LIMIT_KNEE) / room);
    return s < 0 ? -bent : bent;
}

} // namespace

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
        const auto s = int16_t(std::lround(softLimit(mix[size_t(i)])));
        stereo[2 * i] = s;
        stereo[2 * i + 1] = s;
    }
}
