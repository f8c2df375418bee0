// The desktop program's entry: the command line, the data folder, then the desktop
// platform runs the game.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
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

// Says why the game will not start. Started from a desktop menu, the player never
// sees standard error, so the desktop is asked to show it too.
void refuseToStart(const std::string& why)
{
    std::fprintf(stderr, "briskel: %s\n", why.c_str());
    if (!isatty(STDERR_FILENO))
        sdlShowStartError(why.c_str());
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
    // Named from where the player started the program, before the data folder.
    const auto absolute = [](const std::string& path) {
        return path.empty() ? path : std::filesystem::absolute(path).lexically_normal().string();
    };
    const std::string recordFile = absolute(options.recordFile), playbackFile = absolute(options.playbackFile);
    const std::string folder = dataFolder(
        {options.dataDir, std::getenv("BRISKEL_DATA_DIR"), std::getenv("XDG_DATA_HOME"), homeFolder(), INSTALLED});
    if (!folder.empty()) {
        std::string error;
        if (!makeFolder(folder, error) || chdir(folder.c_str()) != 0) {
            if (error.empty())
                error = "cannot enter " + folder + ": " + std::strerror(errno);
            refuseToStart("The game cannot keep its files in " + folder + ":\n" + error);
            return 1;
        }
    }
    std::string error;
    if (!playbackFile.empty() && !sdlDemoPlayBack(playbackFile, error)) {
        std::fprintf(stderr, "briskel: %s\n", error.c_str());
        return 2;
    }
    if (!recordFile.empty() && !sdlDemoRecord(recordFile, error)) {
        std::fprintf(stderr, "briskel: %s\n", error.c_str());
        return 1;
    }
    sdlConfigureDisplay(options.fullscreen, options.scale);
    return sdlDemoFinish(briskelMain());
}
