// The music sequencer: four channels of 100-note patterns on FM voices 5 to 8,
// chained by a 60-step tune that repeats for ever. It plays on the FM card only.
#pragma once

#include <cstdint>

#include "sound/music_bank.h"

constexpr int MUSIC_FIRST_VOICE = 5;

extern uint8_t musicEnabled;  // the music option (configuration file)
extern uint8_t musicActive;   // the tick plays music while set

struct MusicChannel {
    uint16_t patternAt;   // bank offset of the channel's next note byte
    uint16_t instrument;  // the instrument its voice holds
    uint8_t lastNote;     // the note byte it played last; survives a stop
    bool operator==(const MusicChannel&) const = default;
};

struct MusicState {
    uint8_t currentTune;
    uint8_t tuneStep;   // 0 to 59: the step playing
    uint16_t tuneRow;   // 0 to 99: the row of the step's patterns to play next
    uint16_t readAt;    // bank offset of the next step to load
    MusicChannel channels[MUSIC_CHANNELS];
    uint8_t musicStarted;  // the channels are loaded and sounding
    bool operator==(const MusicState&) const = default;
};
extern MusicState music;

// Back to the start-of-program values: musicEnabled 1, musicActive 0, all music
// state 0.
void resetMusic();

// Restarts the music at the start of `tune` (0 to 9) and fills the colour-cycling
// table from palette entry `cycleBase`; a larger tune number only does the latter.
// A tune selected while the music is off starts when musicActive is next set.
void selectTune(int8_t tune, uint16_t cycleBase);

// Timer tick step, whenever there is an FM card: the next row of the tune while the
// music is on and the card is the output; otherwise it releases the music's voices
// once, if they were sounding.
void musicStep();
