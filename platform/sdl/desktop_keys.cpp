// Key translation, code page 437 text, the typematic and the keyboard buffer.
#include "platform/sdl/desktop_keys.h"

#include <climits>
#include <cstdint>

namespace {

// PC scan codes of the keys that have one of their own in the game's vocabulary.
enum : uint8_t {
    SCAN_TAB = 15,
    SCAN_F1 = 59,
    SCAN_HOME = 71, SCAN_UP = 72, SCAN_PGUP = 73, SCAN_LEFT = 75,
    SCAN_RIGHT = 77, SCAN_END = 79, SCAN_DOWN = 80, SCAN_PGDN = 81,
    SCAN_INS = 82, SCAN_DEL = 83,
    SCAN_SHIFT_F1 = 84, SCAN_CTRL_F1 = 94, SCAN_ALT_F1 = 104,
    SCAN_ALT_1 = 120,
};

struct Modifiers {
    bool shift, ctrl, alt;
};

// Ctrl and Alt held together are AltGr on some desktops: a character key then
// types its third-level character, as AltGr does.
Modifiers modifiersOf(uint16_t mod)
{
    const bool ctrl = mod & KMOD_CTRL;
    const bool leftAlt = mod & KMOD_LALT;
    const bool altGr = (mod & (KMOD_RALT | KMOD_MODE)) || (ctrl && (mod & KMOD_ALT));
    return {bool(mod & KMOD_SHIFT), ctrl && !altGr, leftAlt && !altGr};
}

// The navigation block and what Ctrl does to it on a PC keyboard. Ctrl with Up,
// Down, Ins or Del gave nothing through DOS, nor did Alt with any of these keys.
struct NavigationKey {
    SDL_Scancode grey;
    SDL_Scancode keypad;
    uint8_t scan;
    uint8_t ctrlScan;  // 0: none
};
constexpr NavigationKey NAVIGATION[] = {
    {SDL_SCANCODE_HOME, SDL_SCANCODE_KP_7, SCAN_HOME, 119},
    {SDL_SCANCODE_UP, SDL_SCANCODE_KP_8, SCAN_UP, 0},
    {SDL_SCANCODE_PAGEUP, SDL_SCANCODE_KP_9, SCAN_PGUP, 132},
    {SDL_SCANCODE_LEFT, SDL_SCANCODE_KP_4, SCAN_LEFT, 115},
    {SDL_SCANCODE_RIGHT, SDL_SCANCODE_KP_6, SCAN_RIGHT, 116},
    {SDL_SCANCODE_END, SDL_SCANCODE_KP_1, SCAN_END, 117},
    {SDL_SCANCODE_DOWN, SDL_SCANCODE_KP_2, SCAN_DOWN, 0},
    {SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_KP_3, SCAN_PGDN, 118},
    {SDL_SCANCODE_INSERT, SDL_SCANCODE_KP_0, SCAN_INS, 0},
    {SDL_SCANCODE_DELETE, SDL_SCANCODE_KP_PERIOD, SCAN_DEL, 0},
};

DosKey navigation(const NavigationKey& key, Modifiers m)
{
    if (m.alt)
        return {};
    if (m.ctrl)
        return key.ctrlScan ? dosScan(key.ctrlScan) : DosKey{};
    return dosScan(key.scan);
}

// The numeric keypad: digits with Num Lock on (Shift turns it round, as on a PC),
// the navigation keys with it off; its operators and Enter in either state.
bool translateKeypad(SDL_Scancode scancode, uint16_t mod, DosKey& key)
{
    const Modifiers m = modifiersOf(mod);
    switch (scancode) {
    case SDL_SCANCODE_KP_ENTER: key = m.ctrl ? dosChar(10) : dosChar(13); return true;
    case SDL_SCANCODE_KP_DIVIDE: key = dosChar('/'); return true;
    case SDL_SCANCODE_KP_MULTIPLY: key = dosChar('*'); return true;
    case SDL_SCANCODE_KP_MINUS: key = dosChar('-'); return true;
    case SDL_SCANCODE_KP_PLUS: key = dosChar('+'); return true;
    case SDL_SCANCODE_KP_5:
        key = ((mod & KMOD_NUM) != 0) != m.shift && !m.ctrl && !m.alt ? dosChar('5') : DosKey{};
        return true;
    default:
        break;
    }
    for (const NavigationKey& nav : NAVIGATION) {
        if (nav.keypad != scancode)
            continue;
        const bool digits = ((mod & KMOD_NUM) != 0) != m.shift;
        if (!digits)
            key = navigation(nav, m);
        else if (m.ctrl || m.alt)
            key = {};  // Alt with keypad digits composed a character code on DOS; not here
        else
            key = dosChar(scancode == SDL_SCANCODE_KP_PERIOD ? '.' : scancode == SDL_SCANCODE_KP_0
                                                                    ? '0'
                                                                    : '1' + (scancode - SDL_SCANCODE_KP_1));
        return true;
    }
    return false;
}

// Enter, Esc, Backspace, Tab, the navigation block and the function keys.
bool translateSpecial(SDL_Scancode scancode, Modifiers m, DosKey& key)
{
    switch (scancode) {
    case SDL_SCANCODE_RETURN: key = m.ctrl ? dosChar(10) : dosChar(13); return true;
    case SDL_SCANCODE_ESCAPE: key = dosChar(27); return true;
    case SDL_SCANCODE_BACKSPACE: key = m.ctrl ? dosChar(127) : dosChar(8); return true;
    case SDL_SCANCODE_TAB:
        key = m.ctrl || m.alt ? DosKey{} : m.shift ? dosScan(SCAN_TAB) : dosChar(9);
        return true;
    default:
        break;
    }
    for (const NavigationKey& nav : NAVIGATION)
        if (nav.grey == scancode) {
            key = navigation(nav, m);
            return true;
        }
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F10) {
        const uint8_t n = uint8_t(scancode - SDL_SCANCODE_F1);
        const uint8_t base = m.alt ? SCAN_ALT_F1 : m.ctrl ? SCAN_CTRL_F1 : m.shift ? SCAN_SHIFT_F1 : SCAN_F1;
        key = dosScan(uint8_t(base + n));
        return true;
    }
    return false;
}

// Alt with a letter gave 0 and the letter key's scan code, by its place on the
// keyboard; Alt with the digit row gave 120 onwards.
DosKey altKey(SDL_Scancode scancode)
{
    static constexpr uint8_t LETTER_SCANS[26] = {
        30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A to M
        49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N to Z
    };
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return dosScan(LETTER_SCANS[scancode - SDL_SCANCODE_A]);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)
        return dosScan(uint8_t(SCAN_ALT_1 + (scancode - SDL_SCANCODE_1)));
    if (scancode == SDL_SCANCODE_MINUS)
        return dosScan(130);
    if (scancode == SDL_SCANCODE_EQUALS)
        return dosScan(131);
    return {};
}

bool isModifierOrLock(SDL_Keycode keycode)
{
    switch (keycode) {
    case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LCTRL: case SDLK_RCTRL:
    case SDLK_LALT: case SDLK_RALT: case SDLK_LGUI: case SDLK_RGUI: case SDLK_MODE:
    case SDLK_CAPSLOCK: case SDLK_NUMLOCKCLEAR: case SDLK_SCROLLLOCK:
        return true;
    default:
        return false;
    }
}

} // namespace

KeyTranslation translateKeyDown(SDL_Scancode scancode, SDL_Keycode keycode, uint16_t mod)
{
    KeyTranslation result;
    if (translateKeypad(scancode, mod, result.key))
        return result;
    const Modifiers m = modifiersOf(mod);
    if (translateSpecial(scancode, m, result.key) || isModifierOrLock(keycode))
        return result;
    if (m.ctrl) {
        // Ctrl with a letter is its control code; the letter is the layout's.
        if (keycode >= SDLK_a && keycode <= SDLK_z)
            result.key = dosChar(uint8_t(keycode - SDLK_a + 1));
        return result;
    }
    if (m.alt) {
        result.key = altKey(scancode);
        return result;
    }
    // Keys named by a character type it; F11, F12 and the like give nothing.
    result.takesText = (keycode & SDLK_SCANCODE_MASK) == 0;
    return result;
}

namespace {

// Code page 437 from 128 on, as Unicode; 0 where a keyboard cannot type the sign
// (the line-drawing blocks).
constexpr uint16_t CP437_HIGH[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The next code point of a UTF-8 string, or -1 for a malformed sequence (skipped).
int32_t nextCodePoint(const unsigned char*& p)
{
    const unsigned char lead = *p++;
    if (lead < 0x80)
        return lead;
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0)
        return -1;
    int32_t code = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if ((*p & 0xC0) != 0x80)
            return -1;
        code = (code << 6) | (*p++ & 0x3F);
    }
    return code;
}

} // namespace

int textToDos(const char* utf8, uint8_t* out, int capacity)
{
    int written = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p && written < capacity) {
        const int32_t code = nextCodePoint(p);
        if (code >= 0x20 && code < 0x7F) {
            out[written++] = uint8_t(code);
            continue;
        }
        for (int i = 0; i < 128 && code >= 0x80; ++i)
            if (CP437_HIGH[i] == code) {
                out[written++] = uint8_t(128 + i);
                break;
            }
    }
    return written;
}

PlatformKey platformKeyFor(SDL_Scancode scancode, uint16_t mod)
{
    if ((scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER) && (mod & KMOD_ALT))
        return PlatformKey::FULLSCREEN;
    if (scancode == SDL_SCANCODE_F10 && (mod & KMOD_CTRL))
        return PlatformKey::MOUSE_CAPTURE;
    if (scancode == SDL_SCANCODE_F12)
        return PlatformKey::SCREENSHOT;
    return PlatformKey::NONE;
}

void Typematic::setRate(int delayMs, int rateTenthsPerSecond)
{
    delayNs_ = int64_t(delayMs > 0 ? delayMs : 0) * 1'000'000;
    periodNs_ = 10'000'000'000 / (rateTenthsPerSecond > 0 ? rateTenthsPerSecond : 1);
}

void Typematic::press(int key, DosKey bytes, int64_t nowNs)
{
    held_ = true;
    key_ = key;
    bytes_ = bytes;
    nextNs_ = nowNs + delayNs_;
}

void Typematic::setBytes(int key, DosKey bytes)
{
    if (held_ && key_ == key)
        bytes_ = bytes;
}

void Typematic::release(int key)
{
    if (held_ && key_ == key)
        held_ = false;
}

void Typematic::releaseAll() { held_ = false; }

int Typematic::due(int64_t nowNs)
{
    int count = 0;
    while (held_ && nowNs >= nextNs_) {
        ++count;
        nextNs_ += periodNs_;
    }
    return count;
}

int64_t Typematic::nextDueNs() const { return held_ ? nextNs_ : INT64_MAX; }

bool KeyBuffer::push(DosKey key)
{
    if (key.count == 0 || count_ == CAPACITY)
        return false;
    keys_[(head_ + count_) % CAPACITY] = key;
    ++count_;
    return true;
}

bool KeyBuffer::takeKey(DosKey& key)
{
    if (count_ == 0 || headRead_ != 0)
        return false;
    key = keys_[head_];
    head_ = (head_ + 1) % CAPACITY;
    --count_;
    return true;
}

uint8_t KeyBuffer::readByte()
{
    if (count_ == 0)
        return 0;
    const DosKey& key = keys_[head_];
    const uint8_t byte = key.bytes[headRead_++];
    if (headRead_ == key.count) {
        head_ = (head_ + 1) % CAPACITY;
        --count_;
        headRead_ = 0;
    }
    return byte;
}
