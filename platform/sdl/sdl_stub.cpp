// Placeholder desktop platform: no display yet (the sound is in sdl_audio.cpp).
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <thread>

#include "platform/platform.h"

namespace {
void (*tickHandler)() = nullptr;
uint32_t tickCount = 1000;
}

void platformIdle(const char*)
{
    // Ticks fall due every 50 ms of a steady clock, so the time base keeps time.
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    static uint32_t ticksRun = 0;
    const auto due = start + std::chrono::milliseconds(50) * (ticksRun + 1);
    std::this_thread::sleep_until(due);
    ++ticksRun;
    ++tickCount;
    if (tickHandler)
        tickHandler();
}
uint32_t platformTicks() { return tickCount; }
void platformSetTickHandler(void (*tick)()) { tickHandler = tick; }
void platformExit(int status) { std::exit(status); }
void platformSetQuitHandler(void (*)()) {}
bool platformOpenDisplay() { return false; }
void platformCloseDisplay() {}
void platformSetFrameSource(void (*)(PlatformFrame&)) {}
bool platformKeyWaiting() { return false; }
uint8_t platformReadKeyByte() { return 0; }
void platformSetKeyRepeat(int, int) {}
bool platformMousePresent() { return false; }
void platformMouseRead(int& x, int& y, int& b) { x = y = b = 0; }
bool platformJoystickRead(int& x, int& y, int& b) { x = y = b = 0; return false; }
bool platformReadFile(const char*, uint8_t*, size_t, size_t& got) { got = 0; return false; }
bool platformWriteFile(const char*, const uint8_t*, size_t) { return false; }
void platformPrint(const char* text) { std::fputs(text, stdout); std::fflush(stdout); }
