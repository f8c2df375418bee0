// Stand-in pictures: plain shapes of the right sizes until the artwork is drawn.
#include <array>

#include "display/pictures.h"

namespace {

constexpr size_t PIECE_SIZE = imageSize(20, 20);

struct Placeholders {
    std::array<std::array<uint8_t, PIECE_SIZE>, FRAME_SETS * FRAME_PIECES> frames{};
    std::array<std::array<uint8_t, PIECE_SIZE>, TILE_IMAGES> tiles{};
    std::array<uint8_t, imageSize(320, 40)> statusBar{};
    std::array<std::array<uint8_t, imageSize(320, 100)>, 2> title{};

    Placeholders()
    {
        static const uint8_t inside[FRAME_SETS] = {139, 0, 87};
        static const uint8_t rim[FRAME_SETS] = {94, 94, 30};
        for (int s = 0; s < FRAME_SETS; ++s)
            for (int p = 0; p < FRAME_PIECES; ++p) {
                Image* image = frames[s * FRAME_PIECES + p].data();
                setImageHeader(image, 20, 20);
                for (int y = 0; y < 20; ++y)
                    for (int x = 0; x < 20; ++x)
                        setImagePixel(image, y, x, edge(p, y, x) ? rim[s] : inside[s]);
            }
        for (int n = 0; n < TILE_IMAGES; ++n) {
            Image* image = tiles[n].data();
            setImageHeader(image, 20, 20);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x)
                    setImagePixel(image, y, x, uint8_t(x == 0 || y == 0 ? 96 : 128 + n % 16));
        }
        fill(statusBar.data(), 320, 40, 102);
        fill(title[0].data(), 320, 100, 54);
        fill(title[1].data(), 320, 100, 52);
    }

    // Whether pixel (y, x) of piece p lies on its outer 4-pixel rim.
    static bool edge(int p, int y, int x)
    {
        const bool top = p <= FRAME_TOP_RIGHT, bottom = p >= FRAME_BOTTOM_LEFT;
        const bool left = p == FRAME_TOP_LEFT || p == FRAME_LEFT || p == FRAME_BOTTOM_LEFT;
        const bool right = p == FRAME_TOP_RIGHT || p == FRAME_RIGHT || p == FRAME_BOTTOM_RIGHT;
        return (top && y < 4) || (bottom && y >= 16) || (left && x < 4) || (right && x >= 16);
    }

    static void fill(Image* image, int w, int h, uint8_t colour)
    {
        setImageHeader(image, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                setImagePixel(image, y, x, uint8_t(colour + ((x / 20 + y / 20) & 1)));
    }
};

const Placeholders& placeholders()
{
    static const Placeholders instance;
    return instance;
}

} // namespace

const Image* FramePieces[FRAME_SETS][FRAME_PIECES] = {
#define PIECE(s, p) placeholders().frames[(s) * FRAME_PIECES + (p)].data()
    {PIECE(0, 0), PIECE(0, 1), PIECE(0, 2), PIECE(0, 3), PIECE(0, 4), PIECE(0, 5), PIECE(0, 6), PIECE(0, 7)},
    {PIECE(1, 0), PIECE(1, 1), PIECE(1, 2), PIECE(1, 3), PIECE(1, 4), PIECE(1, 5), PIECE(1, 6), PIECE(1, 7)},
    {PIECE(2, 0), PIECE(2, 1), PIECE(2, 2), PIECE(2, 3), PIECE(2, 4), PIECE(2, 5), PIECE(2, 6), PIECE(2, 7)},
#undef PIECE
};

const Image* TileImageBank[TILE_IMAGES] = {};
const Image* StatusBarPicture = placeholders().statusBar.data();
const Image* TitlePicture[2] = {placeholders().title[0].data(), placeholders().title[1].data()};

namespace {
const bool tilesBound = [] {
    for (int n = 0; n < TILE_IMAGES; ++n)
        TileImageBank[n] = placeholders().tiles[n].data();
    return true;
}();
}
