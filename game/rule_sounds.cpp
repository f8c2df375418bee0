// The rules' sounds, queued on the effect sequencer.
#include "game/rule_sounds.h"

#include "sound/effects.h"

namespace {

// Instrument byte, one note a tick, 0; one octave per note.
const uint8_t TELEPORT_DEPARTURE_NOTES[] = {76, 6, 7, 8, 9, 10, 11, 24, 24, 24, 24, 0};
const uint8_t TELEPORT_ARRIVAL_NOTES[] = {76, 11, 10, 9, 8, 7, 6, 24, 24, 24, 24, 0};
const uint8_t TELEPORT_OCTAVES[] = {5, 5, 5, 5, 5, 5, 0, 0, 0, 0};
const uint8_t EARTHQUAKE_NOTES[] = {2, 11, 9, 13, 11, 15, 9, 12, 8, 13, 17, 11, 15, 9, 12, 8, 0};
const uint8_t EARTHQUAKE_OCTAVES[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

constexpr int16_t PRIORITY_ORDINARY = 2;

} // namespace

void playTileSound(int entry, int16_t priority)
{
    playEffect(tileSoundNotes[entry], tileSoundOctaves[entry], priority);
}

void playTeleportDeparture() { playEffect(TELEPORT_DEPARTURE_NOTES, TELEPORT_OCTAVES, PRIORITY_ORDINARY); }
void playTeleportArrival() { playEffect(TELEPORT_ARRIVAL_NOTES, TELEPORT_OCTAVES, PRIORITY_ORDINARY); }
void playEarthquake() { playEffect(EARTHQUAKE_NOTES, EARTHQUAKE_OCTAVES, PRIORITY_ORDINARY); }
