// briskel-replay [--dir DIR] FILE [PNG [SOUND]]: plays a replay script through the
// real program, headless, from start-up, and prints a short text dump of where the
// game ended up. With PNG, the last frame shown is written there (end the script
// with "close" at the moment to look at); with SOUND, the stamped sound stream,
// which render_sound turns into a WAV file. With --dir the program's current
// directory is the real directory DIR, so bk.cfg is read from there at start-up
// and written there at shutdown; without it the directory is held in memory.
//
// A script that briskel --record wrote also says which configuration file the run
// started from and how it ended: a different file is warned about, and an end
// other than the recorded one makes the status 3.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/headless/headless.h"
#include "platform/headless/replay_script.h"
#include "platform/synth/sound_stream.h"
#include "shell/configuration.h"
#include "shell/shell.h"
#include "shell/state_dump.h"

namespace {

// The digest of the configuration file the replay starts from.
std::string startingConfig(const std::string& directory)
{
    if (directory.empty())
        return configDigest(nullptr, 0, false);
    return configDigestOfFile(directory + "/" + CONFIGURATION_FILE);
}

} // namespace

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
    ReplayScript script;
    std::string error;
    if (!readReplayScriptFile(argv[1], script, error)) {
        std::fprintf(stderr, "briskel-replay: %s\n", error.c_str());
        return 2;
    }
    if (script.sound == 0)
        options.sound = false;
    // On the desktop the pointer comes with the window.
    if (script.display == 0)
        options.display = options.mouse = false;
    if (!script.config.empty() && script.config != startingConfig(options.directory))
        std::fprintf(stderr,
                     "briskel-replay: warning: %s was recorded from another %s (%s); it may not end as recorded\n",
                     argv[1], CONFIGURATION_FILE, script.config.c_str());
    // However long the recorded run, the replay may run as long, and as far again
    // past its last input as any other script.
    if (!script.events.empty())
        options.maxTicks += script.events.back().tick;  // ticks below 10^9, so no overflow
    headless::reset(options);
    headless::scheduleReplay(script);
    int status = 0;
    try {
        status = headless::run(briskelMain);
    } catch (const headless::Hang& hang) {
        std::printf("hang: %s\n", hang.what());
        std::fputs(stateDump(headless::ticksRun(), headless::output()).c_str(), stdout);
        return 1;
    }
    if (argc >= 3 && !headless::saveFramePng(argv[2]))
        std::fprintf(stderr, "briskel-replay: cannot write %s\n", argv[2]);
    if (argc == 4 && !writeSoundStream(argv[3], headless::soundStream()))
        std::fprintf(stderr, "briskel-replay: cannot write %s\n", argv[3]);
    std::string dump =
        "exit: " + std::to_string(status) + "\n" + stateDump(headless::ticksRun(), headless::output());
    std::fputs(dump.c_str(), stdout);
    if (dump.back() != '\n')
        dump += '\n';
    if (!script.endDump.empty()) {
        const std::string difference = dumpDifference(script.endDump, dump);
        if (!difference.empty()) {
            std::fprintf(stderr, "briskel-replay: %s did not end as recorded: %s\n", argv[1], difference.c_str());
            return 3;
        }
    }
    return 0;
}
