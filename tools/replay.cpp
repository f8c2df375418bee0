// briskel-replay FILE: plays a replay script through the real program, headless,
// from start-up, and prints a short text dump of where the game ended up.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless.h"
#include "platform/headless/replay_script.h"
#include "shell/shell.h"
#include "tools/state_dump.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: briskel-replay FILE\n");
        return 2;
    }
    std::ifstream file(argv[1]);
    if (!file) {
        std::fprintf(stderr, "briskel-replay: cannot open %s\n", argv[1]);
        return 2;
    }
    std::stringstream text;
    text << file.rdbuf();

    headless::reset();
    std::string error;
    if (!headless::loadReplayScript(text.str(), error)) {
        std::fprintf(stderr, "briskel-replay: %s: %s\n", argv[1], error.c_str());
        return 2;
    }
    int status = 0;
    try {
        status = headless::run(briskelMain);
    } catch (const headless::Hang& hang) {
        std::printf("hang: %s\n", hang.what());
        std::fputs(stateDump().c_str(), stdout);
        return 1;
    }
    std::printf("exit: %d\n", status);
    std::fputs(stateDump().c_str(), stdout);
    return 0;
}
