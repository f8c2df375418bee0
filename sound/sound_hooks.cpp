// Placeholder steps until the music and effect sequencers take them over.
#include "sound/sound_hooks.h"

void soundTickMusic() {}
void soundTickEffects() {}
void soundTimerRemoved() {}
