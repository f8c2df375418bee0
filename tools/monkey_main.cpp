// briskel-monkey [--seed N | --seeds FIRST COUNT] [--ticks T]: random input through
// the whole program, T ticks per seed (1,000,000 unless told), each seed in a fresh
// directory. Prints what each seed reached and the first fault, which ends the run
// with status 1.
// briskel-monkey --starting-file DIR: writes the bk.cfg the monkey starts from into
// DIR (an existing directory), for tests that start from saved games of every level.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "tools/monkey.h"

int main(int argc, char** argv)
{
    uint64_t first = 1, count = 1, ticks = 1'000'000;
    if (argc == 3 && std::strcmp(argv[1], "--starting-file") == 0) {
        std::error_code error;
        if (!std::filesystem::is_directory(argv[2], error)) {
            std::fprintf(stderr, "briskel-monkey: %s is not a directory\n", argv[2]);
            return 2;
        }
        monkey::writeStartingFile(argv[2]);
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        const auto number = [&](int at) { return at < argc ? std::strtoull(argv[at], nullptr, 10) : 0; };
        if (std::strcmp(argv[i], "--seed") == 0) {
            first = number(++i);
        } else if (std::strcmp(argv[i], "--seeds") == 0) {
            first = number(i + 1);
            count = number(i + 2);
            i += 2;
        } else if (std::strcmp(argv[i], "--ticks") == 0) {
            ticks = number(++i);
        } else {
            std::fprintf(stderr, "usage: briskel-monkey [--seed N | --seeds FIRST COUNT] [--ticks T]\n"
                                 "       briskel-monkey --starting-file DIR\n");
            return 2;
        }
    }
    monkey::Tally all;
    for (uint64_t seed = first; seed < first + count; ++seed) {
        std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
        std::fflush(stdout);  // a crash names the seed it happened in
        const monkey::Session session = monkey::playSeed(seed, ticks);
        all.add(session.tally);
        if (session.fault) {
            std::printf("FAULT in seed %llu, run %llu, tick %u: %s\nreplay: %s\n",
                        static_cast<unsigned long long>(seed), static_cast<unsigned long long>(session.fault.run),
                        session.fault.tick, session.fault.what.c_str(), monkey::replayCommand(seed, ticks).c_str());
            std::printf("%s", monkey::describe(all).c_str());
            return 1;
        }
    }
    std::printf("%s", monkey::describe(all).c_str());
    return 0;
}
