// Every file call of the system. In all paths both '\' and '/' separate names.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "html2qim_platform.h"

namespace html2qim {

inline constexpr std::string_view kPathSeparators = "\\/";

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A file that was written to is given to `CloseFile` instead of being dropped, to learn whether it arrived.
using File = std::unique_ptr<std::FILE, FileCloser>;

// How the writing of a file ended. When it is not complete, `error` is the system's reason, as `errno` gave it right
// after the call that failed, or 0 when the writer gave the content up itself (a damaged source, for example).
struct WriteResult {
    bool complete = false;
    int error = 0;

    explicit operator bool() const { return complete; }
};

inline constexpr WriteResult kWriteComplete{.complete = true};
inline constexpr WriteResult kWriteGivenUp{};

// Equal for two paths exactly when they lead to the same file.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t node = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The path as the operating system spells it, for a library that opens files by name.
std::string NativePath(std::string_view path);

// Opens a regular file; a directory, pipe or device gives none, without waiting for it.
File OpenForReading(std::string_view path);

// Creates or empties a regular file and opens it for writing and reading. None, with `errno` set, when it cannot.
File OpenForWriting(std::string_view path);

// What stopped the open that gave none; to be called right after it.
WriteResult OpenRefused();

// Not complete when the close, or any read or write before it, has failed.
[[nodiscard]] WriteResult CloseFile(File file);

// As `CloseFile`, for a writer that may have given the content up: complete only when it is also `whole`.
[[nodiscard]] WriteResult FinishFile(File file, bool whole);

// As `FinishFile`, for a stream that stays open, such as standard output.
[[nodiscard]] WriteResult FlushStream(std::FILE* stream, bool whole);

// The size of an open regular file, as far as it has been flushed; none for any other stream.
std::optional<uint64_t> RegularFileSize(std::FILE* file);

// Everything from the file's position to its end; none when a read fails.
std::optional<std::string> ReadToEnd(std::FILE* file);

// Whether a file, a directory or anything else has that name.
bool PathExists(std::string_view path);

std::optional<FileIdentity> IdentifyFile(std::string_view path);

bool DeleteFileA(std::string_view path);

}  // namespace html2qim
