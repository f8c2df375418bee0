// music_compile OUT.cpp SOURCE...: turns the tune sources of data/music into the
// music bank, a C++ file defining musicBank. Runs at build time; a fault in a
// source stops the build with its file and line.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/music_source.h"
#include "tools/source_words.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: music_compile OUT.cpp SOURCE...\n");
        return 2;
    }
    MusicSourceBank bank;
    std::string error;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot read\n", argv[i]);
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        // Messages name the file as the build was given it, so they point at the source.
        if (!readMusicSource(text.str(), argv[i], bank, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    if (!finishMusicBank(bank, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    return writeByteTableSource(argv[1],
                                "// Made by music_compile from data/music; edit those, not this.\n"
                                "#include \"sound/music_bank.h\"\n\n"
                                "const uint8_t musicBank[MUSIC_BANK_SIZE] = {\n",
                                bank.bytes.data(), bank.bytes.size(), "\n};\n");
}
