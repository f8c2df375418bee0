// Demos: a run recorded as a replay script while it is played, and a script
// played back in the window. Both run the clock in step with the headless
// platform (one tick per idle, input handed over after the tick), so the script
// says exactly what the game received and where.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/whole_files.h"
#include "shell/configuration.h"
#include "shell/state_dump.h"

namespace {

constexpr int64_t ESCAPE_AGAIN_NS = 2'000'000'000;

struct Demo {
    std::FILE* record = nullptr;
    bool playing = false;
    ReplayScript script;
    size_t next = 0;  // the next scripted event
    std::string output;
    int64_t escapeNs = 0;
    bool escaped = false;
    bool finished = false;
    bool withoutConfiguration = false;  // played back as recorded: with no bk.cfg
};
Demo demo;

// The configuration file the run starts from, as the script's header names it.
std::string startingConfig()
{
    std::vector<uint8_t> data(1 << 20);
    size_t got = 0;
    if (!readWholeFile(CONFIGURATION_FILE, data.data(), data.size(), got))
        return configDigest(nullptr, 0, false);
    return configDigest(data.data(), got, true);
}

void writeLine(const std::string& line)
{
    if (!demo.record)
        return;
    std::fputs(line.c_str(), demo.record);
    std::fputc('\n', demo.record);
}

[[noreturn]] void stopPlayback(const char* why)
{
    std::fprintf(stderr, "briskel: playback stopped (%s) at tick %u\n", why, platformTicks() - SDL_START_TICKS);
    sdlDemoFinish(0);
    std::exit(0);
}

} // namespace

bool sdlDemoPlayBack(const std::string& path, std::string& error)
{
    std::ifstream file(path);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!parseReplayScript(text.str(), demo.script, error)) {
        error = path + ": " + error;
        return false;
    }
    // A run that started with no bk.cfg is played back with none, whatever the
    // folder holds now: the recorded run itself wrote one when it ended.
    demo.withoutConfiguration = demo.script.config == configDigest(nullptr, 0, false);
    if (!demo.script.config.empty() && !demo.withoutConfiguration && demo.script.config != startingConfig())
        std::fprintf(stderr, "briskel: warning: %s was recorded from another %s (%s); it may not end as recorded\n",
                     path.c_str(), CONFIGURATION_FILE, demo.script.config.c_str());
    demo.playing = true;
    ReplayEvent none;
    sdlInputStartHandOver(true, none);
    if (demo.script.startJoystick)
        sdlInputApply(demo.script.startJoystickEvent);
    return true;
}

bool sdlDemoRecord(const std::string& path, std::string& error)
{
    demo.record = std::fopen(path.c_str(), "w");
    if (!demo.record) {
        error = "cannot write " + path;
        return false;
    }
    writeLine("# A BRISKEL demo. Play it in the window with: briskel --playback FILE");
    writeLine("# or headless with: briskel-replay FILE");
    writeLine("# Each line: the tick at which an input reached the game, then the input.");
    writeLine("config " + startingConfig());
    ReplayEvent joystick;
    bool connected = false;
    if (demo.playing) {
        connected = demo.script.startJoystick;
        joystick = demo.script.startJoystickEvent;
    } else {
        connected = sdlInputStartHandOver(false, joystick);
    }
    if (connected)
        writeLine("start joystick " + std::to_string(joystick.a) + " " + std::to_string(joystick.b) + " " +
                  std::to_string(joystick.c));
    std::fflush(demo.record);
    return true;
}

bool sdlDemoActive() { return demo.playing || demo.record; }
bool sdlDemoPlaying() { return demo.playing; }
bool sdlDemoHidesFile(const char* name)
{
    return demo.playing && demo.withoutConfiguration && std::strcmp(name, CONFIGURATION_FILE) == 0;
}

bool sdlDemoHandOver(uint32_t ticksRun, bool closeArrived)
{
    std::vector<ReplayEvent> events;
    bool close = false;
    if (demo.playing) {
        if (closeArrived)
            stopPlayback("window closed");
        const std::vector<ReplayEvent>& script = demo.script.events;
        while (!close && demo.next < script.size() && script[demo.next].tick <= ticksRun) {
            ReplayEvent event = script[demo.next++];
            event.tick = ticksRun;
            sdlInputApply(event);
            close = event.kind == ReplayEvent::CLOSE;
            events.push_back(event);
        }
    } else {
        sdlInputTakeArrivals(ticksRun, events);
        if (closeArrived) {
            close = true;
            events.push_back({ReplayEvent::CLOSE, ticksRun});
        }
    }
    for (const ReplayEvent& event : events)
        writeLine(formatReplayEvent(event));
    if (demo.record && !events.empty())
        std::fflush(demo.record);
    return close;
}

void sdlDemoEscape(int64_t nowNs)
{
    if (demo.escaped && nowNs - demo.escapeNs < ESCAPE_AGAIN_NS)
        stopPlayback("Esc pressed twice");
    demo.escaped = true;
    demo.escapeNs = nowNs;
    std::fputs("briskel: press Esc again to stop the playback\n", stderr);
}

void sdlDemoSound(bool present)
{
    writeLine(std::string("sound ") + (present ? "yes" : "no"));
    if (demo.playing && demo.script.sound >= 0 && demo.script.sound != int(present))
        std::fprintf(stderr, "briskel: warning: the demo was recorded %s sound; it may not end as recorded\n",
                     present ? "without" : "with");
}

void sdlDemoOutput(const char* text)
{
    if (sdlDemoActive())
        demo.output += text;
}

void sdlDemoFinish(int status)
{
    if (!sdlDemoActive() || demo.finished)
        return;
    demo.finished = true;
    std::string dump = "exit: " + std::to_string(status) + "\n" +
                       stateDump(platformTicks() - SDL_START_TICKS, demo.output);
    if (dump.back() != '\n')
        dump += '\n';
    if (demo.record) {
        writeLine("# How the run ended; a replay that is exact ends the same:");
        std::istringstream lines(dump);
        for (std::string line; std::getline(lines, line);)
            writeLine("#= " + line);
        std::fclose(demo.record);
        demo.record = nullptr;
    }
    if (demo.playing && !demo.script.endDump.empty()) {
        const std::string difference = dumpDifference(demo.script.endDump, dump);
        if (difference.empty())
            std::fputs("briskel: the playback ended as recorded\n", stderr);
        else
            std::fprintf(stderr, "briskel: the playback did not end as recorded: %s\n", difference.c_str());
    }
}
