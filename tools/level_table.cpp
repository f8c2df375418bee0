// The level table and the counts that are compared with it.
#include "tools/level_table.h"

#include <climits>
#include <functional>

#include "game/game_record.h"
#include "game/tiles.h"

namespace levels {

namespace {

using CellTest = std::function<bool(uint16_t)>;

constexpr int ANY = INT_MAX;

uint16_t code(uint16_t v) { return v & CELL_TILE_MASK; }
bool hidden(uint16_t v) { return v & CELL_HIDDEN; }
bool packaged(uint16_t v) { return v & CELL_PACKAGE; }

bool isCode(uint16_t v, uint16_t c) { return code(v) == c; }
bool isSwitcherOf(uint16_t v, int k) { return code(v) == 75 + 2 * k || code(v) == 76 + 2 * k; }
bool isBlockerOf(uint16_t v, int k) { return code(v) == 60 + 2 * k || code(v) == 61 + 2 * k; }
bool isUnused(uint16_t v)
{
    const uint16_t c = code(v);
    return (c >= 48 && c <= 52) || (c >= 57 && c <= 59) || (c >= 72 && c <= 74) || (c >= 87 && c <= 89) || c > 96;
}

// The two rows of the first level that are fixed, columns 1 to 30.
constexpr uint16_t FIRST_LEVEL_ROW_1[30] = {
    30, 17, 30, 10, 90, 38, 20, 18, 22, 14, 5, 5, 1, 27, 6,
    22, 25, 2, 90, 90, 90, 90, 2, 90, 31, 22, 21, 26, 8, 0x4050,
};
constexpr uint16_t FIRST_LEVEL_ROW_8[30] = {
    30, 90, 24, 29, 19, 2, 15, 25, 90, 3, 22, 27, 90, 22, 25,
    23, 5, 0x8007, 0, 26, 8, 90, 31, 8, 31, 7, 31, 62, 90, 39,
};

class Counter {
public:
    Counter(const uint8_t* level, std::vector<TableCheck>& into) : block(level), checks(into) {}

    int count(const CellTest& test) const
    {
        int n = 0;
        for (int i = 0; i < LAST_ROW; ++i)
            for (int j = 0; j < LAST_COL; ++j)
                n += test(levelWord(block, i, j)) ? 1 : 0;
        return n;
    }

    void expect(const std::string& what, const CellTest& test, int low, int high)
    {
        checks.push_back({what, count(test), low, high});
    }
    void exactly(const std::string& what, const CellTest& test, int n) { expect(what, test, n, n); }
    void some(const std::string& what, const CellTest& test) { expect(what, test, 1, ANY); }
    void none(const std::string& what, const CellTest& test) { expect(what, test, 0, 0); }

    // Switchers and blockers of exactly the colours in `mask` (bit k for colour k).
    void colours(int mask)
    {
        for (int k = 0; k < TILE_COLOURS; ++k) {
            const std::string colour = " of colour " + std::to_string(k);
            if (mask & (1 << k)) {
                some("switchers" + colour, [k](uint16_t v) { return isSwitcherOf(v, k); });
                some("blockers" + colour, [k](uint16_t v) { return isBlockerOf(v, k); });
            } else {
                none("switchers" + colour, [k](uint16_t v) { return isSwitcherOf(v, k); });
                none("blockers" + colour, [k](uint16_t v) { return isBlockerOf(v, k); });
            }
        }
    }

    const uint8_t* block;
    std::vector<TableCheck>& checks;
};

bool gem(uint16_t v) { return isGem(code(v)); }
bool quolvite(uint16_t v) { return code(v) >= TILE_QUOLVITE_FIRST && code(v) <= TILE_QUOLVITE_LAST; }
bool arrow(uint16_t v) { return isArrow(code(v)); }

// Whether a square takes a package now or once the item on it has been gathered.
bool mayTakePackage(uint16_t c)
{
    const bool gathered = (c >= 30 && c <= 35) || (c >= 38 && c <= 40) || (c >= 42 && c <= 47);
    return gathered || tileAcceptsPackage(c);
}

// Teleporters onto which a package could be pushed: a square beside the teleporter
// that a package can stand on, with a square beyond it for the ball, in a part of
// the level that holds a package (walls alone divide it). A package sent away
// would take a teleporter out of use and could seal a part of the level.
int teleportersOpenToPackages(const uint8_t* block)
{
    auto open = [&](int r, int c) {
        return r >= 1 && r <= 16 && c >= 1 && c <= 30 && !isWall(code(levelWord(block, r - 1, c - 1)));
    };
    // Parts of the level, by flooding through everything but walls.
    int part[17][31] = {};
    int parts = 0;
    std::vector<bool> partHasPackage(1, false);
    for (int r = 1; r <= 16; ++r)
        for (int c = 1; c <= 30; ++c) {
            if (!open(r, c) || part[r][c])
                continue;
            partHasPackage.push_back(false);
            std::vector<std::pair<int, int>> stack{{r, c}};
            part[r][c] = ++parts;
            while (!stack.empty()) {
                const auto [y, x] = stack.back();
                stack.pop_back();
                if (packaged(levelWord(block, y - 1, x - 1)))
                    partHasPackage[size_t(parts)] = true;
                for (const auto& [dy, dx] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (open(y + dy, x + dx) && !part[y + dy][x + dx]) {
                        part[y + dy][x + dx] = parts;
                        stack.push_back({y + dy, x + dx});
                    }
            }
        }
    int found = 0;
    for (int r = 1; r <= 16; ++r)
        for (int c = 1; c <= 30; ++c) {
            if (code(levelWord(block, r - 1, c - 1)) != TILE_TELEPORTER)
                continue;
            bool exposed = false;
            for (const auto& [dy, dx] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int ny = r + dy, nx = c + dx, by = r + 2 * dy, bx = c + 2 * dx;
                exposed = exposed || (open(ny, nx) && open(by, bx) && partHasPackage[size_t(part[ny][nx])] &&
                                      mayTakePackage(code(levelWord(block, ny - 1, nx - 1))));
            }
            found += exposed;
        }
    return found;
}

// The counts every level shares: gems, packages, units, teleporters, walls, start.
void common(Counter& n, int index, int gems, int packages, int teleporters)
{
    n.exactly("gems", gem, gems);
    n.exactly("packages", packaged, packages);
    n.exactly("disposal units", [](uint16_t v) { return isCode(v, TILE_DISPOSAL_UNIT); }, packages);
    n.exactly("teleporters", [](uint16_t v) { return isCode(v, TILE_TELEPORTER); }, teleporters);
    n.some("hole sites", [](uint16_t v) { return isCode(v, TILE_HOLE_SITE); });
    n.none("holes", [](uint16_t v) { return isCode(v, TILE_HOLE); });
    const uint16_t wall = levelWallCode(index);
    n.none("walls of another style", [wall](uint16_t v) { return isWall(code(v)) && code(v) != wall; });
    n.some("walls of the level's style", [wall](uint16_t v) { return code(v) == wall; });
    n.none("unused codes", isUnused);
    n.none("flags on what cannot carry them", [](uint16_t v) {
        return (packaged(v) && !tileAcceptsPackage(code(v))) || (hidden(v) && isWall(code(v)));
    });
    n.checks.push_back({"teleporters a package could be pushed onto", teleportersOpenToPackages(n.block), 0, 0});
    const uint16_t start = levelWord(n.block, 7, 14);
    n.checks.push_back({"a plain floor on the start square", start < 30 && start != TILE_HOLE_SITE, 1, 1});
    int stray = 0;
    for (int j = 0; j < LEVEL_COLS; ++j)
        stray += levelWord(n.block, 16, j) != 0;
    for (int i = 0; i < LEVEL_ROWS; ++i)
        stray += levelWord(n.block, i, 30) != 0;
    n.checks.push_back({"words outside the playable area", stray, 0, 0});
}

void firstLevelRows(Counter& n)
{
    int differ = 0;
    for (int j = 0; j < 30; ++j)
        differ += (levelWord(n.block, 0, j) != FIRST_LEVEL_ROW_1[j]) + (levelWord(n.block, 7, j) != FIRST_LEVEL_ROW_8[j]);
    n.checks.push_back({"squares of rows 1 and 8 unlike the given rows", differ, 0, 0});
}

CellTest plainOrHidden(uint16_t c) { return [c](uint16_t v) { return isCode(v, c) && !packaged(v); }; }
CellTest hiddenOnly(uint16_t c) { return [c](uint16_t v) { return isCode(v, c) && hidden(v); }; }

constexpr int ALL_COLOURS = 0x3F;

} // namespace

std::vector<TableCheck> checkAgainstTable(int index, const uint8_t* block)
{
    std::vector<TableCheck> checks;
    Counter n(block, checks);
    const CellTest gold = plainOrHidden(TILE_GOLD), multiplier = plainOrHidden(TILE_MULTIPLIER),
                   divider = plainOrHidden(TILE_DIVIDER);
    auto arrowOf = [](uint16_t c) { return plainOrHidden(c); };
    switch (index) {
    case 0:
        common(n, index, 41, 4, 0);
        firstLevelRows(n);
        n.expect("gold", gold, 3, ANY);
        n.exactly("gold under question-mark blockers", hiddenOnly(TILE_GOLD), 2);
        n.exactly("multipliers", multiplier, 1);
        n.exactly("dividers", divider, 1);
        n.colours(0x17);
        n.none("Quolvites", quolvite);
        n.none("arrows", arrow);
        break;
    case 1:
        common(n, index, 29, 6, 2);
        n.exactly("rubies under question-mark blockers", hiddenOnly(TILE_RUBY), 7);
        n.exactly("gems under question-mark blockers", [](uint16_t v) { return gem(v) && hidden(v); }, 7);
        n.exactly("packages under question-mark blockers", [](uint16_t v) { return packaged(v) && hidden(v); }, 1);
        n.exactly("teleporters under question-mark blockers", hiddenOnly(TILE_TELEPORTER), 1);
        n.colours(ALL_COLOURS);
        n.exactly("left arrows", arrowOf(TILE_ARROW_LEFT), 4);
        n.exactly("arrows", arrow, 4);
        n.some("gold", gold);
        n.none("multipliers and dividers", [](uint16_t v) { return isCode(v, 38) || isCode(v, 39); });
        n.none("Quolvites", quolvite);
        break;
    case 2:
        common(n, index, 19, 13, 0);
        n.exactly("hole sites", plainOrHidden(TILE_HOLE_SITE), 2);
        n.exactly("Quolvites", quolvite, 1);
        n.exactly("packages on a depressed switcher of colour 0",
                  [](uint16_t v) { return v == (CELL_PACKAGE | (TILE_SWITCHER_DEPRESSED_FIRST)); }, 1);
        n.colours(0x01);
        n.none("arrows", arrow);
        n.none("gold, multipliers and dividers", [](uint16_t v) { return code(v) >= 38 && code(v) <= 40; });
        break;
    case 3:
        common(n, index, 41, 14, 6);
        n.colours(ALL_COLOURS);
        n.expect("multipliers", multiplier, 2, ANY);
        n.expect("multipliers not hidden", [](uint16_t v) { return v == TILE_MULTIPLIER; }, 0, 0);
        n.expect("dividers", divider, 2, ANY);
        n.none("arrows", arrow);
        n.none("gold", gold);
        n.none("Quolvites", quolvite);
        break;
    case 4:
        common(n, index, 27, 10, 0);
        n.some("right arrows", arrowOf(TILE_ARROW_RIGHT));
        n.some("up arrows", arrowOf(TILE_ARROW_UP));
        n.none("left and down arrows", [](uint16_t v) { return isCode(v, 54) || isCode(v, 55); });
        n.exactly("Quolvites", quolvite, 1);
        n.exactly("dividers", divider, 4);
        n.none("multipliers", multiplier);
        n.none("gold", gold);
        n.colours(0);
        break;
    case 5:
        common(n, index, 40, 6, 14);
        n.exactly("empty question-mark blockers", [](uint16_t v) { return hidden(v) && code(v) < 30 && !packaged(v); }, 7);
        n.some("gold under question-mark blockers", hiddenOnly(TILE_GOLD));
        n.some("multipliers under question-mark blockers", hiddenOnly(TILE_MULTIPLIER));
        n.some("dividers under question-mark blockers", hiddenOnly(TILE_DIVIDER));
        n.some("Quolvites under question-mark blockers", [](uint16_t v) { return quolvite(v) && hidden(v); });
        n.none("arrows", arrow);
        n.colours(0);
        break;
    case 6:
        common(n, index, 26, 4, 0);
        n.colours(ALL_COLOURS);
        n.expect("multipliers", multiplier, 2, ANY);
        n.exactly("Quolvites", quolvite, 1);
        n.exactly("Quolvites under question-mark blockers", [](uint16_t v) { return quolvite(v) && hidden(v); }, 1);
        n.none("arrows", arrow);
        n.none("gold and dividers", [](uint16_t v) { return isCode(v, 39) || isCode(v, 40); });
        break;
    default:
        break;
    }
    return checks;
}

} // namespace levels
