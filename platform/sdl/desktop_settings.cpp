// briskel.ini: "key = value" lines, '#' or ';' comments.
#include "platform/sdl/desktop_settings.h"

#include <charconv>

namespace {

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool numberIn(std::string_view text, int low, int high, int& value)
{
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < low || n > high)
        return false;
    value = n;
    return true;
}

} // namespace

void readWindowSettings(std::string_view text, WindowSettings& settings, std::vector<std::string>& warnings)
{
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        auto warn = [&](const std::string& why) {
            warnings.push_back("line " + std::to_string(number) + ": " + why + ", ignored");
        };
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            warn("not a \"key = value\" line");
            continue;
        }
        const std::string_view key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
        if (key == "fullscreen") {
            if (value == "yes" || value == "no")
                settings.fullscreen = value == "yes";
            else
                warn("fullscreen is yes or no");
        } else if (key == "window") {
            const size_t x = value.find('x');
            int width = 0, height = 0;
            if (x != std::string_view::npos &&
                numberIn(value.substr(0, x), MIN_WINDOW_WIDTH, MAX_WINDOW_SIDE, width) &&
                numberIn(value.substr(x + 1), MIN_WINDOW_HEIGHT, MAX_WINDOW_SIDE, height)) {
                settings.width = width;
                settings.height = height;
            } else {
                warn("window is WIDTHxHEIGHT, at least " + std::to_string(MIN_WINDOW_WIDTH) + "x" +
                     std::to_string(MIN_WINDOW_HEIGHT));
            }
        } else {
            warn("unknown setting \"" + std::string(key) + "\"");
        }
    }
}

std::string formatWindowSettings(const WindowSettings& settings)
{
    std::string text = "# BRISKEL's desktop settings, written when the game ends.\n";
    text += std::string("fullscreen = ") + (settings.fullscreen ? "yes" : "no") + "\n";
    if (settings.width > 0 && settings.height > 0)
        text += "window = " + std::to_string(settings.width) + "x" + std::to_string(settings.height) + "\n";
    return text;
}
