// Effect sequencer placeholder: effects are accepted and never sound.
#include "sound/effects.h"

uint8_t tileSoundNotes[TILE_SOUNDS][16];
const uint8_t tileSoundOctaves[TILE_SOUNDS][15] = {};

void playEffect(const uint8_t*, const uint8_t*, int16_t) {}
void waitEffectsDone() {}
void effectStep() {}
