// The tile catalogue: what each tile code is, what stops the ball and what takes a
// package; and the built-in level set with its lookup.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/game_record.h"

// Tile codes 0 to 96. Codes 0-10 and 12-29 are floor; the colour families come in
// six colours k = 0 red, 1 green, 2 yellow, 3 blue, 4 magenta, 5 cyan.
enum TileCode : uint16_t {
    TILE_HOLE_SITE = 11,  // becomes a hole at the earthquake
    TILE_RUBY = 30,
    TILE_EMERALD = 31,
    TILE_TOPAZ = 32,
    TILE_SAPPHIRE = 33,
    TILE_AMETHYST = 34,
    TILE_BLUE_TOPAZ = 35,
    TILE_DISPOSAL_UNIT = 36,
    TILE_TELEPORTER = 37,
    TILE_MULTIPLIER = 38,
    TILE_DIVIDER = 39,
    TILE_GOLD = 40,
    TILE_HOLE = 41,
    TILE_QUOLVITE_FIRST = 42,
    TILE_QUOLVITE_LAST = 47,
    TILE_ARROW_RIGHT = 53,
    TILE_ARROW_DOWN = 54,
    TILE_ARROW_LEFT = 55,
    TILE_ARROW_UP = 56,
    TILE_BLOCKER_LOWERED_FIRST = 60,   // 60 + 2k
    TILE_BLOCKER_RAISED_FIRST = 61,    // 61 + 2k
    TILE_SWITCHER_RAISED_FIRST = 75,   // 75 + 2k
    TILE_SWITCHER_DEPRESSED_FIRST = 76,  // 76 + 2k
    TILE_WALL_FIRST = 90,
    TILE_WALL_LAST = 96,
};

constexpr int TILE_COLOURS = 6;
// Gathering an item lowers its code by this much, which always lands on a floor.
constexpr uint16_t TILE_GATHERED_OFFSET = 30;

constexpr bool isGem(uint16_t v) { return v >= TILE_RUBY && v <= TILE_BLUE_TOPAZ; }
constexpr bool isArrow(uint16_t v) { return v >= TILE_ARROW_RIGHT && v <= TILE_ARROW_UP; }
constexpr bool isRaisedSwitcher(uint16_t v)
{
    return v >= TILE_SWITCHER_RAISED_FIRST && v <= TILE_SWITCHER_RAISED_FIRST + 10 && (v - 75) % 2 == 0;
}
constexpr bool isRaisedBlocker(uint16_t v)
{
    return v >= TILE_BLOCKER_RAISED_FIRST && v <= TILE_BLOCKER_RAISED_FIRST + 10 && (v - 61) % 2 == 0;
}
constexpr bool isWall(uint16_t v) { return v >= TILE_WALL_FIRST && v <= TILE_WALL_LAST; }

// Whether a square of whole value v stops the ball: raised blockers and walls.
// (A hidden square stops it too; the movement rules reveal it first.)
constexpr bool tileStopsBall(uint16_t v) { return isRaisedBlocker(v) || isWall(v); }

// Whether a pushed package may move onto a square of whole value v. Any flag makes
// the value too large, so another package or a question-mark blocker refuses it.
// The depressed switcher of colour 5 (86) refuses a package; levels rely on it.
constexpr bool tileAcceptsPackage(uint16_t v)
{
    if (v < 30 || (v >= 75 && v <= 85))
        return true;
    switch (v) {
    case TILE_DISPOSAL_UNIT: case TILE_TELEPORTER:
    case TILE_ARROW_RIGHT: case TILE_ARROW_DOWN: case TILE_ARROW_LEFT: case TILE_ARROW_UP:
    case 60: case 62: case 64: case 66: case 68: case 70:
        return true;
    default:
        return false;
    }
}

// The level set: seven levels, level 0 first, each 17 rows of 31 little-endian
// words with the cell encoding of the grid. Word (i, j) is grid cell (i + 1, j + 1);
// row 16 and column 30 of a level are zero and never read.
constexpr int LEVEL_ROWS = 17;
constexpr int LEVEL_COLS = 31;
constexpr size_t LEVEL_SIZE = LEVEL_ROWS * LEVEL_COLS * 2;  // 1054 bytes
static_assert(LEVEL_SIZE == 1054);
extern const std::array<uint8_t, LEVEL_COUNT * LEVEL_SIZE> LevelSet;

// The 1054-byte block of level `index` (0 to 6; no other index is ever asked for).
inline const uint8_t* levelData(int index) { return LevelSet.data() + size_t(index) * LEVEL_SIZE; }

// Word (i, j) of a level block.
inline uint16_t levelWord(const uint8_t* level, int i, int j)
{
    const size_t at = 2 * (size_t(i) * LEVEL_COLS + size_t(j));
    return uint16_t(level[at] | level[at + 1] << 8);
}

// The wall style of a level and the tile code of its wall ring: for the seven
// levels, 90 + index, the same code as the level's own walls.
constexpr int levelWallStyle(int index) { return (index % 20) % 7; }
constexpr uint16_t levelWallCode(int index) { return uint16_t(TILE_WALL_FIRST + levelWallStyle(index)); }
