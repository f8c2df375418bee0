// Reading the level source files: sections, paved floors and the plan.
#include "tools/level_source.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "game/game_record.h"
#include "game/tiles.h"

namespace {

std::vector<std::string_view> splitTokens(std::string_view line)
{
    std::vector<std::string_view> tokens;
    size_t at = 0;
    while ((at = line.find_first_not_of(" \t\r", at)) != std::string_view::npos) {
        const size_t stop = line.find_first_of(" \t\r", at);
        tokens.push_back(line.substr(at, stop - at));
        at = stop;
    }
    return tokens;
}

std::string lineError(int line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// Rewrites one map line with every bare '.' replaced by its paving floor.
std::string paveLine(std::string_view line, int index, int row)
{
    std::string out;
    int col = 0;
    for (std::string_view token : splitTokens(line)) {
        ++col;
        std::string_view mark, tile = token, flags;
        if (!tile.empty() && tile[0] == '@') {
            mark = tile.substr(0, 1);
            tile.remove_prefix(1);
        }
        const size_t flagAt = tile.find_first_of("?+");
        if (flagAt != std::string_view::npos) {
            flags = tile.substr(flagAt);
            tile = tile.substr(0, flagAt);
        }
        out += ' ';
        if (tile == ".")
            out += std::string(mark) + std::to_string(pavedFloor(index, row, col)) + std::string(flags);
        else if (tile == "#")
            out += std::string(mark) + "#" + std::to_string(levelWallStyle(index)) + std::string(flags);
        else
            out += std::string(token);
    }
    return out;
}

bool readInt(std::string_view token, int low, int high, int16_t& value)
{
    if (token.empty() || token.size() > 3)
        return false;
    int v = 0;
    for (char ch : token) {
        if (ch < '0' || ch > '9')
            return false;
        v = v * 10 + (ch - '0');
    }
    if (v < low || v > high)
        return false;
    value = int16_t(v);
    return true;
}

// A square's row and column from two tokens.
bool readSquare(const std::vector<std::string_view>& tokens, size_t at, int16_t& row, int16_t& col)
{
    return at + 1 < tokens.size() && readInt(tokens[at], FIRST_ROW, LAST_ROW, row) &&
           readInt(tokens[at + 1], FIRST_COL, LAST_COL, col);
}

struct StepWord {
    const char* word;
    PlanStep::Kind kind;
    size_t squares;  // how many (row, col) pairs follow; collect takes 0 or 2
};
constexpr StepWord STEP_WORDS[] = {
    {"collect", PlanStep::COLLECT, 2}, {"go", PlanStep::GO, 1},     {"bump", PlanStep::BUMP, 1},
    {"push", PlanStep::PUSH, 2},       {"teleport", PlanStep::TELEPORT, 0},
};

bool parseStep(const std::vector<std::string_view>& tokens, int line, PlanStep& step, std::string& error)
{
    for (const StepWord& word : STEP_WORDS) {
        if (tokens[0] != word.word)
            continue;
        step = PlanStep{word.kind};
        step.line = line;
        const size_t squares = (tokens.size() - 1) / 2;
        const bool optional = word.kind == PlanStep::COLLECT && tokens.size() == 1;
        bool ok = optional || (tokens.size() == 1 + 2 * word.squares);
        if (ok && squares >= 1)
            ok = readSquare(tokens, 1, step.row, step.col);
        if (ok && squares >= 2)
            ok = readSquare(tokens, 3, step.row2, step.col2);
        step.bounded = word.kind == PlanStep::COLLECT && !optional;
        if (!ok)
            error = lineError(line, "bad \"" + std::string(word.word) + "\" step");
        return ok;
    }
    error = lineError(line, "unknown step \"" + std::string(tokens[0]) + "\"");
    return false;
}

} // namespace

uint16_t pavedFloor(int index, int row, int col)
{
    // A fixed scramble of the square's place: the same floors on every build.
    uint32_t h = uint32_t(index) * 0x9E3779B1u ^ uint32_t(row) * 0x85EBCA77u ^ uint32_t(col) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Mostly the one plain slab, so that walls, items and floor tell apart at a
    // glance; now and then a worn slab of the same grey stone.
    if (h % 100 >= PAVING_WORN_PERCENT)
        return PAVING_PLAIN;
    return PAVING_WORN[(h / 100) % std::size(PAVING_WORN)];
}

bool parseLevelSource(std::string_view text, int index, LevelSource& level, std::string& error)
{
    level = LevelSource{};
    enum { NONE, MAP, PLAN } section = NONE;
    bool sawMap = false;
    std::string mapText;  // the map lines where they stand, other lines left empty
    int mapRow = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::string_view line = takeLevelLine(text);
        const std::vector<std::string_view> tokens = splitTokens(line);
        mapText += '\n';
        if (tokens.empty())
            continue;
        if (tokens[0] == "name") {
            const size_t at = line.find("name") + 4;
            const size_t from = line.find_first_not_of(" \t", at);
            level.name = from == std::string_view::npos ? "" : std::string(line.substr(from));
            while (!level.name.empty() && (level.name.back() == ' ' || level.name.back() == '\r'))
                level.name.pop_back();
            continue;
        }
        if (tokens.size() == 1 && (tokens[0] == "map" || tokens[0] == "plan")) {
            section = tokens[0] == "map" ? MAP : PLAN;
            if (section == MAP && sawMap) {
                error = lineError(lineNumber, "a second map");
                return false;
            }
            sawMap = sawMap || section == MAP;
            continue;
        }
        if (section == MAP) {
            if (tokens.size() != LAST_COL) {
                error = lineError(lineNumber, "a map row must have 30 squares");
                return false;
            }
            mapText.pop_back();
            mapText += paveLine(line, index, ++mapRow) + '\n';
        } else if (section == PLAN) {
            if (tokens[0] == "task") {
                const size_t at = line.find("task") + 4;
                const size_t from = line.find_first_not_of(" \t", at);
                level.plan.push_back({from == std::string_view::npos ? "" : std::string(line.substr(from)), {}});
                continue;
            }
            PlanStep step{};
            if (!parseStep(tokens, lineNumber, step, error))
                return false;
            if (level.plan.empty())
                level.plan.push_back({});
            level.plan.back().steps.push_back(step);
        } else {
            error = lineError(lineNumber, "text outside the sections");
            return false;
        }
    }
    if (!sawMap) {
        error = "no map";
        return false;
    }
    if (!parseLevelText(mapText, level.map, error))
        return false;
    if (level.map.rows != LAST_ROW || level.map.cols != LAST_COL) {
        error = "the map must have 16 rows of 30 squares";
        return false;
    }
    return true;
}

bool readTextFile(const std::string& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::stringstream buffer;
    buffer << file.rdbuf();
    text = buffer.str();
    return true;
}
