// Reading replay scripts into scheduled headless events.
#include "platform/headless/replay_script.h"

#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "platform/headless/headless.h"

namespace headless {
namespace {

const std::map<std::string, int> CHARACTER_NAMES = {
    {"ENTER", 13}, {"ESC", 27}, {"SPACE", ' '}, {"TAB", 9}, {"BACKSPACE", 8},
};

const std::map<std::string, int> SCAN_CODES = {
    {"UP", 72},  {"DOWN", 80}, {"LEFT", 75}, {"RIGHT", 77}, {"HOME", 71}, {"END", 79}, {"PGUP", 73},
    {"PGDN", 81}, {"INS", 82}, {"DEL", 83},  {"F1", 59},    {"F2", 60},   {"F3", 61},  {"F4", 62},
    {"F5", 63},  {"F6", 64},   {"F7", 65},   {"F8", 66},    {"F9", 67},   {"F10", 68},
};

bool parseCode(const std::string& word, const std::map<std::string, int>& names, bool single, int& code)
{
    if (const auto found = names.find(word); found != names.end()) {
        code = found->second;
        return true;
    }
    if (single && word.size() == 1) {
        code = static_cast<unsigned char>(word[0]);
        return true;
    }
    if (!single && !word.empty() && word.find_first_not_of("0123456789") == std::string::npos) {
        code = std::stoi(word);
        return code > 0 && code < 256;
    }
    return false;
}

// One line into a deferred scheduling call; false when it does not read.
bool parseLine(const std::string& line, std::function<void()>& schedule)
{
    std::istringstream in(line);
    long tick = -1;
    std::string verb;
    if (!(in >> tick >> verb) || tick < 0)
        return false;
    const auto t = static_cast<uint32_t>(tick);
    if (verb == "key" || verb == "ext") {
        std::string word, extra;
        int code = 0;
        if (!(in >> word) || (in >> extra) ||
            !parseCode(word, verb == "key" ? CHARACTER_NAMES : SCAN_CODES, verb == "key", code))
            return false;
        schedule = verb == "key" ? std::function<void()>([=] { key(t, uint8_t(code)); })
                                 : std::function<void()>([=] { extendedKey(t, uint8_t(code)); });
        return true;
    }
    if (verb == "text") {
        std::string rest;
        std::getline(in >> std::ws, rest);
        if (rest.empty())
            return false;
        schedule = [=] { typeText(t, rest); };
        return true;
    }
    std::vector<int> numbers;
    for (int n; in >> n;)
        numbers.push_back(n);
    if (!in.eof())
        return false;
    if (verb == "mouse" && numbers.size() == 2)
        schedule = [=] { mouseMotion(t, numbers[0], numbers[1]); };
    else if (verb == "buttons" && numbers.size() == 1)
        schedule = [=] { mouseButtons(t, numbers[0]); };
    else if (verb == "joystick" && numbers.size() == 3)
        schedule = [=] { joystick(t, numbers[0], numbers[1], numbers[2]); };
    else if (verb == "close" && numbers.empty())
        schedule = [=] { closeWindow(t); };
    else
        return false;
    return true;
}

} // namespace

bool loadReplayScript(const std::string& text, std::string& error)
{
    std::istringstream in(text);
    std::vector<std::function<void()>> events;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        std::function<void()> schedule;
        if (!parseLine(line, schedule)) {
            error = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        events.push_back(std::move(schedule));
    }
    for (const auto& schedule : events)
        schedule();
    return true;
}

} // namespace headless
