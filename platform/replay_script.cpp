// Reading and writing replay scripts.
#include "platform/replay_script.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/frame.h"
#include "platform/whole_files.h"

namespace {

const std::map<std::string, int> CHARACTER_NAMES = {
    {"ENTER", 13}, {"ESC", 27}, {"SPACE", ' '}, {"TAB", 9}, {"BACKSPACE", 8},
};

const std::map<std::string, int> SCAN_CODES = {
    {"UP", 72},  {"DOWN", 80}, {"LEFT", 75}, {"RIGHT", 77}, {"HOME", 71}, {"END", 79}, {"PGUP", 73},
    {"PGDN", 81}, {"INS", 82}, {"DEL", 83},  {"F1", 59},    {"F2", 60},   {"F3", 61},  {"F4", 62},
    {"F5", 63},  {"F6", 64},   {"F7", 65},   {"F8", 66},    {"F9", 67},   {"F10", 68},
};

bool allDigits(const std::string& word)
{
    return !word.empty() && word.size() <= 9 && word.find_first_not_of("0123456789") == std::string::npos;
}

// A character key: one character stands for itself, so a code needs two digits or more.
bool parseCharacter(const std::string& word, int& code)
{
    if (const auto found = CHARACTER_NAMES.find(word); found != CHARACTER_NAMES.end())
        code = found->second;
    else if (word.size() == 1)
        code = static_cast<unsigned char>(word[0]);
    else if (word.size() >= 2 && allDigits(word))
        code = std::stoi(word);
    else
        return false;
    return code > 0 && code < 256;
}

bool parseScan(const std::string& word, int& code)
{
    if (const auto found = SCAN_CODES.find(word); found != SCAN_CODES.end())
        code = found->second;
    else if (allDigits(word))
        code = std::stoi(word);
    else
        return false;
    return code > 0 && code < 256;
}

// The rest of the line as whole numbers; false when a word is not one.
bool readNumbers(std::istringstream& in, std::vector<int>& numbers)
{
    for (std::string word; in >> word;) {
        const bool negative = word.size() > 1 && word[0] == '-';
        if (!allDigits(negative ? word.substr(1) : word))
            return false;
        numbers.push_back(std::stoi(word));
    }
    return true;
}

// What a device can report, so that no sum or scaling of it can overflow.
constexpr int MOST_JOYSTICK_COUNT = 65535;

std::string outOfRange(ReplayEvent::Kind kind, const std::vector<int>& n)
{
    const auto within = [&](int low, int high) {
        for (int value : n)
            if (value < low || value > high)
                return false;
        return true;
    };
    switch (kind) {
    case ReplayEvent::MOUSE:
        return within(-MOST_MICKEYS, MOST_MICKEYS) ? "" : "mouse motion goes from -32767 to 32767 mickeys";
    case ReplayEvent::BUTTONS:
        return within(0, 3) ? "" : "buttons are 0 to 3 (1 left, 2 right, 3 both)";
    case ReplayEvent::JOYSTICK:
        return within(0, MOST_JOYSTICK_COUNT) && n[2] <= 3
                   ? ""
                   : "joystick counts go from 0 to 65535, and its buttons from 0 to 3";
    default:
        return "";
    }
}

// A line as a message quotes it: short, and with what a terminal would act on
// shown as a code instead.
std::string quoteLine(const std::string& line)
{
    constexpr size_t MOST = 60;
    std::string out = "\"";
    for (size_t i = 0; i < line.size() && i < MOST; ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c >= ' ' && c < 127) {
            out += char(c);
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            out += code;
        }
    }
    return out + (line.size() > MOST ? "...\"" : "\"");
}

struct LineReader {
    ReplayScript& script;
    std::string problem;
    uint32_t lastTick = 0;  // of the latest event: an edit that moves one back is refused

    bool fail(std::string why)
    {
        problem = std::move(why);
        return false;
    }

    bool header(const std::string& word, std::istringstream& in)
    {
        std::vector<std::string> rest;
        for (std::string w; in >> w;)
            rest.push_back(w);
        if (word == "config") {
            if (!(rest.size() == 1 && rest[0] == "none") && !(rest.size() == 2 && allDigits(rest[0])))
                return fail("config takes \"none\" or the file's size and digest");
            script.config = rest.size() == 1 ? rest[0] : rest[0] + " " + rest[1];
            return true;
        }
        if (word == "sound" || word == "display") {
            if (rest.size() != 1 || (rest[0] != "yes" && rest[0] != "no"))
                return fail(word + " takes yes or no");
            (word == "sound" ? script.sound : script.display) = rest[0] == "yes";
            return true;
        }
        if (word == "start") {
            int x = 0, y = 0, b = 0;
            if (rest.size() != 4 || rest[0] != "joystick" || !allDigits(rest[1]) || !allDigits(rest[2]) ||
                !allDigits(rest[3]))
                return fail("start takes \"joystick X Y BUTTONS\"");
            x = std::stoi(rest[1]), y = std::stoi(rest[2]), b = std::stoi(rest[3]);
            if (const std::string range = outOfRange(ReplayEvent::JOYSTICK, {x, y, b}); !range.empty())
                return fail(range);
            script.startJoystick = true;
            script.startJoystickEvent = {ReplayEvent::JOYSTICK, 0, x, y, b};
            return true;
        }
        return fail("a line starts with its tick, a whole number; " + quoteLine(word) + " is not one");
    }

    bool event(uint32_t tick, const std::string& verb, std::istringstream& in)
    {
        // The window plays the lines in their order and the headless platform by
        // their ticks: only a script in order plays alike in both.
        if (tick < lastTick)
            return fail("tick " + std::to_string(tick) + " comes after tick " + std::to_string(lastTick) +
                        "; the lines must keep the order of their ticks");
        if (verb == "key" || verb == "ext") {
            std::string word, extra;
            int code = 0;
            if (!(in >> word))
                return fail(verb + " needs a key");
            if (in >> extra)
                return fail(verb + " takes one key, not " + quoteLine(word + " " + extra));
            if (!(verb == "key" ? parseCharacter(word, code) : parseScan(word, code)))
                return fail(quoteLine(word) + " is no " + (verb == "key" ? "character key" : "extended key"));
            script.events.push_back({verb == "key" ? ReplayEvent::KEY : ReplayEvent::EXT, tick, code});
            lastTick = tick;
            return true;
        }
        if (verb == "text") {
            std::string rest;
            std::getline(in >> std::ws, rest);
            if (rest.empty())
                return fail("text needs the characters to type");
            for (char c : rest)
                if (c < ' ' || c > '~')
                    return fail("text takes plain printable characters; a key line types any other");
            for (char c : rest)
                script.events.push_back({ReplayEvent::KEY, tick++, static_cast<unsigned char>(c)});
            lastTick = tick - 1;
            return true;
        }
        static const std::map<std::string, std::pair<ReplayEvent::Kind, size_t>> NUMBERED = {
            {"mouse", {ReplayEvent::MOUSE, 2}},     {"buttons", {ReplayEvent::BUTTONS, 1}},
            {"joystick", {ReplayEvent::JOYSTICK, 3}}, {"nojoystick", {ReplayEvent::NO_JOYSTICK, 0}},
            {"close", {ReplayEvent::CLOSE, 0}},
        };
        const auto found = NUMBERED.find(verb);
        if (found == NUMBERED.end())
            return fail("unknown input " + quoteLine(verb));
        std::vector<int> n;
        if (!readNumbers(in, n) || n.size() != found->second.second)
            return fail(verb + " takes " + std::to_string(found->second.second) + " whole numbers");
        if (const std::string range = outOfRange(found->second.first, n); !range.empty())
            return fail(range);
        n.resize(3);
        script.events.push_back({found->second.first, tick, n[0], n[1], n[2]});
        lastTick = tick;
        return true;
    }

    bool line(const std::string& text)
    {
        std::istringstream in(text);
        std::string first, verb;
        in >> first;
        if (!allDigits(first))
            return header(first, in);
        if (!(in >> verb))
            return fail("tick " + first + " says no input");
        return event(static_cast<uint32_t>(std::stoul(first)), verb, in);
    }
};

} // namespace

bool parseReplayScript(const std::string& text, ReplayScript& script, std::string& error)
{
    script = {};
    std::istringstream in(text);
    std::string line;
    LineReader reader{script, {}};
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Some editors start a text file with a byte order mark.
        if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos)
            continue;
        if (line.compare(start, 3, "#= ") == 0 || (line.compare(start, 2, "#=") == 0 && line.size() == start + 2)) {
            script.endDump += line.substr(std::min(line.size(), start + 3)) + "\n";
            continue;
        }
        if (line[start] == '#')
            continue;
        if (!reader.line(line)) {
            error = "line " + std::to_string(number) + ": " + reader.problem + ": " + quoteLine(line);
            return false;
        }
    }
    return true;
}

bool readReplayScriptFile(const std::string& path, ReplayScript& script, std::string& error)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        error = path + " is a folder, not a demo";
        return false;
    }
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (!parseReplayScript(text.str(), script, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

namespace {

std::string nameOf(const std::map<std::string, int>& names, int code)
{
    for (const auto& [name, value] : names)
        if (value == code)
            return name;
    return {};
}

} // namespace

std::string formatReplayEvent(const ReplayEvent& event)
{
    std::string line = std::to_string(event.tick) + " ";
    switch (event.kind) {
    case ReplayEvent::KEY: {
        std::string name = nameOf(CHARACTER_NAMES, event.a);
        if (name.empty() && event.a > ' ' && event.a < 127)
            name = std::string(1, char(event.a));
        if (name.empty()) {
            char code[8];
            std::snprintf(code, sizeof code, "%03d", event.a);
            name = code;
        }
        return line + "key " + name;
    }
    case ReplayEvent::EXT: {
        const std::string name = nameOf(SCAN_CODES, event.a);
        return line + "ext " + (name.empty() ? std::to_string(event.a) : name);
    }
    case ReplayEvent::MOUSE:
        return line + "mouse " + std::to_string(event.a) + " " + std::to_string(event.b);
    case ReplayEvent::BUTTONS:
        return line + "buttons " + std::to_string(event.a);
    case ReplayEvent::JOYSTICK:
        return line + "joystick " + std::to_string(event.a) + " " + std::to_string(event.b) + " " +
               std::to_string(event.c);
    case ReplayEvent::NO_JOYSTICK:
        return line + "nojoystick";
    case ReplayEvent::CLOSE:
        return line + "close";
    }
    return line;
}

std::string configDigest(const uint8_t* data, size_t size, bool present)
{
    if (!present)
        return "none";
    char digest[40];
    std::snprintf(digest, sizeof digest, "%zu %016llx", size,
                  static_cast<unsigned long long>(hashBytes(data, size)));
    return digest;
}

std::string configDigestOfFile(const std::string& path)
{
    std::vector<uint8_t> data(1 << 20);
    size_t got = 0;
    if (!readWholeFile(path.c_str(), data.data(), data.size(), got))
        return configDigest(nullptr, 0, false);
    return configDigest(data.data(), got, true);
}

std::string dumpDifference(const std::string& recorded, const std::string& replayed)
{
    std::istringstream a(recorded), b(replayed);
    std::string la, lb;
    for (int number = 1;; ++number) {
        const bool moreA = bool(std::getline(a, la)), moreB = bool(std::getline(b, lb));
        if (!moreA && !moreB)
            return {};
        if (!moreA || !moreB || la != lb)
            return "line " + std::to_string(number) + " recorded \"" + (moreA ? la : "") + "\", replayed \"" +
                   (moreB ? lb : "") + "\"";
    }
}
