// The sounds the rules play: tile sound table entries and the three fixed effects
// of the teleporters and the earthquake.
#pragma once

#include <cstdint>

// Tile sound table entries played for other events than a square's arrival.
constexpr int SOUND_STEP = 1;
constexpr int SOUND_DISPOSAL = 8;
constexpr int SOUND_PUSH = 59;
constexpr int SOUND_REVEAL = 60;

// Queues entry `entry` of the tile sound table (tile code entry + 28).
void playTileSound(int entry, int16_t priority);

void playTeleportDeparture();
void playTeleportArrival();
void playEarthquake();
