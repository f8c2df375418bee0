// Frame composition, colour conversion and PNG output.
#include "platform/frame.h"

#include <cstdio>
#include <cstring>
#include <png.h>

void composeFrame(const PlatformFrame& frame, uint8_t out[PLATFORM_DISPLAY_HEIGHT][PLATFORM_DISPLAY_WIDTH])
{
    const int split = frame.splitLine < 0 ? 0 : frame.splitLine > 240 ? 240 : frame.splitLine;
    for (int d = 0; d < PLATFORM_DISPLAY_HEIGHT; ++d) {
        const bool view = d < split;
        const int row = view ? frame.viewY + d : d - split;
        const int column = view ? frame.viewX : 0;
        // Video memory is linear: a view a few pixels past the left or right edge
        // (the earthquake shakes the view 5 pixels beyond it) shows the end of the
        // row above or the start of the row below, as the VGA did. Beyond the
        // virtual screen, where the VGA wrapped round, the lines stay black.
        const long start = long(row) * PLATFORM_SCREEN_WIDTH + column;
        if (row < 0 || row >= PLATFORM_SCREEN_HEIGHT || start < 0 ||
            start > long(PLATFORM_SCREEN_WIDTH) * PLATFORM_SCREEN_HEIGHT - PLATFORM_DISPLAY_WIDTH) {
            std::memset(out[d], 0, PLATFORM_DISPLAY_WIDTH);
            continue;
        }
        std::memcpy(out[d], frame.screen + start, PLATFORM_DISPLAY_WIDTH);
    }
}

void frameToRgb(const PlatformFrame& frame, uint8_t* rgb)
{
    static uint8_t indices[PLATFORM_DISPLAY_HEIGHT][PLATFORM_DISPLAY_WIDTH];
    composeFrame(frame, indices);
    for (int y = 0; y < PLATFORM_DISPLAY_HEIGHT; ++y)
        for (int x = 0; x < PLATFORM_DISPLAY_WIDTH; ++x) {
            const uint8_t* entry = frame.palette + 3 * indices[y][x];
            for (int c = 0; c < 3; ++c)
                *rgb++ = expandColour(entry[c]);
        }
}

bool writePng(const std::string& path, const uint8_t* rgb, int width, int height)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    if (ok && setjmp(png_jmpbuf(png)))
        ok = false;
    else if (ok) {
        png_init_io(png, file);
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y)
            png_write_row(png, rgb + size_t(y) * width * 3);
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    return std::fclose(file) == 0 && ok;
}

bool readPng(const std::string& path, std::vector<uint8_t>& rgb, int& width, int& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    image.format = PNG_FORMAT_RGB;
    width = int(image.width);
    height = int(image.height);
    rgb.resize(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

uint64_t hashBytes(const uint8_t* data, size_t size)
{
    uint64_t hash = 1469598103934665603ull;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}
