#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "platform/descriptors.h"

namespace html2qim {
namespace {

constexpr size_t kReadBlockSize = 16384;

std::optional<uint64_t> RegularSize(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !IsRegular(status)) return std::nullopt;
    return static_cast<uint64_t>(status.st_size);
}

bool IsIrregular(const std::string& nativePath) {
    struct stat status {};
    return stat(nativePath.c_str(), &status) == 0 && !IsRegular(status);
}

// The kind is tested before the open, since merely opening a device can act on it, and again after, since the name
// can have changed hands in between.
File OpenRegular(std::string_view path, int flags, const char* mode) {
    const std::string nativePath = NativePath(path);
    if (IsIrregular(nativePath)) return nullptr;
    const int descriptor = OpenDescriptor(nativePath, flags | O_NONBLOCK);
    if (descriptor < 0) return nullptr;
    File file(RegularSize(descriptor) ? fdopen(descriptor, mode) : nullptr);
    if (!file) close(descriptor);
    return file;
}

// A write that failed earlier left its reason in `errno`: the stream keeps only its error flag, and the calls after
// the failed one leave `errno` as it is unless they fail too.
WriteResult Outcome(bool arrived, bool whole) {
    if (!arrived) return {.error = errno != 0 ? errno : EIO};
    return whole ? kWriteComplete : kWriteGivenUp;
}

}  // namespace

std::string NativePath(std::string_view path) {
    std::string nativePath(path);
    std::ranges::replace(nativePath, '\\', '/');
    return nativePath;
}

File OpenForReading(std::string_view path) { return OpenRegular(path, O_RDONLY, "rb"); }

File OpenForWriting(std::string_view path) { return OpenRegular(path, O_RDWR | O_CREAT | O_TRUNC, "w+b"); }

WriteResult OpenRefused() { return {.error = errno}; }

WriteResult CloseFile(File file) { return FinishFile(std::move(file), true); }

WriteResult FinishFile(File file, bool whole) {
    const bool faultless = !std::ferror(file.get());
    return Outcome(std::fclose(file.release()) == 0 && faultless, whole);
}

WriteResult FlushStream(std::FILE* stream, bool whole) {
    return Outcome(std::fflush(stream) == 0 && !std::ferror(stream), whole);
}

std::optional<uint64_t> RegularFileSize(std::FILE* file) { return RegularSize(fileno(file)); }

std::optional<std::string> ReadToEnd(std::FILE* file) {
    std::string bytes;
    std::array<char, kReadBlockSize> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file)) bytes.append(block.data(), count);
    if (std::ferror(file)) return std::nullopt;
    return bytes;
}

bool PathExists(std::string_view path) {
    struct stat status {};
    return lstat(NativePath(path).c_str(), &status) == 0;
}

std::optional<FileIdentity> IdentifyFile(std::string_view path) {
    struct stat status {};
    if (stat(NativePath(path).c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

bool DeleteFileA(std::string_view path) { return unlink(NativePath(path).c_str()) == 0; }

}  // namespace html2qim
