// Renders the game's tunes through the game's own sequencer and synthesizer, and
// measures them.
//
//   render_tune TUNE SECONDS OUT.wav [CHANNEL]
//       plays tune TUNE (0 to 9) for SECONDS on the headless platform, as the
//       title does, and writes what the card made; with CHANNEL (0 to 3) only
//       that channel's voice is heard. Prints the loudness of each 5-second step.
//   render_tune --harmony [TUNE...]
//       the share of consonant intervals between the notes sounding together,
//       for each tune (all ten when none is named), and for each step.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/tune_audio.h"
#include "tools/tune_harmony.h"

namespace {

double dbfs(double level) { return level > 0 ? 20.0 * std::log10(level / 32768.0) : -999.0; }

void printLevels(const std::vector<int16_t>& stereo, int rate, uint32_t firstRowFrame)
{
    const size_t frames = stereo.size() / 2;
    const size_t stepFrames = size_t(rate) * 5;
    std::printf("step  from   RMS dBFS  peak dBFS\n");
    double total = 0, peak = 0;
    for (size_t from = firstRowFrame, step = 0; from < frames; from += stepFrames, ++step) {
        const size_t to = std::min(frames, from + stepFrames);
        double sum = 0, top = 0;
        for (size_t i = from; i < to; ++i) {
            const double s = stereo[2 * i];
            sum += s * s;
            top = std::max(top, std::fabs(s));
        }
        total += sum;
        peak = std::max(peak, top);
        std::printf("%4zu %4zus %9.1f %10.1f\n", step % MUSIC_TUNE_STEPS, step * 5, dbfs(std::sqrt(sum / double(to - from))),
                    dbfs(top));
    }
    const size_t played = frames > firstRowFrame ? frames - firstRowFrame : 1;
    std::printf("whole: RMS %.1f dBFS, peak %.1f dBFS\n", dbfs(std::sqrt(total / double(played))), dbfs(peak));
}

int render(int tune, double seconds, const std::string& path, int channel)
{
    const TuneRecording recording = recordTune(tune, int(seconds * 20));
    const std::vector<int16_t> stereo = renderTune(recording, TUNE_RENDER_RATE, channel);
    if (!writeWav(path, stereo, TUNE_RENDER_RATE)) {
        std::fprintf(stderr, "render_tune: cannot write %s\n", path.c_str());
        return 1;
    }
    printLevels(stereo, TUNE_RENDER_RATE, uint32_t(recording.firstRowFrame(TUNE_RENDER_RATE)));
    return 0;
}

int harmony(std::vector<int> tunes)
{
    if (tunes.empty())
        for (int t = 0; t < MUSIC_TUNE_COUNT; ++t)
            tunes.push_back(t);
    for (int tune : tunes) {
        const TuneHarmony whole = measureHarmony(musicBank, tune);
        if (whole.pairs == 0) {
            std::printf("tune %d: no two channels ever sound together\n", tune);
            continue;
        }
        std::printf("tune %d: %.1f%% of %ld intervals consonant (%ld against the flat C#), %d silent ticks\n", tune,
                    100.0 * whole.share(), whole.pairs, whole.flatSharps, whole.silentTicks);
        for (int step = 0; step < MUSIC_TUNE_STEPS; ++step) {
            const TuneHarmony h = measureHarmony(musicBank, tune, step, step);
            std::printf("  step %2d: %5.1f%% of %3ld%s\n", step, 100.0 * h.share(), h.pairs,
                        h.share() < 0.75 ? "  <--" : "");
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "--harmony") {
        std::vector<int> tunes;
        for (size_t i = 1; i < args.size(); ++i)
            tunes.push_back(std::atoi(args[i].c_str()));
        return harmony(tunes);
    }
    if (args.size() == 3 || args.size() == 4) {
        const int tune = std::atoi(args[0].c_str());
        const double seconds = std::atof(args[1].c_str());
        const int channel = args.size() == 4 ? std::atoi(args[3].c_str()) : -1;
        if (tune >= 0 && tune < MUSIC_TUNE_COUNT && seconds > 0 && channel >= -1 && channel < MUSIC_CHANNELS)
            return render(tune, seconds, args[2], channel);
    }
    std::fprintf(stderr, "usage: render_tune TUNE SECONDS OUT.wav [CHANNEL] | render_tune --harmony [TUNE...]\n");
    return 2;
}
