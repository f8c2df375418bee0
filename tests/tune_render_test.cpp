// Tune 0 heard whole: five minutes played by the game's sequencer on the headless
// platform and rendered through the game's synthesizer, judged as sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/synth/sound_renderer.h"
#include "sound/music_bank.h"
#include "tools/tune_audio.h"

namespace {

constexpr int RATE = TUNE_RENDER_RATE;
constexpr int64_t STEP_FRAMES = int64_t(RATE) * MUSIC_PATTERN_ROWS / SOUND_TICKS_PER_SECOND;
constexpr int64_t TUNE_FRAMES = STEP_FRAMES * MUSIC_TUNE_STEPS;

// One recording, five minutes and two seconds past the repeat, and one mix of it,
// each made when a test first asks: the emulated chip is the slow part.
class TuneZero : public ::testing::Test {
protected:
    static const TuneRecording& recording()
    {
        static const TuneRecording once = recordTune(0, MUSIC_TUNE_STEPS * MUSIC_PATTERN_ROWS + 40);
        return once;
    }
    static const std::vector<int16_t>& mix()
    {
        static const std::vector<int16_t> once = renderTune(recording(), RATE);
        return once;
    }
    static int64_t start() { return recording().firstRowFrame(RATE); }

    static double rms(const std::vector<int16_t>& stereo, int64_t from, int64_t to)
    {
        double sum = 0;
        for (int64_t i = from; i < to; ++i)
            sum += double(stereo[size_t(2 * i)]) * stereo[size_t(2 * i)];
        return std::sqrt(sum / double(to - from));
    }

    // The largest jump between neighbouring samples within 25 ms of `frame`.
    static int largestStep(int64_t frame)
    {
        int largest = 0;
        for (int64_t i = frame - RATE / 40; i < frame + RATE / 40; ++i)
            largest = std::max(largest, std::abs(mix()[size_t(2 * i + 2)] - mix()[size_t(2 * i)]));
        return largest;
    }

    static bool patternHasNotes(int step, int channel)
    {
        const size_t at = MUSIC_TUNES_AT + (size_t(step) * MUSIC_CHANNELS + size_t(channel)) * 4;
        const size_t pattern = musicBank[at] | musicBank[at + 1] << 8;
        const uint8_t* rows = musicBank + MUSIC_PATTERNS_AT + pattern * MUSIC_PATTERN_ROWS;
        return std::any_of(rows, rows + MUSIC_PATTERN_ROWS, [](uint8_t note) { return note != 0; });
    }
};

TEST_F(TuneZero, NeverClips)
{
    ASSERT_GE(int64_t(mix().size() / 2), start() + TUNE_FRAMES);
    int peak = 0;
    for (int16_t s : mix())
        peak = std::max(peak, std::abs(int(s)));
    // Two places could flatten it: the chip, which mixes the music voices into 16
    // bits before the output gain, and the output's soft limit, which bends
    // everything above its knee. The tune alone reaches neither.
    const float bends = std::min(SoundRenderer::LIMIT_KNEE, SoundRenderer::FM_GAIN * 32767);
    EXPECT_LT(peak, int(bends));
    EXPECT_GT(peak, 1000) << "the tune should be heard at all";
}

TEST_F(TuneZero, NoChannelFallsSilentForAStepThatHasNotes)
{
    // -60 dBFS over five seconds: far below any note, far above the chip's rest.
    constexpr double AUDIBLE = 32768 * 0.001;
    for (int k = 0; k < MUSIC_CHANNELS; ++k) {
        const std::vector<int16_t> alone = renderTune(recording(), RATE, k);
        int steps = 0;
        for (int s = 0; s < MUSIC_TUNE_STEPS; ++s) {
            if (!patternHasNotes(s, k))
                continue;
            ++steps;
            const int64_t from = start() + s * STEP_FRAMES;
            EXPECT_GT(rms(alone, from, from + STEP_FRAMES), AUDIBLE) << "channel " << k << " step " << s;
        }
        EXPECT_GT(steps, 0) << "channel " << k << " never plays";
    }
}

TEST_F(TuneZero, TheEndJoinsTheStartWithoutAClick)
{
    // A click is a jump between samples that the music does not make elsewhere:
    // the repeat is judged against the other 59 step boundaries, where the same
    // kinds of change (new patterns, new instruments) happen.
    std::vector<int> boundaries;
    for (int s = 1; s < MUSIC_TUNE_STEPS; ++s)
        boundaries.push_back(largestStep(start() + s * STEP_FRAMES));
    std::sort(boundaries.begin(), boundaries.end());
    const int seam = largestStep(start() + TUNE_FRAMES);
    EXPECT_LE(seam, 2 * boundaries[boundaries.size() / 2]) << "typical boundary " << boundaries[boundaries.size() / 2];

    // Nor does the level jump: the half second before the repeat and the half
    // second after it are within 6 dB of each other.
    const double before = rms(mix(), start() + TUNE_FRAMES - RATE / 2, start() + TUNE_FRAMES);
    const double after = rms(mix(), start() + TUNE_FRAMES, start() + TUNE_FRAMES + RATE / 2);
    ASSERT_GT(before, 0);
    EXPECT_LT(std::fabs(20 * std::log10(after / before)), 6.0) << before << " then " << after;
}

}  // namespace
