// The planner's model of one key, and the searches over it.
#include "tools/level_model.h"

#include <deque>

#include "game/movement.h"
#include "game/tiles.h"
#include "input/input.h"

namespace levels {

const uint8_t DIRECTION_KEYS[4] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT};

char directionLetter(uint8_t key)
{
    switch (key) {
    case KEY_UP: return 'U';
    case KEY_DOWN: return 'D';
    case KEY_LEFT: return 'L';
    case KEY_RIGHT: return 'R';
    default: return '?';
    }
}

Board currentBoard()
{
    Board board;
    for (int r = 0; r < GRID_ROWS; ++r)
        for (int c = 0; c < GRID_COLS; ++c)
            board.cells[r][c] = cell(r, c);
    return board;
}

namespace {

// A chain of arrows longer than this goes round in circles.
constexpr int ARROW_CHAIN_LIMIT = 64;

} // namespace

int neighbour(int pos, uint8_t key)
{
    int dr, dc;
    directionStep(key, dr, dc);
    const int r = rowOf(pos) + dr, c = colOf(pos) + dc;
    return isPlayable(r, c) ? posOf(r, c) : NO_POS;
}

namespace {

bool actsOnArrival(uint16_t v)
{
    return v == TILE_TELEPORTER || v == TILE_HOLE || isRaisedSwitcher(v);
}

constexpr uint8_t ARROW_KEYS[] = {KEY_RIGHT, KEY_DOWN, KEY_LEFT, KEY_UP};

KeyOutcome invalid() { return KeyOutcome{}; }
KeyOutcome refused() { return KeyOutcome{KeyOutcome::REFUSED}; }

} // namespace

KeyModel::KeyModel(const Board& source, int package) : board(source), ballTargets(POS_COUNT, false)
{
    if (package != NO_POS)
        board.cells[rowOf(package)][colOf(package)] &= uint16_t(~CELL_PACKAGE);
}

uint16_t KeyModel::at(int pos, int package) const
{
    const uint16_t v = board.cells[rowOf(pos)][colOf(pos)];
    return pos == package ? uint16_t(v | CELL_PACKAGE) : v;
}

KeyOutcome KeyModel::press(int ball, int package, uint8_t key) const
{
    return move(ball, package, key, 0);
}

// One move of the ball, by a key or by an arrow: the tests of tryMove, then the push
// and the arrival.
KeyOutcome KeyModel::move(int ball, int package, uint8_t key, int depth) const
{
    const int target = neighbour(ball, key);
    if (target == NO_POS)
        return refused();
    const uint16_t v = at(target, package);
    if (v & CELL_HIDDEN)
        return invalid();  // a bump reveals: only a bump step does that
    if (v & CELL_PACKAGE) {
        const int beyond = neighbour(target, key);
        if (beyond == NO_POS || !tileAcceptsPackage(at(beyond, package)))
            return refused();
        if (target != package)
            return invalid();  // it would push a package the search does not follow
        const uint16_t under = at(beyond, package);
        const bool acts = under == TILE_DISPOSAL_UNIT || under == TILE_TELEPORTER || isRaisedSwitcher(under);
        if (acts && beyond != packageTarget)
            return invalid();
        KeyOutcome out = arrive(target, beyond, depth);
        if (out.status != KeyOutcome::MOVED)
            return out;
        out.cost += 1;
        out.terminal = out.terminal || beyond == packageTarget;
        return out;
    }
    if (tileStopsBall(v))
        return refused();
    KeyOutcome out = arrive(target, package, depth);
    if (out.status == KeyOutcome::MOVED)
        out.cost += 1;
    return out;
}

// The ball has arrived on `pos` (the package, if any, already moved on).
KeyOutcome KeyModel::arrive(int pos, int package, int depth) const
{
    const uint16_t v = at(pos, package);
    KeyOutcome out{KeyOutcome::MOVED, pos, package, 0, ballTargets[size_t(pos)]};
    if (v == TILE_DISPOSAL_UNIT)
        return invalid();
    if (actsOnArrival(v))
        return out.terminal ? out : invalid();
    if (!isArrow(v))
        return out;
    // An arrow acts whatever the plan wanted; the ball rests where its moves end.
    out.terminal = false;
    // The arrow takes over: one move back, and its own move as a new one.
    if (depth >= ARROW_CHAIN_LIMIT)
        return invalid();
    const KeyOutcome next = move(pos, package, ARROW_KEYS[v - TILE_ARROW_RIGHT], depth + 1);
    if (next.status == KeyOutcome::INVALID)
        return next;
    if (next.status == KeyOutcome::REFUSED) {
        out.cost = -1;
        return out;
    }
    KeyOutcome chained = next;
    chained.cost = next.cost - 1;
    return chained;
}

namespace {

// A 0-1 breadth-first search over states 0 .. count-1. `expand(state, visit)` calls
// visit(next, cost, key) for each key; `isGoal(state)` ends the search.
struct SearchResult {
    int goal = -1;
    std::vector<int> parent;
    std::vector<uint8_t> parentKey;
    std::vector<int> dist;
};

template <class Expand, class IsGoal>
SearchResult search(int count, int start, Expand expand, IsGoal isGoal)
{
    SearchResult r;
    r.parent.assign(size_t(count), -1);
    r.parentKey.assign(size_t(count), 0);
    r.dist.assign(size_t(count), -1);
    std::vector<bool> settled(size_t(count), false);
    std::deque<int> open;
    r.dist[size_t(start)] = 0;
    open.push_back(start);
    while (!open.empty()) {
        const int s = open.front();
        open.pop_front();
        if (settled[size_t(s)])
            continue;
        settled[size_t(s)] = true;
        if (isGoal(s)) {
            r.goal = s;
            return r;
        }
        expand(s, [&](int next, int cost, uint8_t key) {
            const int d = r.dist[size_t(s)] + cost;
            if (settled[size_t(next)] || (r.dist[size_t(next)] >= 0 && r.dist[size_t(next)] <= d))
                return;
            r.dist[size_t(next)] = d;
            r.parent[size_t(next)] = s;
            r.parentKey[size_t(next)] = key;
            cost == 0 ? open.push_front(next) : open.push_back(next);
        });
    }
    return r;
}

std::vector<uint8_t> keysTo(const SearchResult& r, int start, int goal)
{
    std::vector<uint8_t> keys;
    for (int s = goal; s != start; s = r.parent[size_t(s)])
        keys.insert(keys.begin(), r.parentKey[size_t(s)]);
    return keys;
}

// Fills in what each key of a found route should leave, replaying it on the model.
Route replay(const KeyModel& model, int ball, int package, std::vector<uint8_t> keys, int cost)
{
    Route route;
    route.found = true;
    route.cost = cost;
    route.keys = std::move(keys);
    for (uint8_t key : route.keys) {
        const KeyOutcome out = model.press(ball, package, key);
        route.expected.push_back(out);
        ball = out.ball;
        package = out.package;
    }
    return route;
}

} // namespace

// The walking moves from `pos`; a square that acts (a target the model let the ball
// enter) ends a walk, so nothing leads on from it.
template <class Visit>
void expandWalk(const KeyModel& model, int from, int pos, Visit visit)
{
    if (pos != from && actsOnArrival(model.at(pos, NO_POS)))
        return;
    for (uint8_t key : DIRECTION_KEYS) {
        const KeyOutcome out = model.press(pos, NO_POS, key);
        if (out.status == KeyOutcome::MOVED && out.ball != pos)
            visit(out.ball, out.cost, key);
    }
}

Route findWalk(const KeyModel& model, int from, const std::vector<bool>& goal)
{
    auto expand = [&](int pos, auto visit) { expandWalk(model, from, pos, visit); };
    const SearchResult r = search(POS_COUNT, from, expand, [&](int pos) { return goal[size_t(pos)]; });
    if (r.goal < 0)
        return Route{};
    return replay(model, from, NO_POS, keysTo(r, from, r.goal), r.dist[size_t(r.goal)]);
}

std::vector<int> walkCosts(const KeyModel& model, int from)
{
    auto expand = [&](int pos, auto visit) { expandWalk(model, from, pos, visit); };
    return search(POS_COUNT, from, expand, [](int) { return false; }).dist;
}

Route findPush(const KeyModel& model, int ball, int package, int target)
{
    auto state = [](int b, int p) { return b * POS_COUNT + p; };
    auto expand = [&](int s, auto visit) {
        const int b = s / POS_COUNT, p = s % POS_COUNT;
        for (uint8_t key : DIRECTION_KEYS) {
            const KeyOutcome out = model.press(b, p, key);
            if (out.status != KeyOutcome::MOVED || (out.ball == b && out.package == p))
                continue;
            if (out.terminal && out.package != target)
                continue;  // the ball would act somewhere on the way
            visit(state(out.ball, out.package), out.cost, key);
        }
    };
    const int start = state(ball, package);
    const SearchResult r = search(POS_COUNT * POS_COUNT, start, expand,
                                  [&](int s) { return s % POS_COUNT == target; });
    if (r.goal < 0)
        return Route{};
    return replay(model, ball, package, keysTo(r, start, r.goal), r.dist[size_t(r.goal)]);
}

} // namespace levels
