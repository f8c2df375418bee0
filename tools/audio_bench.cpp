// Plays a minute of busy game sound through the desktop's audio output and prints
// what the output measured: latency, timing corrections, slow callbacks. Run it
// with SDL_AUDIODRIVER=dummy (or disk) where there is no sound device.
//
//   audio_bench [seconds]
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/sdl/sdl_audio.h"
#include "shell/shell.h"
#include "sound/effects.h"
#include "sound/sound_output.h"
#include "sound/timer.h"

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    resetProgramState();
    detectSoundCard();
    if (!soundCardPresent)
        return 1;
    soundEnabled = 1;
    installTimer();
    // Music-like load on voices 5 to 8 (a new instrument every 100 ticks, a note
    // change every other tick) and the effects of busy play.
    for (int t = 0; t < seconds * 20; ++t) {
        for (int k = 0; k < 4; ++k) {
            const int voice = 5 + k;
            if (t % 100 == 0)
                fmSetInstrument(voice, 48 + k * 8);
            if ((t + k) % 2 == 0) {
                fmKeyOff(voice);
                fmNoteOn(voice, 36 + (t * (k + 3)) % 36);
            }
        }
        if (t % 4 == 0)
            playTileSound(1, 55);
        if (t % 30 == 0)
            playTileSound(2 + t / 30 % 6, 2);
        if (t % 90 == 45)
            playEffect(EFFECT_TELEPORT_DEPARTURE);
        if (t % 200 == 100)
            playEffect(EFFECT_BONUS);
        platformIdle("audio_bench");
    }
    waitEffectsDone();
    removeTimer();
    const SdlAudioStats s = sdlAudioStats();
    std::printf("rate %d Hz, buffer %d frames (%.1f ms)\n", s.rate, s.bufferFrames, s.bufferFrames * 1000.0 / s.rate);
    std::printf("callbacks %llu, frames %llu (%.1f s), slow callbacks %llu, longest callback %.2f ms\n",
                (unsigned long long)s.callbacks, (unsigned long long)s.framesRendered,
                double(s.framesRendered) / s.rate, (unsigned long long)s.slowCallbacks, s.maxCallbackMs);
    std::printf("callback processor time: longest %.2f ms, mean %.3f ms (%.1f %% of a core)\n", s.maxCallbackCpuMs,
                s.cpuMs / double(s.callbacks), 100.0 * s.cpuMs / (1000.0 * double(s.framesRendered) / s.rate));
    std::printf("events %llu, dropped %llu, timing corrections %d\n", (unsigned long long)s.events,
                (unsigned long long)s.dropped, s.corrections);
    std::printf("latency min %.1f ms, mean %.1f ms, max %.1f ms\n", s.latencyMinMs, s.latencyMeanMs, s.latencyMaxMs);
    return 0;
}
