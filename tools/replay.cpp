// briskel-replay [--dir DIR] FILE [PNG [SOUND]]: plays a replay script through the
// real program, headless, from start-up, and prints a short text dump of where the
// game ended up. With PNG, the last frame shown is written there (end the script
// with "close" at the moment to look at); with SOUND, the stamped sound stream,
// which render_sound turns into a WAV file. With --dir the program's current
// directory is the real directory DIR, so bk.cfg is read from there at start-up
// and written there at shutdown; without it the directory is held in memory.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless.h"
#include "platform/headless/replay_script.h"
#include "platform/synth/sound_stream.h"
#include "shell/shell.h"
#include "tools/state_dump.h"

int main(int argc, char** argv)
{
    headless::Options options;
    if (argc >= 3 && std::string(argv[1]) == "--dir") {
        options.directory = argv[2];
        if (!std::filesystem::is_directory(options.directory)) {
            std::fprintf(stderr, "briskel-replay: %s is not a directory\n", argv[2]);
            return 2;
        }
        argc -= 2;
        argv += 2;
    }
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: briskel-replay [--dir DIR] FILE [PNG [SOUND]]\n");
        return 2;
    }
    std::ifstream file(argv[1]);
    if (!file) {
        std::fprintf(stderr, "briskel-replay: cannot open %s\n", argv[1]);
        return 2;
    }
    std::stringstream text;
    text << file.rdbuf();

    headless::reset(options);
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
    if (argc >= 3 && !headless::saveFramePng(argv[2]))
        std::fprintf(stderr, "briskel-replay: cannot write %s\n", argv[2]);
    if (argc == 4 && !writeSoundStream(argv[3], headless::soundStream()))
        std::fprintf(stderr, "briskel-replay: cannot write %s\n", argv[3]);
    std::printf("exit: %d\n", status);
    std::fputs(stateDump().c_str(), stdout);
    return 0;
}
