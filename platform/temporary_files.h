// Files and directories that remove themselves. Their destructors take no memory, so they also work while a
// conversion unwinds from an exhausted heap.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace html2qim {

// A new directory under the system's temporary directory that only this user can enter. It is removed with the
// files in it; it must hold no directories by then.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    // False when the directory could not be made; `errno` then says why.
    explicit operator bool() const { return !path_.empty(); }

    std::string PathOf(std::string_view name) const;

private:
    std::string path_;
};

// A file that is written under a temporary name beside its destination, so that whatever has the destination's name
// stays whole until the new file is. Unless it is committed, it leaves nothing behind.
class StagedFile {
public:
    explicit StagedFile(std::string_view destination);
    ~StagedFile();
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Open for writing and reading. None, with `errno` set, when the file could not be made, the destination exists
    // and is not a regular file that may be written, or no file can have its name.
    std::FILE* Stream() const { return file_.get(); }

    // Closes the file and gives it the destination's name. False when that, or any write before it, has failed.
    [[nodiscard]] bool Commit();

private:
    std::string destination_;
    std::string temporaryPath_;
    File file_;
};

// Why a file staged for a destination could not take its place.
struct StagingRefusal {
    // As `errno`: EISDIR for a directory, ENOTSUP for anything else that is no regular file, ENOENT for an empty name
    // and ENAMETOOLONG for one that is too long.
    int error;
    // The directory that cannot take a new file; empty when the destination itself is refused.
    std::string directory;
};

// What a `StagedFile` for the destination would refuse, found without making anything. None does not promise that
// the staging works: the disk can still be full, or the directory change hands.
std::optional<StagingRefusal> FindStagingRefusal(std::string_view destination);

}  // namespace html2qim
