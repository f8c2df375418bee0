// The tune sources of data/music, read into the music bank the sequencer plays.
//
// A source file holds pattern and tune definitions in any order; every file of a
// build adds to the one bank. A '#' that begins a word starts a comment to the
// end of the line (inside a note name it is a sharp).
//
//   pattern P       opens pattern P (1 to 199; pattern 0 is the bank's silence).
//                   The row words that follow, on as many lines as you like, fill
//                   its 100 rows, one row a tick (20 a second: 5 seconds).
//   pattern P bar N the same, and every '|' must fall on a multiple of N rows:
//                   a note too long or too short shows at the bar it spoils.
//   pattern P from Q +S
//                   pattern P is pattern Q (defined in any file) with every note
//                   moved S semitones (+12, -5, ...; +0 copies), silence kept.
//   tune T          opens tune T (0 to 9), followed by exactly 60 step lines.
//   step P/I P/I P/I P/I
//                   one step of a tune: pattern and instrument for channels 0
//                   to 3, which play on FM voices 5 to 8.
//
// Row words:
//   C4 F#3 Bb2      strike the note for one row; NAME:k strikes it and holds it
//                   for k rows in all (C4:5 is five rows)
//   -  -:k          hold whatever sounds (or stays silent) one or k more rows
//   .  .:k          silence
//   30  30:4        a raw note byte, 0 (silence) to 90
//   |               a bar line for the reader; it takes no row
//
// Note names to note bytes: the card's F-number table starts each block on C#,
// and its entry 8 of block 4 is the A of about 440 Hz, so A4 = 56 and in general
// byte = 12 x (octave + 1) + semitone - 13 (C = 0 ... B = 11): D0 = 1 up to
// G7 = 90. The table's first entry sits about 40 cents below its C#, so every
// C#/Db (byte a multiple of 12) plays flat; the tunes keep it to short bass notes.
//
// The sequencer holds a byte equal to the one before and strikes a byte that
// differs, so the same note struck twice must have a rest or another note
// between; writing one straight after the other is refused, since it would
// only be held.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "sound/music_bank.h"

struct MusicSourceBank {
    std::array<uint8_t, MUSIC_BANK_SIZE> bytes{};
    std::array<std::string, MUSIC_PATTERN_COUNT> patternDefinedAt;  // "file:line", empty if not defined
    std::array<std::string, MUSIC_TUNE_COUNT> tuneDefinedAt;
    // Every pattern a step names, with the place that names it, checked at the end
    // once every file has been read.
    std::vector<std::pair<uint16_t, std::string>> patternUses;
    struct Derived {
        int pattern, source, shift;
        std::string where;
    };
    std::vector<Derived> derived;  // filled in at the end, in any order
};

// The note byte of a note name such as "C4", "F#3" or "Bb2"; -1 if the word is
// not a note name or the note lies outside bytes 1 to 90.
int noteByte(const std::string& name);

// Reads one source file's text into the bank. False with `error` set to
// "file:line: what" on the first fault.
bool readMusicSource(const std::string& text, const std::string& fileName, MusicSourceBank& bank,
                     std::string& error);

// The work that needs every file: fills in the patterns made from others, and
// checks that each pattern a tune uses is defined. False with `error` set on the
// first fault.
bool finishMusicBank(MusicSourceBank& bank, std::string& error);
