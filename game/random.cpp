// The program's single random generator.
#include "game/random.h"

RandomState randomGenerator;

void resetRandom()
{
    randomGenerator.state = 1;
}

uint16_t nextRandom()
{
    randomGenerator.state = randomGenerator.state * 214013u + 2531011u;
    return uint16_t((randomGenerator.state >> 16) & 0x7FFF);
}
