// The level source files of data/levels: a text map of the level and the plan of
// a completion that the level checker follows.
//
// A file has up to three sections, each opened by a line holding only its word:
//
//   name   the level's title, the rest of the line after the word
//   map    16 lines of 30 tokens in the text-map form of game/level_text.h. A
//          bare '.' (flags and the ball mark allowed) is a paved floor: the build
//          gives it the plain slab, or now and then a worn one, chosen from the
//          square's place. Digits give a floor exactly.
//          A bare '#' is a wall of the level's own style.
//   plan   the tasks of a completion (below)
//
// A ';' starts a comment to the end of the line, anywhere.
//
// The plan names the order of play; the planner finds every walk and push itself.
// It is a list of tasks, each opened by "task" and an optional label, each a list
// of steps done in order:
//
//   collect [r1 c1 r2 c2]  gather every gem that can be walked to (inside the
//                          rectangle of rows r1-r2, columns c1-c2 when given)
//   go r c                 walk to square (r, c) and step onto it
//   bump r c               walk next to the question-mark blocker at (r, c) and
//                          bump into it
//   push r c r2 c2         push the package at (r, c) to (r2, c2)
//   teleport               walk into the nearest teleporter
//
// Steps before the first "task" line form a first task of their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/level_text.h"

struct PlanStep {
    enum Kind : uint8_t { COLLECT, GO, BUMP, PUSH, TELEPORT } kind;
    int16_t row = 0, col = 0;       // the square the step is about
    int16_t row2 = 0, col2 = 0;     // push: where the package goes; collect: the far corner
    bool bounded = false;           // collect: only inside the rectangle
    int line = 0;                   // in the source, for messages
};

struct PlanTask {
    std::string label;
    std::vector<PlanStep> steps;
};

struct LevelSource {
    std::string name;
    LevelText map;
    std::vector<PlanTask> plan;
};

// The paving: the plain grey slab (10; not the hole site 11, which looks as plain
// but opens at the earthquake) and a few worn slabs of the same stone, one square
// in about twelve. The busy and coloured floor pictures are left to what gems and
// other items leave behind, and to squares a map names exactly.
constexpr uint16_t PAVING_PLAIN = 10;
constexpr uint16_t PAVING_WORN[] = {14, 0, 3};
constexpr uint32_t PAVING_WORN_PERCENT = 8;

// The floor that paves square (row, col) of level `index`.
uint16_t pavedFloor(int index, int row, int col);

// Reads a level source for level `index` (0 to 6, which chooses the paving). The
// map must fill all 16 rows and 30 columns. On failure returns false with `error`
// naming the line.
bool parseLevelSource(std::string_view text, int index, LevelSource& level, std::string& error);

// Reads a file whole; false when it cannot be opened.
bool readTextFile(const std::string& path, std::string& text);
