// The game record, the level-start snapshot and the level start's rules side.
#include "game/game_record.h"

#include <cstring>

#include "display/text.h"
#include "game/tiles.h"

GameState game;

namespace {

// Each record sits two bytes past a 4-byte boundary: with that the record's 32-bit
// fields (offsets 14, 18, 22, 34) are naturally aligned in memory, so the timer tick
// can advance levelTime through a plain pointer.
struct alignas(4) RecordHome {
    uint8_t lead[2];
    GameRecord record;
    uint8_t tail[2];
};
static_assert(offsetof(RecordHome, record) == 2);

RecordHome currentHome;
RecordHome snapshotHome;

} // namespace

void resetGame()
{
    std::memset(&currentHome, 0, sizeof currentHome);
    std::memset(&snapshotHome, 0, sizeof snapshotHome);
    game = GameState{};
    game.gameSaved = 1;  // nothing to lose before the first game
    game.record = &currentHome.record;
    game.snapshot = &snapshotHome.record;
}

uint32_t* levelTimeCounter()
{
    uint8_t* field = reinterpret_cast<uint8_t*>(game.record) + offsetof(GameRecord, levelTime);
    return reinterpret_cast<uint32_t*>(field);
}

void resetGameRecord()
{
    GameRecord& r = *game.record;
    r.reserved = 5;
    r.level = 0;
    r.moves = 0;
    r.totalTime = 0;
    r.levelTime = 0;
    r.multiplier = 1;
    r.score = 0;
    r.lastAnnouncedRank = 0;
}

void copyLevelIntoGrid(const uint8_t* level)
{
    for (int r = FIRST_ROW; r <= LAST_ROW; ++r)
        for (int c = FIRST_COL; c <= LAST_COL; ++c)
            setCell(r, c, levelWord(level, r - 1, c - 1));
}

void loadLevelGrid()
{
    copyLevelIntoGrid(levelData(game.record->level));
}

void countItems()
{
    game.itemsLeft = 0;
    for (int r = FIRST_ROW; r <= LAST_ROW; ++r)
        for (int c = FIRST_COL; c <= LAST_COL; ++c) {
            const uint16_t v = cell(r, c);
            // A gem under a question-mark blocker counts too; the package flag is
            // counted on its own.
            if (isGem(v) || (v >= (CELL_HIDDEN | TILE_RUBY) && v <= (CELL_HIDDEN | TILE_BLUE_TOPAZ)))
                ++game.itemsLeft;
            if (v & CELL_PACKAGE)
                ++game.itemsLeft;
        }
}

void takeLevelSnapshot()
{
    std::memcpy(game.snapshot, game.record, sizeof(GameRecord));
}

void restoreLevelSnapshot()
{
    std::memcpy(game.record, game.snapshot, sizeof(GameRecord));
}

namespace {

constexpr int8_t MULTIPLIER_LOWEST = 1, MULTIPLIER_HIGHEST = 5;
constexpr uint8_t RANK_LOWEST = 10;  // the high-score table's last rank

// Name entry writes at most ten letters and a terminator; the status bar draws the
// name as it stands, so it must end inside its field in letters the fonts have.
bool isNameSound(const char (&name)[sizeof(GameRecord::playerName)])
{
    for (const char ch : name) {
        if (ch == 0)
            return true;
        if (uint8_t(ch) >= FONT_GLYPHS)
            return false;
    }
    return false;
}

// A package rests only where a push can put one, and on the cyan depressed
// switcher (86) that a package pressing the raised one (85) ends up on.
bool packageCanRest(uint16_t code)
{
    return tileAcceptsPackage(code) || code == TILE_SWITCHER_DEPRESSED_FIRST + 2 * (TILE_COLOURS - 1);
}

// The pictures and the sound tables are indexed by the tile code, so it must be
// one of the catalogue's. A question-mark blocker may hide anything the level set
// puts under one; play never adds the flag, and it puts packages only where they
// can rest.
bool isCellSound(uint16_t v)
{
    const uint16_t code = v & CELL_TILE_MASK;
    if (code > TILE_WALL_LAST)
        return false;
    return !(v & CELL_PACKAGE) || packageCanRest(code);
}

// Arrows that hand the ball on to one another in a ring would move it for ever
// without ever reading a key; no level has such a ring.
bool arrowsFormARing(const LevelGrid& grid, int row, int col)
{
    // Right, down, left, up: the order of the arrow tiles.
    constexpr int ROW_STEP[4] = {0, 1, 0, -1}, COL_STEP[4] = {1, 0, -1, 0};
    for (int steps = 0; steps <= (LAST_ROW - FIRST_ROW + 1) * (LAST_COL - FIRST_COL + 1); ++steps) {
        const uint16_t v = grid[row][col];
        if (!isArrow(v))
            return false;
        row += ROW_STEP[v - TILE_ARROW_RIGHT];
        col += COL_STEP[v - TILE_ARROW_RIGHT];
        if (!isPlayable(row, col))
            return false;
    }
    return true;
}

// Row 0 and column 0 are never read, so only the playable cells are judged.
bool isGridSound(const LevelGrid& grid)
{
    for (int r = FIRST_ROW; r <= LAST_ROW; ++r)
        for (int c = FIRST_COL; c <= LAST_COL; ++c)
            if (!isCellSound(grid[r][c]) || arrowsFormARing(grid, r, c))
                return false;
    return true;
}

// The level picks the level block, the wall picture and the gem sounds; the
// multiplier and the rank are the rules' own ranges.
bool isHeaderSound(const GameRecord& record)
{
    return record.level >= 0 && record.level < LEVEL_COUNT && record.multiplier >= MULTIPLIER_LOWEST &&
           record.multiplier <= MULTIPLIER_HIGHEST && record.lastAnnouncedRank <= RANK_LOWEST &&
           isNameSound(record.playerName);
}

} // namespace

bool isRecordSound(const GameRecord& record)
{
    return isHeaderSound(record) && isPlayable(record.ballRow, record.ballCol) && isGridSound(record.grid);
}

bool isSnapshotSound(const GameRecord& record)
{
    const bool neverPlaced = record.ballRow == 0 && record.ballCol == 0;
    return isHeaderSound(record) && (neverPlaced || isPlayable(record.ballRow, record.ballCol)) &&
           isGridSound(record.grid);
}
