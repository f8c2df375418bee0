// make_icons OUTDIR: the desktop icons of the game, drawn from its own tile pictures
// at the hicolor theme's sizes, as OUTDIR/briskel-N.png. The small sizes show the
// ball alone on a slab, which stays legible at 16 pixels; the large ones a corner
// of a level: a ruby, a package, the ball and the hole it is after.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "display/image.h"
#include "display/palette.h"
#include "display/pictures.h"
#include "display/playfield.h"
#include "game/tiles.h"
#include "platform/frame.h"

namespace {

constexpr int TILE = 20;
constexpr int SIZES[] = {16, 32, 48, 64, 128, 256};
constexpr int SMALL_ICON = 32;  // and below: the ball alone
constexpr int PAVING_SLAB = 10;  // the plain grey floor the levels are paved with

struct Canvas {
    int size;
    std::vector<uint8_t> rgb;
    explicit Canvas(int tiles) : size(tiles * TILE), rgb(size_t(size) * size * 3) {}

    // Draws a tile picture at tile (ty, tx); colour 0 is see-through when masked.
    void tile(int ty, int tx, int picture, bool masked)
    {
        const Image* image = TileImageBank[picture];
        for (int y = 0; y < TILE; ++y)
            for (int x = 0; x < TILE; ++x) {
                const uint8_t colour = imagePixel(image, y, x);
                if (masked && colour == 0)
                    continue;
                uint8_t* out = &rgb[(size_t(ty * TILE + y) * size + size_t(tx * TILE + x)) * 3];
                for (int k = 0; k < 3; ++k)
                    out[k] = expandColour(gamePalette[colour][k]);
            }
    }
};

// Resamples by averaging the source area under each target pixel: a clean
// reduction, and an enlargement that keeps the pixel-art blocks with soft seams.
std::vector<uint8_t> resample(const Canvas& from, int size)
{
    std::vector<uint8_t> out(size_t(size) * size * 3);
    const double step = double(from.size) / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double sum[3] = {}, weight = 0;
            const double y0 = y * step, y1 = y0 + step, x0 = x * step, x1 = x0 + step;
            for (int sy = int(y0); sy < from.size && sy < y1; ++sy)
                for (int sx = int(x0); sx < from.size && sx < x1; ++sx) {
                    const double w = (std::min<double>(sy + 1, y1) - std::max<double>(sy, y0)) *
                                     (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0));
                    const uint8_t* p = &from.rgb[(size_t(sy) * from.size + sx) * 3];
                    for (int k = 0; k < 3; ++k)
                        sum[k] += w * p[k];
                    weight += w;
                }
            for (int k = 0; k < 3; ++k)
                out[(size_t(y) * size + x) * 3 + k] = uint8_t(sum[k] / weight + 0.5);
        }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTDIR\n");
        return 2;
    }
    Canvas ball(1);
    ball.tile(0, 0, PAVING_SLAB, false);
    ball.tile(0, 0, TILE_IMAGE_BALL, true);

    Canvas corner(2);
    corner.tile(0, 0, TILE_RUBY, false);
    corner.tile(0, 1, PAVING_SLAB, false);
    corner.tile(0, 1, TILE_IMAGE_PACKAGE, true);
    corner.tile(1, 0, PAVING_SLAB, false);
    corner.tile(1, 0, TILE_IMAGE_BALL, true);
    corner.tile(1, 1, TILE_HOLE, false);

    for (int size : SIZES) {
        const std::vector<uint8_t> icon = resample(size <= SMALL_ICON ? ball : corner, size);
        const std::string path = std::string(argv[1]) + "/briskel-" + std::to_string(size) + ".png";
        if (!writePng(path, icon.data(), size, size)) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
