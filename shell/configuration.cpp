// The configuration file: one table of its blocks, read and written by one walk.
#include "shell/configuration.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "game/best_records.h"
#include "menus/high_scores_table.h"
#include "menus/options.h"
#include "menus/saved_games.h"
#include "platform/platform.h"
#include "sound/music.h"
#include "sound/sound_output.h"

namespace {

// One block of the file: `count` items of `size` bytes, straight from and into the
// table that keeps them in memory. The sizes come from the tables' own types, so
// a block can never reach past its table.
struct ConfigurationBlock {
    void* home;
    size_t size;
    size_t count;
    constexpr size_t bytes() const { return size * count; }
};

template <class T>
constexpr ConfigurationBlock block(T& value)
{
    return {&value, sizeof(T), 1};
}

template <class T, size_t N>
constexpr ConfigurationBlock block(T (&table)[N])
{
    return {table, sizeof(T), N};
}

// The file, in its order. Multi-byte numbers are little-endian, which is the order
// the records keep them in memory (game_record.h insists on it).
constexpr ConfigurationBlock CONFIGURATION_BLOCKS[] = {
    block(options.pointerSpeed),         // 2 bytes: 16, 32 or 64
    block(soundEnabled),                 // 1
    block(useSoundCard),                 // 1
    block(musicEnabled),                 // 1
    block(savedSlots.savedGames),        // 10 x 1094
    block(savedSlots.savedSnapshots),    // 10 x 1094
    block(highScores.highScoreNames),    // 10 x 11: in the file the names come first
    block(highScores.highScoreValues),   // 10 x 4
    block(bestRecords),                  // 7 x 20
};

constexpr size_t blocksTotal()
{
    size_t total = 0;
    for (const ConfigurationBlock& b : CONFIGURATION_BLOCKS)
        total += b.bytes();
    return total;
}
static_assert(std::size(CONFIGURATION_BLOCKS) == 9);
static_assert(blocksTotal() == CONFIGURATION_SIZE, "the file is the nine blocks with no gaps");

// The file as it is on the disk; static, since nothing is allocated while the
// program runs.
uint8_t fileImage[CONFIGURATION_SIZE];

// The one walk over the blocks: the first `length` bytes of the file image go into
// the tables (loading) or come out of them (saving). A block cut by the length
// moves the bytes before the cut; the rest of its table keeps what it held.
void copyBlocks(bool intoTables, size_t length)
{
    size_t offset = 0;
    for (const ConfigurationBlock& b : CONFIGURATION_BLOCKS) {
        const size_t n = offset < length ? std::min(b.bytes(), length - offset) : 0;
        uint8_t* home = static_cast<uint8_t*>(b.home);
        if (intoTables)
            std::memcpy(home, fileImage + offset, n);
        else
            std::memcpy(fileImage + offset, home, n);
        offset += b.bytes();
    }
}

void printLine(const char* line)
{
    platformPrint(line);
    platformPrint("\n");
}

} // namespace

void loadConfiguration()
{
    size_t got = 0;
    if (!platformReadFile(CONFIGURATION_FILE, fileImage, sizeof fileImage, got)) {
        printLine("Configuration file not found...");
        return;
    }
    printLine("Reading configuration file ...");
    copyBlocks(true, got);
    // A file written on a machine with an FM card may choose one this machine
    // lacks; the sound must then come from the speaker, and the options menu only
    // knows the card as a choice when it is there.
    if (useSoundCard != 0 && soundCardPresent == 0)
        useSoundCard = 0;
}

void saveConfiguration()
{
    printLine("Saving Configuration ...");
    copyBlocks(false, CONFIGURATION_SIZE);
    if (!platformWriteFile(CONFIGURATION_FILE, fileImage, sizeof fileImage))
        printLine("Unable to open file!");
}
