// Random input through the whole program cannot crash it, hang it, break a rule of
// play or cost a saved game: two groups of monkey seeds, a million ticks in all,
// each group long enough to visit every screen a player meets.
#include <gtest/gtest.h>

#include <cstdio>

#include "tools/monkey.h"

namespace {

constexpr uint64_t TICKS_PER_SEED = 125'000;
constexpr uint64_t SEEDS_PER_GROUP = 4;

class Monkey : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Monkey, PlaysWithoutAFault)
{
    monkey::Tally group;
    const uint64_t first = GetParam();
    for (uint64_t seed = first; seed < first + SEEDS_PER_GROUP; ++seed) {
        std::fprintf(stderr, "monkey seed %llu\n", static_cast<unsigned long long>(seed));  // named before any crash
        const monkey::Session session = monkey::playSeed(seed, TICKS_PER_SEED);
        group.add(session.tally);
        ASSERT_FALSE(session.fault) << "seed " << seed << ", run " << session.fault.run << ", tick "
                                    << session.fault.tick << ": " << session.fault.what
                                    << "\nreplay: " << monkey::replayCommand(seed, TICKS_PER_SEED);
        EXPECT_EQ(session.tally.ticks, TICKS_PER_SEED);
    }
    std::printf("%s", monkey::describe(group).c_str());
    for (const std::string& screen : monkey::SCREENS_EXPECTED)
        EXPECT_GT(group.screens.count(screen), 0u) << "seeds " << first << " to " << first + SEEDS_PER_GROUP - 1
                                                   << " never reached " << screen;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1, 1 + SEEDS_PER_GROUP));

} // namespace
