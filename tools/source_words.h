// What the build's asset compilers share when they read their text sources.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// Stops the build with a message naming the place (file and line) at fault.
[[noreturn]] inline void fail(const std::string& where, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", where.c_str(), message.c_str());
    std::exit(1);
}

// Writes the C++ source of a built-in byte table: `opening` (the comment, includes
// and declaration up to its brace), the bytes twenty a line, then `closing`.
// Returns the compiler's exit status: 0, or 1 when the file cannot be written.
inline int writeByteTableSource(const char* path, const char* opening, const uint8_t* bytes, size_t size,
                                const char* closing)
{
    FILE* out = std::fopen(path, "w");
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", path);
        return 1;
    }
    std::fputs(opening, out);
    for (size_t i = 0; i < size; ++i)
        std::fprintf(out, "%s%u,", i % 20 == 0 ? (i ? "\n    " : "    ") : " ", bytes[i]);
    std::fputs(closing, out);
    return std::fclose(out) == 0 ? 0 : 1;
}

// The whitespace-separated words of a line.
inline std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> words;
    std::stringstream in(line);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}
