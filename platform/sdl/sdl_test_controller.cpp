// A game controller for the tests of the real window, which run where no device
// can be plugged in. With BRISKEL_TEST_CONTROLLER=FILE in the environment, a
// virtual controller is attached through SDL's own joystick layer, so it reaches
// the game exactly as a real one would (device added, mapped, read); the lines a
// test appends to FILE move it, in SDL's names:
//
//   dpright 1       a button pressed (1) or released (0): a b back start dpup ...
//   leftx -32768    an axis: leftx lefty rightx righty
//
// Without the variable nothing here runs.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/sdl/sdl_platform.h"

namespace {

struct TestController {
    std::FILE* file = nullptr;
    SDL_Joystick* joystick = nullptr;
    std::string partial;  // a line whose end is not written yet
};
TestController test;

void setControl(const std::string& line)
{
    char name[32] = {};
    int value = 0;
    if (std::sscanf(line.c_str(), "%31s %d", name, &value) != 2) {
        std::fprintf(stderr, "briskel: test controller: cannot read \"%s\"\n", line.c_str());
        return;
    }
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name);
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name);
    if (button != SDL_CONTROLLER_BUTTON_INVALID)
        SDL_JoystickSetVirtualButton(test.joystick, button, Uint8(value != 0));
    else if (axis != SDL_CONTROLLER_AXIS_INVALID)
        SDL_JoystickSetVirtualAxis(test.joystick, axis, Sint16(SDL_clamp(value, -32768, 32767)));
    else
        std::fprintf(stderr, "briskel: test controller: no button or axis \"%s\"\n", name);
    // Each line becomes an event of its own, so a press and a release written
    // together are a tap, as from a quick finger.
    SDL_JoystickUpdate();
    sdlTrace("test controller: %s %d", name, value);
}

} // namespace

void sdlTestControllerAttach()
{
    const char* path = std::getenv("BRISKEL_TEST_CONTROLLER");
    if (!path || test.file)
        return;
    test.file = std::fopen(path, "r");
    if (!test.file) {
        std::fprintf(stderr, "briskel: test controller: cannot read %s\n", path);
        return;
    }
    // Controller button n is joystick button n, and the same for the axes, so the
    // names above go straight to the joystick.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.name = "BRISKEL test controller";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    test.joystick = index < 0 ? nullptr : SDL_JoystickOpen(index);
    if (!test.joystick)
        std::fprintf(stderr, "briskel: test controller: %s\n", SDL_GetError());
}

void sdlTestControllerPoll()
{
    if (!test.joystick)
        return;
    std::clearerr(test.file);
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, test.file)) {
        test.partial += chunk;
        if (test.partial.back() != '\n')
            continue;
        test.partial.pop_back();
        if (!test.partial.empty())
            setControl(test.partial);
        test.partial.clear();
    }
}
