// The headless platform: virtual clock, scripted input and captures.
#include "platform/headless/headless.h"

#include <algorithm>
#include <cstring>
#include <deque>

#include "platform/frame.h"
#include "platform/platform.h"
#include "platform/replay_script.h"
#include "platform/whole_files.h"

namespace headless {
namespace {

struct Stopped {};
struct Exited {
    int status;
};

struct ScriptEvent {
    enum Kind { KEY_BYTES, MOUSE_MOTION, MOUSE_BUTTONS, JOYSTICK, JOYSTICK_GONE, CLOSE_WINDOW, CHECK } kind;
    uint32_t tick;  // in ticks since reset
    int a = 0, b = 0, c = 0;
    std::function<void()> check;
};

// Polls of the platform between two idles before a loop counts as spinning.
constexpr uint64_t SPIN_LIMIT = 20'000'000;

struct Machine {
    Options options;
    uint32_t ticksRun = 0;
    void (*tickHandler)() = nullptr;
    void (*frameSource)(PlatformFrame&) = nullptr;
    void (*quitHandler)() = nullptr;
    std::function<void()> everyTick;
    bool interruptsIgnored = false;
    bool displayOpen = false;
    bool soundOpen = false;
    const char* lastWait = "start";
    uint64_t pollsSinceIdle = 0;

    std::multimap<uint32_t, ScriptEvent> script;  // by tick, in order of scripting
    uint32_t lastScriptTick = 0;

    std::deque<uint8_t> keyboard;
    int mickeysX = 0, mickeysY = 0, mouseButtons = 0;
    bool joystickConnected = false;
    int joyX = 0, joyY = 0, joyButtons = 0;
    int repeatDelayMs = 500, repeatRateTenths = 133;

    uint32_t shownVersion = 0;
    bool anyFrame = false;
    int framesPresented = 0;
    std::vector<uint8_t> indices = std::vector<uint8_t>(PLATFORM_DISPLAY_WIDTH * PLATFORM_DISPLAY_HEIGHT);
    std::vector<uint8_t> palette = std::vector<uint8_t>(768);

    std::vector<SoundEvent> sound;
    std::string output;
    std::map<std::string, std::vector<uint8_t>> files;
};

Machine machine;

void addEvent(ScriptEvent event)
{
    machine.lastScriptTick = std::max(machine.lastScriptTick, event.tick);
    machine.script.emplace(event.tick, std::move(event));
}

void countPoll()
{
    if (++machine.pollsSinceIdle > SPIN_LIMIT)
        throw Hang(std::string("a wait loop spins without idling (last wait: ") + machine.lastWait + ")");
}

void deliver(const ScriptEvent& event)
{
    switch (event.kind) {
    case ScriptEvent::KEY_BYTES:
        machine.keyboard.push_back(uint8_t(event.a));
        if (event.a == 0)
            machine.keyboard.push_back(uint8_t(event.b));
        break;
    case ScriptEvent::MOUSE_MOTION:
        machine.mickeysX = addMickeys(machine.mickeysX, event.a);
        machine.mickeysY = addMickeys(machine.mickeysY, event.b);
        break;
    case ScriptEvent::MOUSE_BUTTONS:
        machine.mouseButtons = event.a;
        break;
    case ScriptEvent::JOYSTICK:
        machine.joystickConnected = true;
        machine.joyX = event.a;
        machine.joyY = event.b;
        machine.joyButtons = event.c;
        break;
    case ScriptEvent::JOYSTICK_GONE:
        machine.joystickConnected = false;
        break;
    case ScriptEvent::CLOSE_WINDOW:
        if (machine.quitHandler)
            machine.quitHandler();
        throw Exited{0};
    case ScriptEvent::CHECK:
        event.check();
        break;
    }
}

void present()
{
    if (!machine.frameSource || !machine.displayOpen)
        return;
    PlatformFrame frame;
    machine.frameSource(frame);
    if (machine.anyFrame && frame.version == machine.shownVersion)
        return;
    machine.anyFrame = true;
    machine.shownVersion = frame.version;
    ++machine.framesPresented;
    composeFrame(frame, reinterpret_cast<uint8_t(*)[PLATFORM_DISPLAY_WIDTH]>(machine.indices.data()));
    std::memcpy(machine.palette.data(), frame.palette, 768);
}

} // namespace

void reset(const Options& options)
{
    Machine fresh;
    fresh.options = options;
    machine = std::move(fresh);
}

void key(uint32_t tick, uint8_t character) { addEvent({ScriptEvent::KEY_BYTES, tick, character}); }
void extendedKey(uint32_t tick, uint8_t scan) { addEvent({ScriptEvent::KEY_BYTES, tick, 0, scan}); }

void typeText(uint32_t tick, const std::string& text)
{
    for (char c : text)
        key(tick++, uint8_t(c));
}

void mouseMotion(uint32_t tick, int mickeysX, int mickeysY)
{
    addEvent({ScriptEvent::MOUSE_MOTION, tick, mickeysX, mickeysY});
}

void mouseButtons(uint32_t tick, int buttons) { addEvent({ScriptEvent::MOUSE_BUTTONS, tick, buttons}); }

void joystick(uint32_t tick, int countX, int countY, int buttons)
{
    addEvent({ScriptEvent::JOYSTICK, tick, countX, countY, buttons});
}

void joystickGone(uint32_t tick) { addEvent({ScriptEvent::JOYSTICK_GONE, tick}); }

void joystickAtStart(int countX, int countY, int buttons)
{
    deliver({ScriptEvent::JOYSTICK, 0, countX, countY, buttons});
}
void closeWindow(uint32_t tick) { addEvent({ScriptEvent::CLOSE_WINDOW, tick}); }

void at(uint32_t tick, std::function<void()> check)
{
    ScriptEvent event{ScriptEvent::CHECK, tick};
    event.check = std::move(check);
    addEvent(std::move(event));
}

void everyTick(std::function<void()> check) { machine.everyTick = std::move(check); }

void stop() { throw Stopped{}; }

int run(const std::function<int()>& program)
{
    int status = -1;
    try {
        status = program();
    } catch (const Stopped&) {
    } catch (const Exited& exited) {
        status = exited.status;
    }
    machine.tickHandler = nullptr;
    return status;
}

uint32_t ticks() { return machine.options.startTicks + machine.ticksRun; }
uint32_t ticksRun() { return machine.ticksRun; }
int framesPresented() { return machine.framesPresented; }
std::vector<uint8_t> frameIndices() { return machine.indices; }

std::vector<uint8_t> frameRgb()
{
    std::vector<uint8_t> rgb(machine.indices.size() * 3);
    for (size_t i = 0; i < machine.indices.size(); ++i)
        for (int c = 0; c < 3; ++c)
            rgb[3 * i + c] = expandColour(machine.palette[3 * machine.indices[i] + c]);
    return rgb;
}

uint64_t frameHash()
{
    const std::vector<uint8_t> rgb = frameRgb();
    return hashBytes(rgb.data(), rgb.size());
}

bool saveFramePng(const std::string& path)
{
    const std::vector<uint8_t> rgb = frameRgb();
    return writePng(path, rgb.data(), PLATFORM_DISPLAY_WIDTH, PLATFORM_DISPLAY_HEIGHT);
}

std::vector<uint8_t> palette() { return machine.palette; }
const std::vector<SoundEvent>& soundStream() { return machine.sound; }
const std::string& output() { return machine.output; }
std::map<std::string, std::vector<uint8_t>>& files() { return machine.files; }
int keyRepeatDelayMs() { return machine.repeatDelayMs; }
int keyRepeatRateTenths() { return machine.repeatRateTenths; }
bool displayOpen() { return machine.displayOpen; }
const char* currentWait() { return machine.lastWait; }
bool keyboardEmpty() { return machine.keyboard.empty(); }
bool interruptsIgnored() { return machine.interruptsIgnored; }

} // namespace headless

using headless::machine;

void platformIdle(const char* waitName)
{
    machine.lastWait = waitName;
    machine.pollsSinceIdle = 0;
    ++machine.ticksRun;
    if (machine.tickHandler)
        machine.tickHandler();
    // Events are delivered after the tick they are stamped with has run.
    while (!machine.script.empty() && machine.script.begin()->first <= machine.ticksRun) {
        const headless::ScriptEvent event = std::move(machine.script.begin()->second);
        machine.script.erase(machine.script.begin());
        headless::deliver(event);
    }
    if (machine.everyTick)
        machine.everyTick();
    headless::present();
    if (machine.ticksRun > machine.options.maxTicks)
        throw headless::Hang("run went past its tick limit in " + std::string(waitName) + " at tick " +
                             std::to_string(machine.ticksRun));
    if (machine.script.empty() && machine.ticksRun > machine.lastScriptTick + machine.options.ticksAfterScript)
        throw headless::Hang("still waiting in " + std::string(waitName) + " at tick " +
                             std::to_string(machine.ticksRun) + ", long after the script ended");
}

uint32_t platformTicks()
{
    headless::countPoll();
    return headless::ticks();
}

void platformSetTickHandler(void (*tick)()) { machine.tickHandler = tick; }
void platformExit(int status) { throw headless::Exited{status}; }
void platformSetQuitHandler(void (*handler)()) { machine.quitHandler = handler; }
void platformIgnoreInterrupts() { machine.interruptsIgnored = true; }

bool platformOpenDisplay()
{
    machine.displayOpen = machine.options.display;
    return machine.displayOpen;
}

void platformCloseDisplay() { machine.displayOpen = false; }
void platformSetFrameSource(void (*source)(PlatformFrame&)) { machine.frameSource = source; }

bool platformKeyWaiting()
{
    headless::countPoll();
    return !machine.keyboard.empty();
}

uint8_t platformReadKeyByte()
{
    if (machine.keyboard.empty())
        return 0;
    const uint8_t byte = machine.keyboard.front();
    machine.keyboard.pop_front();
    return byte;
}

void platformSetKeyRepeat(int delayMs, int rateTenthsPerSecond)
{
    machine.repeatDelayMs = delayMs;
    machine.repeatRateTenths = rateTenthsPerSecond;
}

bool platformMousePresent() { return machine.options.mouse; }

void platformMouseRead(int& mickeysX, int& mickeysY, int& buttons)
{
    headless::countPoll();
    mickeysX = machine.mickeysX;
    mickeysY = machine.mickeysY;
    machine.mickeysX = machine.mickeysY = 0;
    buttons = machine.mouseButtons;
}

bool platformJoystickRead(int& countX, int& countY, int& buttons)
{
    headless::countPoll();
    if (!machine.joystickConnected) {
        countX = countY = buttons = 0;
        return false;
    }
    countX = machine.joyX;
    countY = machine.joyY;
    buttons = machine.joyButtons;
    return true;
}

bool platformSoundOpen()
{
    machine.soundOpen = machine.options.sound;
    return machine.soundOpen;
}

void platformFmWrite(uint8_t reg, uint8_t value)
{
    if (machine.soundOpen)
        machine.sound.push_back({headless::SoundEvent::FM, headless::ticks(), reg, value});
}

void platformSpeaker(uint16_t divisor, bool gateOpen)
{
    machine.sound.push_back({headless::SoundEvent::SPEAKER, headless::ticks(), divisor, uint8_t(gateOpen)});
}

namespace {

std::string realPath(const char* name)
{
    return machine.options.directory + "/" + name;
}

} // namespace

bool platformReadFile(const char* name, uint8_t* data, size_t size, size_t& got)
{
    if (!machine.options.directory.empty())
        return readWholeFile(realPath(name).c_str(), data, size, got);
    got = 0;
    const auto found = machine.files.find(name);
    if (found == machine.files.end())
        return false;
    got = std::min(size, found->second.size());
    std::copy_n(found->second.begin(), got, data);  // an empty file has no data() to copy from
    return true;
}

bool platformWriteFile(const char* name, const uint8_t* data, size_t size)
{
    if (!machine.options.directory.empty())
        return writeFileAtomically(realPath(name).c_str(), data, size);
    machine.files[name].assign(data, data + size);
    return true;
}

void platformPrint(const char* text) { machine.output += text; }
