// The sound options and the pointer speed, chosen from the main menu.
#include "test_support.h"

#include <cmath>
#include <vector>

#include "input/devices.h"
#include "input/input.h"
#include "platform/synth/sound_stream.h"
#include "menus/options.h"
#include "screen_pilot.h"
#include "sound/music.h"
#include "sound/sound_output.h"

namespace {

using namespace pilot;

struct SoundCase {
    const char* name;
    bool card;                 // an FM card is found
    uint8_t before[3];         // soundEnabled, useSoundCard, musicEnabled as the menu opens
    Keys keys;
    uint8_t after[3];
};

class SoundOptionsMenu : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundOptionsMenu, ChoiceSetsTheFlags)
{
    const SoundCase& c = GetParam();
    headless::reset({.sound = c.card});
    ScreenPilot screens;
    screens.menuChoices = {"Sound options"};
    screens.keysFor["soundOptions"] = {c.keys};
    uint8_t after[3] = {};
    screens.onScreen = [&](const std::string& wait) {
        if (wait == "title") {
            soundEnabled = c.before[0];
            useSoundCard = c.before[1];
            musicEnabled = c.before[2];
        }
        // Seen before shutdown stops the sound.
        if (wait == "exitScreen") {
            after[0] = soundEnabled;
            after[1] = useSoundCard;
            after[2] = musicEnabled;
        }
        return false;
    };
    screens.install();
    headless::run(briskelMain);
    EXPECT_EQ(after[0], c.after[0]);
    EXPECT_EQ(after[1], c.after[1]);
    EXPECT_EQ(after[2], c.after[2]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundOptionsMenu,
    ::testing::Values(
        // "No sound" silences the effects only.
        SoundCase{"NoSoundKeepsCardAndMusic", true, {1, 1, 1}, DOWN + DOWN + ENTER, {0, 1, 1}},
        SoundCase{"SoundCardTurnsAllOn", true, {1, 0, 0}, UP + ENTER, {1, 1, 1}},
        SoundCase{"SpeakerKeepsMusic", true, {1, 1, 0}, DOWN + ENTER, {1, 0, 0}},
        SoundCase{"EscapeChangesNothing", true, {1, 1, 1}, DOWN + ESC, {1, 1, 1}},
        // Without a card "Sound card" is passed over both ways.
        SoundCase{"NoCardUpPassesTheCard", false, {1, 0, 1}, UP + ENTER, {0, 0, 1}},
        SoundCase{"NoCardDownPassesTheCard", false, {1, 0, 1}, DOWN + DOWN + ENTER, {1, 0, 1}}),
    [](const auto& tested) { return std::string(tested.param.name); });

struct PointerCase {
    const char* name;
    int16_t before;
    Keys keys;
    int16_t after;
    int16_t ratioInPlay;
};

class PointerSpeedMenu : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerSpeedMenu, ChoiceSetsTheSpeedPlayUses)
{
    const PointerCase& c = GetParam();
    headless::reset();
    ScreenPilot screens;
    screens.menuChoices = {"Adjust pointer speed", "Start a new game"};
    screens.keysFor["pointerSpeed"] = {c.keys};
    int16_t ratio = 0;
    screens.onScreen = [&](const std::string& wait) {
        if (wait == "title")
            options.pointerSpeed = c.before;
        return false;
    };
    screens.onPlay = [&] {
        ratio = devices.pointerRatioX;
        headless::stop();
    };
    screens.install();
    headless::run(briskelMain);
    EXPECT_EQ(options.pointerSpeed, c.after);
    EXPECT_EQ(ratio, c.ratioInPlay);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerSpeedMenu,
                         ::testing::Values(PointerCase{"MediumToSlow", 32, DOWN + ENTER, 64, 64},
                                           PointerCase{"SlowWrapsToFast", 64, DOWN + ENTER, 16, 16},
                                           PointerCase{"FastWrapsToSlow", 16, UP + ENTER, 64, 64},
                                           PointerCase{"EscapeChangesNothing", 64, UP + ESC, 64, 64},
                                           // An odd speed from a file opens on "Fast", which play uses.
                                           PointerCase{"OddSpeedOpensOnFast", 7, ENTER, 16, 16},
                                           PointerCase{"OddSpeedKeptOnEscape", 7, ESC, 7, 16}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Chosen in the sound options, the speaker plays the menu's sounds in the same
// output, and the music, which the card alone plays, falls silent.
TEST(PcSpeaker, IsHeardWhenChosen)
{
    headless::reset();
    ScreenPilot screens;
    screens.menuChoices = {"Sound options"};
    screens.keysFor["soundOptions"] = {DOWN + ENTER};  // "PC Speaker"
    size_t switched = 0;
    screens.onScreen = [&](const std::string& wait) {
        if (wait == "mainMenu" && useSoundCard == 0 && !switched) {
            switched = headless::soundStream().size();
            // Three moves of the highlight, each with its sound.
            headless::extendedKey(headless::ticksRun() + 1, KEY_DOWN);
            headless::extendedKey(headless::ticksRun() + 10, KEY_DOWN);
            headless::extendedKey(headless::ticksRun() + 20, KEY_UP);
            headless::at(headless::ticksRun() + 40, [] { headless::stop(); });
            return true;
        }
        return switched != 0;
    };
    screens.install();
    headless::run(briskelMain);
    ASSERT_NE(switched, 0u);
    const std::vector<StampedSound> after(headless::soundStream().begin() + long(switched), headless::soundStream().end());
    int speakerNotes = 0, musicNotes = 0;
    for (const StampedSound& e : after) {
        if (e.kind == StampedSound::SPEAKER && e.data && e.value > 1)
            ++speakerNotes;
        if (e.kind == StampedSound::FM && (e.value & 0xF0) == 0xB0 && (e.value & 0x0F) >= 5 && (e.data & 0x20))
            ++musicNotes;
    }
    EXPECT_GE(speakerNotes, 3);
    EXPECT_EQ(musicNotes, 0);
    // Rendered as the desktop would: clearly audible.
    const std::vector<int16_t> pcm = renderSoundStream(after, 48000, 0.1);
    double sum = 0;
    for (int16_t v : pcm)
        sum += double(v) * v;
    EXPECT_GT(std::sqrt(sum / double(pcm.size())), 300.0);
}

// A choice made while the menu's move sound still plays leaves nothing sounding on
// the output given up: every FM effect voice keyed off, the speaker gate closed.
TEST(SoundOptionsSwitch, LeavesNoNoteSoundingOnTheOldOutput)
{
    for (const uint8_t cardBefore : {1, 0}) {
        SCOPED_TRACE(cardBefore ? "card to speaker" : "speaker to card");
        headless::reset();
        ScreenPilot screens;
        screens.menuChoices = {"Sound options"};
        screens.keysFor["soundOptions"] = {(cardBefore ? DOWN : UP) + ENTER};
        std::vector<StampedSound> heard;
        screens.onScreen = [&](const std::string& wait) {
            if (wait == "title")
                useSoundCard = cardBefore;
            if (wait == "exitScreen" && heard.empty())
                heard = headless::soundStream();
            return false;
        };
        screens.install();
        headless::run(briskelMain);
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(useSoundCard, cardBefore ? 0 : 1);
        bool keyedOn[5] = {}, gateOpen = false;
        for (const StampedSound& e : heard) {
            if (e.kind == StampedSound::SPEAKER)
                gateOpen = e.data != 0;
            else if ((e.value & 0xF0) == 0xB0 && (e.value & 0x0F) < 5)
                keyedOn[e.value & 0x0F] = e.data & 0x20;
        }
        for (int v = 0; v < 5; ++v)
            EXPECT_FALSE(keyedOn[v]) << "FM voice " << v;
        EXPECT_FALSE(gateOpen);
    }
}

} // namespace
