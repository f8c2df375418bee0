// The sound hardware: the FM card (an OPL2: nine two-operator voices) and the PC
// speaker (PIT channel 2 behind the speaker gate), the note tables of both, and the
// program-wide sound switches.
#pragma once

#include <cstdint>

// The switches, 8-bit flags as the configuration file stores them. The options
// menu and the configuration file read and write them directly.
extern uint8_t soundEnabled;      // effects are heard (they run through silently when clear)
extern uint8_t useSoundCard;      // output: 1 the FM card, 0 the PC speaker
extern uint8_t soundCardPresent;  // an FM card was detected

// The FM card is the output only when chosen and present: a configuration written on
// another machine may choose a card this one lacks.
inline bool fmCardInUse() { return useSoundCard != 0 && soundCardPresent != 0; }

constexpr int FM_VOICE_COUNT = 9;

// The modulator's register offset of each voice; the carrier's is 3 higher.
constexpr uint8_t FM_OPERATOR_OFFSETS[FM_VOICE_COUNT] = {0, 1, 2, 8, 9, 10, 16, 17, 18};

// F-numbers of the twelve notes of a block: k = 8 is the A of block 4, 437.7 Hz.
constexpr uint16_t FM_NUMBERS[12] = {355, 385, 408, 432, 458, 485, 514, 544, 577, 611, 647, 686};

// PIT divisors of speaker notes 1 to 24 (index 0 unused): note 1 is 246.9 Hz on the
// 1,193,182 Hz clock, each note a semitone up to 880.0 Hz for note 23; note 24 is
// the rest, a tone far above hearing.
constexpr uint16_t SPEAKER_DIVISORS[25] = {0,    4832, 4561, 4305, 4063, 3835, 3620, 3417, 3225,
                                           3044, 2873, 2712, 2560, 2416, 2280, 2152, 2032, 1918,
                                           1810, 1708, 1612, 1522, 1437, 1356, 1};
constexpr int NOTE_REST = 24;

// Octaves 0 to 7 shift the speaker divisor: negative multiplies it by 2^-s (lower),
// positive divides it by 2^s (higher); octave 3 is the table as it stands.
constexpr int8_t OCTAVE_SHIFTS[8] = {-3, -2, -1, 0, 1, 2, 3, 4};

struct SoundOutputState {
    uint8_t voiceKeyOffValue[FM_VOICE_COUNT];  // last 0xB0 + voice value, key-on bit cleared
    bool speakerOn;                            // the speaker gate is open
    uint16_t speakerDivisor;                   // what PIT channel 2 was last given
};
extern SoundOutputState soundOutput;

// Back to the start-of-program values, switches included.
void resetSoundOutput();

// Finds the card (the emulated one is there when the audio output opened), prints
// "Sound card detected!" or "Sound card not detected, using PC speaker.", sets
// useSoundCard and soundCardPresent, and clears every register of a card found.
// Called once at start-up, before the timer tick is installed.
void detectSoundCard();

// One register write: the index and the data reach the card as one.
void fmWrite(uint8_t reg, uint8_t value);

// Releases the voice and loads instrument record `instrument` (0 to 126) into it.
// A number the bank does not have loads an all-zero record, which never sounds.
void fmSetInstrument(int voice, int instrument);

// Releases the voice, keeping its frequency, so the note dies away by the
// instrument's release.
void fmKeyOff(int voice);

// Sets the voice to note number `note` (block note / 12, F-number of note mod 12)
// and keys it on.
void fmNoteOn(int voice, int note);

// The speaker divisor of a (note, octave) pair, note 1 to 24.
uint16_t speakerDivisor(int note, int octave);

// The effect voices' single way to the hardware: note 0 silences the voice, note 24
// is a rest, any other note sounds on the FM card or on the speaker, whichever is
// the output. The speaker has one voice; `voice` is ignored there.
void voiceNote(int voice, int note, int octave);

// At exit, with the FM card in use: releases all nine voices and clears the card.
void silenceSoundCard();
