// The desktop program's entry: the SDL platform runs the game.
#include "shell/shell.h"

int main()
{
    return briskelMain();
}
