// Stand-in level set until the seven levels are drawn: level 0 holds the two rows
// of the first level that are fixed already (rows 1 and 8, the ball's start row);
// everything else is floor.
#include <array>

#include "game/tiles.h"

namespace {

constexpr uint16_t FIRST_LEVEL_ROW_1[30] = {
    30, 17, 30, 10, 90, 38, 20, 18, 22, 14, 5, 5, 1, 27, 6,
    22, 25, 2, 90, 90, 90, 90, 2, 90, 31, 22, 21, 26, 8, 0x4050,
};
constexpr uint16_t FIRST_LEVEL_ROW_8[30] = {
    30, 90, 24, 29, 19, 2, 15, 25, 90, 3, 22, 27, 90, 22, 25,
    23, 5, 0x8007, 0, 26, 8, 90, 31, 8, 31, 7, 31, 62, 90, 39,
};

constexpr void putRow(std::array<uint8_t, LEVEL_COUNT * LEVEL_SIZE>& set, int level, int row,
                      const uint16_t (&words)[30])
{
    for (int j = 0; j < 30; ++j) {
        const size_t at = size_t(level) * LEVEL_SIZE + 2 * (size_t(row - 1) * LEVEL_COLS + size_t(j));
        set[at] = uint8_t(words[j] & 0xFF);
        set[at + 1] = uint8_t(words[j] >> 8);
    }
}

constexpr std::array<uint8_t, LEVEL_COUNT * LEVEL_SIZE> buildLevelSet()
{
    std::array<uint8_t, LEVEL_COUNT * LEVEL_SIZE> set{};
    putRow(set, 0, 1, FIRST_LEVEL_ROW_1);
    putRow(set, 0, 8, FIRST_LEVEL_ROW_8);
    return set;
}

} // namespace

const std::array<uint8_t, LEVEL_COUNT * LEVEL_SIZE> LevelSet = buildLevelSet();
