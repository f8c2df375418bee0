// Whole files on the real disk, written so that a crash or a full disk never
// leaves a half-written one behind. The desktop keeps its files this way, and so
// does the headless platform when it is given a real directory.
#pragma once

#include <cstddef>
#include <cstdint>

// Reads up to `size` bytes; false when the file cannot be opened or read.
bool readWholeFile(const char* path, uint8_t* data, size_t size, size_t& got);

// Writes `path` through a temporary file beside it that is flushed to the disk and
// then renamed over the old one. On any failure the temporary file is removed,
// the old file is left as it was, and the result is false.
bool writeFileAtomically(const char* path, const uint8_t* data, size_t size);
