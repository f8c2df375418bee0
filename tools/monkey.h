// The monkey: random input through the whole program, headless, run after run in
// one directory, with the rules' invariants checked while it plays. A seed
// determines everything, so a seed that fails can be played again on its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace monkey {

// What a stretch of monkey play reached: how often each screen (a wait, by its
// name) was entered, and the ticks, runs and checks it took.
struct Tally {
    std::map<std::string, uint64_t> screens;      // times entered
    std::map<std::string, uint64_t> screenTicks;  // ticks spent in it
    uint64_t ticks = 0, runs = 0, playChecks = 0, closedWindows = 0;
    void add(const Tally& other);
};

// The first fault seen, with where it was seen; empty while there is none.
struct Fault {
    std::string what;
    uint64_t run = 0;
    uint32_t tick = 0;  // ticks into that run
    explicit operator bool() const { return !what.empty(); }
};

// Plays `ticks` ticks of random input from seed `seed` through the program in
// `directory` (which the caller empties first): the program starts, runs until it
// ends (quit, or a closed window), and starts again in the same directory, so each
// run reads the file the last one wrote. Stops at the first fault.
struct Session {
    uint64_t seed;
    std::filesystem::path directory;
    Tally tally;
    Fault fault;

    void play(uint64_t ticks);
};

// Writes the file a session's first run finds (level starts 2 to 7 in slots 1 to
// 6, a nearly won game in slots 7 to 10) into `directory`, as bk.cfg; other tests
// start from it too.
void writeStartingFile(const std::filesystem::path& directory);

// A session of seed `seed` in a fresh directory of its own, removed afterwards.
Session playSeed(uint64_t seed, uint64_t ticks);

// How to play `seed` again on its own, for a failure message.
std::string replayCommand(uint64_t seed, uint64_t ticks);

// One line per screen reached, most often first.
std::string describe(const Tally& tally);

// The waits a player meets, which a session of any length worth running must reach.
extern const std::vector<std::string> SCREENS_EXPECTED;

} // namespace monkey
