// The effect sequencer: short note strings played one note per tick on up to
// five FM voices, or on the PC speaker.
#pragma once

#include <cstdint>

constexpr int EFFECT_VOICES = 5;
constexpr int EFFECT_BUFFER_SIZE = 42;  // notes strings hold at most 41 bytes with the instrument

// Queues an effect (notes: instrument byte, note numbers, 0; octaves: one per note)
// on a voice or drops it. Priority 1 returns only when every effect voice is silent.
void playEffect(const uint8_t* notes, const uint8_t* octaves, int16_t priority);

// Waits until every effect voice in use has fallen silent (not the music).
void waitEffectsDone();

// Ends every effect that is sounding, silencing its voice on the output in force.
// Called before the output or the effects switch changes, so no note is left
// sounding on the output that is given up.
void silenceEffects();

// Timer tick step: each effect voice plays its next note.
void effectStep();

// The tile sound table: entry e belongs to tile code e + 28. The notes strings are
// writable: the level start swaps the instruments of the gem entries 2 to 7.
constexpr int TILE_SOUNDS = 61;
extern uint8_t tileSoundNotes[TILE_SOUNDS][16];
extern const uint8_t tileSoundOctaves[TILE_SOUNDS][15];

// Tile sound table entries played for other events than a square's arrival.
constexpr int SOUND_STEP = 1;
constexpr int SOUND_DISPOSAL = 8;
constexpr int SOUND_PUSH = 59;
constexpr int SOUND_REVEAL = 60;

inline void playTileSound(int entry, int16_t priority)
{
    playEffect(tileSoundNotes[entry], tileSoundOctaves[entry], priority);
}

// The effects that belong to no tile, each with the priority it is played at.
struct FixedEffect {
    uint8_t notes[EFFECT_BUFFER_SIZE];
    uint8_t octaves[EFFECT_BUFFER_SIZE];
    int16_t priority;
};
extern const FixedEffect EFFECT_TITLE_JINGLE;        // priority 1: the title waits for it
extern const FixedEffect EFFECT_TELEPORT_DEPARTURE;
extern const FixedEffect EFFECT_TELEPORT_ARRIVAL;
extern const FixedEffect EFFECT_EARTHQUAKE;
extern const FixedEffect EFFECT_LOST_LEVEL;          // priority 1
extern const FixedEffect EFFECT_MENU_SELECT;
extern const FixedEffect EFFECT_MENU_MOVE;
extern const FixedEffect EFFECT_MENU_OPEN;
extern const FixedEffect EFFECT_BONUS;

inline void playEffect(const FixedEffect& effect)
{
    playEffect(effect.notes, effect.octaves, effect.priority);
}

// One effect voice; voice i sounds on FM voice i, and voice 0 is the speaker's.
struct EffectVoice {
    uint8_t pendingNotes[EFFECT_BUFFER_SIZE];    // handed over, not yet started
    uint8_t pendingOctaves[EFFECT_BUFFER_SIZE];  //   (pending while pendingNotes[1] != 0)
    uint8_t playingNotes[EFFECT_BUFFER_SIZE];
    uint8_t playingOctaves[EFFECT_BUFFER_SIZE];
    uint8_t notePosition;    // the next pair: playingNotes[notePosition],
    uint8_t octavePosition;  //   playingOctaves[octavePosition]
    int16_t effectPriority;  // of the effect that owns the voice; 0 none
    uint8_t lastNote;        // the pair last sent to the device; 0, 0 after silence
    uint8_t lastOctave;
    bool active;             // the voice sounded a pair at the last tick

    bool pending() const { return pendingNotes[1] != 0; }
    bool silent() const { return playingNotes[notePosition] == 0; }
    bool operator==(const EffectVoice&) const = default;
};

struct EffectState {
    EffectVoice voices[EFFECT_VOICES];
};
extern EffectState effects;

// Back to the start-of-program state: every voice empty but active, so that the
// first tick silences each once.
void resetEffects();
