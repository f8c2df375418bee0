// Files in the current directory and the text console.
#include <cstdio>

#include "platform/platform.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/whole_files.h"

bool platformReadFile(const char* name, uint8_t* data, size_t size, size_t& got)
{
    if (sdlDemoHidesFile(name))
        return false;
    return readWholeFile(name, data, size, got);
}

bool platformWriteFile(const char* name, const uint8_t* data, size_t size)
{
    // A demo played back must leave the player's own files as they were.
    if (sdlDemoPlaying())
        return true;
    return writeFileAtomically(name, data, size);
}

void platformPrint(const char* text)
{
    sdlDemoOutput(text);
    std::fputs(text, stdout);
    std::fflush(stdout);
}
