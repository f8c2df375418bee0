// The emulated FM card.
#include "platform/synth/opl_synth.h"

#include <adplug/nemuopl.h>

namespace {
constexpr int16_t SILENCE_LEVEL = 4;  // of 32767: -78 dB
}

constexpr uint8_t OUTPUT_LEFT = 0x10, OUTPUT_RIGHT = 0x20;  // register C0's OPL3 output bits

OplSynth::OplSynth(int rate) : opl(std::make_unique<CNemuopl>(rate)), sleepAfterFrames(rate / 2)
{
    opl->init();
    // The OPL3 mode switch lives in the second register array.
    opl->setchip(1);
    opl->write(0x05, 0x01);
    opl->setchip(0);
}

OplSynth::~OplSynth() = default;

int OplSynth::voiceOfRegister(uint8_t reg)
{
    const int group = reg & 0xF0;
    if (group == 0xA0 || group == 0xB0 || group == 0xC0) {
        const int voice = reg & 0x0F;
        return voice <= 8 ? voice : -1;
    }
    const bool operatorRegister = (reg >= 0x20 && reg <= 0x95) || reg >= 0xE0;
    if (!operatorRegister)
        return -1;
    // Operator slots come in three rows of six (modulators 0-2, carriers 3-5).
    const int slot = reg & 0x1F;
    if (slot > 0x15 || (slot & 7) > 5)
        return -1;
    return (slot >> 3) * 3 + (slot & 7) % 3;
}

void OplSynth::write(uint8_t reg, uint8_t value)
{
    const int group = reg & 0xF0;
    if (reg == 0x01)
        waveformsEnabled = value & 0x20;
    if (group == 0xC0 && (reg & 0x0F) <= 8) {
        // The OPL2 had no output bits: the voice's group chooses its side.
        value = uint8_t((value & 0x0F) | ((reg & 0x0F) < FIRST_MUSIC_VOICE ? OUTPUT_LEFT : OUTPUT_RIGHT));
    }
    if (reg >= 0xE0 && reg <= 0xF5) {
        // Four waveforms, and only once they are enabled, as on the OPL2.
        value = waveformsEnabled ? uint8_t(value & 0x03) : 0;
    }
    opl->write(reg, value);
    resting = false;
    silentFrames = 0;
    if (group == 0xB0 && (reg & 0x0F) <= 8) {
        const uint16_t bit = uint16_t(1u << (reg & 0x0F));
        keyedOn = value & 0x20 ? uint16_t(keyedOn | bit) : uint16_t(keyedOn & ~bit);
    }
}

void OplSynth::render(float* mix, int frames)
{
    if (resting)
        return;
    scratch.resize(size_t(frames) * 2);
    opl->update(scratch.data(), frames);
    bool silent = true;
    for (int i = 0; i < frames; ++i) {
        const int sample = scratch[size_t(i) * 2] + scratch[size_t(i) * 2 + 1];
        mix[i] += float(sample);
        // A released voice leaves a residue of a count or two (the sign of a
        // zero-sized wave): far below hearing, it counts as silence.
        silent = silent && sample >= -SILENCE_LEVEL && sample <= SILENCE_LEVEL;
    }
    silentFrames = silent && keyedOn == 0 ? silentFrames + frames : 0;
    resting = silentFrames >= sleepAfterFrames;
}
