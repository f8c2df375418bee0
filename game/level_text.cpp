// Reading and writing levels as text maps.
#include "game/level_text.h"

#include <cstring>

#include "display/pictures.h"
#include "game/game_record.h"
#include "game/tiles.h"

namespace {

// The single-character tiles.
struct NamedTile {
    char name;
    uint16_t code;
};
constexpr NamedTile NAMED_TILES[] = {
    {'.', 0}, {'_', TILE_HOLE_SITE}, {'O', TILE_HOLE}, {'D', TILE_DISPOSAL_UNIT},
    {'T', TILE_TELEPORTER}, {'*', TILE_MULTIPLIER}, {'/', TILE_DIVIDER}, {'$', TILE_GOLD},
    {'>', TILE_ARROW_RIGHT}, {'v', TILE_ARROW_DOWN}, {'<', TILE_ARROW_LEFT}, {'^', TILE_ARROW_UP},
    {'#', TILE_WALL_FIRST},
};

// The families written as a letter and a digit: code = first + step x digit.
struct TileFamily {
    char name;
    uint16_t first;
    int step;
    int count;
};
constexpr TileFamily TILE_FAMILIES[] = {
    {'g', TILE_RUBY, 1, 6},
    {'q', TILE_QUOLVITE_FIRST, 1, 6},
    {'o', TILE_BLOCKER_LOWERED_FIRST, 2, TILE_COLOURS},
    {'x', TILE_BLOCKER_RAISED_FIRST, 2, TILE_COLOURS},
    {'S', TILE_SWITCHER_RAISED_FIRST, 2, TILE_COLOURS},
    {'s', TILE_SWITCHER_DEPRESSED_FIRST, 2, TILE_COLOURS},
    {'#', TILE_WALL_FIRST, 1, 7},
};

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Reads the tile part of a token (flags already cut off); false if it names none.
bool parseTile(std::string_view tile, uint16_t& code)
{
    if (tile.empty())
        return false;
    if (isDigit(tile[0])) {
        uint32_t value = 0;
        for (char ch : tile) {
            if (!isDigit(ch))
                return false;
            value = value * 10 + uint32_t(ch - '0');
            // Every code must have a picture to be drawn with.
            if (value >= TILE_IMAGES)
                return false;
        }
        code = uint16_t(value);
        return true;
    }
    if (tile.size() == 2 && isDigit(tile[1]))
        for (const TileFamily& family : TILE_FAMILIES)
            if (family.name == tile[0] && tile[1] - '0' < family.count) {
                code = uint16_t(family.first + family.step * (tile[1] - '0'));
                return true;
            }
    if (tile.size() == 1)
        for (const NamedTile& named : NAMED_TILES)
            if (named.name == tile[0]) {
                code = named.code;
                return true;
            }
    return false;
}

// Reads one token into a whole cell value; marks the ball.
bool parseToken(std::string_view token, uint16_t& value, bool& ball)
{
    ball = !token.empty() && token[0] == '@';
    if (ball)
        token.remove_prefix(1);
    uint16_t flags = 0;
    while (!token.empty() && (token.back() == '?' || token.back() == '+')) {
        const uint16_t flag = token.back() == '?' ? CELL_HIDDEN : CELL_PACKAGE;
        if (flags & flag)
            return false;
        flags |= flag;
        token.remove_suffix(1);
    }
    uint16_t code = 0;
    if (!parseTile(token, code))
        return false;
    value = uint16_t(code | flags);
    return true;
}

std::string lineError(int line, std::string_view what)
{
    return "line " + std::to_string(line) + ": " + std::string(what);
}

} // namespace

std::string_view takeLevelLine(std::string_view& text)
{
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line.substr(0, line.find(';'));
}

bool parseLevelText(std::string_view text, LevelText& level, std::string& error)
{
    level = LevelText{};
    int lineNumber = 0;
    int row = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::string_view line = takeLevelLine(text);

        int col = 0;
        size_t at = 0;
        while (true) {
            at = line.find_first_not_of(" \t\r", at);
            if (at == std::string_view::npos)
                break;
            const size_t stop = line.find_first_of(" \t\r", at);
            const std::string_view token = line.substr(at, stop - at);
            at = stop;
            if (col == 0 && ++row > LAST_ROW) {
                error = lineError(lineNumber, "more than 16 rows");
                return false;
            }
            if (++col > LAST_COL) {
                error = lineError(lineNumber, "more than 30 columns");
                return false;
            }
            uint16_t value = 0;
            bool ball = false;
            if (!parseToken(token, value, ball)) {
                error = lineError(lineNumber, "unknown tile \"" + std::string(token) + "\"");
                return false;
            }
            if (ball && level.ballRow != 0) {
                error = lineError(lineNumber, "a second ball");
                return false;
            }
            if (ball) {
                level.ballRow = int16_t(row);
                level.ballCol = int16_t(col);
            }
            level.cells[row - 1][col - 1] = value;
            if (col > level.cols)
                level.cols = col;
        }
    }
    level.rows = row;
    return true;
}

std::string cellToken(uint16_t value)
{
    const uint16_t code = value & CELL_TILE_MASK;
    std::string token;
    for (const NamedTile& named : NAMED_TILES)
        if (named.code == code)
            token = std::string(1, named.name);
    if (token.empty())
        for (const TileFamily& family : TILE_FAMILIES) {
            const int offset = int(code) - int(family.first);
            if (offset >= 0 && offset % family.step == 0 && offset / family.step < family.count) {
                token = std::string(1, family.name) + char('0' + offset / family.step);
                break;
            }
        }
    if (token.empty())
        token = std::to_string(code);
    if (value & CELL_HIDDEN)
        token += '?';
    if (value & CELL_PACKAGE)
        token += '+';
    return token;
}

std::string formatLevelText(const LevelText& level)
{
    std::string text;
    for (int r = 1; r <= level.rows; ++r) {
        for (int c = 1; c <= level.cols; ++c) {
            if (c > 1)
                text += ' ';
            if (r == level.ballRow && c == level.ballCol)
                text += '@';
            text += cellToken(level.cells[r - 1][c - 1]);
        }
        text += '\n';
    }
    return text;
}

void writeLevelBlock(const LevelText& level, uint8_t* block)
{
    std::memset(block, 0, LEVEL_SIZE);
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 30; ++j) {
            const uint16_t value = level.cells[i][j];
            const size_t at = 2 * (size_t(i) * LEVEL_COLS + size_t(j));
            block[at] = uint8_t(value & 0xFF);
            block[at + 1] = uint8_t(value >> 8);
        }
}
