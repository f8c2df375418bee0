// The desktop's sound output, beyond the seam: figures for measuring it.
#pragma once

#include <cstdint>

struct SdlAudioStats {
    int rate = 0;                 // output frames per second
    int bufferFrames = 0;         // frames per device callback
    uint64_t callbacks = 0;
    uint64_t framesRendered = 0;
    uint64_t events = 0;          // writes and speaker changes played
    uint64_t dropped = 0;         // lost because the queue was full
    int corrections = 0;          // times the tick-to-sample anchor moved
    uint64_t slowCallbacks = 0;   // callbacks that took longer than their buffer lasts
    double maxCallbackMs = 0;     // wall time, preemption included
    double maxCallbackCpuMs = 0;  // the audio thread's own processor time
    double cpuMs = 0;             // all callbacks together
    // From a write's arrival in the queue to its frame leaving the device: the time
    // it waited for the callback, plus its distance ahead of the output, plus one
    // device buffer.
    double latencyMinMs = 0, latencyMeanMs = 0, latencyMaxMs = 0;
};

// A consistent copy of the figures so far (zeros when no device is open).
SdlAudioStats sdlAudioStats();
