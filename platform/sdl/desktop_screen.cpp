// Letterbox geometry.
#include "platform/sdl/desktop_screen.h"

#include <cstring>

#include <algorithm>

#include "platform/platform.h"

ScreenRect letterbox(int outputWidth, int outputHeight)
{
    const int w = PLATFORM_DISPLAY_WIDTH, h = PLATFORM_DISPLAY_HEIGHT;
    const int scale = std::min(outputWidth / w, outputHeight / h);
    ScreenRect rect;
    if (scale >= 1) {
        rect.w = w * scale;
        rect.h = h * scale;
    } else if (outputWidth * h <= outputHeight * w) {
        rect.w = std::max(outputWidth, 0);
        rect.h = rect.w * h / w;
    } else {
        rect.h = std::max(outputHeight, 0);
        rect.w = rect.h * w / h;
    }
    rect.x = (outputWidth - rect.w) / 2;
    rect.y = (outputHeight - rect.h) / 2;
    return rect;
}

bool driverShowsWindows(const char* driver, const char* requested)
{
    if (!driver)
        return false;
    const bool inMemory = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
    return !inMemory || (requested && std::strcmp(requested, driver) == 0);
}
