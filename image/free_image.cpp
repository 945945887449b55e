/*
 * Moves pictures between files and FreeImage. Input is read whole into a string and decoded from
 * memory, while output goes through four stdio callbacks on a file that is opened here, so
 * FreeImage sees only a handle.
 */
#include "image/free_image.h"

#include <cstdio>
#include <limits>

#include "platform/files.h"

namespace html2qim {
namespace {

// FreeImage keeps the length of a memory stream in an int.
constexpr uint64_t kMaxFileSize = std::numeric_limits<int>::max();

// FreeImage expects the number of whole items, which is what fread returns.
unsigned ReadStream(void* bytes, unsigned size, unsigned count, fi_handle file) {
    return static_cast<unsigned>(std::fread(bytes, size, count, static_cast<std::FILE*>(file)));
}

unsigned WriteStream(void* bytes, unsigned size, unsigned count, fi_handle file) {
    return static_cast<unsigned>(std::fwrite(bytes, size, count, static_cast<std::FILE*>(file)));
}

int SeekStream(fi_handle file, long offset, int origin) {
    return std::fseek(static_cast<std::FILE*>(file), offset, origin);
}

long TellStream(fi_handle file) { return std::ftell(static_cast<std::FILE*>(file)); }

}  // namespace

std::optional<std::string> ReadPictureFile(std::string_view path, std::string_view signature) {
    const File file = OpenForReading(path);
    const std::optional<uint64_t> size = file ? RegularFileSize(file.get()) : std::nullopt;
    if (!size || *size > kMaxFileSize) return std::nullopt;
    for (const char expected : signature) {
        // fgetc returns bytes as 0 to 255, so the cast is needed for signature bytes from 0x80 up
        // where char is signed. EOF is negative and matches nothing, which covers a file shorter
        // than the signature.
        if (std::fgetc(file.get()) != static_cast<uint8_t>(expected)) return std::nullopt;
    }
    std::rewind(file.get());
    std::string bytes(*size, '\0');
    // A file that has shrunk since its size was taken ends here.
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
    return bytes;
}

Bitmap DecodeBitmap(FREE_IMAGE_FORMAT format, std::string bytes) {
    // The stream reads from the string's own buffer, so bytes must outlive it; a parameter does.
    const MemoryStream stream(
        FreeImage().FreeImage_OpenMemory(reinterpret_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size())));
    return Bitmap(stream ? FreeImage().FreeImage_LoadFromMemory(format, stream.get(), 0) : nullptr);
}

WriteResult SaveAsBmp(const Bitmap& bitmap, std::string_view path) {
    if (!bitmap) return kWriteGivenUp;
    File file = OpenForWriting(path);
    if (!file) return OpenRefused();
    FreeImageIO calls = {ReadStream, WriteStream, SeekStream, TellStream};
    // The handle comes back as the last argument of each callback, so it must be the FILE pointer
    // that they cast to.
    const bool saved = FreeImage().FreeImage_SaveToHandle(FIF_BMP, bitmap.get(), &calls, file.get(), 0);
    return FinishFile(std::move(file), saved);
}

}  // namespace html2qim
