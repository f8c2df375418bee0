// The desktop's sound output: the emulated FM card and the PC speaker played through
// an SDL audio device. The main program stamps each register write and speaker
// change with its tick and pushes it into a lock-free queue; the audio callback
// places it at its tick's frame, a fixed latency behind, so the music keeps the
// game's time whatever the main thread's jitter.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/synth/sound_renderer.h"
#include "platform/synth/tick_scheduler.h"

namespace {

constexpr int WANTED_RATE = 48000;
constexpr int BUFFER_FRAMES = 512;          // 10.7 ms at 48 kHz
constexpr double LATENCY_SECONDS = 0.025;   // on-time events sound this far ahead of the output
constexpr double SLACK_SECONDS = 0.025;     // tolerated main-thread jitter before re-anchoring
constexpr uint32_t QUEUE_SIZE = 1 << 14;    // a tick makes at most ~110 events

struct QueuedEvent {
    StampedSound sound;
    uint64_t pushedAt;  // performance counter
};

// Single producer (the main thread), single consumer (the audio callback).
class EventQueue {
public:
    bool push(const QueuedEvent& event)
    {
        const uint32_t head = headIndex.load(std::memory_order_relaxed);
        if (head - tailIndex.load(std::memory_order_acquire) == QUEUE_SIZE)
            return false;
        items[head % QUEUE_SIZE] = event;
        headIndex.store(head + 1, std::memory_order_release);
        return true;
    }
    bool pop(QueuedEvent& event)
    {
        const uint32_t tail = tailIndex.load(std::memory_order_relaxed);
        if (tail == headIndex.load(std::memory_order_acquire))
            return false;
        event = items[tail % QUEUE_SIZE];
        tailIndex.store(tail + 1, std::memory_order_release);
        return true;
    }

private:
    std::array<QueuedEvent, QUEUE_SIZE> items;
    std::atomic<uint32_t> headIndex{0};
    std::atomic<uint32_t> tailIndex{0};
};

struct ScheduledEvent {
    StampedSound sound;
    int64_t frame;
};

struct AudioOutput {
    SDL_AudioDeviceID device = 0;
    int rate = 0;
    int bufferFrames = 0;
    std::unique_ptr<SoundRenderer> renderer;
    std::unique_ptr<TickScheduler> scheduler;
    EventQueue queue;
    // Audio thread only: events taken from the queue, in order, with their frames.
    std::array<ScheduledEvent, QUEUE_SIZE> scheduled;
    uint32_t scheduledHead = 0, scheduledTail = 0;
    int64_t playPosition = 0;  // the next frame to render

    std::atomic<uint64_t> dropped{0};
    SdlAudioStats working;     // audio thread only
    double workingLatencySumMs = 0;
    std::mutex statsLock;      // the callback only tries it, never waits
    SdlAudioStats stats;       // the last published copy of `working`
    double latencySumMs = 0;
};

AudioOutput* output = nullptr;
bool openTried = false;

// The audio thread's own processor time, to tell our work from being preempted.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

double counterToMs(uint64_t ticks)
{
    return double(ticks) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

void takeQueued(AudioOutput& out, uint64_t now, SdlAudioStats& figures, double& latencySum)
{
    QueuedEvent event;
    while (out.scheduledHead - out.scheduledTail < QUEUE_SIZE && out.queue.pop(event)) {
        const int64_t frame = out.scheduler->place(event.sound.tick, out.playPosition);
        out.scheduled[out.scheduledHead++ % QUEUE_SIZE] = {event.sound, frame};
        // An event may arrive after the callback began: it waited no time.
        const double waited = now > event.pushedAt ? counterToMs(now - event.pushedAt) : 0.0;
        const double ms = waited +
                          double(frame - out.playPosition + out.bufferFrames) * 1000.0 / out.rate;
        figures.latencyMinMs = figures.events == 0 ? ms : std::min(figures.latencyMinMs, ms);
        figures.latencyMaxMs = std::max(figures.latencyMaxMs, ms);
        latencySum += ms;
        ++figures.events;
    }
}

void audioCallback(void* userData, Uint8* stream, int bytes)
{
    auto& out = *static_cast<AudioOutput*>(userData);
    const uint64_t started = SDL_GetPerformanceCounter();
    const double cpuStarted = threadCpuMs();
    auto* samples = reinterpret_cast<int16_t*>(stream);
    const int frames = bytes / 4;
    SdlAudioStats& figures = out.working;
    double& latencySum = out.workingLatencySumMs;
    takeQueued(out, started, figures, latencySum);

    const int64_t end = out.playPosition + frames;
    int done = 0;
    while (out.scheduledTail != out.scheduledHead) {
        const ScheduledEvent& next = out.scheduled[out.scheduledTail % QUEUE_SIZE];
        if (next.frame >= end)
            break;
        // Order is kept: an event whose frame is already behind sounds now.
        const int at = int(std::max<int64_t>(next.frame - out.playPosition, done));
        out.renderer->render(samples + 2 * done, at - done);
        done = at;
        out.renderer->apply(next.sound);
        ++out.scheduledTail;
    }
    out.renderer->render(samples + 2 * done, frames - done);
    out.playPosition = end;

    const double ms = counterToMs(SDL_GetPerformanceCounter() - started);
    ++figures.callbacks;
    figures.framesRendered += uint64_t(frames);
    figures.maxCallbackMs = std::max(figures.maxCallbackMs, ms);
    const double cpu = threadCpuMs() - cpuStarted;
    figures.maxCallbackCpuMs = std::max(figures.maxCallbackCpuMs, cpu);
    figures.cpuMs += cpu;
    if (ms * out.rate > 1000.0 * frames)
        ++figures.slowCallbacks;
    figures.corrections = out.scheduler->corrections;
    if (out.statsLock.try_lock()) {
        out.stats = figures;
        out.latencySumMs = latencySum;
        out.statsLock.unlock();
    }
}

void closeOutput()
{
    if (!output)
        return;
    SDL_CloseAudioDevice(output->device);
    delete output;
    output = nullptr;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool openOutput()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "briskel: no sound: %s\n", SDL_GetError());
        return false;
    }
    auto out = std::make_unique<AudioOutput>();
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = WANTED_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = BUFFER_FRAMES;
    want.callback = audioCallback;
    want.userdata = out.get();
    out->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                      SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (out->device == 0) {
        std::fprintf(stderr, "briskel: no sound: %s\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    out->rate = have.freq;
    out->bufferFrames = have.samples;
    out->renderer = std::make_unique<SoundRenderer>(have.freq);
    out->scheduler = std::make_unique<TickScheduler>(have.freq, int(LATENCY_SECONDS * have.freq),
                                                     int(SLACK_SECONDS * have.freq) + have.samples);
    out->working.rate = have.freq;
    out->working.bufferFrames = have.samples;
    out->stats = out->working;
    output = out.release();
    std::atexit(closeOutput);
    SDL_PauseAudioDevice(output->device, 0);
    return true;
}

void push(const StampedSound& sound)
{
    if (!output)
        return;
    if (!output->queue.push({sound, SDL_GetPerformanceCounter()}))
        output->dropped.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

bool platformSoundOpen()
{
    if (!openTried) {
        openTried = true;
        openOutput();
        sdlDemoSound(output != nullptr);
    }
    return output != nullptr;
}

void platformFmWrite(uint8_t reg, uint8_t value)
{
    push({StampedSound::FM, platformTicks(), reg, value});
}

void platformSpeaker(uint16_t divisor, bool gateOpen)
{
    push({StampedSound::SPEAKER, platformTicks(), divisor, uint8_t(gateOpen)});
}

SdlAudioStats sdlAudioStats()
{
    if (!output)
        return {};
    std::lock_guard lock(output->statsLock);
    SdlAudioStats figures = output->stats;
    figures.dropped = output->dropped.load();
    figures.latencyMeanMs = figures.events ? output->latencySumMs / double(figures.events) : 0;
    return figures;
}
