// The desktop program's entry: the command line, the data folder, then the desktop
// platform runs the game.
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "platform/sdl/desktop_options.h"
#include "platform/sdl/desktop_places.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/shell.h"

#ifdef BRISKEL_INSTALLED
constexpr bool INSTALLED = true;
#else
constexpr bool INSTALLED = false;
#endif

namespace {

const char* homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const DesktopOptions options = parseDesktopOptions(argc, argv);
    switch (options.action) {
    case DesktopOptions::HELP:
        std::fputs(desktopUsage().c_str(), stdout);
        return 0;
    case DesktopOptions::VERSION:
        std::fputs(desktopVersion().c_str(), stdout);
        return 0;
    case DesktopOptions::WRONG:
        std::fprintf(stderr, "briskel: %s\nTry 'briskel --help' for the options.\n", options.error.c_str());
        return 2;
    case DesktopOptions::PLAY:
        break;
    }
    const std::string folder = dataFolder(
        {options.dataDir, std::getenv("BRISKEL_DATA_DIR"), std::getenv("XDG_DATA_HOME"), homeFolder(), INSTALLED});
    if (!folder.empty()) {
        std::string error;
        if (!makeFolder(folder, error) || chdir(folder.c_str()) != 0) {
            std::fprintf(stderr, "briskel: cannot keep files in %s: %s\n", folder.c_str(),
                         error.empty() ? "cannot enter it" : error.c_str());
            return 1;
        }
    }
    sdlConfigureDisplay(options.fullscreen, options.scale);
    return briskelMain();
}
