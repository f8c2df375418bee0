// Keyboard, mouse and game controllers from SDL events into the DOS-style state.
#include <deque>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/desktop_devices.h"
#include "platform/sdl/desktop_keys.h"
#include "platform/sdl/sdl_platform.h"

namespace {

struct Input {
    KeyBuffer keyboard;
    Typematic typematic;
    // Whether desktop text that follows the latest key press is that key's
    // character, or was already translated (or is the desktop's own key repeat).
    bool textBelongsToKey = true;
    SDL_Scancode textKey = SDL_SCANCODE_UNKNOWN;

    bool mouseCaptured = false;
    bool swallowLeftButton = false;  // the click that captured the mouse
    int mouseButtons = 0;
    MickeyCounter mickeys;
    // Buttons pressed since the last hand-over of a recording: a tap shorter than
    // a tick still reaches the game, held for that one tick.
    int mouseTapped = 0, padTapped = 0;

    std::vector<SDL_GameController*> controllers;
};
Input input;

// While a demo is recorded or played, the game reads this instead of the live
// devices: input reaches it only when the platform hands it over, once a tick,
// as the headless platform does, so a replay gives it the same at the same reads.
struct Handed {
    bool active = false;
    bool ignoreLive = false;  // a playback: the player's own input goes nowhere
    // Recording: as small as the live buffer, so keys typed ahead are lost alike.
    // Playback: the script's keys, held as the headless platform holds them.
    KeyBuffer keyboard;
    std::deque<uint8_t> scripted;
    int mickeysX = 0, mickeysY = 0, buttons = 0;
    bool joystick = false;
    JoystickCounts counts;
};
Handed handed;

void pushKey(DosKey key)
{
    if (key.count == 0 || handed.ignoreLive)
        return;
    if (!input.keyboard.push(key))
        sdlTrace("keyboard buffer full, key lost");
    else if (key.count == 1)
        sdlTrace("key %d", key.bytes[0]);
    else
        sdlTrace("key 0 %d", key.bytes[1]);
}

void captureMouse()
{
    if (input.mouseCaptured || !sdlFullscreen())
        return;
    if (SDL_SetRelativeMouseMode(SDL_TRUE) != 0)
        return;
    input.mouseCaptured = true;
    input.mickeys.clear();
    input.mouseButtons = input.mouseTapped = 0;
    SDL_EventState(SDL_MOUSEMOTION, SDL_ENABLE);
    sdlTrace("mouse captured");
}

void runPlatformKey(PlatformKey key)
{
    switch (key) {
    case PlatformKey::FULLSCREEN:
        sdlToggleFullscreen();
        break;
    case PlatformKey::MOUSE_CAPTURE:
        if (input.mouseCaptured)
            sdlReleaseMouse();
        else
            captureMouse();
        break;
    case PlatformKey::SCREENSHOT:
        sdlSaveScreenshot();
        break;
    case PlatformKey::NONE:
        break;
    }
}

void keyDown(const SDL_KeyboardEvent& event, int64_t nowNs)
{
    if (event.repeat) {
        // The desktop's own repeat; ours runs at the game's rate instead.
        input.textBelongsToKey = false;
        return;
    }
    const SDL_Scancode scancode = event.keysym.scancode;
    const PlatformKey platformKey = platformKeyFor(scancode, event.keysym.mod);
    const KeyTranslation translation =
        platformKey == PlatformKey::NONE ? translateKeyDown(scancode, event.keysym.sym, event.keysym.mod)
                                         : KeyTranslation{};
    // Any key pressed takes over the keyboard's repeat, as on a PC keyboard.
    input.typematic.press(scancode, translation.key, nowNs);
    input.textBelongsToKey = translation.takesText;
    input.textKey = scancode;
    if (platformKey != PlatformKey::NONE)
        runPlatformKey(platformKey);
    else if (handed.ignoreLive && scancode == SDL_SCANCODE_ESCAPE)
        sdlDemoEscape(nowNs);
    else
        pushKey(translation.key);
}

void textInput(const SDL_TextInputEvent& event)
{
    if (!input.textBelongsToKey)
        return;
    uint8_t characters[SDL_TEXTINPUTEVENT_TEXT_SIZE];
    const int count = textToDos(event.text, characters, int(sizeof characters));
    for (int i = 0; i < count; ++i)
        pushKey(dosChar(characters[i]));
    // A key held down repeats its character; text of several characters at once
    // (an input method's word) does not repeat.
    input.typematic.setBytes(input.textKey, count == 1 ? dosChar(characters[0]) : DosKey{});
}

void mouseButton(const SDL_MouseButtonEvent& event, bool down)
{
    const int bit = event.button == SDL_BUTTON_LEFT ? 1 : event.button == SDL_BUTTON_RIGHT ? 2 : 0;
    if (!bit)
        return;
    if (!down) {
        input.mouseButtons &= ~bit;
        if (bit == 1)
            input.swallowLeftButton = false;
        return;
    }
    if (!input.mouseCaptured) {
        // In fullscreen a left click takes the mouse; the click itself is the
        // player's choice to use it, not a button press for the game.
        if (bit == 1 && sdlFullscreen()) {
            captureMouse();
            input.swallowLeftButton = input.mouseCaptured;
        }
        return;
    }
    if (bit == 1 && input.swallowLeftButton)
        return;
    input.mouseButtons |= bit;
    input.mouseTapped |= bit;
}

void addController(int deviceIndex)
{
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* controller : input.controllers)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id)
            return;
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex)) {
        input.controllers.push_back(controller);
        sdlTrace("controller added: %s", SDL_GameControllerName(controller));
    }
}

void removeController(SDL_JoystickID id)
{
    for (auto it = input.controllers.begin(); it != input.controllers.end(); ++it)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == id) {
            SDL_GameControllerClose(*it);
            input.controllers.erase(it);
            sdlTrace("controller removed");
            return;
        }
}

PadReading readPad(SDL_GameController* c)
{
    PadReading pad;
    pad.stickX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    pad.stickY = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY);
    pad.up = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP);
    pad.down = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad.left = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    pad.right = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    pad.a = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_A);
    pad.b = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_B);
    pad.start = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_START);
    pad.back = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_BACK);
    return pad;
}

void startDevices()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    sdlStartEvents();
    // Pointer motion means nothing until the player captures the mouse.
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    sdlTestControllerAttach();
    // Controllers already plugged in are there from the first read, before any
    // event has been pumped; later ones arrive as events.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i))
            addController(i);
}

} // namespace

void sdlInputEvent(const SDL_Event& event, int64_t nowNs)
{
    startDevices();
    switch (event.type) {
    case SDL_KEYDOWN:
        keyDown(event.key, nowNs);
        break;
    case SDL_KEYUP:
        input.typematic.release(event.key.keysym.scancode);
        break;
    case SDL_TEXTINPUT:
        textInput(event.text);
        break;
    case SDL_MOUSEMOTION:
        if (input.mouseCaptured)
            input.mickeys.add(event.motion.xrel, event.motion.yrel);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_CONTROLLERBUTTONDOWN: {
        const Uint8 button = event.cbutton.button;
        if (button == SDL_CONTROLLER_BUTTON_A || button == SDL_CONTROLLER_BUTTON_START)
            input.padTapped |= 1;
        if (button == SDL_CONTROLLER_BUTTON_B || button == SDL_CONTROLLER_BUTTON_BACK)
            input.padTapped |= 2;
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        addController(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        removeController(event.cdevice.which);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            input.typematic.releaseAll();
            sdlReleaseMouse();
        }
        break;
    default:
        break;
    }
}

void sdlInputTime(int64_t nowNs)
{
    sdlTestControllerPoll();
    for (int due = input.typematic.due(nowNs); due > 0; --due)
        pushKey(input.typematic.bytes());
}

int64_t sdlInputNextDueNs()
{
    return input.typematic.bytes().count ? input.typematic.nextDueNs() : INT64_MAX;
}

void sdlReleaseMouse()
{
    if (!input.mouseCaptured)
        return;
    SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    input.mouseCaptured = false;
    input.swallowLeftButton = false;
    input.mouseButtons = input.mouseTapped = 0;
    input.mickeys.clear();
    sdlTrace("mouse released");
}

bool platformKeyWaiting()
{
    if (!handed.active)
        return input.keyboard.waiting();
    return handed.ignoreLive ? !handed.scripted.empty() : handed.keyboard.waiting();
}

uint8_t platformReadKeyByte()
{
    if (handed.active && handed.ignoreLive) {
        if (handed.scripted.empty())
            return 0;
        const uint8_t byte = handed.scripted.front();
        handed.scripted.pop_front();
        return byte;
    }
    if (handed.active)
        return handed.keyboard.readByte();
    const bool waiting = input.keyboard.waiting();
    const uint8_t byte = input.keyboard.readByte();
    if (waiting)
        sdlTrace("key read %d", byte);
    return byte;
}

void platformSetKeyRepeat(int delayMs, int rateTenthsPerSecond)
{
    input.typematic.setRate(delayMs, rateTenthsPerSecond);
}

// The desktop's pointer is there whenever a window can be had: the game asks at
// start-up, between testing the display and opening it for good.
bool platformMousePresent() { return sdlDisplayAvailable(); }

void platformMouseRead(int& mickeysX, int& mickeysY, int& buttons)
{
    if (handed.active) {
        mickeysX = handed.mickeysX;
        mickeysY = handed.mickeysY;
        buttons = handed.buttons;
        handed.mickeysX = handed.mickeysY = 0;
        return;
    }
    mickeysX = mickeysY = buttons = 0;
    if (!input.mouseCaptured)
        return;
    input.mickeys.take(mickeysX, mickeysY);
    buttons = input.mouseButtons;
}

namespace {

bool readControllers(JoystickCounts& counts)
{
    startDevices();
    counts = {};
    if (input.controllers.empty())
        return false;
    counts = padToCounts(readPad(input.controllers.front()));
    for (size_t i = 1; i < input.controllers.size(); ++i)
        counts = mergeCounts(counts, padToCounts(readPad(input.controllers[i])));
    return true;
}

bool sameCounts(const JoystickCounts& a, const JoystickCounts& b)
{
    return a.x == b.x && a.y == b.y && a.buttons == b.buttons;
}

bool handKey(const DosKey& key)
{
    if (handed.keyboard.push(key))
        return true;
    sdlTrace("keyboard buffer full, key lost");
    return false;
}

} // namespace

bool platformJoystickRead(int& countX, int& countY, int& buttons)
{
    JoystickCounts counts;
    const bool connected = handed.active ? handed.joystick : readControllers(counts);
    if (handed.active)
        counts = handed.joystick ? handed.counts : JoystickCounts{};
    countX = counts.x;
    countY = counts.y;
    buttons = counts.buttons;
    return connected;
}

bool sdlInputStartHandOver(bool ignoreLive, ReplayEvent& startJoystick)
{
    handed = {};
    handed.active = true;
    handed.ignoreLive = ignoreLive;
    if (ignoreLive || !readControllers(handed.counts))
        return false;
    handed.joystick = true;
    startJoystick = {ReplayEvent::JOYSTICK, 0, handed.counts.x, handed.counts.y, handed.counts.buttons};
    return true;
}

void sdlInputTakeArrivals(uint32_t tick, std::vector<ReplayEvent>& events)
{
    // A key the game's buffer has no room for is lost, as it would be in play; it
    // never reached the game, so the demo does not have it either.
    for (DosKey key; input.keyboard.takeKey(key);) {
        if (!handKey(key))
            continue;
        events.push_back(key.count == 1 ? ReplayEvent{ReplayEvent::KEY, tick, key.bytes[0]}
                                        : ReplayEvent{ReplayEvent::EXT, tick, key.bytes[1]});
    }
    int mx = 0, my = 0;
    if (input.mouseCaptured)
        input.mickeys.take(mx, my);
    if (mx || my) {
        handed.mickeysX = addMickeys(handed.mickeysX, mx);
        handed.mickeysY = addMickeys(handed.mickeysY, my);
        events.push_back({ReplayEvent::MOUSE, tick, mx, my});
    }
    const int buttons = input.mouseCaptured ? input.mouseButtons | input.mouseTapped : 0;
    input.mouseTapped = 0;
    if (buttons != handed.buttons) {
        handed.buttons = buttons;
        events.push_back({ReplayEvent::BUTTONS, tick, buttons});
    }
    JoystickCounts counts;
    const bool connected = readControllers(counts);
    if (connected)
        counts.buttons |= input.padTapped;
    input.padTapped = 0;
    if (connected != handed.joystick || (connected && !sameCounts(counts, handed.counts))) {
        handed.joystick = connected;
        handed.counts = counts;
        events.push_back(connected ? ReplayEvent{ReplayEvent::JOYSTICK, tick, counts.x, counts.y, counts.buttons}
                                   : ReplayEvent{ReplayEvent::NO_JOYSTICK, tick});
    }
}

void sdlInputApply(const ReplayEvent& event)
{
    switch (event.kind) {
    case ReplayEvent::KEY:
        handed.scripted.push_back(uint8_t(event.a));
        break;
    case ReplayEvent::EXT:
        handed.scripted.push_back(0);
        handed.scripted.push_back(uint8_t(event.a));
        break;
    case ReplayEvent::MOUSE:
        handed.mickeysX = addMickeys(handed.mickeysX, event.a);
        handed.mickeysY = addMickeys(handed.mickeysY, event.b);
        break;
    case ReplayEvent::BUTTONS:
        handed.buttons = event.a;
        break;
    case ReplayEvent::JOYSTICK:
        handed.joystick = true;
        handed.counts = {event.a, event.b, event.c};
        break;
    case ReplayEvent::NO_JOYSTICK:
        handed.joystick = false;
        break;
    case ReplayEvent::CLOSE:
        break;
    }
}
