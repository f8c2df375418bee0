// Placeholder desktop platform: no display yet.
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
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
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
bool platformSoundOpen() { return false; }
void platformFmWrite(uint8_t, uint8_t) {}
void platformSpeaker(uint16_t, bool) {}
bool platformReadFile(const char*, uint8_t*, size_t, size_t& got) { got = 0; return false; }
bool platformWriteFile(const char*, const uint8_t*, size_t) { return false; }
void platformPrint(const char* text) { std::fputs(text, stdout); std::fflush(stdout); }
