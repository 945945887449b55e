// Bytes and numbers on their way into the book file. Whatever the file refuses throws `ConversionFailure`.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace html2qim {

struct BookFile {
    std::FILE* stream;      // Open for writing and reading.
    std::string_view path;  // The name that the finished book will have.
};

// Throws `ConversionFailure` with the book's name and the reason in `errno`.
[[noreturn]] void FailToWrite(std::string_view path);

// These write as many of the value's low bits as the field holds.
void WriteU8(uint32_t value, BookFile& file);
void WriteU16BE(uint32_t value, BookFile& file);
void WriteU32BE(uint32_t value, BookFile& file);
void WriteU16LE(uint32_t value, BookFile& file);
void WriteU32LE(uint32_t value, BookFile& file);

void WriteBytes(std::string_view bytes, BookFile& file);

// Fills a field of `size` bytes with the text and then with NULs.
void WritePadded(std::string_view text, size_t size, BookFile& file);

uint32_t Position(BookFile& file);
void SeekTo(uint32_t position, BookFile& file);

// Reads the bytes from `begin` up to `end` back and adds them up, dropping carries.
uint16_t SumBytes(uint32_t begin, uint32_t end, BookFile& file);

}  // namespace html2qim
