// The display: a window on the desktop showing the game's 320 x 240 picture,
// composed from its frame whenever the frame's version changes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/frame.h"
#include "platform/platform.h"
#include "platform/sdl/desktop_screen.h"
#include "platform/sdl/desktop_settings.h"
#include "platform/whole_files.h"
#include "platform/sdl/sdl_platform.h"

namespace {

constexpr int DEFAULT_SCALE = 3;

struct Display {
    SDL_Window* window = nullptr;
    bool videoStarted = false;
    bool open = false;   // the game has the display
    bool shown = false;  // the window is on the desktop
    bool fullscreen = false;
    void (*source)(PlatformFrame&) = nullptr;
    bool anyFrame = false;  // something has been shown since the display opened
    uint32_t shownVersion = 0;
    uint8_t indices[PLATFORM_DISPLAY_HEIGHT][PLATFORM_DISPLAY_WIDTH] = {};
    uint8_t palette[256][3] = {};  // as last shown, 6 bits an entry
    uint32_t pixels[PLATFORM_DISPLAY_HEIGHT * PLATFORM_DISPLAY_WIDTH] = {};
    long framesPresented = 0;
    WindowSettings settings;  // as the window should open, then as it was left
};
Display display;

// The size the window opens at: as wanted, but never bigger than the desktop's
// usable area, whatever briskel.ini or --scale asked for.
void fitToDesktop(int& width, int& height)
{
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return;
    const int wantedWidth = width, wantedHeight = height;
    if (fitWindowSize(width, height, room.w, room.h))
        std::fprintf(stderr, "briskel: a window of %dx%d does not fit the screen (%dx%d); opening %dx%d\n",
                     wantedWidth, wantedHeight, room.w, room.h, width, height);
}

bool createWindow()
{
    WindowSettings& want = display.settings;
    if (want.width <= 0 || want.height <= 0) {
        want.width = DEFAULT_SCALE * PLATFORM_DISPLAY_WIDTH;
        want.height = DEFAULT_SCALE * PLATFORM_DISPLAY_HEIGHT;
    }
    fitToDesktop(want.width, want.height);
    display.window = SDL_CreateWindow("BRISKEL", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, want.width,
                                      want.height,
                                      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                          (want.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!display.window)
        return false;
    display.fullscreen = want.fullscreen;
    SDL_SetWindowMinimumSize(display.window, PLATFORM_DISPLAY_WIDTH, PLATFORM_DISPLAY_HEIGHT);
    return sdlPresenterStart(display.window);
}

// The window's size as the player left it. Only a resize that the desktop reports
// counts, and only in a plain window: SDL_GetWindowSize and the size-changed event
// can still give the whole screen's size just after fullscreen is left (always so
// when no window manager answers), and a maximized window is not a size to open at.
void noteWindowResized(int width, int height)
{
    const Uint32 flags = SDL_GetWindowFlags(display.window);
    if (display.fullscreen || (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)))
        return;
    if (width >= MIN_WINDOW_WIDTH && height >= MIN_WINDOW_HEIGHT) {
        display.settings.width = width;
        display.settings.height = height;
    }
}

void saveWindowSettings()
{
    display.settings.fullscreen = display.fullscreen;
    const std::string text = formatWindowSettings(display.settings);
    if (!writeFileAtomically(WINDOW_SETTINGS_FILE, reinterpret_cast<const uint8_t*>(text.data()), text.size()))
        std::fprintf(stderr, "briskel: could not write %s\n", WINDOW_SETTINGS_FILE);
}

void destroyWindow()
{
    sdlPresenterStop();
    if (display.window)
        SDL_DestroyWindow(display.window);
    display.window = nullptr;
}

// Controllers count only for the focused window, so another program's play does
// not steer the game; but with no window on show (the start-up in text mode,
// where the game waits for button 1 to calibrate) they must count regardless.
void allowBackgroundControllers(bool allow)
{
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, allow ? "1" : "0");
}

int64_t threadCpuNs()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void convertFrame()
{
    uint32_t colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = 0xFF000000u | uint32_t(expandColour(display.palette[i][0])) << 16 |
                     uint32_t(expandColour(display.palette[i][1])) << 8 | expandColour(display.palette[i][2]);
    const uint8_t* index = &display.indices[0][0];
    for (uint32_t& pixel : display.pixels)
        pixel = colours[*index++];
}

} // namespace

void sdlConfigureDisplay(std::optional<bool> fullscreen, int scale)
{
    // One byte more than is read, to know whether the file is longer.
    static uint8_t text[MAX_WINDOW_SETTINGS_SIZE + 1];
    size_t got = 0;
    if (readWholeFile(WINDOW_SETTINGS_FILE, text, sizeof text, got)) {
        std::vector<std::string> warnings;
        readWindowSettings(std::string_view(reinterpret_cast<const char*>(text), got), display.settings, warnings);
        for (const std::string& warning : warnings)
            std::fprintf(stderr, "briskel: %s %s\n", WINDOW_SETTINGS_FILE, warning.c_str());
    }
    if (fullscreen)
        display.settings.fullscreen = *fullscreen;
    if (scale > 0) {
        display.settings.width = scale * PLATFORM_DISPLAY_WIDTH;
        display.settings.height = scale * PLATFORM_DISPLAY_HEIGHT;
    }
}

namespace {

bool openDisplay()
{
    if (display.open)
        return true;
    sdlStartEvents();
    if (!display.videoStarted) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "briskel: no display: %s\n", SDL_GetError());
            return false;
        }
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driverShowsWindows(driver, std::getenv("SDL_VIDEODRIVER"))) {
            std::fprintf(stderr, "briskel: no display (only the \"%s\" video driver)\n", driver ? driver : "none");
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        display.videoStarted = true;
    }
    if (!display.window && !createWindow()) {
        std::fprintf(stderr, "briskel: cannot open a window: %s\n", SDL_GetError());
        destroyWindow();
        return false;
    }
    display.open = true;
    display.anyFrame = false;
    sdlTrace("display open");
    return true;
}

} // namespace

bool platformOpenDisplay()
{
    const bool opened = openDisplay();
    sdlDemoDisplay(opened);
    return opened;
}

void platformCloseDisplay()
{
    if (!display.open)
        return;
    sdlReleaseMouse();
    // The window is hidden, not destroyed: the game closes and reopens the display
    // at start-up, and the player's size and fullscreen choice should stay.
    SDL_HideWindow(display.window);
    display.open = false;
    display.shown = false;
    allowBackgroundControllers(true);
    sdlTrace("display closed");
}

void platformSetFrameSource(void (*source)(PlatformFrame& frame)) { display.source = source; }

bool sdlDisplayAvailable() { return display.window != nullptr; }
bool sdlDisplayShown() { return display.shown; }

void sdlPresent(bool force)
{
    if (!display.open || !display.source)
        return;
    PlatformFrame frame;
    display.source(frame);
    if (display.anyFrame && frame.version == display.shownVersion && !force)
        return;
    if (!display.anyFrame || frame.version != display.shownVersion) {
        composeFrame(frame, display.indices);
        std::memcpy(display.palette, frame.palette, sizeof display.palette);
        convertFrame();
        display.anyFrame = true;
        display.shownVersion = frame.version;
    }
    if (!display.shown) {
        SDL_ShowWindow(display.window);
        sdlPresenterWindowChanged();
        display.shown = true;
        allowBackgroundControllers(false);
        sdlTrace("window shown (%s)",
                 SDL_GetWindowFlags(display.window) & SDL_WINDOW_FULLSCREEN ? "fullscreen" : "windowed");
    }
    const int64_t started = sdlTracing() ? threadCpuNs() : 0;
    sdlPresenterDraw(display.pixels);
    ++display.framesPresented;
    if (sdlTracing())
        sdlTrace("frame %ld (%.3f ms of processor time)", display.framesPresented,
                 double(threadCpuNs() - started) / 1e6);
}

void sdlDisplayEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_RESIZED:
        noteWindowResized(event.data1, event.data2);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        sdlPresenterWindowChanged();
        if (display.shown && display.anyFrame)
            sdlPresent(true);
        break;
    default:
        break;
    }
}

bool sdlFullscreen() { return display.fullscreen; }

void sdlToggleFullscreen()
{
    if (!display.window)
        return;
    const bool fullscreen = !display.fullscreen;
    if (SDL_SetWindowFullscreen(display.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        sdlTrace("fullscreen refused: %s", SDL_GetError());
        return;
    }
    display.fullscreen = fullscreen;
    if (!fullscreen)
        sdlReleaseMouse();
    sdlTrace("fullscreen %s", fullscreen ? "on" : "off");
}

void sdlSaveScreenshot()
{
    if (!display.anyFrame)
        return;
    // The first free name, so earlier pictures are never overwritten.
    char name[32];
    struct stat existing;
    int number = 1;
    for (; number < 10000; ++number) {
        std::snprintf(name, sizeof name, "briskel%03d.png", number);
        if (stat(name, &existing) != 0)
            break;
    }
    static uint8_t rgb[PLATFORM_DISPLAY_HEIGHT * PLATFORM_DISPLAY_WIDTH * 3];
    uint8_t* out = rgb;
    for (uint32_t pixel : display.pixels) {
        *out++ = uint8_t(pixel >> 16);
        *out++ = uint8_t(pixel >> 8);
        *out++ = uint8_t(pixel);
    }
    const bool saved = number < 10000 && writePng(name, rgb, PLATFORM_DISPLAY_WIDTH, PLATFORM_DISPLAY_HEIGHT);
    // The whole path: an installed game's folder is not where its terminal is.
    char folder[4096];
    if (saved)
        std::fprintf(stderr, "briskel: screen saved as %s/%s\n", getcwd(folder, sizeof folder) ? folder : ".", name);
    else
        std::fprintf(stderr, "briskel: could not save a screenshot\n");
}

void sdlDisplayShutDown()
{
    if (display.window)
        saveWindowSettings();
    destroyWindow();
    display.open = display.shown = false;
}

void sdlShowStartError(const char* why)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "BRISKEL", why, nullptr);
}
