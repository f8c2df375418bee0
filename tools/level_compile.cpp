// level_compile OUT.cpp LEVEL1 ... LEVEL7: turns the seven level sources into the
// built-in level set, a C++ file defining LevelSet. Runs at build time.
#include <array>
#include <cstdio>
#include <string>

#include "game/tiles.h"
#include "tools/level_source.h"
#include "tools/source_words.h"

int main(int argc, char** argv)
{
    if (argc != 2 + LEVEL_COUNT) {
        std::fprintf(stderr, "usage: level_compile OUT.cpp LEVEL1 ... LEVEL%d\n", LEVEL_COUNT);
        return 2;
    }
    std::array<uint8_t, LEVEL_COUNT * LEVEL_SIZE> set{};
    for (int index = 0; index < LEVEL_COUNT; ++index) {
        const std::string path = argv[2 + index];
        std::string text, error;
        LevelSource level;
        if (!readTextFile(path, text)) {
            std::fprintf(stderr, "%s: cannot read\n", path.c_str());
            return 1;
        }
        if (!parseLevelSource(text, index, level, error)) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
        writeLevelBlock(level.map, set.data() + size_t(index) * LEVEL_SIZE);
    }

    return writeByteTableSource(argv[1],
                                "// Made by level_compile from data/levels; edit those, not this.\n"
                                "#include \"game/tiles.h\"\n\n"
                                "const std::array<uint8_t, LEVEL_COUNT * LEVEL_SIZE> LevelSet = {{\n",
                                set.data(), set.size(), "\n}};\n");
}
