// Sound output: silent until the FM and speaker emulation arrive.
#include "platform/platform.h"

bool platformSoundOpen() { return false; }
void platformFmWrite(uint8_t, uint8_t) {}
void platformSpeaker(uint16_t, bool) {}
