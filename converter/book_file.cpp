/*
 * Puts numbers and bytes into the book's stream, and turns a refused write, read or seek into a
 * `ConversionFailure` that names the finished book. The wider number writers are built from
 * `WriteU8`, so the byte order is the same on any machine. Writers go on from the current
 * position; `SeekTo` and `SumBytes` move it, and the caller has to seek again before writing
 * elsewhere.
 */
#include "converter/book_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <numeric>

#include "converter/notices.h"

namespace html2qim {
namespace {

constexpr size_t kReadBlockSize = 65536;

}  // namespace

void FailToWrite(std::string_view path) { throw ConversionFailure(DescribeFileError("cannot write", path)); }

void WriteU8(uint32_t value, BookFile& file) {
    // The unlocked call leaves out the stream's lock, so no other thread may use the stream
    // meanwhile.
    if (putc_unlocked(static_cast<uint8_t>(value), file.stream) == EOF) FailToWrite(file.path);
}

void WriteU16BE(uint32_t value, BookFile& file) {
    WriteU8(value >> 8, file);
    WriteU8(value, file);
}

void WriteU32BE(uint32_t value, BookFile& file) {
    WriteU16BE(value >> 16, file);
    WriteU16BE(value, file);
}

void WriteU16LE(uint32_t value, BookFile& file) {
    WriteU8(value, file);
    WriteU8(value >> 8, file);
}

void WriteU32LE(uint32_t value, BookFile& file) {
    WriteU16LE(value, file);
    WriteU16LE(value >> 16, file);
}

void WriteBytes(std::string_view bytes, BookFile& file) {
    if (bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.stream) != bytes.size()) FailToWrite(file.path);
}

void WritePadded(std::string_view text, size_t size, BookFile& file) {
    for (size_t i = 0; i < size; ++i) WriteU8(i < text.size() ? static_cast<uint8_t>(text[i]) : 0, file);
}

uint32_t Position(BookFile& file) {
    const int64_t position = std::ftell(file.stream);
    if (position < 0) FailToWrite(file.path);
    // Offsets in the book have 32 bits, so a larger position is refused here and not cut short.
    if (position > UINT32_MAX) throw ConversionFailure("the book would be larger than 4 GB");
    return static_cast<uint32_t>(position);
}

void SeekTo(uint32_t position, BookFile& file) {
    if (std::fseek(file.stream, position, SEEK_SET) != 0) FailToWrite(file.path);
}

uint16_t SumBytes(uint32_t begin, uint32_t end, BookFile& file) {
    // C demands a seek between writing and reading on one stream, and this is it; the caller's
    // next `SeekTo` serves the way back.
    SeekTo(begin, file);
    std::array<uint8_t, kReadBlockSize> block;
    uint32_t sum = 0;
    for (size_t left = end - begin; left > 0;) {
        const size_t count = std::min(left, block.size());
        if (std::fread(block.data(), 1, count, file.stream) != count) {
            // An early end of file sets no `errno`, and the message would otherwise give a stale
            // reason.
            if (std::feof(file.stream)) errno = EIO;
            FailToWrite(file.path);
        }
        // The 32-bit sum may wrap without harm, since only its low 16 bits are returned.
        sum = std::accumulate(block.data(), block.data() + count, sum);
        left -= count;
    }
    return static_cast<uint16_t>(sum);
}

}  // namespace html2qim
