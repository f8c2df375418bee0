// The desktop program's command line.
#include "platform/sdl/desktop_options.h"

#include <cstdlib>
#include <string_view>

#ifndef BRISKEL_VERSION
#define BRISKEL_VERSION "unknown"
#endif

namespace {

// A whole number from 1 to MAX_SCALE, or 0.
int scaleOf(std::string_view text)
{
    if (text.empty() || text.size() > 2)
        return 0;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= MAX_SCALE ? value : 0;
}

DesktopOptions wrong(std::string why)
{
    DesktopOptions options;
    options.action = DesktopOptions::WRONG;
    options.error = std::move(why);
    return options;
}

} // namespace

DesktopOptions parseDesktopOptions(int argc, const char* const* argv)
{
    DesktopOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // "--scale=3" as well as "--scale 3".
        std::string_view name = arg, value;
        bool inlineValue = false;
        if (const size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        auto takeValue = [&]() -> bool {
            if (inlineValue)
                return true;
            if (i + 1 >= argc)
                return false;
            value = argv[++i];
            return true;
        };
        if (name == "--help" || name == "-h") {
            options.action = DesktopOptions::HELP;
        } else if (name == "--version") {
            if (options.action != DesktopOptions::HELP)
                options.action = DesktopOptions::VERSION;
        } else if (name == "--fullscreen" && !inlineValue) {
            options.fullscreen = true;
        } else if (name == "--window" && !inlineValue) {
            options.fullscreen = false;
        } else if (name == "--scale") {
            if (!takeValue())
                return wrong("--scale needs a number from 1 to " + std::to_string(MAX_SCALE));
            options.scale = scaleOf(value);
            if (options.scale == 0)
                return wrong("--scale takes a whole number from 1 to " + std::to_string(MAX_SCALE) + ", not '" +
                             std::string(value) + "'");
        } else if (name == "--data-dir") {
            if (!takeValue() || value.empty())
                return wrong("--data-dir needs a folder");
            options.dataDir = value;
        } else if (name == "--record" || name == "--playback") {
            if (!takeValue() || value.empty())
                return wrong(std::string(name) + " needs a file");
            (name == "--record" ? options.recordFile : options.playbackFile) = value;
        } else {
            return wrong("unknown option '" + std::string(arg) + "'");
        }
    }
    // Asking for a window's size is asking for a window, even of a game left
    // fullscreen; with --fullscreen too, it is the size to come back to.
    if (options.scale > 0 && !options.fullscreen)
        options.fullscreen = false;
    if (!options.recordFile.empty() && options.recordFile == options.playbackFile)
        return wrong("--record would overwrite the demo that --playback plays");
    return options;
}

std::string desktopUsage()
{
    return "Usage: briskel [OPTION]...\n"
           "BRISKEL, a tile puzzle: steer the ball, gather the gems, push the packages\n"
           "into the disposal units and drop into the hole.\n"
           "\n"
           "  --fullscreen     start on the whole screen\n"
           "  --window         start in a window\n"
           "  --scale N        a window N times 320 x 240 pixels (1 to " +
           std::to_string(MAX_SCALE) +
           "); with\n"
           "                   --fullscreen, the window to come back to\n"
           "  --data-dir DIR   keep bk.cfg, briskel.ini and screenshots in DIR\n"
           "  --record FILE    write everything the game receives into FILE, a demo\n"
           "                   that replays the run exactly\n"
           "  --playback FILE  play the demo in FILE in the window; Esc twice stops it\n"
           "  --help           show this text and end\n"
           "  --version        show the version and end\n"
           "\n"
           "Without options the game starts as it was left: fullscreen or in a window\n"
           "of the last size. Saved games, high scores and settings live in bk.cfg in\n"
           "the data folder: $BRISKEL_DATA_DIR if set, else $XDG_DATA_HOME/briskel\n"
           "(by default ~/.local/share/briskel) for an installed game, or the current\n"
           "folder for a game run from its build tree. Alt+Enter switches\n"
           "fullscreen; F12 saves a screenshot into the data folder.\n";
}

std::string desktopVersion() { return std::string("briskel ") + BRISKEL_VERSION + "\n"; }
