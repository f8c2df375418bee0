// What the timer tick asks of the sound rooms. The music and effect sequencers
// fill these in; until they exist the steps do nothing.
#pragma once

// Tick step 6: the music sequencer (only with the FM card in use).
void soundTickMusic();
// Tick step 7: the effect voices.
void soundTickEffects();
// At removeTimer: silence the FM card when it is in use, clear soundEnabled.
void soundTimerRemoved();
