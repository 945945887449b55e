/*
 * Writes the device's container and the book's header with placeholders, and patches them once the
 * blocks between header and trailer are written. `BeginBook` notes in a `BookHeader` where the
 * open fields are, and `FinishBook` needs that same header back, with the stream standing at the
 * end of the last block. Container positions count from the start of the file, the book's own
 * offsets from byte 88.
 */
#include "converter/book_container.h"

#include <ctime>
#include <random>

#include "converter/book_writer.h"
#include "converter/notices.h"
#include "converter/paths.h"
#include "platform/quoted.h"

namespace html2qim {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kFolderName = "BOOKS";
constexpr size_t kNameFieldSize = 8;
constexpr size_t kCommentFieldSize = 40;
// The `sv` suffix keeps the NULs; a view made from a plain literal would end at the first one.
constexpr std::string_view kEntryCountAndOffset = "\x01\x00\x52\x00\x00\x00"sv;
constexpr std::string_view kEntryTypeAndFlags = "\x1C\x02\x00\x00"sv;
constexpr std::string_view kContentMark = "\xA5\x5A\x00\x00\x00\x00"sv;

// The container's fields after the signature take 80 bytes, so this holds only for a signature of
// 8 bytes.
constexpr uint32_t kBookStart = 88;  // The book's own offsets count from here.
constexpr std::string_view kMagic = "QIM";
constexpr uint8_t kVersion = 1;
constexpr int kIdentifierSize = 4;
// The header's fields come to 20 bytes: magic 3, version 1, identifier 4, this offset 4 and the
// two table offsets 8. The type table follows at once.
constexpr uint32_t kTypeTableOffset = 20;
constexpr uint32_t kUnknownOffset = UINT32_MAX;

constexpr std::string_view kTrailer = "\0BOOK\0\xF8"sv;

void WriteContainerHeader(BookFile& file, const Device& device, BookHeader& header) {
    WriteBytes(device.signature, file);
    WriteU16BE(device.containerVersion, file);
    WritePadded(kFolderName, kNameFieldSize, file);
    WritePadded("", kCommentFieldSize, file);
    WriteBytes(kEntryCountAndOffset, file);
    // At most 7 bytes of the name are kept, so the field always ends in a NUL.
    WritePadded(GetBaseName(file.path).substr(0, kNameFieldSize - 1), kNameFieldSize, file);
    WriteBytes(kEntryTypeAndFlags, file);
    header.fileLengthPos = Position(file);
    WriteU32LE(0, file);
    WriteBytes(kContentMark, file);
    header.contentLengthPos = Position(file);
    WriteU16BE(0, file);
}

// The generator is our own, because seeding the C library's would disturb the front end's random numbers.
void WriteIdentifier(BookFile& file) {
    for (int i = 0; i < kIdentifierSize; ++i) {
        std::minstd_rand generator(static_cast<uint32_t>(std::time(nullptr)));
        WriteU8(static_cast<uint32_t>(generator()), file);
    }
}

BookHeader WriteBookHeader(BookFile& file, const Device& device) {
    BookHeader header;
    WriteContainerHeader(file, device, header);
    WriteBytes(kMagic, file);
    WriteU8(kVersion, file);
    WriteIdentifier(file);
    WriteU32BE(kTypeTableOffset, file);
    header.tableOffsetsPos = Position(file);
    WriteU32BE(kUnknownOffset, file);
    WriteU32BE(kUnknownOffset, file);
    return header;
}

void PatchHeader(BookFile& file, const BookHeader& header, uint32_t fileLength, uint32_t contentLength) {
    SeekTo(header.fileLengthPos, file);
    WriteU32LE(fileLength, file);
    SeekTo(header.contentLengthPos, file);
    WriteU16BE(contentLength, file);
    SeekTo(header.tableOffsetsPos, file);
    WriteU32BE(header.resTableOffset, file);
    WriteU32BE(header.resDataOffset, file);
}

void WarnOfLongContent(const BookFile& file, uint32_t contentLength) {
    PrintWarning("the content of " + QuotePath(file.path) + " is " + std::to_string(contentLength) +
                 " bytes, more than the 65535 that its length field can tell; a device may refuse it");
}

}  // namespace

BookHeader BeginBook(BookFile& file, const Device& device) {
    BookHeader header = WriteBookHeader(file, device);
    WriteTypeTable(file);
    header.resTableOffset = Position(file) - kBookStart;
    // Only reserves the space. The table has the same size whatever the lengths are, 2 + 4 + 6 *
    // 28 = 174 bytes, so `FinishBook` can write over it without touching the text behind it.
    WriteResourceTable(file, BlockLengths{}, 0);
    header.resDataOffset = Position(file) - kBookStart;
    return header;
}

void FinishBook(BookFile& file, const BookHeader& header, const BlockLengths& lengths, uint16_t fontMode) {
    WriteBytes(kTrailer, file);
    const uint32_t checksumPos = Position(file);
    // The content runs from byte 88 through the trailer. It leaves out the two checksum bytes,
    // which the file length includes.
    const uint32_t contentLength = checksumPos - kBookStart;
    WriteU16LE(0, file);
    const uint32_t fileLength = Position(file);

    PatchHeader(file, header, fileLength, contentLength);
    SeekTo(kBookStart + header.resTableOffset, file);
    WriteResourceTable(file, lengths, fontMode);

    // The sum starts at the content length field and covers the table offsets and the resource
    // table, so it must wait until all of them have their final values.
    const uint16_t checksum = SumBytes(header.contentLengthPos, checksumPos, file);
    SeekTo(checksumPos, file);
    WriteU16LE(checksum, file);

    if (contentLength > UINT16_MAX) WarnOfLongContent(file, contentLength);
}

}  // namespace html2qim
