#include "platform/temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <utility>

#include "platform/descriptors.h"

namespace html2qim {
namespace {

constexpr mode_t kPermissionBits = 0777;
constexpr int kMaxNameAttempts = 1000;

std::string SystemTemporaryDirectory() {
    const char* chosen = std::getenv("TMPDIR");
    return chosen && *chosen ? NativePath(chosen) : "/tmp";
}

void DeleteFilesIn(const char* path) {
    DIR* directory = opendir(path);
    if (!directory) return;
    while (const dirent* entry = readdir(directory)) unlinkat(dirfd(directory), entry->d_name, 0);
    closedir(directory);
}

// Writing to a symbolic link writes the file that it leads to, so that is the file to replace. The result is in the
// system's spelling.
std::string FollowLinks(std::string_view path) {
    std::string nativePath = NativePath(path);
    std::array<char, PATH_MAX> resolved{};
    if (realpath(nativePath.c_str(), resolved.data())) return resolved.data();
    return nativePath;
}

// The directory that holds `path`, which is in the system's spelling: "." when it names none.
std::string DirectoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Without a second slash after the root.
std::string PathIn(const std::string& directory, std::string_view name) {
    std::string path = directory.ends_with('/') ? directory : directory + '/';
    return path.append(name);
}

// Whatever has the destination's name is replaced only when it is a regular file that may be written; `errno` says
// why not. `earlier` receives its status, and stays none when there is nothing to replace. A name that no file can have
// is refused here too, since otherwise only the last step, the rename, would fail, once the whole file is written.
bool MayReplace(const std::string& destination, std::optional<struct stat>& earlier) {
    if (destination.empty()) {
        errno = ENOENT;
        return false;
    }
    struct stat status {};
    if (stat(destination.c_str(), &status) != 0) return errno != ENAMETOOLONG;
    earlier = status;
    return IsRegular(status) && access(destination.c_str(), W_OK) == 0;
}

// Unlike mkstemp this lets the umask decide the permissions, as for any new file.
int CreateBeside(const std::string& destination, std::string& createdPath) {
    const std::string stem = PathIn(DirectoryOf(destination), ".html2qim-" + std::to_string(getpid()));
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        std::string path = stem + '-' + std::to_string(attempt);
        const int descriptor = OpenDescriptor(path, O_RDWR | O_CREAT | O_EXCL);
        if (descriptor >= 0) createdPath = std::move(path);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

}  // namespace

TemporaryDirectory::TemporaryDirectory() : path_(SystemTemporaryDirectory() + "/html2qim-XXXXXX") {
    if (!mkdtemp(path_.data())) path_.clear();
}

TemporaryDirectory::~TemporaryDirectory() {
    if (path_.empty()) return;
    DeleteFilesIn(path_.c_str());
    rmdir(path_.c_str());
}

std::string TemporaryDirectory::PathOf(std::string_view name) const { return (path_ + '/').append(name); }

StagedFile::StagedFile(std::string_view destination) : destination_(FollowLinks(destination)) {
    std::optional<struct stat> earlier;
    if (!MayReplace(destination_, earlier)) return;

    const int descriptor = CreateBeside(destination_, temporaryPath_);
    if (descriptor < 0) return;
    if (earlier) fchmod(descriptor, earlier->st_mode & kPermissionBits);
    file_.reset(fdopen(descriptor, "w+b"));
    if (!file_) close(descriptor);
}

StagedFile::~StagedFile() {
    if (!temporaryPath_.empty()) unlink(temporaryPath_.c_str());
}

bool StagedFile::Commit() {
    if (!file_ || !CloseFile(std::move(file_))) return false;
    if (std::rename(temporaryPath_.c_str(), destination_.c_str()) != 0) return false;
    temporaryPath_.clear();
    return true;
}

std::optional<StagingRefusal> FindStagingRefusal(std::string_view destination) {
    const std::string followed = FollowLinks(destination);
    std::optional<struct stat> earlier;
    if (!MayReplace(followed, earlier)) return StagingRefusal{errno, {}};
    std::string directory = DirectoryOf(followed);
    // The slash makes a file that is no directory fail as such.
    if (access(PathIn(directory, "").c_str(), W_OK | X_OK) != 0) return StagingRefusal{errno, std::move(directory)};
    return std::nullopt;
}

}  // namespace html2qim
