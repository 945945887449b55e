/*
 * Gives tests temporary files and changes to the process that last as long as an object.
 * Constructors and file functions throw on failure, while destructors undo their change and ignore
 * errors. The current directory and the size limit belong to the whole process, so nested objects
 * must end in reverse order.
 */
#include "tests/support/scratch.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/files.h"

namespace html2qim {

namespace fs = std::filesystem;

Scratch::Scratch() : root_(fs::temp_directory_path() / "qimtest-XXXXXX") {
    // mkdtemp replaces the X's inside root_ itself, which then holds the real path.
    if (!mkdtemp(root_.data())) throw std::runtime_error("cannot make " + root_);
}

Scratch::~Scratch() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

// An absolute name replaces the root instead of being joined to it.
std::string Scratch::PathOf(std::string_view name) const { return fs::path(root_) / name; }

std::string Scratch::Write(std::string_view name, std::string_view bytes) const {
    std::string path = PathOf(name);
    fs::create_directories(fs::path(path).parent_path());
    File file = OpenForWriting(path);
    if (file && !bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    if (!file || !CloseFile(std::move(file))) throw std::runtime_error("cannot write " + path);
    return path;
}

std::vector<std::string> Scratch::Names() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(root_)) names.push_back(entry.path().filename());
    // A directory iterator promises no order.
    std::ranges::sort(names);
    return names;
}

std::string ReadFile(const std::string& path) {
    const File file = OpenForReading(path);
    std::optional<std::string> bytes = file ? ReadToEnd(file.get()) : std::nullopt;
    if (!bytes) throw std::runtime_error("cannot read " + path);
    return std::move(*bytes);
}

CurrentDirectory::CurrentDirectory(const std::string& path) : before_(fs::current_path()) { fs::current_path(path); }

CurrentDirectory::~CurrentDirectory() {
    std::error_code ignored;
    fs::current_path(before_, ignored);
}

FileSizeLimit::FileSizeLimit(size_t bytes) {
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit changes. Keeping the hard limit lets the destructor raise the soft one
    // again without privileges.
    const rlimit limit{bytes, before_.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit the size of files");
}

FileSizeLimit::~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

}  // namespace html2qim
