// The music bank as built from data/music, and the reader of its sources.
#include <gtest/gtest.h>

#include <string>

#include "sound/instruments.h"
#include "sound/music_bank.h"
#include "tools/music_source.h"
#include "tools/tune_harmony.h"

namespace {

uint16_t bankWord(size_t at) { return uint16_t(musicBank[at] | musicBank[at + 1] << 8); }

const uint8_t* pattern(int p) { return musicBank + MUSIC_PATTERNS_AT + size_t(p) * MUSIC_PATTERN_ROWS; }

size_t stepAt(int tune, int step, int channel)
{
    return MUSIC_TUNES_AT + size_t(tune) * MUSIC_TUNE_SIZE + (size_t(step) * MUSIC_CHANNELS + channel) * 4;
}

TEST(MusicBank, TuneZeroOpensWithTheGivenStepsAndPatternEightyFiveWithItsNotes)
{
    // (pattern, instrument) for channels 0 to 3 of steps 0 to 4, as bytes.
    const uint8_t steps[5][16] = {
        {86, 0, 50, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {85, 0, 50, 0, 31, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {85, 0, 50, 0, 33, 0, 11, 0, 15, 0, 0, 0, 0, 0, 5, 0},
        {85, 0, 50, 0, 35, 0, 11, 0, 12, 0, 0, 0, 14, 0, 7, 0},
        {87, 0, 49, 0, 0, 0, 0, 0, 12, 0, 3, 0, 0, 0, 0, 0},
    };
    for (int s = 0; s < 5; ++s)
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(musicBank[stepAt(0, s, 0) + size_t(i)], steps[s][i]) << "step " << s << " byte " << i;

    const uint8_t notes[20] = {30, 30, 30, 30, 0, 28, 28, 28, 28, 0, 24, 24, 24, 24, 0, 26, 26, 26, 26, 0};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(pattern(85)[i], notes[i]) << "row " << i;
}

TEST(MusicBank, EveryByteIsPlayableAndEveryStepNamesWhatTheBankHas)
{
    for (int row = 0; row < MUSIC_PATTERN_ROWS; ++row)
        EXPECT_EQ(pattern(0)[row], 0) << "pattern 0 is the silence, row " << row;
    for (int p = 0; p < MUSIC_PATTERN_COUNT; ++p)
        for (int row = 0; row < MUSIC_PATTERN_ROWS; ++row)
            ASSERT_LE(pattern(p)[row], 90) << "pattern " << p << " row " << row;
    for (int t = 0; t < MUSIC_TUNE_COUNT; ++t)
        for (int s = 0; s < MUSIC_TUNE_STEPS; ++s)
            for (int k = 0; k < MUSIC_CHANNELS; ++k) {
                EXPECT_LT(bankWord(stepAt(t, s, k)), MUSIC_PATTERN_COUNT) << t << "/" << s << "/" << k;
                EXPECT_LT(bankWord(stepAt(t, s, k) + 2), INSTRUMENT_COUNT) << t << "/" << s << "/" << k;
            }
}

TEST(MusicSource, NoteNamesCountSemitonesFromTheCardsA)
{
    const std::pair<const char*, int> cases[] = {
        {"A4", 56}, {"G2", 30}, {"F2", 28}, {"C#2", 24}, {"D#2", 26}, {"Eb2", 26}, {"C4", 47},
        {"D0", 1},  {"G7", 90}, {"C#0", -1}, {"G#7", -1}, {"H2", -1}, {"C", -1}, {"C10", -1}, {"c4", -1},
    };
    for (const auto& [name, byte] : cases)
        EXPECT_EQ(noteByte(name), byte) << name;
}

// A tune that is 60 silent steps, to complete the small sources below.
std::string silentTune(int tune)
{
    std::string text = "tune " + std::to_string(tune) + "\n";
    for (int s = 0; s < MUSIC_TUNE_STEPS; ++s)
        text += "step 0/0 0/0 0/0 0/0\n";
    return text;
}

TEST(MusicSource, RowWordsFillThePatternAsTheSequencerReadsIt)
{
    MusicSourceBank bank;
    std::string error;
    const std::string text = "pattern 7  # a comment\n"
                             "  A4:3 - . | 30:2 F2 .:2 A4 -:2\n"
                             "  .:87  # and the rest\n" +
                             silentTune(2) + "";
    ASSERT_TRUE(readMusicSource(text, "t.txt", bank, error)) << error;
    ASSERT_TRUE(finishMusicBank(bank, error)) << error;
    const uint8_t expected[14] = {56, 56, 56, 56, 0, 30, 30, 28, 0, 0, 56, 56, 56, 0};
    const uint8_t* rows = bank.bytes.data() + MUSIC_PATTERNS_AT + 7 * MUSIC_PATTERN_ROWS;
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(rows[i], expected[i]) << "row " << i;
}

TEST(MusicSource, FaultsAreRefusedWithTheirFileAndLine)
{
    const std::string fill = "\n  .:99\n";
    const std::pair<std::string, std::string> cases[] = {
        {"pattern 3\n  H4" + fill, "bad.txt:2: \"H4\" is not a note"},
        {"pattern 3\n  A4:4 .:95\n", "bad.txt:1: pattern 3 has 99 rows, not 100"},
        {"pattern 3\n  .:60\n  .:50\n", "bad.txt:3: pattern 3 runs past 100 rows"},
        {"pattern 200\n", "bad.txt:1: pattern number 200 out of range (1 to 199)"},
        {"pattern 0\n", "bad.txt:1: pattern number 0 out of range"},
        {"pattern 3\n  91" + fill, "bad.txt:2: note byte 91 is over 90"},
        {"pattern 3\n  G#7" + fill, "bad.txt:2: \"G#7\" is not a note"},
        {"pattern 3\n  A4:2 A4 .:97\n", "bad.txt:2: \"A4\" straight after the same note"},
        {"pattern 3\n  -" + fill, "bad.txt:2: a pattern cannot start with a hold"},
        {"tune 4\nstep 0/0 0/0 0/0 0/0\n", "bad.txt:1: tune 4 has 1 steps, not 60"},
        {silentTune(4) + "step 0/0 0/0 0/0 0/0\n", "bad.txt:62: tune 4 has more than 60 steps"},
        {"tune 10\n", "bad.txt:1: tune number 10 out of range (0 to 9)"},
        {"tune 4\nstep 200/0 0/0 0/0 0/0\n", "bad.txt:2: pattern number 200 out of range"},
        {"tune 4\nstep 0/127 0/0 0/0 0/0\n", "bad.txt:2: instrument 127 out of range"},
        {"tune 4\nstep 0/0 0/0 0/0\n", "bad.txt:2: a step is"},
        {"pattern 3\n.:100\npattern 3\n", "bad.txt:3: pattern 3 is already defined at bad.txt:1"},
        {"step 0/0 0/0 0/0 0/0\n", "bad.txt:1: a step outside a tune"},
        {"pattern 3 bar 20\n  A4:19 | .:81\n", "bad.txt:2: bar line at row 19, not a multiple of 20"},
        {"pattern 3 from 2 +12\n  A4:100\n", "bad.txt:1: pattern 3 is made from another and cannot have rows"},
        {"pattern 3 from 200 +1\n", "bad.txt:1: pattern number 200 out of range"},
    };
    for (const auto& [text, message] : cases) {
        MusicSourceBank bank;
        std::string error;
        EXPECT_FALSE(readMusicSource(text, "bad.txt", bank, error)) << text;
        EXPECT_EQ(error.rfind(message, 0), 0u) << "got: " << error << "\nwanted: " << message;
    }
}

TEST(MusicSource, APatternMadeFromAnotherMovesItsNotesAndKeepsItsSilence)
{
    MusicSourceBank bank;
    std::string error;
    // Made before its source is read, and from a pattern that is itself made.
    ASSERT_TRUE(readMusicSource("pattern 5 from 4 -2\npattern 4 from 3 +12\n", "a.txt", bank, error)) << error;
    ASSERT_TRUE(readMusicSource("pattern 3 bar 50\n  A4:2 . G2:47 | .:50\n", "b.txt", bank, error)) << error;
    ASSERT_TRUE(finishMusicBank(bank, error)) << error;
    const uint8_t* p4 = bank.bytes.data() + MUSIC_PATTERNS_AT + 4 * MUSIC_PATTERN_ROWS;
    const uint8_t* p5 = p4 + MUSIC_PATTERN_ROWS;
    EXPECT_EQ(p4[0], 68);
    EXPECT_EQ(p4[2], 0);
    EXPECT_EQ(p4[3], 42);
    EXPECT_EQ(p5[0], 66);
    EXPECT_EQ(p5[99], 0);

    const std::pair<std::string, std::string> faults[] = {
        {"pattern 6 from 7 +1\n", "c.txt:1: pattern 7 is never defined"},
        {"pattern 6 from 7 +1\npattern 7 from 6 +1\n", "c.txt:1: pattern 7 is made from itself in a loop"},
        {"pattern 6 from 3 +40\n", "c.txt:1: row 0 of pattern 3 moved by 40 leaves the notes 1 to 90"},
        {"pattern 6 from 3 -30\n", "c.txt:1: row 3 of pattern 3 moved by -30 leaves the notes 1 to 90"},
    };
    for (const auto& [text, message] : faults) {
        MusicSourceBank faulty = bank;
        faulty.derived.clear();
        ASSERT_TRUE(readMusicSource(text, "c.txt", faulty, error)) << error;
        EXPECT_FALSE(finishMusicBank(faulty, error)) << text;
        EXPECT_EQ(error, message);
    }
}

TEST(MusicSource, AStepNamingAnUndefinedPatternFailsOnceEveryFileIsRead)
{
    MusicSourceBank bank;
    std::string error;
    std::string tune = silentTune(5);
    tune.replace(tune.find("step 0/0"), 8, "step 9/0");
    ASSERT_TRUE(readMusicSource(tune, "a.txt", bank, error)) << error;
    EXPECT_FALSE(finishMusicBank(bank, error));
    EXPECT_EQ(error, "a.txt:2: pattern 9 is used but never defined");
    // Defined in a later file, it is found.
    ASSERT_TRUE(readMusicSource("pattern 9\n  C4 .:99\n", "b.txt", bank, error)) << error;
    EXPECT_TRUE(finishMusicBank(bank, error)) << error;
}

TEST(TuneHarmony, IntervalsAreJudgedAsTheySoundOnTheirInstruments)
{
    // Against a held C4: E4 (a third), D4 (a second), then the card's flat C#4.
    MusicSourceBank bank;
    std::string error;
    std::string tune = silentTune(2);
    tune.replace(tune.find("step 0/0 0/0"), 12, "step 1/73 2/73");
    const size_t second = tune.find("step 0/0 0/0");
    tune.replace(second, 12, "step 1/73 2/13");
    ASSERT_TRUE(readMusicSource("pattern 1\n  C4:100\npattern 2\n  E4:40 D4:40 C#4:20\n" + tune, "h.txt", bank, error))
        << error;
    ASSERT_TRUE(finishMusicBank(bank, error)) << error;

    const TuneHarmony flute = measureHarmony(bank.bytes.data(), 2, 0, 0);
    EXPECT_EQ(flute.pairs, 100);
    EXPECT_EQ(flute.consonant, 40);
    EXPECT_EQ(flute.flatSharps, 20);
    EXPECT_EQ(flute.silentTicks, 0);
    // The xylophone's carrier runs at three times the note, an octave and a fifth
    // up: E4 sounds as B5, a seventh from C, and D4 as A5, a sixth.
    const TuneHarmony xylophone = measureHarmony(bank.bytes.data(), 2, 1, 1);
    EXPECT_EQ(xylophone.consonant, 40);
    EXPECT_EQ(measureHarmony(bank.bytes.data(), 2).silentTicks, 58 * MUSIC_PATTERN_ROWS);
}

}  // namespace
