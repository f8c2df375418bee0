// The synthesizers behind the sound stream: the band-limited speaker, the emulated
// card's voice split and headroom, the instruments the effects use, and the placing
// of stamped events in a live output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "platform/synth/opl_synth.h"
#include "platform/synth/sound_renderer.h"
#include "platform/synth/sound_stream.h"
#include "platform/synth/speaker_synth.h"
#include "platform/synth/tick_scheduler.h"
#include "shell/shell.h"
#include "sound/effects.h"
#include "sound/sound_output.h"
#include "sound/timer.h"

namespace {

constexpr int RATE = 48000;

std::vector<float> renderSpeaker(uint16_t divisor, bool gate, int frames)
{
    SpeakerSynth speaker(RATE);
    speaker.set(divisor, gate);
    std::vector<float> out(size_t(frames), 0.0f);
    speaker.render(out.data(), frames, 1.0f);
    return out;
}

// Amplitude of the component at `hz` (Goertzel over a Hann window).
double amplitudeAt(const std::vector<float>& x, double hz, size_t from = 0)
{
    const size_t n = x.size() - from;
    const double w = 2 * std::numbers::pi * hz / RATE;
    double s1 = 0, s2 = 0, windowSum = 0;
    for (size_t i = 0; i < n; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1));
        windowSum += hann;
        const double s = x[from + i] * hann + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / windowSum;
}

double peakOf(const std::vector<float>& x)
{
    double peak = 0;
    for (float v : x)
        peak = std::max(peak, double(std::fabs(v)));
    return peak;
}

TEST(SpeakerSynth, TheRestIsSilenceAndAVeryLowCountIsNot)
{
    EXPECT_EQ(peakOf(renderSpeaker(1, true, RATE / 4)), 0.0);
    EXPECT_EQ(peakOf(renderSpeaker(1208, false, RATE / 4)), 0.0);
    // 0 counts as 65536 on the PIT: an 18.2 Hz square.
    const auto buzz = renderSpeaker(0, true, RATE / 4);
    EXPECT_GT(peakOf(buzz), 0.99);
}

TEST(SpeakerSynth, TonesAreBandLimitedSquares)
{
    // Note 1 at octave 3 (246.9 Hz), note 23 at octave 5 (3,520 Hz) and at octave 7
    // (14.2 kHz), whose naive square would fold its harmonics down into hearing.
    for (const uint16_t divisor : {uint16_t(4832), uint16_t(339), uint16_t(84)}) {
        SCOPED_TRACE(divisor);
        const double f = PIT_CLOCK_HZ / divisor;
        const auto tone = renderSpeaker(divisor, true, RATE / 2);
        EXPECT_NEAR(amplitudeAt(tone, f, 1000), 4 / std::numbers::pi, 0.08);  // a square's fundamental
        EXPECT_LT(peakOf(tone), 1.3);  // at most a square's ripple, or 4/pi for a lone sine
        // Every odd harmonic above the Nyquist frequency folds back somewhere; none
        // of the first fifty may be heard below 16 kHz.
        for (int k = 3; k < 100; k += 2) {
            const double harmonic = k * f;
            if (harmonic < RATE / 2.0)
                continue;
            double folded = std::fmod(harmonic, RATE);
            if (folded > RATE / 2.0)
                folded = RATE - folded;
            if (folded < 16000 && std::fabs(folded - f) > 200) {
                EXPECT_LT(amplitudeAt(tone, folded, 1000), 0.002) << "harmonic " << k << " at " << folded << " Hz";
            }
        }
    }
}

TEST(SpeakerSynth, ADivisorChangeKeepsThePhaseAndTheGateEndsTheTone)
{
    SpeakerSynth speaker(RATE);
    std::vector<float> out(size_t(RATE) / 10, 0.0f);
    speaker.set(2712, true);  // 440 Hz
    speaker.render(out.data(), 2400, 1.0f);
    speaker.set(1356, true);  // 880 Hz from the next edge on: no click, no restart
    speaker.render(out.data() + 2400, 1200, 1.0f);
    speaker.set(1356, false);
    speaker.render(out.data() + 3600, int(out.size()) - 3600, 1.0f);
    EXPECT_LT(peakOf(out), 1.3);
    const std::vector<float> after(out.begin() + 3600 + 2 * SpeakerSynth::DELAY + 1, out.end());
    EXPECT_EQ(peakOf(after), 0.0);
}

TEST(OplSynth, RegistersBelongToTheirVoices)
{
    struct Case {
        uint8_t reg;
        int voice;
    };
    const Case cases[] = {
        {0x20, 0}, {0x23, 0}, {0x28, 3}, {0x2B, 3}, {0x51, 7}, {0x54, 7}, {0x72, 8}, {0x95, 8}, {0xE9, 4},
        {0xA0, 0}, {0xB8, 8}, {0xC5, 5}, {0x01, -1}, {0x08, -1}, {0xBD, -1}, {0x26, -1}, {0x36, -1}, {0xA9, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OplSynth::voiceOfRegister(c.reg), c.voice) << std::hex << int(c.reg);
}

TEST(OplSynth, TheChipRestsOnlyWhenSilentWithNothingKeyedOn)
{
    OplSynth synth(RATE);
    std::vector<float> mix(RATE / 10);
    const auto run = [&](int blocks) {
        double peak = 0;
        for (int i = 0; i < blocks; ++i) {
            std::fill(mix.begin(), mix.end(), 0.0f);
            synth.render(mix.data(), int(mix.size()));
            peak = std::max(peak, peakOf(mix));
        }
        return peak;
    };
    run(6);  // 0.6 s of a fresh chip: silence, nothing keyed on
    EXPECT_TRUE(synth.asleep());

    // A plain sine on effect voice 0, keyed on: the chip wakes and sounds.
    const uint8_t tone[][2] = {{0x20, 0x01}, {0x23, 0x01}, {0x40, 0x3F}, {0x43, 0x00}, {0x60, 0xF0},
                               {0x63, 0xF0}, {0x80, 0x0F}, {0x83, 0x0F}, {0xC0, 0x01}, {0xA0, 0x44},
                               {0xB0, 0x32}};
    for (const auto& w : tone)
        synth.write(w[0], w[1]);
    EXPECT_FALSE(synth.asleep());
    EXPECT_GT(run(10), 1000.0);
    EXPECT_FALSE(synth.asleep());  // a held note never rests, however long

    // Silent but keyed on (carrier fully attenuated): still clocked.
    synth.write(0x43, 0x3F);
    run(10);
    EXPECT_FALSE(synth.asleep());

    synth.write(0xB0, 0x12);  // key off: after the release and half a second, rest
    run(20);
    EXPECT_TRUE(synth.asleep());
}

// The game's own register stream, captured: `play` runs with the card detected.
std::vector<StampedSound> captureCard(const std::function<void()>& play)
{
    headless::reset({.sound = true});
    resetProgramState();
    detectSoundCard();
    play();
    return headless::soundStream();
}

std::vector<float> left(const std::vector<int16_t>& stereo, size_t skipFrames)
{
    std::vector<float> out;
    for (size_t i = skipFrames * 2; i < stereo.size(); i += 2)
        out.push_back(float(stereo[i]));
    return out;
}

std::set<int> effectInstruments()
{
    std::set<int> used;
    for (const auto& notes : tileSoundNotes)
        if (notes[0] != 0 && notes[1] != 0)
            used.insert(notes[0]);
    for (const FixedEffect* f : {&EFFECT_TITLE_JINGLE, &EFFECT_TELEPORT_DEPARTURE, &EFFECT_TELEPORT_ARRIVAL,
                                 &EFFECT_EARTHQUAKE, &EFFECT_LOST_LEVEL, &EFFECT_MENU_SELECT, &EFFECT_MENU_MOVE,
                                 &EFFECT_MENU_OPEN, &EFFECT_BONUS})
        used.insert(f->notes[0]);
    return used;
}

TEST(SoundRenderer, NineLoudVoicesDoNotClip)
{
    double loudest = 0;
    for (int instrument : effectInstruments()) {
        // The same note struck on all nine voices at once adds up in phase.
        const auto stream = captureCard([instrument] {
            for (int voice = 0; voice < FM_VOICE_COUNT; ++voice) {
                fmSetInstrument(voice, instrument);
                fmNoteOn(voice, 48);
            }
        });
        const auto samples = renderSoundStream(stream, RATE, 0.5);
        int peak = 0;
        for (int16_t s : samples)
            peak = std::max(peak, std::abs(int(s)));
        EXPECT_LT(peak, 32767) << "instrument " << instrument;
        loudest = std::max(loudest, double(peak));
    }
    EXPECT_GT(loudest, 16000);  // and the headroom is not wasted
}

TEST(SoundRenderer, EveryInstrumentOfTheEffectsIsAudibleAndDistinct)
{
    // Each instrument holds note 8 at octave 4 for half a second; its character is
    // the shape of its spectrum (harmonics 1 to 12) and of its envelope (five
    // stretches of 100 ms), in decibels.
    std::vector<std::pair<int, std::vector<double>>> prints;
    for (int instrument : effectInstruments()) {
        const uint8_t notes[] = {uint8_t(instrument), 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 0};
        const uint8_t octaves[10] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
        const auto stream = captureCard([&] {
            soundEnabled = 1;
            installTimer();
            playEffect(notes, octaves, 2);
            waitEffectsDone();
            platformSetTickHandler(nullptr);
        });
        const auto sound = left(renderSoundStream(stream, RATE, 0.0), 0);
        SCOPED_TRACE(instrument);
        // The first note sounds a tick after the detection.
        const size_t start = size_t(RATE / 20);
        ASSERT_GE(sound.size(), start + RATE / 2);
        const std::vector<float> note(sound.begin() + long(start), sound.begin() + long(start) + RATE / 2);
        double sum = 0;
        for (float v : note)
            sum += double(v) * v;
        const double rmsDb = 10 * std::log10(sum / double(note.size()) / (32768.0 * 32768.0));
        EXPECT_GT(rmsDb, -45) << "too quiet to hear";
        std::vector<double> print;
        const double f = 577.0 * 49716.0 / (1 << 16);  // note 56: block 4, F-number 577
        for (int k = 1; k <= 12; ++k)
            print.push_back(20 * std::log10(amplitudeAt(note, k * f) + 1));
        for (int part = 0; part < 5; ++part) {
            double e = 0;
            for (size_t i = 0; i < RATE / 10; ++i)
                e += double(note[size_t(part) * RATE / 10 + i]) * note[size_t(part) * RATE / 10 + i];
            print.push_back(10 * std::log10(e / (RATE / 10) + 1));
        }
        prints.emplace_back(instrument, print);
    }
    for (size_t a = 0; a < prints.size(); ++a)
        for (size_t b = a + 1; b < prints.size(); ++b) {
            double d = 0;
            for (size_t i = 0; i < prints[a].second.size(); ++i)
                d += std::pow(prints[a].second[i] - prints[b].second[i], 2);
            d = std::sqrt(d / double(prints[a].second.size()));
            EXPECT_GT(d, 3.0) << "instruments " << prints[a].first << " and " << prints[b].first
                              << " sound alike (" << d << " dB apart)";
        }
}

TEST(TickScheduler, PlacesTicksAtTheirFramesAndMovesOnlyWhenItMust)
{
    constexpr int LATENCY = 1440, SLACK = 1440;  // 30 ms each at 48 kHz
    struct Arrival {
        uint32_t tick;
        int64_t playPosition;  // when it arrived
        int64_t frame;         // where it sounds
    };
    const Arrival arrivals[] = {
        {1000, 0, 1440},       // the first event anchors a latency ahead
        {1000, 512, 1440},     // its tick's other writes sound with it
        {1001, 2048, 3840},    // a tick later: 2,400 frames later, jitter or not
        {1002, 4096, 6240},
        {1003, 6000, 8640},
        {1010, 30000, 31440},  // the main thread stalled: the frame would be past
        {1011, 31900, 33840},
        {1040, 32000, 33440},  // a burst of catching up: too far ahead
        {1041, 35000, 35840},
    };
    TickScheduler scheduler(RATE, LATENCY, SLACK);
    for (const Arrival& a : arrivals)
        EXPECT_EQ(scheduler.place(a.tick, a.playPosition), a.frame) << "tick " << a.tick;
    EXPECT_EQ(scheduler.corrections, 2);
}

TEST(SoundStream, SavedStreamsRenderAsCaptured)
{
    const auto stream = captureCard([] {
        soundEnabled = 1;
        installTimer();
        playEffect(EFFECT_TITLE_JINGLE);
        platformSetTickHandler(nullptr);
    });
    const std::string path = ::testing::TempDir() + "briskel_stream.txt";
    ASSERT_TRUE(writeSoundStream(path, stream));
    std::vector<StampedSound> loaded;
    ASSERT_TRUE(readSoundStream(path, loaded));
    EXPECT_EQ(loaded, stream);
    std::remove(path.c_str());

    // Rendered up to the last event's tick, then the tail; the jingle ends in rests.
    const auto samples = renderSoundStream(stream, RATE, 0.25);
    const uint32_t ticks = stream.back().tick - stream.front().tick;
    EXPECT_EQ(samples.size(), size_t(2 * (ticks * RATE / 20 + RATE / 4)));
    EXPECT_GT(peakOf(left(samples, 0)), 1000);
    EXPECT_LT(peakOf(left(samples, size_t(ticks) * RATE / 20 - RATE / 10)), 100);
}

} // namespace
