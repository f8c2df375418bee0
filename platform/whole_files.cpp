// Reading and atomically replacing files.
#include "platform/whole_files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

bool readWholeFile(const char* path, uint8_t* data, size_t size, size_t& got)
{
    got = 0;
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    got = std::fread(data, 1, size, file);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

namespace {

bool writeAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}

// The rename itself lives in the directory; flush that too so it survives a crash.
void syncDirectoryOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a write to `path` must replace: through a symbolic link to what it
// names, so the link stays a link.
std::string replacedFile(const char* path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error))
        return path;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return error ? std::string(path) : target.string();
}

// A rename needs only the directory to be writable, so a file its owner made
// read-only would be replaced all the same; such a file is left alone, as an open
// for writing would leave it. The mode of the old file is kept for the new one.
bool mayReplace(const std::string& path, mode_t& mode)
{
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0)
        return errno == ENOENT;
    mode = old.st_mode & 07777;
    return (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

} // namespace

bool writeFileAtomically(const char* name, const uint8_t* data, size_t size)
{
    const std::string path = replacedFile(name);
    mode_t mode = 0;  // 0: a new file, made as the umask says
    if (!mayReplace(path, mode))
        return false;
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = mode == 0 || ::fchmod(fd, mode) == 0;
    ok = ok && writeAll(fd, data, size) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectoryOf(path);
    return true;
}
