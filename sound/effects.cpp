// The effect sequencer.
#include "sound/effects.h"

#include "platform/platform.h"
#include "sound/sound_output.h"
#include "sound/timer.h"

EffectState effects;

void resetEffects()
{
    effects = EffectState{};
    for (EffectVoice& voice : effects.voices)
        voice.active = true;
}

namespace {

// The voices the output has: five on the FM card, one on the speaker.
int voicesInUse() { return fmCardInUse() ? EFFECT_VOICES : 1; }

// The voice an effect of `priority` goes to, or -1 to drop it.
int chooseVoice(int16_t priority)
{
    if (!fmCardInUse()) {
        const EffectVoice& voice = effects.voices[0];
        return voice.effectPriority != 0 && priority < voice.effectPriority ? -1 : 0;
    }
    int candidate = -1;
    for (int i = 0; i < EFFECT_VOICES; ++i) {
        const EffectVoice& voice = effects.voices[i];
        if (voice.pending())
            continue;
        if (voice.silent())
            return i;
        if (priority >= voice.effectPriority)
            candidate = i;
    }
    return candidate;
}

// Copies a notes string up to its 0 and the octave of each note, and ends both
// with 0. Octave byte i - 1 belongs to note byte i, so the octaves are read no
// further than the last note's.
void copyEffect(uint8_t* notesTo, uint8_t* octavesTo, const uint8_t* notes, const uint8_t* octaves)
{
    int n = 0;
    while (n < EFFECT_BUFFER_SIZE - 1 && notes[n] != 0) {
        if (n > 0)
            octavesTo[n - 1] = octaves[n - 1];
        notesTo[n] = notes[n];
        ++n;
    }
    notesTo[n] = 0;
    octavesTo[n > 0 ? n - 1 : 0] = 0;
    octavesTo[n] = 0;
}

bool voiceDone(const EffectVoice& voice)
{
    return !voice.active && voice.silent() && !voice.pending();
}

void startPending(int i)
{
    EffectVoice& voice = effects.voices[i];
    copyEffect(voice.playingNotes, voice.playingOctaves, voice.pendingNotes, voice.pendingOctaves);
    voice.notePosition = 0;
    voice.octavePosition = 0;
    if (fmCardInUse()) {
        fmKeyOff(i);
        fmSetInstrument(i, voice.playingNotes[0]);
    }
    ++voice.notePosition;  // past the instrument
    voice.pendingNotes[1] = 0;
}

void stepVoice(int i)
{
    EffectVoice& voice = effects.voices[i];
    if (voice.pending())
        startPending(i);
    const uint8_t note = voice.playingNotes[voice.notePosition];
    if (note != 0) {
        const uint8_t octave = voice.playingOctaves[voice.octavePosition];
        // An equal pair is held, not struck again: also across two effects.
        if (soundEnabled && (note != voice.lastNote || octave != voice.lastOctave)) {
            voiceNote(i, note, octave);
            voice.lastNote = note;
            voice.lastOctave = octave;
        }
        ++voice.notePosition;
        ++voice.octavePosition;
        voice.active = true;
    } else if (voice.active) {
        if (soundEnabled)
            voiceNote(i, 0, 0);
        voice.active = false;
        voice.effectPriority = 0;
        voice.lastNote = 0;
        voice.lastOctave = 0;
    }
}

} // namespace

void silenceEffects()
{
    for (int i = 0; i < EFFECT_VOICES; ++i) {
        EffectVoice& voice = effects.voices[i];
        if (voice.active)
            voiceNote(i, 0, 0);
        // The effect ends where it stands; one handed over and not yet started
        // plays on the output in force when it starts.
        voice.playingNotes[voice.notePosition] = 0;
        voice.active = false;
        voice.effectPriority = 0;
        voice.lastNote = 0;
        voice.lastOctave = 0;
    }
}

void playEffect(const uint8_t* notes, const uint8_t* octaves, int16_t priority)
{
    const int i = chooseVoice(priority);
    if (i < 0)
        return;
    EffectVoice& voice = effects.voices[i];
    voice.effectPriority = priority;
    // Ticks run only between the program's steps, so the tick never sees the copy
    // half done.
    copyEffect(voice.pendingNotes, voice.pendingOctaves, notes, octaves);
    if (priority == 1) {
        const uint32_t start = ticksNow();
        while (!ticksPassed(start, 2))
            platformIdle("playEffect");
        waitEffectsDone();
    }
}

void waitEffectsDone()
{
    for (;;) {
        bool done = true;
        for (int i = 0; i < voicesInUse(); ++i)
            done = done && voiceDone(effects.voices[i]);
        if (done)
            return;
        platformIdle("waitEffectsDone");
    }
}

void effectStep()
{
    const int voices = soundCardPresent ? EFFECT_VOICES : 1;
    for (int i = 0; i < voices; ++i)
        stepVoice(i);
}
