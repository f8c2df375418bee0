// The music sequencer on the emulated card, checked against the bank's own bytes:
// which ticks strike, release and load what, and where the music stands.
#include "test_support.h"

#include <array>
#include <cstring>
#include <map>
#include <vector>

#include "display/palette.h"
#include "sound/music.h"
#include "platform/synth/opl_synth.h"
#include "sound/sound_output.h"

namespace {

uint16_t word(size_t at) { return uint16_t(musicBank[at] | musicBank[at + 1] << 8); }

// Step s of tune 0 for channel k: its pattern and instrument.
uint16_t patternOf(int s, int k) { return word(MUSIC_TUNES_AT + (size_t(s) * MUSIC_CHANNELS + size_t(k)) * 4); }
uint16_t instrumentOf(int s, int k) { return word(MUSIC_TUNES_AT + (size_t(s) * MUSIC_CHANNELS + size_t(k)) * 4 + 2); }

// The note byte channel k plays at row r of the tune (r counted from step 0).
uint8_t byteAt(long r, int k)
{
    const int s = int(r / MUSIC_PATTERN_ROWS % MUSIC_TUNE_STEPS);
    return musicBank[MUSIC_PATTERNS_AT + size_t(patternOf(s, k)) * MUSIC_PATTERN_ROWS + size_t(r % MUSIC_PATTERN_ROWS)];
}

// What the card was told for one music voice in one tick.
struct VoiceTick {
    int keyOffs = 0, keyOns = 0, instrumentWrites = 0;
    uint16_t struck = 0;  // the frequency of the last note-on: block, F-number as B0 and A0 hold them
    bool releasedFirst = true;  // no key-on came before a key-off in the tick
};
using Heard = std::map<uint32_t, std::array<VoiceTick, MUSIC_CHANNELS>>;

Heard listen(size_t from = 0)
{
    Heard heard;
    const auto& stream = headless::soundStream();
    for (size_t i = from; i < stream.size(); ++i) {
        const StampedSound& e = stream[i];
        if (e.kind != StampedSound::FM)
            continue;
        const int voice = OplSynth::voiceOfRegister(uint8_t(e.value));
        if (voice < MUSIC_FIRST_VOICE)
            continue;
        VoiceTick& v = heard[e.tick][size_t(voice - MUSIC_FIRST_VOICE)];
        if ((e.value & 0xF0) == 0xB0 && (e.data & 0x20)) {
            ++v.keyOns;
            v.struck = uint16_t((e.data & 0x1F) << 8 | (v.struck & 0xFF));
        } else if ((e.value & 0xF0) == 0xB0) {
            ++v.keyOffs;
            v.releasedFirst = v.releasedFirst && v.keyOns == 0;
        } else if ((e.value & 0xF0) == 0xA0) {
            v.struck = uint16_t((v.struck & 0xFF00) | e.data);
        } else {
            ++v.instrumentWrites;
        }
    }
    return heard;
}

class Music : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        detectSoundCard();
        ASSERT_TRUE(fmCardInUse());
    }
    // Starts tune 0; the first tick after this loads the channels.
    uint32_t start()
    {
        selectTune(0, 112);
        musicActive = 1;
        return headless::ticks();
    }
};

TEST_F(Music, OnlyAChangedByteReachesTheCard)
{
    const uint32_t t0 = start();
    const size_t from = headless::soundStream().size();
    const long rows = 3 * MUSIC_PATTERN_ROWS + 37;
    idleTicks(int(rows) + 1);
    const Heard heard = listen(from);
    int struck = 0;
    for (const auto& [tick, voices] : heard)
        for (const VoiceTick& v : voices)
            struck += v.keyOns;
    EXPECT_GT(struck, 40) << "the opening of tune 0 hardly plays";
    for (int k = 0; k < MUSIC_CHANNELS; ++k) {
        uint8_t last = 0;
        for (long r = 0; r < rows; ++r) {
            const uint8_t b = byteAt(r, k);
            const auto found = heard.find(t0 + 2 + uint32_t(r));
            const VoiceTick v = found == heard.end() ? VoiceTick{} : found->second[size_t(k)];
            // A held note costs nothing; a changed byte releases, and strikes unless
            // 0. After a step's last row a new instrument is loaded, released first.
            const int step = int(r / MUSIC_PATTERN_ROWS);
            const bool load = r % MUSIC_PATTERN_ROWS == MUSIC_PATTERN_ROWS - 1 &&
                              instrumentOf(step + 1, k) != instrumentOf(step, k);
            ASSERT_EQ(v.keyOffs, (b != last ? 1 : 0) + (load ? 1 : 0)) << "channel " << k << " row " << r;
            ASSERT_EQ(v.keyOns, b != last && b != 0 ? 1 : 0) << "channel " << k << " row " << r;
            if (v.keyOns) {
                // The note the byte names: block b / 12, the F-number of b mod 12.
                const uint16_t f = FM_NUMBERS[b % 12];
                ASSERT_EQ(v.struck, uint16_t((b / 12 * 4 + f / 256) << 8 | (f & 0xFF))) << "channel " << k << " row " << r;
                ASSERT_TRUE(v.releasedFirst) << "struck before the release, channel " << k << " row " << r;
            }
            last = b;
        }
    }
}

TEST_F(Music, InstrumentsLoadAtTheStartAndWhenAStepChangesThem)
{
    const uint32_t t0 = start();
    const size_t from = headless::soundStream().size();
    const int steps = 12;
    idleTicks(steps * MUSIC_PATTERN_ROWS + 2);
    const Heard heard = listen(from);
    for (int k = 0; k < MUSIC_CHANNELS; ++k) {
        // The loading tick plays no note and loads every channel.
        ASSERT_TRUE(heard.count(t0 + 1)) << "nothing loaded";
        EXPECT_GT(heard.at(t0 + 1)[size_t(k)].instrumentWrites, 0) << "channel " << k;
        EXPECT_EQ(heard.at(t0 + 1)[size_t(k)].keyOns, 0) << "channel " << k;
        for (const auto& [tick, voices] : heard) {
            if (tick == t0 + 1 || voices[size_t(k)].instrumentWrites == 0)
                continue;
            // Otherwise only the last row of a step, where the next step is read,
            // and only when that step's instrument differs from the one before.
            const long r = long(tick) - long(t0) - 2;
            ASSERT_EQ(r % MUSIC_PATTERN_ROWS, MUSIC_PATTERN_ROWS - 1) << "channel " << k << " tick " << tick;
            const int next = int(r / MUSIC_PATTERN_ROWS) + 1;
            EXPECT_NE(instrumentOf(next, k), instrumentOf(next - 1, k)) << "channel " << k << " step " << next;
        }
        for (int s = 1; s < steps; ++s) {
            const uint32_t tick = t0 + 2 + uint32_t(s * MUSIC_PATTERN_ROWS - 1);
            const bool loaded = heard.count(tick) && heard.at(tick)[size_t(k)].instrumentWrites > 0;
            EXPECT_EQ(loaded, instrumentOf(s, k) != instrumentOf(s - 1, k)) << "channel " << k << " step " << s;
        }
    }
}

TEST_F(Music, TheTuneWrapsAfterItsLastStep)
{
    const uint32_t t0 = start();
    const size_t from = headless::soundStream().size();
    const long tuneRows = long(MUSIC_TUNE_STEPS) * MUSIC_PATTERN_ROWS;
    idleTicks(int(tuneRows + 2 * MUSIC_PATTERN_ROWS) + 1);
    EXPECT_EQ(music.tuneStep, 2);
    EXPECT_EQ(music.tuneRow, 0);
    // Step 1 sounds the same the second time round as the first, register for
    // register.
    const Heard heard = listen(from);
    for (long r = MUSIC_PATTERN_ROWS; r < 2 * MUSIC_PATTERN_ROWS; ++r) {
        const auto first = heard.find(t0 + 2 + uint32_t(r)), second = heard.find(t0 + 2 + uint32_t(r + tuneRows));
        ASSERT_EQ(first == heard.end(), second == heard.end()) << "row " << r;
        if (first == heard.end())
            continue;
        for (int k = 0; k < MUSIC_CHANNELS; ++k) {
            EXPECT_EQ(first->second[size_t(k)].keyOns, second->second[size_t(k)].keyOns) << "row " << r;
            EXPECT_EQ(first->second[size_t(k)].keyOffs, second->second[size_t(k)].keyOffs) << "row " << r;
        }
    }
}

TEST_F(Music, StoppedMidPatternItResumesWhereItStood)
{
    const uint32_t t0 = start();
    const long stopRow = 2 * MUSIC_PATTERN_ROWS + 43;
    idleTicks(int(stopRow) + 1);
    EXPECT_EQ(music.tuneStep, 2);
    EXPECT_EQ(music.tuneRow, 43);
    musicActive = 0;
    size_t from = headless::soundStream().size();
    idleTicks(1);
    Heard heard = listen(from);
    for (int k = 0; k < MUSIC_CHANNELS; ++k)
        EXPECT_EQ(heard.begin()->second[size_t(k)].keyOffs, 1) << "channel " << k << " released";
    idleTicks(50);
    EXPECT_EQ(listen(from + 4).size(), 0u) << "the card was written while the music was off";

    musicActive = 1;
    const uint32_t restart = headless::ticks();
    from = headless::soundStream().size();
    idleTicks(MUSIC_PATTERN_ROWS);
    heard = listen(from);
    EXPECT_EQ(music.tuneStep, 3);
    EXPECT_EQ(music.tuneRow, 42);
    for (int k = 0; k < MUSIC_CHANNELS; ++k) {
        // A note held when the music stopped is struck again only when its byte changes.
        uint8_t last = byteAt(stopRow - 1, k);
        for (long r = stopRow; r < stopRow + 50; ++r) {
            const uint8_t b = byteAt(r, k);
            const auto found = heard.find(restart + 2 + uint32_t(r - stopRow));
            const int keyOns = found == heard.end() ? 0 : found->second[size_t(k)].keyOns;
            ASSERT_EQ(keyOns, b != last && b != 0 ? 1 : 0) << "channel " << k << " row " << r;
            last = b;
        }
    }
    (void)t0;
}

TEST_F(Music, ATuneOutsideTheBankLeavesTheMusicButFillsTheColourCycle)
{
    start();
    idleTicks(150);
    const MusicState before = music;
    std::memset(palette.colourCycleTable, 0, sizeof palette.colourCycleTable);
    selectTune(11, 112);
    EXPECT_TRUE(before == music);
    PaletteState filled = palette;
    std::memset(palette.colourCycleTable, 0, sizeof palette.colourCycleTable);
    buildColourCycleTable(112);
    EXPECT_EQ(std::memcmp(filled.colourCycleTable, palette.colourCycleTable, sizeof filled.colourCycleTable), 0);
    bool any = false;
    for (const auto& phase : filled.colourCycleTable)
        for (const auto& colour : phase)
            any = any || colour[0] || colour[1] || colour[2];
    EXPECT_TRUE(any);
}

TEST_F(Music, MusicFallsSilentWhenThePlayerTurnsToTheSpeaker)
{
    start();
    idleTicks(120);
    useSoundCard = 0;
    const size_t from = headless::soundStream().size();
    idleTicks(200);
    const Heard heard = listen(from);
    ASSERT_FALSE(heard.empty());
    for (int k = 0; k < MUSIC_CHANNELS; ++k)
        EXPECT_EQ(heard.begin()->second[size_t(k)].keyOffs, 1) << "channel " << k;
    for (const auto& [tick, voices] : heard)
        for (const VoiceTick& v : voices)
            EXPECT_EQ(v.keyOns, 0) << "a note struck at tick " << tick;
}

} // namespace
