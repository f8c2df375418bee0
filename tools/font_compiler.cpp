// Packs the four glyph sources of data/fonts into the 23,552-byte font set.
//
//   font_compiler OUTPUT.cpp FONT0 FONT1 FONT2 FONT3
//
// A font source starts with "font F height H advance A" (A the nominal advance),
// then one block per character, blocks separated by blank lines:
//
//   glyph C N          C the character itself (or "space"), N its advance
//   .##.               up to H rows, '#' ink and '.' blank; rows may be shorter
//   #..#               than the advance, and ink may not reach past it
//
// Every character 32-126 must have exactly one block. Outside glyph blocks a
// line starting with '#' is a comment.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/source_words.h"

namespace {

constexpr int CELL_COLUMNS = 12, CELL_ROWS = 15, CELL_BYTES = 180;
constexpr int ADJUST_OFFSET = 23040, SET_SIZE = 23552;

void readFont(const std::string& path, int expected, std::vector<uint8_t>& set)
{
    std::ifstream in(path);
    if (!in)
        fail(path, "cannot read");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    int height = 0, nominal = 0;
    bool seen[128] = {};
    for (size_t i = 0; i < lines.size();) {
        const std::string where = path + ":" + std::to_string(i + 1);
        const std::vector<std::string> head = split(lines[i]);
        ++i;
        if (head.empty() || head[0][0] == '#')
            continue;
        if (head[0] == "font") {
            int f = -1;
            if (head.size() != 6 || head[2] != "height" || head[4] != "advance")
                fail(where, "font F height H advance A");
            f = std::atoi(head[1].c_str());
            height = std::atoi(head[3].c_str());
            nominal = std::atoi(head[5].c_str());
            if (f != expected || height < 1 || height > CELL_ROWS || nominal < 1 || nominal > CELL_COLUMNS)
                fail(where, "bad font header");
            set[size_t(1 + f)] = uint8_t(nominal);
            set[size_t(5 + f)] = uint8_t(height);
            continue;
        }
        if (head[0] != "glyph" || head.size() != 3 || !height)
            fail(where, "expected a glyph block after the font header");
        const int ch = head[1] == "space" ? 32 : (head[1].size() == 1 ? head[1][0] : -1);
        const int advance = std::atoi(head[2].c_str());
        if (ch < 33 && ch != 32)
            fail(where, "glyph names one character");
        if (ch > 126 || seen[ch])
            fail(where, "character out of range or defined twice");
        if (advance < 1 || advance > CELL_COLUMNS || advance - nominal < -128 || advance - nominal > 127)
            fail(where, "advance out of range");
        seen[ch] = true;
        set[size_t(ADJUST_OFFSET + 4 * ch + expected)] = uint8_t(int8_t(advance - nominal));
        int row = 0;
        for (; i < lines.size(); ++i, ++row) {
            const std::vector<std::string> words = split(lines[i]);
            if (words.empty())
                break;
            const std::string& bits = words[0];
            if (words.size() != 1 || row >= height)
                fail(path + ":" + std::to_string(i + 1), "more rows than the font's height");
            for (size_t k = 0; k < bits.size(); ++k) {
                if (bits[k] != '#' && bits[k] != '.')
                    fail(path + ":" + std::to_string(i + 1), "rows hold only '#' and '.'");
                if (bits[k] == '#' && int(k) >= advance)
                    fail(path + ":" + std::to_string(i + 1), "ink past the advance");
                if (bits[k] == '#')
                    set[size_t(CELL_BYTES * ch + CELL_ROWS * int(k) + row)] |= uint8_t(1 << (2 * expected));
            }
        }
    }
    for (int ch = 32; ch <= 126; ++ch)
        if (!seen[ch])
            fail(path, "no glyph for character " + std::to_string(ch));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: font_compiler OUTPUT.cpp FONT0 FONT1 FONT2 FONT3\n");
        return 2;
    }
    std::vector<uint8_t> set(SET_SIZE, 0);
    for (int f = 0; f < 4; ++f)
        readFont(argv[2 + f], f, set);
    std::ostringstream out;
    out << "// Made by font_compiler from data/fonts; edit the sources, not this file.\n"
        << "#include \"display/text.h\"\n\nconst uint8_t FontSet[FONT_SET_SIZE] = {";
    for (int i = 0; i < SET_SIZE; ++i)
        out << (i % 30 == 0 ? "\n    " : " ") << int(set[size_t(i)]) << ",";
    out << "\n};\n";
    std::ifstream old(argv[1]);
    std::stringstream previous;
    previous << old.rdbuf();
    if (old && previous.str() == out.str())
        return 0;
    std::ofstream file(argv[1]);
    file << out.str();
    return file ? 0 : 1;
}
