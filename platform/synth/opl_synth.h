// The FM card: an OPL2 emulated by Nuked OPL3 (through AdPlug), one chip for all
// nine voices, as the card had. The chip runs in its OPL3 mode only to route the
// five effect voices to its left output and the four music voices to its right:
// each output is mixed and clipped to 16 bits inside the chip, so apart the two
// groups keep their headroom, and the two are added here. Everything else is
// made to behave as the OPL2 did.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CNemuopl;

class OplSynth {
public:
    explicit OplSynth(int rate);
    ~OplSynth();
    OplSynth(const OplSynth&) = delete;
    OplSynth& operator=(const OplSynth&) = delete;

    // One register write, as the card's index and data ports would take it.
    void write(uint8_t reg, uint8_t value);

    // Adds `frames` mono samples of the card's output to `mix`, in units of one
    // 16-bit output.
    void render(float* mix, int frames);

    // The FM voice (0 to 8) a register belongs to, or -1 for the card's own.
    static int voiceOfRegister(uint8_t reg);

    // Whether the chip is resting: all its voices keyed off and its output silent
    // for a while, so it is not clocked until the next write.
    bool asleep() const { return resting; }

private:
    static constexpr int FIRST_MUSIC_VOICE = 5;

    // Emulating the chip cycle by cycle is the dearest thing the program does; a
    // chip with nothing keyed on and only silence coming out stops being clocked
    // until it is written to again. Nothing audible depends on the clocks skipped.
    std::unique_ptr<CNemuopl> opl;
    uint16_t keyedOn = 0;    // bit v: voice v's key-on bit is set
    int silentFrames = 0;    // consecutive frames of silence with nothing keyed on
    bool resting = false;
    bool waveformsEnabled = false;  // the OPL2's register 1 bit 5
    int sleepAfterFrames;
    std::vector<int16_t> scratch;
};
