// A measure of how a tune's four channels sound together, read from the music
// bank: at every tick, each pair of channels that both hold a note is one
// interval, judged by its size in semitones modulo the octave.
#pragma once

#include <cstdint>

struct TuneHarmony {
    long pairs = 0;       // intervals heard, summed over the ticks
    long consonant = 0;   // unisons, octaves, thirds, fourths, fifths and sixths
    long flatSharps = 0;  // intervals against a C#/Db, which the card plays flat
    int silentTicks = 0;  // ticks with no channel holding a note

    double share() const { return pairs ? double(consonant) / double(pairs) : 1.0; }
};

// The sounding pitch of note byte `note` on `instrument`, in semitones: the
// carrier's frequency multiplier moves an instrument up or down by octaves (or
// more), which matters for the interval two channels make.
int soundingPitch(const uint8_t* instrumentRecord, int note);

// The harmony of steps [firstStep, lastStep] of tune `tune` in `bank` (the music
// bank's layout). An interval with a C#/Db on one side only counts as dissonant,
// whatever its size, since that note is out of tune with the rest.
TuneHarmony measureHarmony(const uint8_t* bank, int tune, int firstStep = 0, int lastStep = 59);
