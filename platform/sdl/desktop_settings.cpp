// briskel.ini: "key = value" lines, '#' or ';' comments.
#include "platform/sdl/desktop_settings.h"

#include <algorithm>
#include <charconv>

#include "platform/platform.h"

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

// The name of an unknown setting as a warning shows it: a damaged file may hold any
// bytes, which must not reach the terminal as they are.
std::string printable(std::string_view name)
{
    constexpr size_t MAX_SHOWN = 24;
    std::string shown;
    for (char c : name.substr(0, MAX_SHOWN))
        shown += c >= ' ' && c <= '~' ? c : '?';
    if (name.size() > MAX_SHOWN)
        shown += "...";
    return shown;
}

constexpr int MAX_LINES_NAMED = 10;

} // namespace

void readWindowSettings(std::string_view text, WindowSettings& settings, std::vector<std::string>& warnings)
{
    if (text.size() > MAX_WINDOW_SETTINGS_SIZE) {
        warnings.push_back("is longer than " + std::to_string(MAX_WINDOW_SETTINGS_SIZE) +
                           " bytes; only its first lines are read");
        // A line cut in two could still look right ("window = 1280x96" of 1280x960).
        text = text.substr(0, MAX_WINDOW_SETTINGS_SIZE);
        const size_t lastEnd = text.rfind('\n');
        text = text.substr(0, lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
    }
    int number = 0, damaged = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        auto warn = [&](const std::string& why) {
            if (++damaged <= MAX_LINES_NAMED)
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
            warn("unknown setting \"" + printable(key) + "\"");
        }
    }
    if (damaged > MAX_LINES_NAMED)
        warnings.push_back("has " + std::to_string(damaged - MAX_LINES_NAMED) + " more damaged lines, ignored");
}

std::string formatWindowSettings(const WindowSettings& settings)
{
    std::string text = "# BRISKEL's desktop settings, written when the game ends.\n";
    text += std::string("fullscreen = ") + (settings.fullscreen ? "yes" : "no") + "\n";
    if (settings.width > 0 && settings.height > 0)
        text += "window = " + std::to_string(settings.width) + "x" + std::to_string(settings.height) + "\n";
    return text;
}

bool fitWindowSize(int& width, int& height, int roomWidth, int roomHeight)
{
    if (roomWidth <= 0 || roomHeight <= 0 || (width <= roomWidth && height <= roomHeight))
        return false;
    const int w = PLATFORM_DISPLAY_WIDTH, h = PLATFORM_DISPLAY_HEIGHT;
    const int scale = width / w;
    if (width == scale * w && height == scale * h) {
        const int fits = std::max(1, std::min(roomWidth / w, roomHeight / h));
        width = fits * w;
        height = fits * h;
        return true;
    }
    const double shrink = std::min(double(roomWidth) / width, double(roomHeight) / height);
    width = std::max(MIN_WINDOW_WIDTH, int(width * shrink));
    height = std::max(MIN_WINDOW_HEIGHT, int(height * shrink));
    return true;
}
