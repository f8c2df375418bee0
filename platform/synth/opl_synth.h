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

private:
    static constexpr int CHIPS = 2;
    static constexpr int FIRST_MUSIC_VOICE = 5;
    std::unique_ptr<CNemuopl> chips[CHIPS];
    std::vector<int16_t> scratch;
};
