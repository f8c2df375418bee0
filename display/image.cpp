// Blits between planar pictures and the row-major virtual screen.
#include "display/image.h"

#include "display/video.h"

namespace {

enum class Blit { Opaque, Masked, Over };

// Walks the source in storage order (plane by plane), as the VGA blits did.
template <Blit mode>
void blit(int y, int x, const Image* image, const Image* background)
{
    const int w4 = image[0];
    const int h = image[1];
    const uint8_t* src = image + 2;
    const uint8_t* back = background ? background + 2 : nullptr;
    for (int plane = 0; plane < 4; ++plane) {
        for (int j = 0; j < h; ++j) {
            uint8_t* row = &video.screen[y + j][x + plane];
            for (int k = 0; k < w4; ++k, ++src) {
                uint8_t pixel = *src;
                if constexpr (mode == Blit::Masked) {
                    if (pixel == 0)
                        continue;
                } else if constexpr (mode == Blit::Over) {
                    if (pixel == 0)
                        pixel = back[src - (image + 2)];
                }
                row[4 * k] = pixel;
            }
        }
    }
    markScreenChanged();
}

} // namespace

void plotPixel(int y, int x, uint8_t colour)
{
    video.screen[y][x] = colour;
    markScreenChanged();
}

void drawImage(int y, int x, const Image* image)
{
    blit<Blit::Opaque>(y, x, image, nullptr);
}

void drawImageMasked(int y, int x, const Image* image)
{
    blit<Blit::Masked>(y, x, image, nullptr);
}

void drawImageOver(int y, int x, const Image* image, const Image* background)
{
    blit<Blit::Over>(y, x, image, background);
}

void composeImage(int y, int x, Image* dest, const Image* src)
{
    const int w4 = src[0];
    const int h = src[1];
    const size_t destPlane = imagePlaneSize(dest);
    const uint8_t* in = src + 2;
    for (int plane = 0; plane < 4; ++plane)
        for (int j = 0; j < h; ++j) {
            uint8_t* out = dest + 2 + plane * destPlane + size_t(y + j) * dest[0] + x / 4;
            for (int k = 0; k < w4; ++k, ++in)
                if (*in != 0)
                    out[k] = *in;
        }
}

void captureImage(int y, int x, Image* image)
{
    const int w = imageWidth(image);
    const int h = imageHeight(image);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            setImagePixel(image, j, i, video.screen[y + j][x + i]);
}
