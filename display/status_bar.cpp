// Placeholder until the game screen lands: the score box is not drawn yet.
#include "display/status_bar.h"

void drawScoreBox() {}
