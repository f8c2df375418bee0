// Reading replay scripts.
#include "test_support.h"

#include "input/input.h"
#include "platform/headless/replay_script.h"

namespace {

using ReplayScripts = GameTest;

TEST_F(ReplayScripts, EventsArriveAtTheirTicks)
{
    std::string error;
    ASSERT_TRUE(headless::loadReplayScript("# moves\n 2 ext RIGHT\n\n3 key y\n4 text ab\n6 ext 59\n", error))
        << error;
    struct Want {
        uint32_t tick;
        uint8_t key, isChar;
    };
    const Want wants[] = {{2, KEY_RIGHT, 0}, {3, 'y', 1}, {4, 'a', 1}, {5, 'b', 1}, {6, 59, 0}};
    for (const Want& w : wants) {
        waitInput(WAIT_ANY);
        EXPECT_EQ(headless::ticksRun(), w.tick);
        EXPECT_EQ(input.lastKey, w.key);
        EXPECT_EQ(input.lastKeyIsChar, w.isChar);
    }
}

TEST_F(ReplayScripts, BadLinesAreNamedAndNothingIsScheduled)
{
    // Each damaged line, and what the message must say about it.
    const struct {
        const char* line;
        const char* says;
    } bad[] = {
        {"5 key", "needs a key"},          {"5 key ab", "no character key"},   {"x key a", "not one"},
        {"5 ext NOPE", "no extended key"}, {"5 mouse 1", "2 whole numbers"},   {"5 jump", "unknown input"},
        {"5 ext 300", "no extended key"},  {"5", "no input"},                 {"5 key 999", "no character key"},
        {"5 mouse 1 x", "whole numbers"},  {"99999999999 key a", "not one"},  {"config 12", "config"},
        {"sound maybe", "yes or no"},      {"start joystick 1 2", "start"},   {"5 key a b", "one key"},
        {"0 key b", "comes after tick 1"},
        // Values no device reports, which sums and scaling downstream could not hold.
        {"5 mouse 32768 0", "-32767 to 32767"},  {"5 mouse 0 -99999", "-32767 to 32767"},
        {"5 buttons 4", "0 to 3"},               {"5 joystick 400 -1 0", "0 to 65535"},
        {"5 joystick 400 400 9", "0 to 3"},      {"start joystick 400 70000 0", "0 to 65535"},
        {"5 text a\tb", "printable"},            {"5 text \x01", "printable"},
    };
    for (const auto& b : bad) {
        std::string error;
        EXPECT_FALSE(headless::loadReplayScript(std::string("1 key a\n") + b.line + "\n", error)) << b.line;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
        EXPECT_NE(error.find(b.says), std::string::npos) << error;
    }
    idleTicks(3);
    EXPECT_FALSE(platformKeyWaiting());

    // A message quotes a line shortly, with what a terminal would act on as codes.
    std::string error;
    EXPECT_FALSE(headless::loadReplayScript("5 jump \x1b[2J" + std::string(500, 'z') + "\n", error));
    EXPECT_NE(error.find("\\x1b[2J"), std::string::npos) << error;
    EXPECT_EQ(error.find('\x1b'), std::string::npos) << error;
    EXPECT_LT(error.size(), 200u) << error;
    // A byte order mark from an editor is no part of the first line.
    EXPECT_TRUE(headless::loadReplayScript("\xEF\xBB\xBF" "4 key a\n", error)) << error;

    // Typed text takes a tick a character, so the next line may not go back into it.
    EXPECT_FALSE(headless::loadReplayScript("4 text abc\n5 key ENTER\n", error));
    EXPECT_EQ(error.rfind("line 2: tick 5 comes after tick 6", 0), 0u) << error;
    EXPECT_TRUE(headless::loadReplayScript("4 text abc\n6 key ENTER\n6 ext UP\n", error)) << error;
}

// What the desktop writes while recording, the reader takes back unchanged.
TEST(ReplayScriptText, EveryEventReadsBackAsWritten)
{
    const ReplayEvent events[] = {
        {ReplayEvent::KEY, 3, 'a'},        {ReplayEvent::KEY, 3, '5'},       {ReplayEvent::KEY, 4, 13},
        {ReplayEvent::KEY, 4, ' '},        {ReplayEvent::KEY, 5, 7},         {ReplayEvent::KEY, 5, 0x82},
        {ReplayEvent::KEY, 5, '#'},        {ReplayEvent::EXT, 6, 72},        {ReplayEvent::EXT, 6, 0x3B},
        {ReplayEvent::EXT, 6, 0x85},       {ReplayEvent::MOUSE, 7, -3, 12},  {ReplayEvent::BUTTONS, 8, 2},
        {ReplayEvent::JOYSTICK, 9, 0, 800, 3}, {ReplayEvent::NO_JOYSTICK, 10}, {ReplayEvent::CLOSE, 11},
    };
    std::string text = "config none\nsound no\ndisplay no\nstart joystick 400 400 1\n";
    for (const ReplayEvent& e : events)
        text += formatReplayEvent(e) + "\n";
    text += "#= exit: 0\n#= \n#= tick: 11\n";
    ReplayScript script;
    std::string error;
    ASSERT_TRUE(parseReplayScript(text, script, error)) << error << "\n" << text;
    ASSERT_EQ(script.events.size(), std::size(events)) << text;
    for (size_t i = 0; i < script.events.size(); ++i) {
        const ReplayEvent& got = script.events[i];
        EXPECT_EQ(got.kind, events[i].kind) << i;
        EXPECT_EQ(got.tick, events[i].tick) << i;
        EXPECT_EQ(got.a, events[i].a) << i;
        if (got.kind == ReplayEvent::MOUSE || got.kind == ReplayEvent::JOYSTICK) {
            EXPECT_EQ(got.b, events[i].b) << i;
        }
        if (got.kind == ReplayEvent::JOYSTICK) {
            EXPECT_EQ(got.c, events[i].c) << i;
        }
    }
    EXPECT_EQ(script.config, "none");
    EXPECT_EQ(script.sound, 0);
    EXPECT_EQ(script.display, 0);
    EXPECT_TRUE(script.startJoystick);
    EXPECT_EQ(script.startJoystickEvent.c, 1);
    EXPECT_EQ(script.endDump, "exit: 0\n\ntick: 11\n");
    EXPECT_EQ(dumpDifference(script.endDump, "exit: 0\n\ntick: 11\n"), "");
    EXPECT_NE(dumpDifference(script.endDump, "exit: 0\n\ntick: 12\n").find("line 3"), std::string::npos);
    EXPECT_NE(dumpDifference(script.endDump, "exit: 0\n").find("line 2"), std::string::npos);
}

} // namespace
