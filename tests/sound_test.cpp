// The FM card and speaker output and the effect sequencer, judged by the stamped
// register and speaker stream the headless platform captures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/synth/opl_synth.h"
#include "shell/shell.h"
#include "sound/effects.h"
#include "sound/sound_output.h"
#include "sound/timer.h"

namespace {

using Event = headless::SoundEvent;

Event fm(uint8_t reg, uint8_t value) { return {Event::FM, 0, reg, value}; }
Event speaker(uint16_t divisor, bool open) { return {Event::SPEAKER, 0, divisor, uint8_t(open)}; }

// A long effect that keeps a voice busy: instrument 3, twenty notes.
constexpr uint8_t LONG_NOTES[] = {3, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 0};
constexpr uint8_t LONG_OCTAVES[21] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};

class Sound : public ::testing::Test {
protected:
    // A machine with or without the emulated card, sound on, the tick installed and
    // its first tick (which silences every voice once) already run.
    void start(bool card)
    {
        headless::reset({.sound = card});
        resetProgramState();
        detectSoundCard();
        soundEnabled = 1;
        installTimer();
        tick();
        mark();
    }
    void TearDown() override { platformSetTickHandler(nullptr); }

    static void tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            platformIdle("test");
    }
    void mark() { seen = headless::soundStream().size(); }

    // What the platform received since the last mark, ticks left out.
    std::vector<Event> events()
    {
        std::vector<Event> out;
        const auto& all = headless::soundStream();
        for (size_t i = seen; i < all.size(); ++i)
            out.push_back({all[i].kind, 0, all[i].value, all[i].data});
        return out;
    }
    std::vector<Event> eventsAndMark()
    {
        auto out = events();
        mark();
        return out;
    }
    static std::vector<Event> instrumentLoad(int voice, const std::vector<uint8_t>& record, uint8_t keyOff)
    {
        static constexpr uint8_t REGS[10] = {0x20, 0x23, 0x40, 0x43, 0x60, 0x63, 0x80, 0x83, 0xE0, 0xE3};
        std::vector<Event> out{fm(uint8_t(0xB0 + voice), keyOff)};
        for (int i = 0; i < 10; ++i)
            out.push_back(fm(uint8_t(REGS[i] + FM_OPERATOR_OFFSETS[voice]), record[size_t(i)]));
        out.push_back(fm(uint8_t(0xC0 + voice), record[10]));
        return out;
    }
    static int ticksUntilEffectsDone()
    {
        const uint32_t before = headless::ticks();
        waitEffectsDone();
        return int(headless::ticks() - before);
    }

    size_t seen = 0;
};

TEST_F(Sound, DetectionPrintsItsLineAndClearsTheCardFound)
{
    headless::reset({.sound = true});
    resetProgramState();
    detectSoundCard();
    EXPECT_EQ(headless::output(), "Sound card detected!\n");
    EXPECT_EQ(useSoundCard, 1);
    EXPECT_EQ(soundCardPresent, 1);
    std::vector<Event> expected;
    for (int reg = 0x01; reg <= 0xF5; ++reg)
        expected.push_back(fm(uint8_t(reg), 0));
    expected.push_back(fm(0x01, 0x20));
    EXPECT_EQ(events(), expected);

    headless::reset({.sound = false});
    resetProgramState();
    detectSoundCard();
    EXPECT_EQ(headless::output(), "Sound card not detected, using PC speaker.\n");
    EXPECT_EQ(useSoundCard, 0);
    EXPECT_EQ(soundCardPresent, 0);
    EXPECT_TRUE(headless::soundStream().empty());
}

TEST_F(Sound, FmNoteArithmetic)
{
    struct Case {
        int voice, note;
        uint8_t a, b, keyOff;
    };
    const Case cases[] = {
        {3, 61, 0x81, 0x35, 0x15},  // block 5, F-number 385
        {0, 0, 0x63, 0x21, 0x01},   // block 0, F-number 355
        {5, 56, 0x41, 0x32, 0x12},  // the A of block 4, F-number 577
        {8, 95, 0xAE, 0x3E, 0x1E},  // block 7, F-number 686
    };
    start(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        fmNoteOn(c.voice, c.note);
        EXPECT_EQ(eventsAndMark(), (std::vector{fm(uint8_t(0xA0 + c.voice), c.a), fm(uint8_t(0xB0 + c.voice), c.b)}));
        EXPECT_EQ(soundOutput.voiceKeyOffValue[c.voice], c.keyOff);
        fmKeyOff(c.voice);
        EXPECT_EQ(eventsAndMark(), std::vector{fm(uint8_t(0xB0 + c.voice), c.keyOff)});
    }
}

TEST_F(Sound, InstrumentLoadingWritesTheRecordToTheVoicesOperators)
{
    start(true);
    fmNoteOn(4, 40);
    mark();
    fmSetInstrument(4, 59);  // one of the records the game defines itself
    EXPECT_EQ(events(), instrumentLoad(4, {0x31, 0x61, 0x1C, 0x80, 0x41, 0x92, 0x0B, 0x3B, 0x00, 0x00, 0x0E},
                                       soundOutput.voiceKeyOffValue[4]));
    mark();
    fmSetInstrument(7, 127);  // not in the bank: a record that never sounds
    EXPECT_EQ(events(), instrumentLoad(7, std::vector<uint8_t>(11, 0), 0));
}

TEST_F(Sound, SpeakerDivisorArithmetic)
{
    struct Case {
        int note, octave;
        uint16_t divisor;
    };
    const Case cases[] = {
        {1, 3, 4832}, {1, 5, 1208}, {1, 0, 38656}, {23, 3, 1356}, {23, 7, 84}, {12, 4, 1280}, {7, 1, 13668},
        // The rest stays far above hearing in every octave, even where the shift
        // would leave a divisor of 0 (65536 on the PIT, an audible buzz).
        {24, 0, 8}, {24, 3, 1}, {24, 4, 1}, {24, 7, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(speakerDivisor(c.note, c.octave), c.divisor) << c.note << " at octave " << c.octave;
}

TEST_F(Sound, VoiceNoteOnTheCard)
{
    start(true);
    voiceNote(2, 5, 4);  // note 53: block 4, F-number 485 (0x1E5)
    EXPECT_EQ(eventsAndMark(), (std::vector{fm(0xB2, 0), fm(0xA2, 0xE5), fm(0xB2, 0x31)}));
    voiceNote(2, 24, 4);  // the rest releases and strikes nothing
    EXPECT_EQ(eventsAndMark(), std::vector{fm(0xB2, 0x11)});
    voiceNote(2, 0, 0);
    EXPECT_EQ(eventsAndMark(), std::vector{fm(0xB2, 0x11)});
}

TEST_F(Sound, VoiceNoteOnTheSpeakerOpensTheGateOnceAndClosesItOnce)
{
    start(false);
    voiceNote(3, 1, 5);  // the voice number means nothing to the speaker
    voiceNote(0, 12, 3);
    voiceNote(0, 0, 0);
    voiceNote(0, 0, 0);
    EXPECT_EQ(events(), (std::vector{speaker(1208, true), speaker(2560, true), speaker(2560, false)}));
    EXPECT_FALSE(soundOutput.speakerOn);
}

// Which voice a new effect goes to, given what the five voices hold.
TEST_F(Sound, VoiceChoiceAndPriorities)
{
    constexpr int SILENT = 0, DROPPED = -1;
    struct Case {
        const char* what;
        bool card;
        int priorities[EFFECT_VOICES];  // of the playing effects; SILENT for none
        int16_t priority;
        int chosen;
    };
    const Case cases[] = {
        {"the first silent voice", true, {2, 2, SILENT, 2, SILENT}, 99, 2},
        {"all busy: the last one not above", true, {2, 2, 2, 2, 2}, 2, 4},
        {"all busy: the last one not above (mixed)", true, {3, 2, 5, 2, 9}, 2, 3},
        {"all busy and above", true, {3, 3, 3, 3, 3}, 2, DROPPED},
        {"a higher priority takes the last voice", true, {3, 3, 3, 3, 3}, 75, 4},
        {"speaker: an arrow's sound replaces an ordinary one", false, {2}, 75, 0},
        {"speaker: an ordinary effect during an arrow's sound", false, {75}, 2, DROPPED},
        {"speaker: an equal priority takes over", false, {55}, 55, 0},
        {"speaker: any effect on a silent voice", false, {SILENT}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.card);
        for (int i = 0; i < EFFECT_VOICES; ++i) {
            if (c.priorities[i] == SILENT)
                continue;
            EffectVoice& voice = effects.voices[i];
            std::copy(std::begin(LONG_NOTES), std::end(LONG_NOTES), voice.playingNotes);
            voice.notePosition = 3;
            voice.octavePosition = 2;
            voice.effectPriority = int16_t(c.priorities[i]);
            voice.active = true;
        }
        const EffectState before = effects;
        playEffect(EFFECT_MENU_MOVE.notes, EFFECT_MENU_MOVE.octaves, c.priority);
        for (int i = 0; i < EFFECT_VOICES; ++i) {
            const EffectVoice& voice = effects.voices[i];
            if (i == c.chosen) {
                EXPECT_TRUE(voice.pending());
                EXPECT_EQ(voice.effectPriority, c.priority);
                EXPECT_EQ(0, std::memcmp(voice.pendingNotes, EFFECT_MENU_MOVE.notes, 7));
                EXPECT_EQ(0, std::memcmp(voice.pendingOctaves, EFFECT_MENU_MOVE.octaves, 6));
            } else {
                EXPECT_EQ(voice, before.voices[i]) << "voice " << i << " changed";
            }
        }
    }
}

TEST_F(Sound, PendingHandOver)
{
    start(true);
    for (int i = 0; i < EFFECT_VOICES; ++i)
        playEffect(LONG_NOTES, LONG_OCTAVES, 2);
    for (const EffectVoice& voice : effects.voices)
        EXPECT_TRUE(voice.pending());
    // Every voice holds a pending effect: a sixth one in the same tick is dropped.
    const EffectState before = effects;
    playEffect(EFFECT_BONUS.notes, EFFECT_BONUS.octaves, 2);
    for (int i = 0; i < EFFECT_VOICES; ++i)
        EXPECT_EQ(effects.voices[i], before.voices[i]);

    // The tick starts each: instrument loaded, first note struck in the same tick.
    tick();
    std::vector<Event> expected;
    for (int i = 0; i < EFFECT_VOICES; ++i) {
        expected.push_back(fm(uint8_t(0xB0 + i), 0));
        const auto load = instrumentLoad(i, {0x10, 0x10, 0x1C, 0x40, 0x90, 0xA1, 0xF6, 0xF5, 0x00, 0x00, 0x0A}, 0);
        expected.insert(expected.end(), load.begin(), load.end());
        expected.push_back(fm(uint8_t(0xB0 + i), 0));
        expected.push_back(fm(uint8_t(0xA0 + i), 0x81));  // note 1 at octave 4: 49, F-number 385
        expected.push_back(fm(uint8_t(0xB0 + i), 0x31));
    }
    EXPECT_EQ(eventsAndMark(), expected);

    // One tick later the sixth takes voice 4, the last whose priority is not above.
    playEffect(EFFECT_BONUS.notes, EFFECT_BONUS.octaves, 2);
    EXPECT_TRUE(effects.voices[4].pending());
    tick();
    std::vector<Event> voice4;
    for (const Event& e : events())
        if (OplSynth::voiceOfRegister(uint8_t(e.value)) == 4)
            voice4.push_back(e);
    expected = {fm(0xB4, 0x11)};
    const auto load = instrumentLoad(4, {0x10, 0x10, 0x1C, 0x40, 0x90, 0xA1, 0xF6, 0xF5, 0x00, 0x00, 0x0A}, 0x11);
    expected.insert(expected.end(), load.begin(), load.end());
    for (const Event& e : {fm(0xB4, 0x11), fm(0xA4, 0x81), fm(0xB4, 0x2D)})  // note 1 at octave 3: 37
        expected.push_back(e);
    EXPECT_EQ(voice4, expected);
}

TEST_F(Sound, HeldNotesAreNotStruckAgain)
{
    const uint8_t notes[] = {59, 5, 5, 7, 0};
    const uint8_t octaves[] = {4, 4, 4, 0};
    start(true);
    playEffect(notes, octaves, 2);
    std::vector<size_t> writesPerTick;
    std::vector<Event> notesStruck;
    for (int t = 0; t < 6; ++t) {
        tick();
        const auto stream = eventsAndMark();
        writesPerTick.push_back(stream.size());
        for (const Event& e : stream)
            if (e.value == 0xB0 && (e.data & 0x20))
                notesStruck.push_back(e);
    }
    // Start (2 key-offs, 10 + 1 instrument bytes, a note of 3 writes); held; struck;
    // released in the fourth tick; then nothing.
    EXPECT_EQ(writesPerTick, (std::vector<size_t>{16, 0, 3, 1, 0, 0}));
    EXPECT_EQ(notesStruck, (std::vector{fm(0xB0, 0x31), fm(0xB0, 0x32)}));
    EXPECT_EQ(effects.voices[0].effectPriority, 0);

    // The last pair survives a replacement: an effect starting on the pair that is
    // sounding does not strike it again.
    start(false);
    const uint8_t first[] = {3, 5, 5, 5, 5, 5, 0};
    const uint8_t second[] = {3, 5, 9, 0};
    const uint8_t fours[] = {4, 4, 4, 4, 4, 4};
    playEffect(first, fours, 2);
    tick(2);
    playEffect(second, fours, 2);
    tick(3);
    EXPECT_EQ(events(), (std::vector{speaker(1917, true), speaker(1522, true), speaker(1522, false)}));
}

TEST_F(Sound, TheFirstTickSilencesEveryVoiceOnce)
{
    headless::reset({.sound = true});
    resetProgramState();
    detectSoundCard();
    soundEnabled = 1;
    installTimer();
    mark();
    tick(3);
    EXPECT_EQ(events(), (std::vector{fm(0xB0, 0), fm(0xB1, 0), fm(0xB2, 0), fm(0xB3, 0), fm(0xB4, 0)}));
}

TEST_F(Sound, SoundDisabledIsSilentWithUnchangedTiming)
{
    for (bool card : {true, false}) {
        SCOPED_TRACE(card ? "card" : "speaker");
        int ticks[2];
        for (int enabled = 0; enabled < 2; ++enabled) {
            start(card);
            soundEnabled = uint8_t(enabled);
            playEffect(EFFECT_LOST_LEVEL);  // priority 1: returns when it has ended
            playTileSound(8, 2);
            tick();
            ticks[enabled] = ticksUntilEffectsDone();
            bool heard = false;
            for (const Event& e : events())
                heard = heard || e.kind == Event::SPEAKER || ((e.value & 0xF0) == 0xB0 && (e.data & 0x20));
            EXPECT_EQ(heard, enabled == 1);
            EXPECT_FALSE(effects.voices[0].active);
        }
        EXPECT_EQ(ticks[0], ticks[1]);
        EXPECT_EQ(ticks[1], 13);  // the disposal sound: 13 notes, then the silencing tick
    }
}

TEST_F(Sound, PriorityOneWaitsForEveryEffectToEnd)
{
    start(true);
    playEffect(LONG_NOTES, LONG_OCTAVES, 2);  // 20 notes on voice 0
    const uint32_t before = headless::ticks();
    const uint8_t shortNotes[] = {3, 1, 0};
    const uint8_t shortOctaves[] = {4};
    playEffect(shortNotes, shortOctaves, 1);  // one note on voice 1
    EXPECT_EQ(headless::ticks() - before, 21u);
    for (const EffectVoice& voice : effects.voices)
        EXPECT_TRUE(!voice.active && voice.silent());

    // Even a silent machine makes it wait more than two ticks.
    start(true);
    const uint32_t alone = headless::ticks();
    playEffect(shortNotes, shortOctaves, 1);
    EXPECT_EQ(headless::ticks() - alone, 3u);
}

TEST_F(Sound, AnEffectWithoutNotesKeepsItsPriorityOnTheSpeaker)
{
    start(false);
    playTileSound(46, 75);  // instrument 3, no notes
    tick();
    EXPECT_EQ(effects.voices[0].effectPriority, 75);
    playTileSound(1, 2);
    EXPECT_FALSE(effects.voices[0].pending());
    tick(5);
    EXPECT_TRUE(events().empty());
    // Only an effect of at least that priority gets through; once it has sounded
    // and ended, the voice is free again.
    playTileSound(1, 75);
    tick(5);
    EXPECT_EQ(effects.voices[0].effectPriority, 0);
    playTileSound(1, 2);
    EXPECT_TRUE(effects.voices[0].pending());
}

TEST_F(Sound, CardChoiceWithoutACardMeansTheSpeaker)
{
    start(false);
    useSoundCard = 1;  // as a configuration file from another machine may say
    for (int i = 0; i < 3; ++i)
        playEffect(EFFECT_MENU_SELECT);
    for (int i = 1; i < EFFECT_VOICES; ++i)
        EXPECT_FALSE(effects.voices[i].pending());
    // The wait covers an effect handed over and not yet started: five notes and the
    // tick that silences the voice.
    EXPECT_EQ(ticksUntilEffectsDone(), 6);
    const auto stream = events();
    ASSERT_FALSE(stream.empty());
    for (const Event& e : stream)
        EXPECT_EQ(e.kind, Event::SPEAKER);
    EXPECT_EQ(stream.back(), speaker(1208, false));  // note 13 at octave 4
}

TEST_F(Sound, RemovingTheTimerSilencesTheCard)
{
    start(true);
    playTileSound(29, 2);
    tick(2);
    mark();
    const uint8_t keyOff0 = soundOutput.voiceKeyOffValue[0];
    removeTimer();
    std::vector<Event> expected{fm(0xB0, keyOff0)};
    for (int voice = 1; voice < 9; ++voice)
        expected.push_back(fm(uint8_t(0xB0 + voice), 0));
    for (int reg = 0x01; reg <= 0xF5; ++reg)
        expected.push_back(fm(uint8_t(reg), 0));
    expected.push_back(fm(0xBD, 0x20));
    EXPECT_EQ(events(), expected);
    EXPECT_EQ(soundEnabled, 0);

    start(false);
    removeTimer();
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(soundEnabled, 0);
}

TEST_F(Sound, EveryEffectFitsItsBuffersAndPlaysKnownNotes)
{
    auto check = [](const uint8_t* notes, const uint8_t* octaves, size_t octaveBytes) {
        size_t n = 1;
        while (notes[n] != 0) {
            EXPECT_LE(notes[n], 24);
            EXPECT_LE(octaves[n - 1], 7);
            ++n;
        }
        EXPECT_LE(n - 1, octaveBytes);
        EXPECT_LT(notes[0], 127);
    };
    for (int e = 0; e < TILE_SOUNDS; ++e) {
        SCOPED_TRACE(e);
        check(tileSoundNotes[e], tileSoundOctaves[e], 15);
    }
    for (const FixedEffect* f : {&EFFECT_TITLE_JINGLE, &EFFECT_TELEPORT_DEPARTURE, &EFFECT_TELEPORT_ARRIVAL,
                                 &EFFECT_EARTHQUAKE, &EFFECT_LOST_LEVEL, &EFFECT_MENU_SELECT, &EFFECT_MENU_MOVE,
                                 &EFFECT_MENU_OPEN, &EFFECT_BONUS})
        check(f->notes, f->octaves, EFFECT_BUFFER_SIZE);
}

} // namespace
