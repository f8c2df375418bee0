// The desktop program's entry: the desktop platform runs the game.
#include "shell/shell.h"

int main()
{
    return briskelMain();
}
