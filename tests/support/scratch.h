// Real files for tests. Every function throws when the file system refuses.
#pragma once

#include <sys/resource.h>

#include <string>
#include <string_view>
#include <vector>

namespace html2qim {

// A new empty directory that is removed with everything in it.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::string& Root() const { return root_; }
    std::string PathOf(std::string_view name) const;

    // Makes the file, and the directories that lead to it, and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

    // The names directly in the directory, sorted.
    std::vector<std::string> Names() const;

private:
    std::string root_;
};

std::string ReadFile(const std::string& path);

// While it lives, the process works in that directory.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::string& path);
    ~CurrentDirectory();
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::string before_;
};

// While it lives, no file grows beyond the limit, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};

}  // namespace html2qim
