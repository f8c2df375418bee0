// The headless platform: the program runs on a virtual clock with scripted input,
// and everything it shows, plays, prints and writes is captured for tests and
// tools. One tick passes per platformIdle() call, so runs are fast and always the
// same for the same script.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/synth/sound_stream.h"

namespace headless {

struct Options {
    uint32_t startTicks = 1000;  // the time base at the start of the run
    bool display = true;         // a window can be opened ("a VGA is present")
    bool sound = true;           // the emulated FM card is available
    bool mouse = true;           // a pointing device is present
    // The program's current directory: empty for one held in memory (files()),
    // or a real directory whose files are read and written as on the desktop,
    // through a temporary file renamed over the old one.
    std::string directory;
    // A run fails when it goes on this many ticks after its last scripted event,
    // or runs this many ticks in all, naming the wait it was in.
    uint32_t ticksAfterScript = 20 * 60 * 30;
    uint32_t maxTicks = 20 * 60 * 60 * 4;
};

// A run that hung or overran; what() names the wait and the tick.
struct Hang : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Back to a fresh machine: clock at its start, no script, nothing captured, no
// files. Does not touch the game's own state.
void reset(const Options& options = {});

// Scripted input. An event for tick t is delivered at the first poll after tick t
// has run (a tick runs at each platformIdle()).
void key(uint32_t tick, uint8_t character);      // a character key
void extendedKey(uint32_t tick, uint8_t scan);   // 0 then the scan code
void typeText(uint32_t tick, const std::string& text);  // one character a tick
void mouseMotion(uint32_t tick, int mickeysX, int mickeysY);
void mouseButtons(uint32_t tick, int buttons);   // 1 left, 2 right; held until changed
void joystick(uint32_t tick, int countX, int countY, int buttons);  // connected
void joystickGone(uint32_t tick);
void joystickAtStart(int countX, int countY, int buttons);  // connected before the first tick
void closeWindow(uint32_t tick);  // the player closes the window

// Runs `check` inside platformIdle() once tick t has run: a test's look at the
// program in the middle of a screen. `check` may call stop().
void at(uint32_t tick, std::function<void()> check);

// Runs `check` inside every platformIdle(), after that tick's events arrived: an
// autopilot's look at the program. Cleared by reset().
void everyTick(std::function<void()> check);

// Ends the run from inside a check: unwinds the program back to run().
[[noreturn]] void stop();

// Runs `program` (normally the game's entry) until it returns, calls platformExit
// or a check stops it, and gives the exit status (-1 when stopped). Throws Hang
// when the watchdog fires.
int run(const std::function<int()>& program);

// Captures.
uint32_t ticks();                          // the time base now
uint32_t ticksRun();                       // ticks since reset
int framesPresented();                     // frames whose version changed
std::vector<uint8_t> frameIndices();       // the last frame, 320 x 240 palette indices
std::vector<uint8_t> frameRgb();           // the last frame, 320 x 240 x 3 bytes
uint64_t frameHash();                      // hash of frameRgb()
bool saveFramePng(const std::string& path);
std::vector<uint8_t> palette();            // the displayed palette, 768 6-bit values

// Every FM write (made while sound was open) and speaker change, in order. Render it
// with renderSoundStream or save it with writeSoundStream (platform/synth).
using SoundEvent = StampedSound;
const std::vector<SoundEvent>& soundStream();

const std::string& output();                           // all platformPrint text
std::map<std::string, std::vector<uint8_t>>& files();  // the in-memory directory
int keyRepeatDelayMs();
int keyRepeatRateTenths();
bool displayOpen();
const char* currentWait();  // the wait that called the latest platformIdle()
bool keyboardEmpty();
bool interruptsIgnored();

} // namespace headless
