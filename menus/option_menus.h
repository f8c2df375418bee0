// The two option menus of the main menu: the sound output and the pointer speed.
// Both mark the setting in force with "#".
#pragma once

// "Sound card", "PC Speaker" or "No sound"; without an FM card the first cannot be
// chosen. "No sound" silences the effects only: the music plays on.
void soundOptionsMenu();

// "Fast", "Medium" or "Slow": the pointer ratio play gives the mouse and joystick.
void pointerSpeedMenu();
