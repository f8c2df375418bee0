// The game record with its level grid, the level-start snapshot, and the few
// run-time values of the rules that live outside the record.
//
// A GameRecord is the memory image that the saved-game slots and the configuration
// file store byte for byte: 1094 bytes, little-endian, with three pad bytes. It is
// held as a packed structure so that the layout is the stored one.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "the game record is stored byte for byte in little-endian order");

// The levels of the game; completing the last one ends it.
constexpr int LEVEL_COUNT = 7;

// The grid has 17 rows by 31 columns of 16-bit cells; row 0 and column 0 are stored
// but never played on. The playable squares are rows 1 to 16, columns 1 to 30, and
// everything outside them counts as wall.
constexpr int GRID_ROWS = 17;
constexpr int GRID_COLS = 31;
constexpr int FIRST_ROW = 1, LAST_ROW = 16;
constexpr int FIRST_COL = 1, LAST_COL = 30;
using LevelGrid = uint16_t[GRID_ROWS][GRID_COLS];

// What a cell holds. Rules compare the whole value unless they say they mask, so a
// cell with either flag never equals a plain tile code.
constexpr uint16_t CELL_TILE_MASK = 0x3FFF;  // the tile code
constexpr uint16_t CELL_HIDDEN = 0x4000;     // a question-mark blocker covers the square
constexpr uint16_t CELL_PACKAGE = 0x8000;    // a package lies on the square

#pragma pack(push, 1)
struct GameRecord {
    char playerName[11];        // NUL-terminated, at most 10 characters; empty = blank slot
    uint8_t reserved;           // 5 after resetGameRecord; nothing reads it
    int8_t level;               // 0 to 6 while playing, shown as level + 1
    uint8_t pad13;
    uint32_t moves;             // moves made in the current level
    uint32_t totalTime;         // ticks of the levels completed in this game
    uint32_t levelTime;         // ticks in the current level, advanced by the timer tick
    int16_t ballRow, ballCol;   // the ball, while the game loop is not running
    int16_t quolvitesFound;     // survives a new game
    int8_t multiplier;          // 1 to 5
    uint8_t pad33;
    uint32_t score;
    uint8_t lastAnnouncedRank;  // 0 = none
    uint8_t pad39;
    LevelGrid grid;
};
#pragma pack(pop)

constexpr size_t GAME_RECORD_SIZE = 1094;
static_assert(sizeof(GameRecord) == GAME_RECORD_SIZE);
static_assert(offsetof(GameRecord, reserved) == 11);
static_assert(offsetof(GameRecord, level) == 12);
static_assert(offsetof(GameRecord, moves) == 14);
static_assert(offsetof(GameRecord, totalTime) == 18);
static_assert(offsetof(GameRecord, levelTime) == 22);
static_assert(offsetof(GameRecord, ballRow) == 26);
static_assert(offsetof(GameRecord, ballCol) == 28);
static_assert(offsetof(GameRecord, quolvitesFound) == 30);
static_assert(offsetof(GameRecord, multiplier) == 32);
static_assert(offsetof(GameRecord, score) == 34);
static_assert(offsetof(GameRecord, lastAnnouncedRank) == 38);
static_assert(offsetof(GameRecord, grid) == 40);

// The rules' state. The records themselves are static; the two pointers are what
// every other room reads and writes them through.
struct GameState {
    GameRecord* record;    // the current game
    GameRecord* snapshot;  // the current game as it was at the start of its level

    int16_t itemsLeft;  // gems and packages not yet cleared; the earthquake comes at 0
    // A disposal unit or teleporter that a package has just been pushed onto; 0, 0 =
    // none (row and column 0 never hold either). Set by a push, cleared by the
    // follow-up steps of the same move.
    int16_t pendingDisposalRow, pendingDisposalCol;
    int16_t pendingTeleportRow, pendingTeleportCol;
    int16_t droppedIntoHole;  // the ball has entered the hole; the game loop clears it

    uint8_t gameInProgress;  // a game is under way that can be continued or saved
    uint8_t gameSaved;       // the current game has no unsaved moves

    // The ball's square while the game loop runs, and the square it had when the
    // loop last took a direction (an arrow acts only on a ball that has just arrived).
    int16_t ballRow, ballCol;
    int16_t prevRow, prevCol;
};
extern GameState game;

// Start-of-program values: both records all zero, no game in progress, nothing unsaved.
void resetGame();

// The whole cell value of square (r, c) of the current record; r 0..16, c 0..30.
inline uint16_t cell(int r, int c) { return game.record->grid[r][c]; }
inline void setCell(int r, int c, uint16_t value) { game.record->grid[r][c] = value; }
inline bool isPlayable(int r, int c)
{
    return r >= FIRST_ROW && r <= LAST_ROW && c >= FIRST_COL && c <= LAST_COL;
}

// The current record's levelTime as the counter the timer tick advances. The
// records are placed so that this field is naturally aligned.
uint32_t* levelTimeCounter();

// Prepares the header for a new game: reserved 5, level 0, counters and score 0,
// multiplier 1, no rank announced. Name, ball, Quolvites and grid stay.
void resetGameRecord();

// Copies level `level` of the level set into the playable cells of the grid; row 0
// and column 0 are left as they are.
void loadLevelGrid();

// Copies a level block in the level-set format (17 rows of 31 little-endian words)
// into the playable cells: the part of loadLevelGrid that does not choose the level.
void copyLevelIntoGrid(const uint8_t* level);

// Counts the gems (plain or hidden) and the packages of the grid into itemsLeft.
void countItems();

// Whether a record read from outside (a saved slot of the configuration file) can
// be played without reading or writing outside the grid and the tables: level 0-6,
// the ball on a playable square, multiplier 1-5, rank 0-10, a name ending inside
// its field in letters the fonts have, and every playable cell a known tile code
// with flags the rules can produce. Every record that play makes passes.
bool isRecordSound(const GameRecord& record);

// The same for a level-start snapshot, whose ball may also stand on (0, 0): the
// first game of a run takes its snapshot before the ball has ever been placed. A
// restart puts the ball on the start square, so the snapshot's own is never read.
bool isSnapshotSound(const GameRecord& record);

// Copy the whole current record into the snapshot, and back.
void takeLevelSnapshot();
void restoreLevelSnapshot();
