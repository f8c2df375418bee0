// Reading replay scripts.
#include "test_support.h"

#include "input/input.h"
#include "platform/headless/replay_script.h"

namespace {

using ReplayScript = GameTest;

TEST_F(ReplayScript, EventsArriveAtTheirTicks)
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

TEST_F(ReplayScript, BadLinesAreNamedAndNothingIsScheduled)
{
    const char* bad[] = {"5 key", "5 key ab", "x key a", "5 ext NOPE", "5 mouse 1", "5 jump", "5 ext 300"};
    for (const char* line : bad) {
        std::string error;
        EXPECT_FALSE(headless::loadReplayScript(std::string("1 key a\n") + line + "\n", error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
    idleTicks(3);
    EXPECT_FALSE(platformKeyWaiting());
}

} // namespace
