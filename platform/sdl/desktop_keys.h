// The desktop keyboard as the game's DOS keyboard buffer saw it: which bytes a key
// gives, the typematic that repeats a held key, and the small buffer between them.
// Pure functions over SDL's key names, so they can be checked without a window.
#pragma once

#include <SDL_keycode.h>
#include <SDL_scancode.h>
#include <cstdint>

// One key in the DOS two-byte convention: a character (one byte), or 0 and a PC
// scan code (two bytes). `count` 0 is no key at all.
struct DosKey {
    uint8_t count = 0;
    uint8_t bytes[2] = {};
};

constexpr DosKey dosChar(uint8_t c) { return DosKey{1, {c, 0}}; }
constexpr DosKey dosScan(uint8_t scan) { return DosKey{2, {0, scan}}; }

// What a key press gives. Printable keys leave their character to the desktop's
// text input, so the player's keyboard layout decides it (`takesText`); every
// other key is translated here and its text, if the desktop makes any, is dropped.
struct KeyTranslation {
    DosKey key;
    bool takesText = false;
};
KeyTranslation translateKeyDown(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t mod);

// Desktop text (UTF-8) as the characters a DOS machine would have delivered: ASCII
// as it is, the other letters and signs of code page 437 as their byte there.
// Control characters and anything code page 437 lacks are dropped. Returns the
// number of bytes written to `out`, at most `capacity`.
int textToDos(const char* utf8, uint8_t* out, int capacity);

// Keys the desktop keeps for itself; the game never sees them.
//   Alt+Enter   fullscreen on or off
//   Ctrl+F10    capture the mouse (fullscreen only) or let it go again
//   F12         save a picture of the screen as briskelNNN.png
// The game reads F1 to F10 and never F11 or F12; Ctrl+F10 gives it nothing it uses.
enum class PlatformKey { NONE, FULLSCREEN, MOUSE_CAPTURE, SCREENSHOT };
PlatformKey platformKeyFor(SDL_Scancode scancode, uint16_t mod);

// The keyboard's own key repeat, at the delay and rate the game set: a held key
// repeats after `delay`, then at `rate`, counted from the press so the repeats
// do not drift. A press of any other key, or the release of this one, ends it.
class Typematic {
public:
    void setRate(int delayMs, int rateTenthsPerSecond);
    void press(int key, DosKey bytes, int64_t nowNs);
    void setBytes(int key, DosKey bytes);  // a key whose character came as text
    void release(int key);
    void releaseAll();
    // How many repeats have fallen due by `nowNs`; counts them as done.
    int due(int64_t nowNs);
    DosKey bytes() const { return bytes_; }
    // When the next repeat is due; INT64_MAX while nothing repeats.
    int64_t nextDueNs() const;

private:
    int64_t delayNs_ = 500'000'000;
    int64_t periodNs_ = 10'000'000'000 / 133;
    bool held_ = false;
    int key_ = 0;
    DosKey bytes_;
    int64_t nextNs_ = 0;
};

// The keyboard buffer: room for 16 keys as in the BIOS; a key that finds it full
// is lost whole, never half an extended key.
class KeyBuffer {
public:
    bool push(DosKey key);
    bool waiting() const { return count_ > 0; }
    uint8_t readByte();  // 0 when empty
    // The oldest key whole (none of it read yet); false when empty.
    bool takeKey(DosKey& key);
    void clear() { head_ = count_ = headRead_ = 0; }

private:
    static constexpr int CAPACITY = 16;
    DosKey keys_[CAPACITY];
    int head_ = 0;      // the oldest key
    int count_ = 0;     // keys waiting
    int headRead_ = 0;  // bytes of the oldest key already read
};
