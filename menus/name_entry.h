// The player's name, asked for when a new game starts.
#pragma once

// Asks for a name of up to 10 characters in a small window. On ENTER the name
// typed (possibly empty) replaces `destination` (the current game's playerName, 11
// bytes) and lastKey is KEY_ENTER; on ESC the destination is left alone and lastKey
// is KEY_ESC.
void enterPlayerName(char* destination);
