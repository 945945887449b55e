/*
 * Opens files on descriptors above the three standard ones, and tells regular files from other
 * kinds.
 */
#include "platform/descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace html2qim {
namespace {

constexpr mode_t kNewFileMode = 0666;

}  // namespace

int OpenDescriptor(const std::string& nativePath, int flags) {
    const int descriptor = open(nativePath.c_str(), flags | O_CLOEXEC | O_NOCTTY, kNewFileMode);
    if (descriptor < 0 || descriptor > STDERR_FILENO) return descriptor;
    // Takes the lowest free descriptor from 3 up; the standard one is then given back.
    const int moved = fcntl(descriptor, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(descriptor);
    // With `O_EXCL` the file was created by this call, so it is removed when no descriptor can be
    // returned.
    if (moved < 0 && (flags & O_EXCL) != 0) unlink(nativePath.c_str());
    return moved;
}

bool IsRegular(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return true;
    errno = S_ISDIR(status.st_mode) ? EISDIR : ENOTSUP;
    return false;
}

}  // namespace html2qim
