// The FM card: an OPL2 emulated by Nuked OPL3 (through AdPlug). The nine voices are
// split over two emulated chips, the five effect voices on one and the four music
// voices on the other, because each chip mixes its voices into 16 bits and clips:
// apart, nine loud voices keep their headroom. Registers that are not a voice's own
// go to both chips, so each behaves as the one card would for its voices.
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
    // chip's 16-bit output.
    void render(float* mix, int frames);

    // The FM voice (0 to 8) a register belongs to, or -1 for the card's own.
    static int voiceOfRegister(uint8_t reg);

    // Whether a chip is resting: all its voices keyed off and its output silent
    // for a while, so it is not clocked until the next write (chip 0 effects,
    // chip 1 music).
    bool asleep(int chip) const { return chips[chip].asleep; }

private:
    static constexpr int CHIPS = 2;
    static constexpr int FIRST_MUSIC_VOICE = 5;

    // Emulating the chip cycle by cycle is the dearest thing the program does; a
    // chip with nothing keyed on and only silence coming out stops being clocked
    // until it is written to again. Nothing audible depends on the clocks skipped.
    struct Chip {
        std::unique_ptr<CNemuopl> opl;
        uint16_t keyedOn = 0;    // bit v: voice v's key-on bit is set
        int silentFrames = 0;    // consecutive frames of silence with nothing keyed on
        bool asleep = false;
    };

    void writeChip(Chip& chip, uint8_t reg, uint8_t value);

    int sleepAfterFrames;
    Chip chips[CHIPS];
    std::vector<int16_t> scratch;
};
