// The effect sequencer: short note strings played one note per tick on up to
// five FM voices, or on the PC speaker.
#pragma once

#include <cstdint>

// Queues an effect (notes: instrument byte, note numbers, 0; octaves: one per note)
// on a voice or drops it. Priority 1 returns only when every effect voice is silent.
void playEffect(const uint8_t* notes, const uint8_t* octaves, int16_t priority);

// Waits until every effect voice in use has fallen silent (not the music).
void waitEffectsDone();

// Timer tick step: each effect voice plays its next note.
void effectStep();

// The tile sound table: entry e belongs to tile code e + 28. The notes strings are
// writable: the level start swaps the instruments of the gem entries 2 to 7.
constexpr int TILE_SOUNDS = 61;
extern uint8_t tileSoundNotes[TILE_SOUNDS][16];
extern const uint8_t tileSoundOctaves[TILE_SOUNDS][15];
