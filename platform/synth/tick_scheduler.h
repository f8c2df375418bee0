// Where in a live output stream a stamped event sounds. Ticks are 50 ms of the
// game's clock; the output runs on the audio device's clock. An event of tick t
// sounds at anchor + (t - anchorTick) x rate / 20, so the game's rhythm survives
// any jitter of the main thread. The anchor is set a fixed latency ahead of the
// output when the first event arrives, and set again only when an event would fall
// in the past (the main thread stalled) or too far ahead (the two clocks drifted).
#pragma once

#include <cstdint>

#include "platform/synth/sound_stream.h"

class TickScheduler {
public:
    // latency: frames between an on-time event's arrival and its sounding; slack:
    // how much later than that an event may be placed before the anchor moves.
    TickScheduler(int sampleRate, int latencyFrames, int slackFrames)
        : rate(sampleRate), latency(latencyFrames), slack(slackFrames)
    {
    }

    // The frame for an event of `tick` that arrives when `playPosition` is the
    // next frame to be rendered.
    int64_t place(uint32_t tick, int64_t playPosition)
    {
        int64_t frame = anchorFrame + tickToFrame(tick, anchorTick, rate);
        if (!anchored || frame < playPosition || frame > playPosition + latency + slack) {
            if (anchored)
                ++corrections;
            anchored = true;
            anchorTick = tick;
            anchorFrame = playPosition + latency;
            frame = anchorFrame;
        }
        return frame;
    }

    int corrections = 0;  // times the anchor moved after the first

private:
    int rate;
    int latency;
    int slack;
    bool anchored = false;
    uint32_t anchorTick = 0;
    int64_t anchorFrame = 0;
};
