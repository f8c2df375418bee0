// What each level of the set must hold: its wall code, its gems, packages, disposal
// units and teleporters (hidden ones included), its features and its start square;
// and the count of each in a built level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace levels {

// One line of the comparison: what was counted and the range it must fall in.
struct TableCheck {
    std::string what;
    int found = 0;
    int low = 0, high = 0;
    bool ok() const { return found >= low && found <= high; }
};

// Every check of level `index` (0 to 6) on its 1054-byte block.
std::vector<TableCheck> checkAgainstTable(int index, const uint8_t* block);

// The moves of the level's built-in best record.
uint32_t recordMoves(int index);

} // namespace levels
