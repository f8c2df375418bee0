// The FM instrument bank: 4 zero bytes, then 127 records of 11 bytes, record n at
// 4 + 11 n, each written to the registers 0x20, 0x23, 0x40, 0x43, 0x60, 0x63, 0x80,
// 0x83, 0xE0, 0xE3 of a voice's operators and 0xC0 of the voice.
#pragma once

#include <cstdint>

constexpr int INSTRUMENT_COUNT = 127;
constexpr int INSTRUMENT_SIZE = 11;
constexpr int INSTRUMENT_BANK_SIZE = 4 + INSTRUMENT_COUNT * INSTRUMENT_SIZE;

extern const uint8_t instrumentBank[INSTRUMENT_BANK_SIZE];

// Record n of the bank, or nullptr for a number the bank does not have.
inline const uint8_t* instrumentRecord(int n)
{
    return n >= 0 && n < INSTRUMENT_COUNT ? instrumentBank + 4 + INSTRUMENT_SIZE * n : nullptr;
}
