// The level player: plays a level through the real rules from its start to the drop
// into a hole, following the tasks of its plan and finding every walk and push
// itself. Teleporters choose at random, so the player looks at where the ball
// landed after every teleport and goes on with whatever task can be done there.
//
// Moves are made by the game loop's own steering (steerBall), so a completion is a
// list of direction keys that the game loop would take the same way, given the same
// state of the random generator when play begins.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/level_source.h"

namespace levels {

struct Completion {
    bool completed = false;
    std::string failure;      // why not, when not
    uint32_t startState = 1;  // the random generator when play began
    std::string keys;         // the player's keys in order: 'U', 'D', 'L', 'R'
    uint32_t moves = 0;       // the move counter at the drop into the hole
    uint32_t levelTime = 0;   // ticks, with no time taken to think
    uint32_t score = 0;       // from 0 at multiplier 1
    int teleports = 0;        // of the ball
    int quolvites = 0;
    // The keys that changed the grid: the move count after each, and whether the
    // key made a move (a bump that opens a question-mark blocker makes none).
    struct GridChange {
        uint32_t moves;
        bool moved;
    };
    std::vector<GridChange> changes;
    uint32_t clearedAt = 0;           // the move count when the last item went
    std::string log;          // one line per step: its source line, the moves so far, the ball
};

// How much of a completion is walking that changes nothing on the grid: no gem,
// gold, multiplier or Quolvite taken, no package pushed, no switcher pressed, no
// question-mark blocker opened.
struct WalkFigures {
    uint32_t longestEmpty = 0;  // the most moves in a row that change nothing, before the last item
    uint32_t emptyMoves = 0;    // all moves that change nothing, the walk to the hole included
    uint32_t longWalkMoves = 0; // moves in stretches of more than EMPTY_WALK that change nothing
    uint32_t toHole = 0;        // moves from taking the last item to the drop
};
// A walk longer than this that changes nothing is counted apart: it is the kind of
// walking the levels should not have much of, where a few steps between two gems
// are not.
constexpr uint32_t EMPTY_WALK = 20;

WalkFigures walkFigures(const Completion& done);

// Loads the level block into a fresh machine (headless, timer running), puts the
// ball on the start square, draws the field, sets the generator to `startState` and
// plays. Leaves the machine as the play left it.
Completion playLevel(const uint8_t* block, const std::vector<PlanTask>& plan, uint32_t startState);

// Plays a key list ('U', 'D', 'L', 'R') through the rules from the level's start
// with the generator at `startState`, as the game loop would take the keys; the
// result says whether the ball dropped into a hole and with how many moves. Any
// other character fails it. `afterEachKey`, when given, looks at the game after
// every key has been played out, as the game loop would leave it to wait.
Completion replayLevel(const uint8_t* block, const std::string& keys, uint32_t startState,
                       const std::function<void()>& afterEachKey = {});

// A fresh headless machine as the program stands in play: no window, the timer
// tick running, the palette loaded, no time limits that a long level could reach.
void startLevelMachine();

// The generator's state after `draws` values drawn from its start-of-program state.
uint32_t generatorAfter(int draws);

} // namespace levels
