// The main menu, the hub between the title and every spell of play.
#pragma once

// Runs one visit of the main menu: draws it, scrolls it in, acts on the player's
// choices and scrolls it out. True to play (a new, resumed or restored game is ready
// in the current game record), false to quit the program.
bool runMainMenu();

// Asks before the current game is replaced, when it has unsaved moves, and offers
// to save it. True when the game may be given up.
bool confirmDropGame();
