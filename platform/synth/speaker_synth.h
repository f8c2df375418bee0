// The PC speaker: PIT channel 2 as a square-wave generator behind the speaker gate,
// rendered band-limited so that high notes do not alias. Every level change (an
// edge of the square wave, the gate opening or closing) is placed at its exact
// fractional time as a windowed-sinc step, which delays the output by a few samples.
#pragma once

#include <cstdint>
#include <vector>

constexpr double PIT_CLOCK_HZ = 1193182.0;

class SpeakerSynth {
public:
    explicit SpeakerSynth(int rate);

    // Programs the channel 2 divisor (0 counts as 65536, as on the PIT) and sets
    // the gate, at the current render position. A new divisor takes effect at the
    // next edge, as a reprogrammed square-wave counter does. A tone too high to be
    // heard (the rest's divisor 1) sounds as what it averages to: silence.
    void set(uint16_t divisor, bool gateOpen);

    // Adds `frames` samples of the speaker to `mix`, the square wave at +/- level.
    void render(float* mix, int frames, float level);

    // Output delay in frames caused by the band-limiting.
    static constexpr int DELAY = 8;

private:
    static constexpr int HALF_WIDTH = DELAY;         // the step's reach each side
    static constexpr int PHASES = 64;                // table resolution per sample
    static constexpr int RING = 256;                 // future corrections
    void addStep(double time, float size);
    float targetLevel() const;

    double rate;
    double cutoffHz;
    std::vector<float> stepTable;  // the band-limited unit step, HALF_WIDTH*2 samples
    float ring[RING] = {};         // level changes spread over the coming frames
    float delta[RING] = {};        // whole steps that land once their spread is done
    float level = 0;               // running output level
    double now = 0;                // frames rendered (the synth's clock)
    double nextEdge = 0;
    double halfPeriod = 0;         // frames between edges; 0 when inaudible
    bool gate = false;
    bool high = true;              // the counter's output
    float current = 0;             // the level the edges have set so far
};
