// Putting the 320 x 240 picture on the window: through the GPU when there is one,
// else by scaling it ourselves into the window's own pixels. A software OpenGL
// (a virtual machine, a remote desktop, a virtual X server) would spend several
// times the work of the whole game on each frame; the plain copy costs little.
#include <cstring>
#include <filesystem>

#include "platform/platform.h"
#include "platform/sdl/desktop_screen.h"
#include "platform/sdl/sdl_platform.h"

namespace {

struct Presenter {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;  // null: drawing into the window surface
    SDL_Texture* texture = nullptr;
    // Drawing into the window surface: what it shows, and whether that is still
    // there (not after a resize or an uncovering).
    uint32_t onWindow[PLATFORM_DISPLAY_WIDTH * PLATFORM_DISPLAY_HEIGHT] = {};
    bool windowValid = false;
};
Presenter presenter;

// The OpenGL renderers of Mesa that draw on the processor.
bool softwareOpenGl(const SDL_RendererInfo& info)
{
    if (std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned GL_RENDERER_NAME = 0x1F01;
    const char* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER_NAME)) : nullptr;
    return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") || std::strstr(name, "Software"));
}

// Whether the machine has a graphics device that OpenGL could run on. Without one
// OpenGL can only draw on the processor, and merely trying it maps some 45 MB of
// compiler libraries into the program for good.
bool graphicsDevicePresent()
{
    std::error_code error;
    if (std::filesystem::exists("/dev/nvidia0", error))
        return true;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0 ||
            entry.path().filename().string().rfind("card", 0) == 0)
            return true;
    return false;
}

bool createRenderer(bool acceptSoftware)
{
    presenter.renderer = SDL_CreateRenderer(presenter.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!presenter.renderer)
        return false;
    SDL_RendererInfo info;
    const bool known = SDL_GetRendererInfo(presenter.renderer, &info) == 0;
    if (!known || (!acceptSoftware && (!(info.flags & SDL_RENDERER_ACCELERATED) || softwareOpenGl(info)))) {
        SDL_DestroyRenderer(presenter.renderer);
        presenter.renderer = nullptr;
        return false;
    }
    presenter.texture = SDL_CreateTexture(presenter.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          PLATFORM_DISPLAY_WIDTH, PLATFORM_DISPLAY_HEIGHT);
    if (!presenter.texture) {
        SDL_DestroyRenderer(presenter.renderer);
        presenter.renderer = nullptr;
        return false;
    }
    SDL_SetTextureScaleMode(presenter.texture, SDL_ScaleModeNearest);
    sdlTrace("presenting with the %s renderer%s", info.name,
             info.flags & SDL_RENDERER_PRESENTVSYNC ? ", vsync" : "");
    return true;
}

void presentWithRenderer(const uint32_t* pixels)
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(presenter.renderer, &width, &height);
    const ScreenRect box = letterbox(width, height);
    const SDL_Rect target{box.x, box.y, box.w, box.h};
    SDL_UpdateTexture(presenter.texture, nullptr, pixels, PLATFORM_DISPLAY_WIDTH * sizeof(uint32_t));
    SDL_SetRenderDrawColor(presenter.renderer, 0, 0, 0, 255);
    SDL_RenderClear(presenter.renderer);
    SDL_RenderCopy(presenter.renderer, presenter.texture, nullptr, &target);
    SDL_RenderPresent(presenter.renderer);
}

// Nearest-neighbour scaling of picture rows first..last into a 32-bit surface.
// Whole multiples, the usual case, write each pixel straight out; other sizes
// look each column up. Returns the window rows written.
SDL_Rect scaleInto(SDL_Surface* surface, const ScreenRect& box, const uint32_t* pixels, int first, int last)
{
    auto* base = static_cast<uint8_t*>(surface->pixels) + box.y * surface->pitch + box.x * 4;
    const int scale = box.w / PLATFORM_DISPLAY_WIDTH;
    const bool whole = scale >= 1 && box.w == scale * PLATFORM_DISPLAY_WIDTH;
    int top = box.h, bottom = 0;
    int lastRow = -1;
    for (int y = 0; y < box.h; ++y) {
        const int sourceRow = y * PLATFORM_DISPLAY_HEIGHT / box.h;
        if (sourceRow < first || sourceRow > last)
            continue;
        top = y < top ? y : top;
        bottom = y + 1;
        auto* out = reinterpret_cast<uint32_t*>(base + y * surface->pitch);
        // A picture row shown on several window rows is scaled once and copied.
        if (sourceRow == lastRow) {
            std::memcpy(out, base + (y - 1) * surface->pitch, size_t(box.w) * 4);
            continue;
        }
        lastRow = sourceRow;
        const uint32_t* source = pixels + sourceRow * PLATFORM_DISPLAY_WIDTH;
        if (whole) {
            for (int x = 0; x < PLATFORM_DISPLAY_WIDTH; ++x)
                for (int k = 0; k < scale; ++k)
                    *out++ = source[x];
        } else {
            for (int x = 0; x < box.w; ++x)
                out[x] = source[x * PLATFORM_DISPLAY_WIDTH / box.w];
        }
    }
    return SDL_Rect{box.x, box.y + top, box.w, bottom > top ? bottom - top : 0};
}

// The picture rows that differ from what the window shows now.
bool changedRows(const uint32_t* pixels, int& first, int& last)
{
    first = PLATFORM_DISPLAY_HEIGHT;
    last = -1;
    for (int y = 0; y < PLATFORM_DISPLAY_HEIGHT; ++y) {
        const size_t offset = size_t(y) * PLATFORM_DISPLAY_WIDTH;
        if (std::memcmp(pixels + offset, presenter.onWindow + offset, PLATFORM_DISPLAY_WIDTH * 4) != 0) {
            first = y < first ? y : first;
            last = y;
        }
    }
    return last >= 0;
}

bool plainRgb32(const SDL_PixelFormat* format)
{
    return format->BytesPerPixel == 4 && format->Rmask == 0xFF0000 && format->Gmask == 0xFF00 &&
           format->Bmask == 0xFF;
}

// An unusual window format: SDL converts while it scales, the whole picture.
void blitConverted(SDL_Surface* surface, const ScreenRect& box, const uint32_t* pixels)
{
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), PLATFORM_DISPLAY_WIDTH,
                                                              PLATFORM_DISPLAY_HEIGHT, 32, PLATFORM_DISPLAY_WIDTH * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect target{box.x, box.y, box.w, box.h};
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (picture)
        SDL_BlitScaled(picture, nullptr, surface, &target);
    SDL_FreeSurface(picture);
    SDL_UpdateWindowSurface(presenter.window);
}

// Only the rows that changed are scaled and sent, unless the window was resized
// or uncovered; the colour cycling of a still screen then costs a few rows.
void presentWithSurface(const uint32_t* pixels)
{
    SDL_Surface* surface = SDL_GetWindowSurface(presenter.window);
    if (!surface)
        return;
    const ScreenRect box = letterbox(surface->w, surface->h);
    if (!plainRgb32(surface->format)) {
        blitConverted(surface, box, pixels);
        return;
    }
    const bool wholeWindow = !presenter.windowValid;
    int first = 0, last = PLATFORM_DISPLAY_HEIGHT - 1;
    if (!wholeWindow && !changedRows(pixels, first, last))
        return;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0)
        return;
    if (wholeWindow)
        std::memset(surface->pixels, 0, size_t(surface->pitch) * size_t(surface->h));
    const SDL_Rect written = scaleInto(surface, box, pixels, first, last);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    if (wholeWindow)
        SDL_UpdateWindowSurface(presenter.window);
    else
        SDL_UpdateWindowSurfaceRects(presenter.window, &written, 1);
    std::memcpy(presenter.onWindow, pixels, sizeof presenter.onWindow);
    presenter.windowValid = true;
}

} // namespace

bool sdlPresenterStart(SDL_Window* window)
{
    presenter.window = window;
    if (graphicsDevicePresent() && createRenderer(false))
        return true;
    // SDL would otherwise back the window's pixels with the same slow OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    presenter.windowValid = false;
    if (SDL_GetWindowSurface(window)) {
        sdlTrace("presenting by copying into the window");
        return true;
    }
    // No window surface either: any renderer at all is better than none.
    return createRenderer(true);
}

void sdlPresenterDraw(const uint32_t* pixels)
{
    if (presenter.renderer)
        presentWithRenderer(pixels);
    else if (presenter.window)
        presentWithSurface(pixels);
}

void sdlPresenterWindowChanged() { presenter.windowValid = false; }

void sdlPresenterStop()
{
    if (presenter.texture)
        SDL_DestroyTexture(presenter.texture);
    if (presenter.renderer)
        SDL_DestroyRenderer(presenter.renderer);
    presenter.texture = nullptr;
    presenter.renderer = nullptr;
    presenter.window = nullptr;
    presenter.windowValid = false;
}
