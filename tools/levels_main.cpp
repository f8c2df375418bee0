// briskel-levels: the built-in level set for review and proof.
//
//   --dump              the built level set (7 x 1054 bytes) to standard output
//   --check [LEVEL]     every level (or one) against the level table, then played
//                       from its start to the hole and its keys replayed; with
//                       teleporters, once for each of the first N states of the
//                       random generator (N = 50 unless --sequences N says otherwise)
//   --draw DIR          each level as the player first sees it (levelN.png) and
//                       with what the question-mark blockers hide (levelN-hidden.png)
//   --keys LEVEL K      the keys of the completion of level LEVEL (1 to 7) with K
//                       values drawn from the generator before play begins
//   --play LEVEL K KEYS plays the keys ('U', 'D', 'L', 'R') from the start of level
//                       LEVEL with K values drawn first, and shows the field as a
//                       player would see it then: for trying a level by hand
//   --strict            with --check, a completion outside 75 % to 100 % of the best
//                       record's moves fails the check too
//   --sources DIR       where the level sources are (default: the source tree's)
//   --draft             check and draw the levels as their sources stand, not as
//                       built into the program: for trying a level out
//
// The check fails a level whose completion walks more than EMPTY_LIMIT moves in a
// row without changing anything, whose hole lies more than HOLE_LIMIT moves past the
// last item, or whose completions over the teleport sequences stray more than
// SPREAD_LIMIT percent from their median: the moves bonus must not be the dice's.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "display/image.h"
#include "display/palette.h"
#include "display/pictures.h"
#include "display/playfield.h"
#include "display/video.h"
#include "game/game_record.h"
#include "game/tiles.h"
#include "platform/frame.h"
#include "sound/timer.h"
#include "tools/level_solver.h"
#include "tools/level_source.h"
#include "tools/level_table.h"

namespace {

using namespace levels;

constexpr int DEFAULT_SEQUENCES = 50;
constexpr int START_ROW = 8, START_COL = 15;
// The share of the best record's moves that a completion must need, in percent.
constexpr int FIT_LOW = 75, FIT_HIGH = 100;
constexpr uint32_t EMPTY_LIMIT = 40, HOLE_LIMIT = 20, SPREAD_LIMIT = 5;

struct Options {
    std::string sources = BRISKEL_LEVEL_SOURCES;
    int sequences = DEFAULT_SEQUENCES;
    bool strict = false;  // the length window fails the check, not only shows
    bool draft = false;   // the sources as they stand, not the built set
};

std::string sourcePath(const Options& options, int index)
{
    return options.sources + "/level" + std::to_string(index + 1) + ".txt";
}

bool loadSource(const Options& options, int index, LevelSource& level)
{
    std::string text, error;
    const std::string path = sourcePath(options, index);
    if (!readTextFile(path, text)) {
        std::printf("level %d: cannot read %s\n", index + 1, path.c_str());
        return false;
    }
    if (!parseLevelSource(text, index, level, error)) {
        std::printf("level %d: %s: %s\n", index + 1, path.c_str(), error.c_str());
        return false;
    }
    return true;
}

// A level as the tool plays it: its source, and the block built from that source
// (with --draft) or the one built into the program.
struct Level {
    LevelSource source;
    std::array<uint8_t, LEVEL_SIZE> fromSource{};
    const uint8_t* block = nullptr;
};

bool loadLevel(const Options& options, int index, Level& level)
{
    if (!loadSource(options, index, level.source))
        return false;
    writeLevelBlock(level.source.map, level.fromSource.data());
    level.block = options.draft ? level.fromSource.data() : levelData(index);
    return true;
}

bool hasTeleporters(const uint8_t* block)
{
    for (int i = 0; i < LAST_ROW; ++i)
        for (int j = 0; j < LAST_COL; ++j)
            if ((levelWord(block, i, j) & CELL_TILE_MASK) == TILE_TELEPORTER)
                return true;
    return false;
}

std::string percentOf(uint32_t moves, uint32_t record)
{
    return std::to_string(moves) + " (" + std::to_string(moves * 100 / record) + "%)";
}

// The table, the source against the build, and the completions of one level.
bool checkLevel(const Options& options, int index)
{
    Level level;
    if (!loadLevel(options, index, level))
        return false;
    const LevelSource& source = level.source;
    const uint8_t* block = level.block;
    bool ok = true;
    std::printf("level %d \"%s\"\n", index + 1, source.name.c_str());

    if (std::memcmp(level.fromSource.data(), block, LEVEL_SIZE) != 0) {
        std::printf("  the built level differs from its source: rebuild\n");
        ok = false;
    }

    const std::vector<TableCheck> checks = checkAgainstTable(index, block);
    std::string counts;
    int passed = 0;
    for (const TableCheck& check : checks) {
        passed += check.ok();
        if (!check.ok())
            std::printf("  WRONG: %s: %d, the table wants %d%s\n", check.what.c_str(), check.found, check.low,
                        check.high == check.low ? "" : check.high > 100000 ? " or more" : " to the maximum");
        if (check.what == "gems" || check.what == "packages" || check.what == "disposal units" ||
            check.what == "teleporters")
            counts += " " + check.what + " " + std::to_string(check.found) + "/" + std::to_string(check.low);
    }
    ok = ok && passed == int(checks.size());
    std::printf("  table: %d of %zu checks pass;%s\n", passed, checks.size(), counts.c_str());

    const int sequences = hasTeleporters(block) ? options.sequences : 1;
    const uint32_t record = recordMoves(index);
    std::vector<uint32_t> moves;
    uint32_t longestTime = 0;
    int teleports = 0;
    WalkFigures worst;
    uint32_t emptyMoves = 0, longWalkMoves = 0, allMoves = 0;
    for (int k = 0; k < sequences; ++k) {
        const Completion done = playLevel(block, source.plan, generatorAfter(k));
        if (!done.completed) {
            std::printf("  NOT COMPLETED with %d draws first: %s (after %zu keys)\n", k, done.failure.c_str(),
                        done.keys.size());
            ok = false;
            continue;
        }
        // The keys alone, played again from the same state, must do the same.
        const Completion again = replayLevel(block, done.keys, done.startState);
        if (!again.completed || again.moves != done.moves) {
            std::printf("  WRONG: the keys of sequence %d do not replay: %s\n", k, again.failure.c_str());
            ok = false;
        }
        moves.push_back(done.moves);
        const WalkFigures figures = walkFigures(done);
        worst.longestEmpty = std::max(worst.longestEmpty, figures.longestEmpty);
        worst.toHole = std::max(worst.toHole, figures.toHole);
        emptyMoves += figures.emptyMoves;
        longWalkMoves += figures.longWalkMoves;
        allMoves += done.moves;
        longestTime = std::max(longestTime, done.levelTime);
        teleports += done.teleports;
    }
    if (moves.empty())
        return false;
    std::sort(moves.begin(), moves.end());
    const uint32_t low = moves.front(), middle = moves[moves.size() / 2], high = moves.back();
    std::printf("  completed %zu of %d sequences; moves min %s, median %s, max %s of the record's %u;"
                " %.1f teleports a run, longest level time %u ticks\n",
                moves.size(), sequences, percentOf(low, record).c_str(), percentOf(middle, record).c_str(),
                percentOf(high, record).c_str(), record, double(teleports) / double(moves.size()), longestTime);
    if (low * 100 < FIT_LOW * record || high * 100 > FIT_HIGH * record) {
        std::printf("  %s: completions should need %d%% to %d%% of the record's moves\n",
                    options.strict ? "WRONG" : "OUTSIDE THE WINDOW", FIT_LOW, FIT_HIGH);
        ok = ok && !options.strict;
    }
    const uint32_t spread = std::max(high - middle, middle - low) * 100;
    std::printf("  walking: longest empty stretch %u moves; %.1f%% of moves change nothing, %.1f%% in stretches over"
                " %u; hole %u moves past the last item at most; spread %.1f%% of the median\n",
                worst.longestEmpty, 100.0 * emptyMoves / allMoves, 100.0 * longWalkMoves / allMoves, EMPTY_WALK,
                worst.toHole, double(spread) / middle);
    if (worst.longestEmpty > EMPTY_LIMIT) {
        std::printf("  WRONG: a walk of %u moves changes nothing; at most %u\n", worst.longestEmpty, EMPTY_LIMIT);
        ok = false;
    }
    if (worst.toHole > HOLE_LIMIT) {
        std::printf("  WRONG: the hole is %u moves past the last item; at most %u\n", worst.toHole, HOLE_LIMIT);
        ok = false;
    }
    if (spread > SPREAD_LIMIT * middle) {
        std::printf("  WRONG: the teleports decide the length; at most %u%% from the median\n", SPREAD_LIMIT);
        ok = false;
    }
    return ok;
}

int check(const Options& options, int only)
{
    bool ok = true;
    for (int index = 0; index < LEVEL_COUNT; ++index)
        if (only < 0 || only == index)
            ok = checkLevel(options, index) && ok;
    std::printf(ok ? "all levels pass\n" : "SOME LEVELS FAIL\n");
    return ok ? 0 : 1;
}

int dump()
{
    return std::fwrite(LevelSet.data(), 1, LevelSet.size(), stdout) == LevelSet.size() ? 0 : 1;
}

// The playfield part of the virtual screen (rows 40 to 399) as a picture.
bool savePlayfield(const std::string& path)
{
    constexpr int top = cellTop(0), height = SCREEN_HEIGHT - top;
    std::vector<uint8_t> rgb(size_t(SCREEN_WIDTH) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            for (int k = 0; k < 3; ++k) {
                const uint8_t v = gamePalette[video.screen[top + y][x]][k];
                rgb[(size_t(y) * SCREEN_WIDTH + x) * 3 + k] = uint8_t(v << 2 | v >> 4);
            }
    return writePng(path, rgb.data(), SCREEN_WIDTH, height);
}

// A one-pixel frame round cell (r, c), to mark what a blocker hides.
void frameCell(int r, int c, uint8_t colour)
{
    for (int i = 0; i < 20; ++i) {
        video.screen[cellTop(r)][cellLeft(c) + i] = video.screen[cellTop(r) + 19][cellLeft(c) + i] = colour;
        video.screen[cellTop(r) + i][cellLeft(c)] = video.screen[cellTop(r) + i][cellLeft(c) + 19] = colour;
    }
}

int draw(const Options& options, const std::string& dir)
{
    constexpr uint8_t HIDDEN_FRAME = 46;  // yellow
    startLevelMachine();
    for (int index = 0; index < LEVEL_COUNT; ++index) {
        game.record->level = int8_t(index);
        loadLevelGrid();
        if (options.draft) {
            Level level;
            if (!loadLevel(options, index, level))
                return 1;
            copyLevelIntoGrid(level.block);
        }
        drawPlayfield();
        drawImageMasked(cellTop(START_ROW), cellLeft(START_COL), TileImageBank[TILE_IMAGE_BALL]);
        const std::string stem = dir + "/level" + std::to_string(index + 1);
        bool ok = savePlayfield(stem + ".png");
        for (int r = FIRST_ROW; r <= LAST_ROW; ++r)
            for (int c = FIRST_COL; c <= LAST_COL; ++c)
                if (cell(r, c) & CELL_HIDDEN) {
                    setCell(r, c, cell(r, c) & uint16_t(~CELL_HIDDEN));
                    drawCell(int16_t(r), int16_t(c));
                    frameCell(r, c, HIDDEN_FRAME);
                }
        ok = savePlayfield(stem + "-hidden.png") && ok;
        if (!ok) {
            std::fprintf(stderr, "briskel-levels: cannot write %s\n", stem.c_str());
            return 1;
        }
    }
    removeTimer();
    return 0;
}

int keys(const Options& options, int level, int draws)
{
    Level played;
    if (level < 1 || level > LEVEL_COUNT || draws < 0 || !loadLevel(options, level - 1, played))
        return 2;
    const Completion done = playLevel(played.block, played.source.plan, generatorAfter(draws));
    const WalkFigures figures = walkFigures(done);
    std::printf("level %d, generator state %u at the start: %s, %u moves; longest empty stretch %u, hole %u"
                " moves past the last item\n%s\n%s",
                level, done.startState, done.completed ? "completed" : done.failure.c_str(), done.moves,
                figures.longestEmpty, figures.toHole, done.keys.c_str(), done.log.c_str());
    std::printf("moves at which the grid changed (b: a bump between moves):");
    for (const Completion::GridChange& change : done.changes)
        std::printf(change.moved ? " %u" : " %ub", change.moves);
    std::printf("\nlast item at move %u\n", done.clearedAt);
    return done.completed ? 0 : 1;
}

// The token a player sees on a square: what is hidden stays a question mark, the
// hole sites look like any floor, and level 6's walls look like question marks.
std::string seenToken(uint16_t value, int index)
{
    const uint16_t code = value & CELL_TILE_MASK;
    if ((value & CELL_HIDDEN) || (index == 5 && code >= TILE_WALL_FIRST && code <= TILE_WALL_LAST))
        return "?";
    if (code < TILE_RUBY && !(value & CELL_PACKAGE))
        return ".";
    if (code < TILE_RUBY)
        return ".+";
    if (code >= TILE_WALL_FIRST && code <= TILE_WALL_LAST)
        return "#";
    return cellToken(value);
}

int play(const Options& options, int level, int draws, const std::string& keys)
{
    Level played;
    if (level < 1 || level > LEVEL_COUNT || draws < 0 || !loadLevel(options, level - 1, played))
        return 2;
    const Completion done = replayLevel(played.block, keys, generatorAfter(draws));
    const bool lost = !done.completed && done.failure.find("disposal unit") != std::string::npos;
    std::printf("level %d after %zu keys: %s; moves %u, score %u, multiplier %d, items left %d\n", level,
                keys.size(), done.completed ? "the ball dropped into the hole: level complete"
                             : lost           ? "the ball went into a disposal unit: level lost"
                                              : "waiting for a key",
                done.moves, done.score, game.record->multiplier, game.itemsLeft);
    std::printf("     ");
    for (int c = FIRST_COL; c <= LAST_COL; ++c)
        std::printf("%-4d", c);
    std::printf("\n");
    for (int r = FIRST_ROW; r <= LAST_ROW; ++r) {
        std::printf("%3d  ", r);
        for (int c = FIRST_COL; c <= LAST_COL; ++c) {
            std::string token = seenToken(cell(r, c), level - 1);
            if (r == game.ballRow && c == game.ballCol)
                token = "@" + token;
            std::printf("%-4s", token.c_str());
        }
        std::printf("\n");
    }
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: briskel-levels [--sources DIR] [--sequences N] [--strict] [--draft] "
                         "(--dump | --check [LEVEL] | --draw DIR | --keys LEVEL K | --play LEVEL K KEYS)\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (auto [flag, value] : {std::pair{"--strict", &options.strict}, std::pair{"--draft", &options.draft}})
        if (auto at = std::find(args.begin(), args.end(), flag); at != args.end()) {
            *value = true;
            args.erase(at);
        }
    for (size_t i = 0; i + 1 < args.size();) {
        if (args[i] == "--sources") {
            options.sources = args[i + 1];
        } else if (args[i] == "--sequences") {
            options.sequences = std::max(1, std::atoi(args[i + 1].c_str()));
        } else {
            ++i;
            continue;
        }
        args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
    }
    if (args.size() == 1 && args[0] == "--dump")
        return dump();
    if (!args.empty() && args[0] == "--check" && args.size() <= 2)
        return check(options, args.size() == 2 ? std::atoi(args[1].c_str()) - 1 : -1);
    if (args.size() == 2 && args[0] == "--draw")
        return draw(options, args[1]);
    if (args.size() == 3 && args[0] == "--keys")
        return keys(options, std::atoi(args[1].c_str()), std::atoi(args[2].c_str()));
    if ((args.size() == 3 || args.size() == 4) && args[0] == "--play")
        return play(options, std::atoi(args[1].c_str()), std::atoi(args[2].c_str()), args.size() == 4 ? args[3] : "");
    return usage();
}
