// Replay scripts into scheduled headless events.
#include "platform/headless/replay_script.h"

#include "platform/headless/headless.h"

namespace headless {

void scheduleReplay(const ReplayScript& script)
{
    if (script.startJoystick) {
        const ReplayEvent& e = script.startJoystickEvent;
        joystickAtStart(e.a, e.b, e.c);
    }
    for (const ReplayEvent& e : script.events) {
        switch (e.kind) {
        case ReplayEvent::KEY:
            key(e.tick, uint8_t(e.a));
            break;
        case ReplayEvent::EXT:
            extendedKey(e.tick, uint8_t(e.a));
            break;
        case ReplayEvent::MOUSE:
            mouseMotion(e.tick, e.a, e.b);
            break;
        case ReplayEvent::BUTTONS:
            mouseButtons(e.tick, e.a);
            break;
        case ReplayEvent::JOYSTICK:
            joystick(e.tick, e.a, e.b, e.c);
            break;
        case ReplayEvent::NO_JOYSTICK:
            joystickGone(e.tick);
            break;
        case ReplayEvent::CLOSE:
            closeWindow(e.tick);
            break;
        }
    }
}

bool loadReplayScript(const std::string& text, std::string& error)
{
    ReplayScript script;
    if (!parseReplayScript(text, script, error))
        return false;
    scheduleReplay(script);
    return true;
}

} // namespace headless
