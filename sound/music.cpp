// The music sequencer (switches and tune selection; the patterns come later).
#include "sound/music.h"

#include "display/palette.h"

uint8_t musicEnabled;
uint8_t musicActive;

void resetMusic()
{
    musicEnabled = 1;
    musicActive = 0;
}

void selectTune(int8_t, uint16_t cycleBase)
{
    buildColourCycleTable(cycleBase);
}

void musicStep() {}
