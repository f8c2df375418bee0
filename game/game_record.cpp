// The game record, the level-start snapshot and the level start's rules side.
#include "game/game_record.h"

#include <cstring>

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

bool isRecordSound(const GameRecord&)
{
    return true;  // the checks come with the configuration file's loader
}
