// What the build's asset compilers share when they read their text sources.
#pragma once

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
