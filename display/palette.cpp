// Palette upload and colour cycling.
#include "display/palette.h"

#include <cstring>

#include "sound/timer.h"

PaletteState palette;

void resetPalette()
{
    std::memset(&palette, 0, sizeof palette);
}

void loadPalette()
{
    std::memcpy(palette.display, gamePalette, sizeof palette.display);
    ++palette.version;
}

void blackPalette()
{
    std::memset(palette.display, 0, sizeof palette.display);
    ++palette.version;
}

void buildColourCycleTable(uint16_t base)
{
    for (int p = 0; p < CYCLE_PHASES; ++p)
        for (int j = 0; j < CYCLE_COLOURS; ++j)
            std::memcpy(palette.colourCycleTable[p][j], gamePalette[base + 12 - 2 * ((p + j) % 6)], 3);
}

void stepColourCycle()
{
    // A VGA waited for the retrace here; the desktop shows whole frames anyway.
    palette.cyclePhase = uint8_t((palette.cyclePhase + 1) % CYCLE_PHASES);
    for (int j = 0; j < CYCLE_COLOURS; ++j)
        std::memcpy(palette.display[CYCLED_ENTRIES[j]], palette.colourCycleTable[palette.cyclePhase][j], 3);
    timer.cycleDue = false;
    ++palette.cycleVersion;
}
