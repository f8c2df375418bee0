// The level player: tasks in order, walks and pushes found by search, every key
// played through the real rules and checked against what the search expected.
#include "tools/level_solver.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "display/image.h"
#include "display/palette.h"
#include "display/pictures.h"
#include "display/playfield.h"
#include "display/video.h"
#include "game/game_loop.h"
#include "game/game_record.h"
#include "game/movement.h"
#include "game/random.h"
#include "game/tile_effects.h"
#include "game/tiles.h"
#include "input/input.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"
#include "sound/timer.h"
#include "tools/level_model.h"

namespace levels {

namespace {

constexpr int START_ROW = 8, START_COL = 15;
constexpr size_t KEY_LIMIT = 6000;   // far beyond any level's length
constexpr int TELEPORT_LIMIT = 600;  // a plan that only ever teleports is stuck

// The real rules, driven as the game loop drives them.
class Rules {
public:
    bool ended() const { return dropped || lost; }
    bool dropped = false;
    bool lost = false;
    int teleports = 0;
    std::vector<Completion::GridChange> changes;
    uint32_t clearedAt = 0;

    // One direction from the player, steered as the game loop steers it. A ball
    // can stand on a teleporter only by having been teleported.
    void press(uint8_t key)
    {
        LevelGrid before;
        std::memcpy(before, game.record->grid, sizeof before);
        const bool itemsWereLeft = game.itemsLeft != 0;
        const uint32_t movesBefore = game.record->moves;
        const MoveOutcome outcome = steerBall(key);
        dropped = dropped || outcome == MOVE_INTO_HOLE;
        lost = lost || outcome == MOVE_INTO_DISPOSAL_UNIT;
        if (std::memcmp(before, game.record->grid, sizeof before) != 0)
            changes.push_back({game.record->moves, game.record->moves != movesBefore});
        if (itemsWereLeft && game.itemsLeft == 0)
            clearedAt = game.record->moves;
        if (outcome != MOVE_REFUSED && cell(game.ballRow, game.ballCol) == TILE_TELEPORTER)
            ++teleports;
    }
};

int ballPos() { return posOf(game.ballRow, game.ballCol); }

bool inside(const PlanStep& step, int pos)
{
    if (!step.bounded)
        return true;
    const int r = rowOf(pos), c = colOf(pos);
    return r >= std::min(step.row, step.row2) && r <= std::max(step.row, step.row2) &&
           c >= std::min(step.col, step.col2) && c <= std::max(step.col, step.col2);
}

// Visits the playable squares whose whole value satisfies `test`.
template <class Test>
std::vector<int> squaresWhere(Test test)
{
    std::vector<int> found;
    for (int r = FIRST_ROW; r <= LAST_ROW; ++r)
        for (int c = FIRST_COL; c <= LAST_COL; ++c)
            if (test(cell(r, c)))
                found.push_back(posOf(r, c));
    return found;
}

// The order in which to visit `stops` from `start` with the least walking: nearest
// first, then mended by reversing stretches and moving single stops while that
// shortens the path. `cost(a, b)` gives the walk between two places.
template <class Cost>
std::vector<int> shortOrder(int start, std::vector<int> stops, Cost cost)
{
    std::vector<int> order;
    int at = start;
    while (!stops.empty()) {
        auto next = std::min_element(stops.begin(), stops.end(),
                                     [&](int a, int b) { return cost(at, a) < cost(at, b); });
        order.push_back(*next);
        at = *next;
        stops.erase(next);
    }
    auto length = [&](const std::vector<int>& path) {
        long total = 0;
        int from = start;
        for (int p : path) {
            total += cost(from, p);
            from = p;
        }
        return total;
    };
    long best = length(order);
    for (bool better = true; better;) {
        better = false;
        for (size_t i = 0; i < order.size(); ++i)
            for (size_t j = i + 1; j < order.size(); ++j) {
                std::vector<int> trial = order;
                std::reverse(trial.begin() + long(i), trial.begin() + long(j) + 1);
                if (const long l = length(trial); l < best) {
                    best = l, order = trial, better = true;
                }
                trial = order;
                const int moved = trial[i];
                trial.erase(trial.begin() + long(i));
                trial.insert(trial.begin() + long(j), moved);
                if (const long l = length(trial); l < best) {
                    best = l, order = trial, better = true;
                }
            }
    }
    return order;
}

class Player {
public:
    Player(const std::vector<PlanTask>& tasks, Completion& result) : plan(tasks), out(result) {}

    void play()
    {
        std::vector<size_t> next(plan.size(), 0);
        int current = -1;
        while (!rules.ended() && out.failure.empty()) {
            if (out.keys.size() > KEY_LIMIT || rules.teleports > TELEPORT_LIMIT)
                return fail("the plan goes on without end");
            if (current >= 0) {
                const PlanTask& task = plan[size_t(current)];
                const PlanStep& step = task.steps[next[size_t(current)]];
                if (!doStep(step))
                    return fail("cannot do the step of line " + std::to_string(step.line));
                note("line " + std::to_string(step.line));
                if (++next[size_t(current)] == task.steps.size())
                    current = -1;
                continue;
            }
            current = firstStartable(next);
            if (current >= 0)
                continue;
            if (allDone(next))
                finish();
            else if (enterTeleporter())
                note("teleport");
            else
                return fail("no task can go on; the next step waits at line " + std::to_string(pendingLine(next)));
        }
        if (rules.lost)
            fail("the ball walked into a disposal unit");
    }

private:
    void fail(const std::string& why)
    {
        if (out.failure.empty())
            out.failure = why + " (ball on " + square(ballPos()) + ")";
    }

    static std::string square(int pos) { return std::to_string(rowOf(pos)) + "," + std::to_string(colOf(pos)); }

    void note(const std::string& what)
    {
        out.log += what + ": " + std::to_string(game.record->moves) + " moves, ball on " + square(ballPos()) + "\n";
    }

    bool allDone(const std::vector<size_t>& next) const
    {
        for (size_t t = 0; t < plan.size(); ++t)
            if (next[t] < plan[t].steps.size())
                return false;
        return true;
    }

    int pendingLine(const std::vector<size_t>& next) const
    {
        for (size_t t = 0; t < plan.size(); ++t)
            if (next[t] < plan[t].steps.size())
                return plan[t].steps[next[t]].line;
        return 0;
    }

    int firstStartable(const std::vector<size_t>& next)
    {
        for (size_t t = 0; t < plan.size(); ++t)
            if (next[t] < plan[t].steps.size() && canStart(plan[t].steps[next[t]]))
                return int(t);
        return -1;
    }

    // All tasks done: every item must be gone; then into the nearest hole.
    void finish()
    {
        if (game.itemsLeft != 0)
            return fail("the plan is done with " + std::to_string(game.itemsLeft) + " items left");
        if (walkOnto([](uint16_t v) { return v == TILE_HOLE; }))
            return;
        if (!enterTeleporter())
            fail("no hole can be reached");
    }

    // --- Starting a step: can it be begun from where the ball is? ---

    bool canStart(const PlanStep& step)
    {
        const KeyModel model(currentBoard(), NO_POS);
        switch (step.kind) {
        case PlanStep::COLLECT: {
            const std::vector<int> gems = gemsIn(step);
            if (gems.empty())
                return true;  // nothing left to gather: the step passes
            const std::vector<int> costs = walkCosts(model, ballPos());
            return std::any_of(gems.begin(), gems.end(), [&](int g) { return costs[size_t(g)] >= 0; });
        }
        case PlanStep::GO:
            return route(walkGoal({posOf(step.row, step.col)})).found;
        case PlanStep::BUMP:
            return !(cell(step.row, step.col) & CELL_HIDDEN) || bumpRoute(step).found;
        case PlanStep::PUSH:
            return pushRoute(step).found;
        case PlanStep::TELEPORT:
            return teleporterRoute().found;
        }
        return false;
    }

    // --- Doing a step ---

    bool doStep(const PlanStep& step)
    {
        switch (step.kind) {
        case PlanStep::COLLECT: return collect(step);
        case PlanStep::GO: return follow(route(walkGoal({posOf(step.row, step.col)})));
        case PlanStep::BUMP: return bump(step);
        case PlanStep::PUSH: return follow(pushRoute(step));
        case PlanStep::TELEPORT: return enterTeleporter();
        }
        return false;
    }

    std::vector<int> gemsIn(const PlanStep& step) const
    {
        std::vector<int> gems = squaresWhere(isGem);
        std::erase_if(gems, [&](int g) { return !inside(step, g); });
        return gems;
    }

    bool collect(const PlanStep& step)
    {
        const KeyModel model(currentBoard(), NO_POS);
        std::vector<int> reachable;
        const std::vector<int> fromBall = walkCosts(model, ballPos());
        for (int g : gemsIn(step))
            if (fromBall[size_t(g)] >= 0)
                reachable.push_back(g);
        std::vector<std::vector<int>> costs(POS_COUNT);
        costs[size_t(ballPos())] = fromBall;
        for (int g : reachable)
            costs[size_t(g)] = walkCosts(model, g);
        auto cost = [&](int a, int b) {
            const int c = costs[size_t(a)][size_t(b)];
            return c < 0 ? 100000 : c;
        };
        for (int g : shortOrder(ballPos(), reachable, cost)) {
            if (rules.ended())
                return true;
            if (isGem(cell(rowOf(g), colOf(g))) && !follow(route(walkGoal({g}))))
                return false;
        }
        // A gem of the step left behind means the plan asked for what cannot be had.
        return rules.ended() || gemsIn(step).empty();
    }

    bool bump(const PlanStep& step)
    {
        if (!(cell(step.row, step.col) & CELL_HIDDEN))
            return true;
        const Route walk = bumpRoute(step);
        if (!walk.found || !follow(walk))
            return false;
        const int hidden = posOf(step.row, step.col), at = ballPos();
        for (uint8_t key : DIRECTION_KEYS)
            if (neighbour(at, key) == hidden) {
                rules.press(key);
                out.keys += directionLetter(key);
                return !(cell(step.row, step.col) & CELL_HIDDEN) && ballPos() == at;
            }
        return false;
    }

    Route bumpRoute(const PlanStep& step)
    {
        std::vector<bool> goal(POS_COUNT, false);
        for (uint8_t key : DIRECTION_KEYS) {
            int dr, dc;
            directionStep(key, dr, dc);
            const int r = step.row - dr, c = step.col - dc;
            if (isPlayable(r, c))
                goal[size_t(posOf(r, c))] = true;
        }
        return route(goal);
    }

    Route pushRoute(const PlanStep& step)
    {
        const int from = posOf(step.row, step.col), to = posOf(step.row2, step.col2);
        if (!(cell(step.row, step.col) & CELL_PACKAGE) || (cell(step.row, step.col) & CELL_HIDDEN))
            return Route{};
        KeyModel model(currentBoard(), from);
        model.allowPackageTarget(to);
        return findPush(model, ballPos(), from, to);
    }

    std::vector<bool> walkGoal(std::initializer_list<int> squares) const
    {
        std::vector<bool> goal(POS_COUNT, false);
        for (int p : squares)
            goal[size_t(p)] = true;
        return goal;
    }

    // The cheapest walk to a goal square; acting squares among the goals may be
    // entered.
    Route route(const std::vector<bool>& goal)
    {
        KeyModel model(currentBoard(), NO_POS);
        for (int p = 0; p < POS_COUNT; ++p)
            if (goal[size_t(p)])
                model.allowBallTarget(p);
        return findWalk(model, ballPos(), goal);
    }

    // The cheapest walk into a teleporter. A ball standing on one may step off and
    // come back onto the same one, which sends it away again.
    Route teleporterRoute()
    {
        std::vector<bool> goal(POS_COUNT, false);
        for (int p : squaresWhere([](uint16_t v) { return v == TILE_TELEPORTER; }))
            goal[size_t(p)] = true;
        if (!goal[size_t(ballPos())])
            return route(goal);
        KeyModel model(currentBoard(), NO_POS);
        for (int p = 0; p < POS_COUNT; ++p)
            if (goal[size_t(p)])
                model.allowBallTarget(p);
        Route best;
        for (uint8_t key : DIRECTION_KEYS) {
            const KeyOutcome off = model.press(ballPos(), NO_POS, key);
            if (off.status != KeyOutcome::MOVED)
                continue;
            // Straight onto a neighbouring teleporter, or off and back.
            Route back = off.terminal ? Route{true, 0, {}, {}} : findWalk(model, off.ball, goal);
            if (!back.found || (best.found && best.cost <= off.cost + back.cost))
                continue;
            back.keys.insert(back.keys.begin(), key);
            back.expected.insert(back.expected.begin(), off);
            back.cost += off.cost;
            best = back;
        }
        return best;
    }

    bool enterTeleporter() { return follow(teleporterRoute()); }

    template <class Test>
    bool walkOnto(Test test)
    {
        std::vector<bool> goal(POS_COUNT, false);
        for (int p : squaresWhere(test))
            goal[size_t(p)] = true;
        const Route walk = route(goal);
        return walk.found && follow(walk);
    }

    // Plays a route key by key through the rules, checking each key's outcome.
    bool follow(const Route& walk)
    {
        if (!walk.found)
            return false;
        for (size_t i = 0; i < walk.keys.size() && !rules.ended(); ++i) {
            const KeyOutcome& want = walk.expected[i];
            const uint16_t entered = want.terminal ? cell(rowOf(want.ball), colOf(want.ball)) : 0;
            rules.press(walk.keys[i]);
            out.keys += directionLetter(walk.keys[i]);
            if (rules.ended())
                return true;
            // A teleporter sends the ball elsewhere: the caller looks again.
            if (want.terminal && entered == TILE_TELEPORTER && want.ball != want.package)
                return true;
            if (ballPos() != want.ball) {
                fail("the plan expected the ball on " + square(want.ball));
                return false;
            }
        }
        return true;
    }

    const std::vector<PlanTask>& plan;
    Completion& out;
    Rules rules;

public:
    const Rules& state() const { return rules; }
};

} // namespace

void startLevelMachine()
{
    headless::Options options;
    options.display = false;
    options.ticksAfterScript = options.maxTicks = 20u * 60 * 60 * 24;
    headless::reset(options);
    resetProgramState();
    setGameVideoMode();
    loadPalette();
    installTimer();
}

uint32_t generatorAfter(int draws)
{
    RandomState saved = randomGenerator;
    resetRandom();
    for (int i = 0; i < draws; ++i)
        nextRandom();
    const uint32_t state = randomGenerator.state;
    randomGenerator = saved;
    return state;
}

namespace {

// Loads the level and puts the ball on its start square, as a fresh level start does.
void startLevel(const uint8_t* block, uint32_t startState)
{
    startLevelMachine();
    copyLevelIntoGrid(block);
    countItems();
    game.record->multiplier = 1;
    game.ballRow = game.prevRow = START_ROW;
    game.ballCol = game.prevCol = START_COL;
    video.scrollStep = 10;
    video.viewX = video.viewTargetX = viewTargetXFor(START_COL);
    video.viewY = video.viewTargetY = viewTargetYFor(START_ROW);
    drawPlayfield();
    setClockTarget(levelTimeCounter());
    randomGenerator.state = startState;
}

void finishResult(Completion& result, const Rules& rules)
{
    removeTimer();
    result.completed = result.failure.empty() && rules.dropped;
    if (!result.completed && result.failure.empty())
        result.failure = rules.lost ? "the ball walked into a disposal unit" : "the level did not end";
    const GameRecord& record = *game.record;
    result.moves = record.moves;
    result.levelTime = record.levelTime;
    result.score = record.score;
    result.teleports = rules.teleports;
    result.quolvites = record.quolvitesFound;
    result.changes = rules.changes;
    result.clearedAt = rules.clearedAt;
}

} // namespace

WalkFigures walkFigures(const Completion& done)
{
    WalkFigures figures;
    uint32_t last = 0;  // the ball's start counts as a change
    uint32_t changingMoves = 0;
    for (const Completion::GridChange& change : done.changes) {
        if (change.moved && change.moves > last)
            ++changingMoves;
        // After the last item only the way to the hole counts, on its own.
        if (change.moves <= done.clearedAt && (change.moves > last || !change.moved)) {
            // A move that changed the grid is not empty; a bump changes the grid
            // between two moves, so every move up to it was.
            const uint32_t empty = change.moves - last - (change.moved ? 1 : 0);
            figures.longestEmpty = std::max(figures.longestEmpty, empty);
            if (empty > EMPTY_WALK)
                figures.longWalkMoves += empty;
        }
        last = change.moves;
    }
    figures.toHole = done.moves - done.clearedAt;
    figures.emptyMoves = done.moves - changingMoves;
    return figures;
}

Completion playLevel(const uint8_t* block, const std::vector<PlanTask>& plan, uint32_t startState)
{
    Completion result;
    result.startState = startState;
    startLevel(block, startState);
    Player player(plan, result);
    try {
        player.play();
    } catch (const headless::Hang& hang) {
        result.failure = std::string("the rules hung: ") + hang.what();
    }
    finishResult(result, player.state());
    return result;
}

Completion replayLevel(const uint8_t* block, const std::string& keys, uint32_t startState,
                       const std::function<void()>& afterEachKey)
{
    Completion result;
    result.startState = startState;
    result.keys = keys;
    startLevel(block, startState);
    Rules rules;
    try {
        for (char letter : keys) {
            if (rules.ended())
                break;
            const char* at = std::strchr("UDLR", letter);
            if (letter == 0 || at == nullptr) {
                result.failure = std::string("not a direction: ") + letter;
                break;
            }
            rules.press(DIRECTION_KEYS[at - "UDLR"]);
            if (afterEachKey)
                afterEachKey();
        }
    } catch (const headless::Hang& hang) {
        result.failure = std::string("the rules hung: ") + hang.what();
    }
    finishResult(result, rules);
    return result;
}

} // namespace levels
