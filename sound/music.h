// The music sequencer: four channels of 100-note patterns on FM voices 5 to 8,
// chained by a 60-step tune. For now only the switches and the tune selection's
// colour-cycling half; the music itself comes with the music bank.
#pragma once

#include <cstdint>

constexpr int MUSIC_FIRST_VOICE = 5;

extern uint8_t musicEnabled;  // the music option (configuration file)
extern uint8_t musicActive;   // the tick plays music while set

// Back to the start-of-program values: musicEnabled 1, musicActive 0.
void resetMusic();

// Restarts the music at the start of `tune` (0 to 10) and fills the colour-cycling
// table from palette entry `cycleBase`; a larger tune number only does the latter.
void selectTune(int8_t tune, uint16_t cycleBase);

// Timer tick step: the next row of the tune. Runs only with the FM card in use.
void musicStep();
