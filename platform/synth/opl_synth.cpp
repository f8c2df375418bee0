// The emulated FM card.
#include "platform/synth/opl_synth.h"

#include <adplug/nemuopl.h>

namespace {
constexpr int16_t SILENCE_LEVEL = 4;  // of 32767: -78 dB
}

OplSynth::OplSynth(int rate) : sleepAfterFrames(rate / 2)
{
    for (auto& chip : chips) {
        chip.opl = std::make_unique<CNemuopl>(rate);
        chip.opl->init();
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

void OplSynth::writeChip(Chip& chip, uint8_t reg, uint8_t value)
{
    chip.opl->write(reg, value);
    chip.asleep = false;
    chip.silentFrames = 0;
    if ((reg & 0xF0) == 0xB0 && (reg & 0x0F) <= 8) {
        const uint16_t bit = uint16_t(1u << (reg & 0x0F));
        chip.keyedOn = value & 0x20 ? uint16_t(chip.keyedOn | bit) : uint16_t(chip.keyedOn & ~bit);
    }
}

void OplSynth::write(uint8_t reg, uint8_t value)
{
    const int voice = voiceOfRegister(reg);
    if (voice < 0) {
        for (auto& chip : chips)
            writeChip(chip, reg, value);
        return;
    }
    writeChip(chips[voice < FIRST_MUSIC_VOICE ? 0 : 1], reg, value);
}

void OplSynth::render(float* mix, int frames)
{
    scratch.resize(size_t(frames) * 2);
    for (auto& chip : chips) {
        if (chip.asleep)
            continue;
        chip.opl->update(scratch.data(), frames);
        // The chip is mono at heart; both sides carry the same signal.
        bool silent = true;
        for (int i = 0; i < frames; ++i) {
            const int16_t sample = scratch[size_t(i) * 2];
            mix[i] += float(sample);
            // A released voice leaves a residue of a count or two (the sign of a
            // zero-sized wave): far below hearing, it counts as silence.
            silent = silent && sample >= -SILENCE_LEVEL && sample <= SILENCE_LEVEL;
        }
        chip.silentFrames = silent && chip.keyedOn == 0 ? chip.silentFrames + frames : 0;
        chip.asleep = chip.silentFrames >= sleepAfterFrames;
    }
}
