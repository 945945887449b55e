#include "host/output_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace html2qim {
namespace {

std::string SystemSpelling(const char* path) {
    std::string spelt(path);
    std::ranges::replace(spelt, '\\', '/');
    return spelt;
}

std::optional<struct stat> StatusOf(const char* path) {
    struct stat status {};
    if (stat(SystemSpelling(path).c_str(), &status) != 0) return std::nullopt;
    return status;
}

std::string DirectoryOf(const char* output) {
    std::string path = SystemSpelling(output);
    std::array<char, PATH_MAX> resolved{};
    if (realpath(path.c_str(), resolved.data())) path = resolved.data();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool IsSameFile(const char* first, const char* second) {
    const std::optional<struct stat> one = StatusOf(first);
    const std::optional<struct stat> other = StatusOf(second);
    return one && other && one->st_dev == other->st_dev && one->st_ino == other->st_ino;
}

bool IsDirectory(const char* path) {
    const std::optional<struct stat> status = StatusOf(path);
    return status && S_ISDIR(status->st_mode);
}

std::optional<std::string> UnwritableDirectory(const char* output) {
    std::string directory = DirectoryOf(output);
    // The slash makes a file that is no directory fail as such.
    if (access((directory + '/').c_str(), W_OK | X_OK) == 0) return std::nullopt;
    return directory;
}

}  // namespace html2qim
