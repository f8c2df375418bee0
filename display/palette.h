// The game's 256-colour palette and the colour cycling of its six brightest
// ramp entries.
#pragma once

#include <cstdint>

// 256 entries of (red, green, blue), 6 bits each.
extern const uint8_t gamePalette[256][3];

constexpr int CYCLE_COLOURS = 6;
constexpr int CYCLE_PHASES = 6;
// The brightest entry of the red, green, yellow, blue, magenta and cyan ramps.
constexpr uint8_t CYCLED_ENTRIES[CYCLE_COLOURS] = {15, 31, 47, 63, 79, 95};

struct PaletteState {
    uint8_t display[256][3];  // what the display shows now (the VGA's DAC)
    uint8_t colourCycleTable[CYCLE_PHASES][CYCLE_COLOURS][3];
    uint8_t cyclePhase;       // 0..5; the first step shows phase 1
    uint32_t version;         // bumped whenever `display` changes but for cycling
    uint32_t cycleVersion;    // bumped by every colour-cycling step
};
extern PaletteState palette;

void resetPalette();

// Shows gamePalette / all black.
void loadPalette();
void blackPalette();

// Fills colourCycleTable from gamePalette: entry (p, j) is base + 12 - 2((p + j) mod 6).
void buildColourCycleTable(uint16_t base);

// Timer tick step: shows the next phase on the six cycled entries.
void stepColourCycle();
