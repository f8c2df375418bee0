// What the planner knows of the rules: the outcome of one direction key on a
// frozen copy of the grid, and the shortest walks and pushes built from it.
//
// The model is deliberately narrow. It follows a key through arrows (free moves,
// and a refused arrow move that keeps its -1) and through the push of one chosen
// package, and it calls "invalid" every key that would do anything it does not
// follow: reveal a question-mark blocker, push another package, send the ball or a
// package through a teleporter, change a colour, enter a disposal unit or a hole.
// Those may be allowed on chosen target squares, where the search ends. Gems, gold,
// multipliers, dividers and Quolvites are walked over: taking them changes nothing
// the model relies on. The player checks every prediction against the real rules.
#pragma once

#include <cstdint>
#include <vector>

#include "game/game_record.h"

namespace levels {

// A square as one number: 32 x row + column.
constexpr int POS_STRIDE = 32;
constexpr int POS_COUNT = (LAST_ROW + 1) * POS_STRIDE;
constexpr int NO_POS = -1;
constexpr int posOf(int row, int col) { return row * POS_STRIDE + col; }
constexpr int rowOf(int pos) { return pos / POS_STRIDE; }
constexpr int colOf(int pos) { return pos % POS_STRIDE; }

// The square one step from `pos` in the direction of `key`; NO_POS outside the
// playable area.
int neighbour(int pos, uint8_t key);

// The four direction keys, in the order searches try them.
extern const uint8_t DIRECTION_KEYS[4];
// 'U', 'D', 'L', 'R' for a direction key.
char directionLetter(uint8_t key);

struct Board {
    uint16_t cells[GRID_ROWS][GRID_COLS];  // whole values, as in the grid
};
// The current game record's grid.
Board currentBoard();

// The result of one key.
struct KeyOutcome {
    enum Status : uint8_t { MOVED, REFUSED, INVALID } status = INVALID;
    int ball = NO_POS;     // where the ball rests after the key and its arrows
    int package = NO_POS;  // where the chosen package stands (NO_POS: none chosen)
    int cost = 0;          // what the key adds to the move counter: 0 or 1
    bool terminal = false; // it ended on a target square (ball or package)
};

// A board with one package singled out to be pushed, and the target squares on which
// effects are allowed.
class KeyModel {
public:
    // `package` is a square holding a package that the searches may push (its flag
    // is taken off the board copy), or NO_POS.
    KeyModel(const Board& board, int package);

    // Squares the ball may enter although they act (a teleporter, a raised switcher,
    // a hole); reaching one ends the search.
    void allowBallTarget(int pos) { ballTargets[size_t(pos)] = true; }
    // The square the package may be pushed onto although it acts (a disposal unit,
    // a teleporter, a raised switcher); reaching it ends the search.
    void allowPackageTarget(int pos) { packageTarget = pos; }

    KeyOutcome press(int ball, int package, uint8_t key) const;

    // The whole value of a square with the chosen package where it stands.
    uint16_t at(int pos, int package) const;

private:
    KeyOutcome move(int ball, int package, uint8_t key, int depth) const;
    KeyOutcome arrive(int pos, int package, int depth) const;

    Board board;
    std::vector<bool> ballTargets;
    int packageTarget = NO_POS;
};

// A shortest key sequence and what each key should leave.
struct Route {
    bool found = false;
    int cost = 0;
    std::vector<uint8_t> keys;
    std::vector<KeyOutcome> expected;  // after each key
};

// The cheapest walk of the ball from `from` that ends on a square marked in `goal`
// (a target square of the model ends the walk when it is entered). Packages stay
// where they are. With several goals at the same cost the first found is taken.
Route findWalk(const KeyModel& model, int from, const std::vector<bool>& goal);

// The cheapest moves that bring the model's package onto `target`.
Route findPush(const KeyModel& model, int ball, int package, int target);

// Walking costs from `from` to every square (-1 where it cannot be reached).
std::vector<int> walkCosts(const KeyModel& model, int from);

} // namespace levels
