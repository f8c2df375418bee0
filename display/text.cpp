// Placeholder until the fonts are drawn: text takes its place but shows nothing.
#include "display/text.h"

const uint8_t FontSet[FONT_SET_SIZE] = {};

void drawText(Image*, int, int, uint8_t, const char*, uint8_t) {}
void drawTextCentred(Image*, int, uint8_t, const char*, uint8_t) {}
int textWidth(uint8_t, const char*) { return 0; }
