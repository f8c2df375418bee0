// The seam between the game and the machine it runs on.
//
// The game keeps the structure it had on DOS: plain functions over static state,
// screens that run one after another and waits that poll shared values. Everything
// the DOS hardware did for it (the display, the timer interrupt, the keyboard buffer,
// the mouse driver's mickeys, the game port, the FM chip and the PC speaker, files
// and the text console) reaches it through these functions and nothing else.
//
// Two implementations exist: platform/sdl (the real game) and platform/headless
// (tests and tools: virtual clock, scripted input, captured frames and sound).
#pragma once

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------
// Clock and idle

// Called by every wait loop of the game, once per turn of the loop. Pumps pending
// events into the input state, runs every tick that is due (see
// platformSetTickHandler), presents a frame if anything visible changed and sleeps
// until the next tick or event. Never spins. `waitName` names the wait that is
// calling (a string literal); the headless watchdog reports it when a run hangs.
void platformIdle(const char* waitName);

// The 20 Hz time base: the number of ticks since the platform started, plus a start
// value well above 10. Advances whether or not a tick handler is installed, so the
// delays made before the timer is installed still end. Changes only inside
// platformIdle().
uint32_t platformTicks();

// Installs the function run once per 50 ms tick from inside platformIdle(), or
// removes it (nullptr). Ticks that fall due while none is installed are counted by
// platformTicks() but run nothing. After a stall the real platform catches up, but
// never by more than about one second of ticks.
void platformSetTickHandler(void (*tick)());

// Ends the program with `status`, from anywhere (the game's last step, or its
// handler for a closed window). Does not return.
[[noreturn]] void platformExit(int status);

// The game's answer to the player closing the window, or to the desktop asking the
// program to stop (SIGTERM, SIGHUP at log-out or shutdown): the platform calls
// `handler` from inside platformIdle() when that happens; the handler ends with
// platformExit. Without a handler the program ends at once.
void platformSetQuitHandler(void (*handler)());

// From start-up on, the interrupt keys of the terminal the program was started
// from (Ctrl-C and Ctrl-backslash) no longer stop it; only the game's own way out does.
void platformIgnoreInterrupts();

// ---------------------------------------------------------------------------
// Display

// What one displayed frame is made of. The game owns all of it; the platform reads
// it only through the source function and composes the 320 x 240 picture: display
// lines 0..splitLine-1 from the virtual screen at (viewY + d, viewX + c), lines
// splitLine..239 from virtual rows 0.. at columns 0..319. Palette entries are 6-bit.
struct PlatformFrame {
    const uint8_t* screen = nullptr;  // 640 x 400 palette indices, row-major
    const uint8_t* palette = nullptr; // 256 x (r, g, b), each 0..63
    int viewX = 0;
    int viewY = 0;
    int splitLine = 240;   // 240: no status bar strip
    uint32_t version = 0;  // changes whenever anything above changes
};

constexpr int PLATFORM_SCREEN_WIDTH = 640;
constexpr int PLATFORM_SCREEN_HEIGHT = 400;
constexpr int PLATFORM_DISPLAY_WIDTH = 320;
constexpr int PLATFORM_DISPLAY_HEIGHT = 240;

// Opens the display (a window on the desktop). Returns false when there is none to
// be had; the game then refuses to run, having changed nothing. Calling it again
// while open returns true. The reason for a failure may go to standard error.
bool platformOpenDisplay();

// Closes the display again (the return to text mode at exit). Safe to call when
// nothing is open.
void platformCloseDisplay();

// Tells the platform where the frame comes from. The platform calls `source`
// whenever it may present and presents only when the version differs from the
// last one it showed.
void platformSetFrameSource(void (*source)(PlatformFrame& frame));

// ---------------------------------------------------------------------------
// Input

// The keyboard buffer in the DOS two-byte convention: a character is one byte, an
// extended key is 0 followed by its PC scan code. Held keys repeat at the rate set
// by platformSetKeyRepeat. platformReadKeyByte returns 0 when the buffer is empty.
bool platformKeyWaiting();
uint8_t platformReadKeyByte();

// Sets the keyboard's typematic: the delay before a held key repeats and the
// repeat rate in tenths of a key per second (133 = 13.3 keys per second).
void platformSetKeyRepeat(int delayMs, int rateTenthsPerSecond);

// Whether there is a pointing device the game may read at all.
bool platformMousePresent();

// Mouse motion in mickeys since the previous call (only while the player has
// captured the mouse; otherwise 0), and the button bits (1 left, 2 right).
void platformMouseRead(int& mickeysX, int& mickeysY, int& buttons);

// The joystick as the game port saw it: axis counts around PLATFORM_JOYSTICK_CENTRE
// (larger for right and down; 0 for an axis that does not answer) and the button
// bits (1 button 1, 2 button 2). Returns false, with zero counts, when no joystick
// or game controller is connected.
constexpr int PLATFORM_JOYSTICK_CENTRE = 400;
bool platformJoystickRead(int& countX, int& countY, int& buttons);

// ---------------------------------------------------------------------------
// Sound

// Opens the sound output. Returns true when the emulated FM card is ready to
// play; false means no audio device, and the game runs silently.
bool platformSoundOpen();

// One FM register write, and one change of the PC speaker (PIT channel 2 divisor
// and speaker gate). Both are stamped with the current tick and sound at that
// tick's place in the output stream, whenever the main program made them.
void platformFmWrite(uint8_t reg, uint8_t value);
void platformSpeaker(uint16_t divisor, bool gateOpen);

// ---------------------------------------------------------------------------
// Files and text

// Reads up to `size` bytes of the named file in the current directory. Returns
// false when the file cannot be opened; `got` is the number of bytes read.
bool platformReadFile(const char* name, uint8_t* data, size_t size, size_t& got);

// Writes the named file whole: to a temporary file first, renamed over the old one
// only when every byte was written. Returns false on any failure, leaving the old
// file as it was.
bool platformWriteFile(const char* name, const uint8_t* data, size_t size);

// Standard output in text mode (the start-up and shut-down lines).
void platformPrint(const char* text);
