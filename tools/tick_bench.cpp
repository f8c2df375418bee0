// Measures how well the desktop platform keeps the 20 Hz tick: runs the real
// scheduler for a while with a tick that notes the time, and reports the rate, the
// drift and how late the ticks came.
//
//   tick_bench [SECONDS] [--no-window]
//
// With a display it shows a window whose picture changes every third tick, as the
// title screen's colour cycling does, so presenting is part of what is measured.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace {

std::vector<int64_t> tickTimes;
uint8_t screen[PLATFORM_SCREEN_HEIGHT * PLATFORM_SCREEN_WIDTH];
uint8_t palette[256 * 3];

int64_t nowNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

void recordTick() { tickTimes.push_back(nowNs()); }

void frameSource(PlatformFrame& frame)
{
    const uint32_t phase = uint32_t(tickTimes.size() / 3);
    for (int c = 0; c < 3; ++c)
        palette[3 + c] = uint8_t(phase % 64);
    frame.screen = screen;
    frame.palette = palette;
    frame.version = phase;
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[size_t(p * double(values.size() - 1))];
}

} // namespace

int main(int argc, char** argv)
{
    int seconds = 60;
    bool window = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-window") == 0)
            window = false;
        else
            seconds = std::max(1, std::atoi(argv[i]));
    }
    // A square of colour 1 on black, so the window shows something that changes.
    for (int y = 100; y < 140; ++y)
        std::memset(screen + y * PLATFORM_SCREEN_WIDTH + 140, 1, 40);
    if (window && platformOpenDisplay())
        platformSetFrameSource(frameSource);
    else
        window = false;

    const size_t wanted = size_t(seconds) * 20;
    tickTimes.reserve(wanted + 20);
    platformSetTickHandler(recordTick);
    const uint32_t firstTicks = platformTicks();
    while (tickTimes.size() < wanted)
        platformIdle("tick_bench");
    platformSetTickHandler(nullptr);

    // Lateness against the ideal 50 ms grid through the earliest-placed tick.
    const size_t n = tickTimes.size();
    std::vector<double> offsets(n);
    for (size_t k = 0; k < n; ++k)
        offsets[k] = double(tickTimes[k] - tickTimes[0]) - double(k) * 50e6;
    const double earliest = *std::min_element(offsets.begin(), offsets.end());
    std::vector<double> lateMs(n);
    for (size_t k = 0; k < n; ++k)
        lateMs[k] = (offsets[k] - earliest) / 1e6;

    const double spanS = double(tickTimes.back() - tickTimes.front()) / 1e9;
    const double rate = double(n - 1) / spanS;
    std::printf("ticks %zu over %.3f s (%s), time base %u -> %u\n", n, spanS, window ? "window" : "no window",
                firstTicks, platformTicks());
    std::printf("rate %.5f Hz, drift %+.4f %%\n", rate, (rate / 20.0 - 1.0) * 100.0);
    std::printf("lateness: median %.3f ms, p95 %.3f ms, worst %.3f ms\n", percentile(lateMs, 0.5),
                percentile(lateMs, 0.95), percentile(lateMs, 1.0));
    platformCloseDisplay();
    return 0;
}
