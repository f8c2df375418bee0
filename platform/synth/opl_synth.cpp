// The emulated FM card.
#include "platform/synth/opl_synth.h"

#include <adplug/nemuopl.h>

OplSynth::OplSynth(int rate)
{
    for (auto& chip : chips) {
        chip = std::make_unique<CNemuopl>(rate);
        chip->init();
    }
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
    const int voice = voiceOfRegister(reg);
    if (voice < 0) {
        for (auto& chip : chips)
            chip->write(reg, value);
        return;
    }
    chips[voice < FIRST_MUSIC_VOICE ? 0 : 1]->write(reg, value);
}

void OplSynth::render(float* mix, int frames)
{
    scratch.resize(size_t(frames) * 2);
    for (auto& chip : chips) {
        chip->update(scratch.data(), frames);
        // The chip is mono at heart; both sides carry the same signal.
        for (int i = 0; i < frames; ++i)
            mix[i] += float(scratch[size_t(i) * 2]);
    }
}
