// Demos: a run recorded as a replay script while it is played, and a script
// played back in the window. Both run the clock in step with the headless
// platform (one tick per idle, input handed over after the tick), so the script
// says exactly what the game received and where.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/sdl/desktop_settings.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/configuration.h"
#include "shell/state_dump.h"

namespace {

constexpr int64_t ESCAPE_AGAIN_NS = 2'000'000'000;
constexpr uint32_t OUT_OF_INPUT_TICKS = 20 * 30;

struct Demo {
    int record = -1;         // the demo being written
    std::string unwritten;   // whole lines not yet on the disk
    off_t whole = 0;         // how much of the file is whole lines
    std::string recordPath;
    std::string writeError;  // why the demo could not be written whole
    bool playing = false;
    ReplayScript script;
    size_t next = 0;  // the next scripted event
    std::string output;
    int64_t escapeNs = 0;
    bool escaped = false;
    bool stopRequested = false;  // Esc pressed twice
    bool stopped = false;    // by the player, so the end is not the recorded one
    bool inputEnded = false; // the script has nothing more to hand over
    bool finished = false;
    bool withoutConfiguration = false;  // played back as recorded: with no bk.cfg
};
Demo demo;

// The first failure is said at once and again at the end; the game goes on
// without its demo rather than stopping the player. The file is cut back to its
// last whole line, so that a line cut short cannot read as another input.
void noteWriteError()
{
    if (!demo.writeError.empty())
        return;
    demo.writeError = std::strerror(errno);
    std::fprintf(stderr, "briskel: the demo %s cannot be written (%s); the recording stops here\n",
                 demo.recordPath.c_str(), demo.writeError.c_str());
    if (demo.record >= 0 && ftruncate(demo.record, demo.whole) != 0)
        std::fprintf(stderr, "briskel: the demo %s may end in a part of a line\n", demo.recordPath.c_str());
    demo.unwritten.clear();
}

void writeLine(const std::string& line)
{
    if (demo.record >= 0 && demo.writeError.empty())
        demo.unwritten += line + "\n";
}

void flushRecord()
{
    if (demo.record < 0 || !demo.writeError.empty())
        return;
    size_t done = 0;
    while (done < demo.unwritten.size()) {
        const ssize_t wrote = ::write(demo.record, demo.unwritten.data() + done, demo.unwritten.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = EIO;
            noteWriteError();
            return;
        }
        done += size_t(wrote);
    }
    demo.whole += off_t(done);
    demo.unwritten.clear();
}

// The player stops a playback (Esc twice, the window closed, a request to stop):
// the game is closed there as if its window had been, so a recording of the
// playback ends in a close that plays back to the same end.
void stopPlayback(const char* why, uint32_t ticksRun)
{
    std::fprintf(stderr, "briskel: playback stopped (%s) at tick %u\n", why, ticksRun);
    demo.stopped = true;
}

} // namespace

bool sdlDemoPlayBack(const std::string& path, std::string& error)
{
    if (!readReplayScriptFile(path, demo.script, error))
        return false;
    // A run that started with no bk.cfg is played back with none, whatever the
    // folder holds now: the recorded run itself wrote one when it ended.
    demo.withoutConfiguration = demo.script.config == configDigest(nullptr, 0, false);
    if (!demo.script.config.empty() && !demo.withoutConfiguration && demo.script.config != configDigestOfFile(CONFIGURATION_FILE))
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
    // Nor as one of the files the game keeps here, which it would read as its own
    // and write over at the end.
    for (const char* kept : {CONFIGURATION_FILE, WINDOW_SETTINGS_FILE}) {
        std::error_code ignored;
        const std::filesystem::path demoFile = std::filesystem::weakly_canonical(path, ignored);
        const std::filesystem::path keptFile =
            std::filesystem::weakly_canonical(std::filesystem::absolute(kept, ignored), ignored);
        if (!demoFile.empty() && demoFile == keptFile) {
            error = "a demo cannot be recorded as " + path + ": the game keeps its " + kept + " there";
            return false;
        }
    }
    // Never over an existing file: it may be a demo someone shared, or the very
    // one being played back.
    demo.record = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (demo.record < 0) {
        error = errno == EEXIST ? path + " already exists; record to a new file"
                                : "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    demo.recordPath = path;
    writeLine("# A BRISKEL demo. Play it in the window with: briskel --playback FILE");
    writeLine("# Each line: the tick at which an input reached the game, then the input.");
    // A playback that hides bk.cfg runs from none, and so does what it records.
    writeLine("config " + (demo.withoutConfiguration ? configDigest(nullptr, 0, false) : configDigestOfFile(CONFIGURATION_FILE)));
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
    flushRecord();
    return true;
}

bool sdlDemoActive() { return demo.playing || demo.record >= 0; }
bool sdlDemoPlaying() { return demo.playing; }
bool sdlDemoHidesFile(const char* name)
{
    return demo.playing && demo.withoutConfiguration && std::strcmp(name, CONFIGURATION_FILE) == 0;
}

bool sdlDemoHandOver(uint32_t ticksRun, const char* closing)
{
    std::vector<ReplayEvent> events;
    bool close = false;
    if (demo.playing) {
        if (!closing && demo.stopRequested)
            closing = "Esc pressed twice";
        if (closing) {
            stopPlayback(closing, ticksRun);
            const ReplayEvent event{ReplayEvent::CLOSE, ticksRun};
            writeLine(formatReplayEvent(event));
            flushRecord();
            return true;
        }
        const std::vector<ReplayEvent>& script = demo.script.events;
        while (!close && demo.next < script.size() && script[demo.next].tick <= ticksRun) {
            ReplayEvent event = script[demo.next++];
            event.tick = ticksRun;
            sdlInputApply(event);
            close = event.kind == ReplayEvent::CLOSE;
            events.push_back(event);
        }
        // A recorded run ends in a close, or soon after its last key; one that
        // goes on and on has run out of input (a cut or edited demo).
        if (!close && !demo.inputEnded && demo.next == script.size() &&
            ticksRun > (script.empty() ? 0 : script.back().tick) + OUT_OF_INPUT_TICKS) {
            demo.inputEnded = true;
            std::fprintf(stderr,
                         "briskel: the demo has had no input since tick %u; press Esc twice or close the window "
                         "to stop\n",
                         script.empty() ? 0 : script.back().tick);
        }
    } else {
        sdlInputTakeArrivals(ticksRun, events);
        if (closing) {
            close = true;
            events.push_back({ReplayEvent::CLOSE, ticksRun});
        }
    }
    for (const ReplayEvent& event : events)
        writeLine(formatReplayEvent(event));
    if (!events.empty())
        flushRecord();
    return close;
}

void sdlDemoEscape(int64_t nowNs)
{
    if (demo.escaped && nowNs - demo.escapeNs < ESCAPE_AGAIN_NS) {
        demo.stopRequested = true;  // at the next hand-over, between two ticks
        return;
    }
    demo.escaped = true;
    demo.escapeNs = nowNs;
    std::fputs("briskel: press Esc again to stop the playback\n", stderr);
}

void sdlDemoDisplay(bool present)
{
    static bool said = false;  // the first answer, the one the start-up test got
    if (said)
        return;
    said = true;
    if (!present)
        writeLine("display no");
    if (demo.playing && demo.script.display >= 0 && demo.script.display != int(present))
        std::fprintf(stderr, "briskel: warning: the demo was recorded %s a display; it may not end as recorded\n",
                     present ? "without" : "with");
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

int sdlDemoFinish(int status)
{
    if (!sdlDemoActive() || demo.finished)
        return status;
    demo.finished = true;
    std::string dump = "exit: " + std::to_string(status) + "\n" +
                       stateDump(platformTicks() - SDL_START_TICKS, demo.output);
    if (dump.back() != '\n')
        dump += '\n';
    if (demo.record >= 0) {
        writeLine("# How the run ended; a replay that is exact ends the same:");
        std::istringstream lines(dump);
        for (std::string line; std::getline(lines, line);)
            writeLine("#= " + line);
        flushRecord();
        const int file = demo.record;
        demo.record = -1;
        if (::close(file) != 0)
            noteWriteError();
        if (!demo.writeError.empty())
            std::fprintf(stderr, "briskel: the demo %s is incomplete (%s)\n", demo.recordPath.c_str(),
                         demo.writeError.c_str());
    }
    if (demo.playing && !demo.stopped && !demo.script.endDump.empty()) {
        const std::string difference = dumpDifference(demo.script.endDump, dump);
        if (difference.empty()) {
            std::fputs("briskel: the playback ended as recorded\n", stderr);
        } else {
            std::fprintf(stderr, "briskel: the playback did not end as recorded: %s\n", difference.c_str());
            return DEMO_DIFFERS;
        }
    }
    // The player asked for a demo and has not got a whole one.
    return status == 0 && !demo.writeError.empty() ? 1 : status;
}
