// Levels as text maps a person can read and write: the form in which levels and
// test fixtures are kept, turned into the level-set format by the tools.
//
// One line per grid row, starting at row 1; whitespace-separated tokens, the j-th
// of a line being column j. Rows and columns not written are floor 0. A ';' starts
// a comment to the end of the line; lines with no token are skipped.
//
// A token is an optional '@' (the ball's square), a tile, and optional flags:
//   .  floor 0            17  any code that has a picture, in decimal (0 to 104)
//   _  hole site (11)     O   hole (41)
//   g0..g5  gems 30-35: ruby, emerald, topaz, sapphire, amethyst, blue topaz
//   D  disposal unit      T   teleporter
//   *  multiplier         /   divider           $  gold
//   q0..q5  Quolvites 42-47
//   >  v  <  ^  arrows right, down, left, up (53-56)
//   o0..o5  lowered blocker of colour k (60 + 2k)   x0..x5  raised blocker (61 + 2k)
//   S0..S5  raised switcher (75 + 2k)               s0..s5  depressed switcher (76 + 2k)
//   #  wall 90            #0..#6  wall styles 90-96
// Flags: '?' a question-mark blocker hides the square, '+' a package lies on it.
// Example: "@. .+ D" is the ball, a package on floor and a disposal unit; "g0?" a
// hidden ruby; "s0+" a package holding colour 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct LevelText {
    uint16_t cells[16][30] = {};  // whole cell values; [row - 1][col - 1]
    int16_t ballRow = 0, ballCol = 0;  // the '@' square; 0, 0 = none given
    int rows = 0, cols = 0;            // the extent written: rows 1..rows, cols 1..cols
};

// Takes the next line off `text`, without its ';' comment: how level texts and
// the sources built on them are read.
std::string_view takeLevelLine(std::string_view& text);

// Parses a map. On failure returns false with `error` naming the line and token.
bool parseLevelText(std::string_view text, LevelText& level, std::string& error);

// Writes a level in the canonical form: one space between tokens, rows 1 to
// level.rows and columns 1 to level.cols, the ball marked where given. Parsing the
// result gives back the same cells.
std::string formatLevelText(const LevelText& level);

// The token of one whole cell value (without the ball mark).
std::string cellToken(uint16_t value);

// Writes the cells as a 1054-byte block of the level-set format.
void writeLevelBlock(const LevelText& level, uint8_t* block);
