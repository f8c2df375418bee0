// The data folder: the option, then the environment, then the desktop's own place
// for an application's data.
#include "platform/sdl/desktop_places.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

std::string dataFolder(const PlaceInputs& in)
{
    if (!in.option.empty())
        return in.option;
    if (in.dataDirEnv && *in.dataDirEnv)
        return in.dataDirEnv;
    if (!in.installed)
        return "";
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (in.xdgDataHome && in.xdgDataHome[0] == '/')
        return std::string(in.xdgDataHome) + "/briskel";
    if (in.home && *in.home)
        return std::string(in.home) + "/.local/share/briskel";
    return "";
}

bool makeFolder(const std::string& path, std::string& error)
{
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/')
            continue;
        const std::string part = path.substr(0, at);
        struct stat seen;
        if (stat(part.c_str(), &seen) == 0) {
            if (!S_ISDIR(seen.st_mode)) {
                error = part + " is not a folder";
                return false;
            }
            continue;
        }
        // Private, as the desktop's base folders are meant to be.
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = "cannot make " + part + ": " + std::strerror(errno);
            return false;
        }
    }
    return true;
}
