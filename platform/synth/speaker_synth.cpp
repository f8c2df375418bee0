// The band-limited PC speaker.
#include "platform/synth/speaker_synth.h"

#include <cmath>
#include <numbers>

namespace {

// Highest tone rendered; anything above is inaudible and would only alias.
constexpr double AUDIBLE_LIMIT_HZ = 20000.0;

} // namespace

SpeakerSynth::SpeakerSynth(int sampleRate) : rate(sampleRate)
{
    cutoffHz = std::min(AUDIBLE_LIMIT_HZ, 0.45 * rate);
    // Integrate a Blackman-windowed sinc with its cut-off at cutoffHz over
    // [-HALF_WIDTH, HALF_WIDTH] samples and normalise it to end at 1.
    const int n = 2 * HALF_WIDTH * PHASES;
    stepTable.resize(size_t(n) + 1);
    const double fc = cutoffHz / rate;
    double sum = 0;
    stepTable[0] = 0;
    for (int i = 1; i <= n; ++i) {
        const double x = (i - 0.5) / PHASES - HALF_WIDTH;
        const double sinc = x == 0 ? 2 * fc : std::sin(2 * std::numbers::pi * fc * x) / (std::numbers::pi * x);
        const double w = 0.42 + 0.5 * std::cos(std::numbers::pi * x / HALF_WIDTH) +
                         0.08 * std::cos(2 * std::numbers::pi * x / HALF_WIDTH);
        sum += sinc * w;
        stepTable[size_t(i)] = float(sum);
    }
    for (float& v : stepTable)
        v = float(v / sum);
}

float SpeakerSynth::targetLevel() const
{
    if (!gate || halfPeriod == 0)
        return 0;
    return high ? 1.0f : -1.0f;
}

void SpeakerSynth::addStep(double time, float size)
{
    if (size == 0)
        return;
    // The step is centred DELAY frames after `time`; frames from first on get the
    // rising part of the band-limited step, and the whole step after it.
    const double centre = time + DELAY;
    const auto first = int64_t(std::floor(centre - HALF_WIDTH)) + 1;
    const int64_t last = first + 2 * HALF_WIDTH - 1;
    for (int64_t f = first; f <= last; ++f) {
        const double x = double(f) - (centre - HALF_WIDTH);
        const int index = std::min(int(x * PHASES), 2 * HALF_WIDTH * PHASES);
        ring[f % RING] += size * stepTable[size_t(index)];
    }
    delta[(last + 1) % RING] += size;
}

void SpeakerSynth::set(uint16_t divisor, bool gateOpen)
{
    const double hz = PIT_CLOCK_HZ / (divisor == 0 ? 65536.0 : double(divisor));
    const double newHalf = hz > cutoffHz ? 0 : rate / hz / 2;
    const bool wasSounding = gate && halfPeriod != 0;
    gate = gateOpen;
    if (!wasSounding || newHalf == 0 || halfPeriod == 0) {
        // Starting afresh: the counter's output is high when the gate opens.
        high = true;
        nextEdge = now + newHalf;
    }
    halfPeriod = newHalf;
    const float target = targetLevel();
    addStep(now, target - current);
    current = target;
}

void SpeakerSynth::render(float* mix, int frames, float outputLevel)
{
    for (int i = 0; i < frames; ++i) {
        const double end = now + 1;
        while (halfPeriod != 0 && gate && nextEdge < end) {
            high = !high;
            const float target = targetLevel();
            addStep(nextEdge, target - current);
            current = target;
            nextEdge += halfPeriod;
        }
        now = end;
        const auto frame = int64_t(now) - 1;
        const size_t slot = size_t(frame % RING);
        level += delta[slot];
        delta[slot] = 0;
        mix[i] += (level + ring[slot]) * outputLevel;
        ring[slot] = 0;
    }
}
