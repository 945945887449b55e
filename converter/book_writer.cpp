/*
 * Stores the tables, pictures, styles, layout and links in the book's binary form, high byte
 * first, at the stream's current position. Nothing here seeks or remembers where a block begins;
 * the caller sets the order and measures the lengths. The size constants have to agree with what
 * the functions really write, because page offsets are worked out from them before the pages exist
 * in the file.
 */
#include "converter/book_writer.h"

#include "converter/book_tables.h"

namespace html2qim {
namespace {

constexpr uint16_t kStylePropertyCount = 1;
constexpr uint16_t kLayoutMajorVersion = 1;
constexpr uint16_t kLayoutMinorVersion = 0;
constexpr uint32_t kLayoutHeaderSize = 12;
constexpr uint32_t kPageOffsetSize = 4;
constexpr uint32_t kLineCountSize = 4;
// Four words and four 16-bit numbers, as `WriteLine` stores them: 16 + 8 bytes.
constexpr uint32_t kLineRecordSize = 24;

// An id, a negative one as its two's complement, or the number of a table's rows.
template <typename Value>
void WriteWord(Value value, BookFile& file) {
    WriteU32BE(static_cast<uint32_t>(value), file);
}

void WriteImage(BookFile& file, const ImageBitmap& bitmap) {
    WriteU16BE(bitmap.header.size, file);
    WriteU16BE(bitmap.header.height, file);
    WriteU16BE(bitmap.header.width, file);
    // In memory a set bit is white, in the file it is black. The inversion also sets the upper 24
    // bits, which `WriteU8` drops: 0xF0 becomes 0xFFFFFF0F and is stored as 0x0F.
    for (const uint32_t whiteBits : bitmap.bits) WriteU8(~whiteBits, file);
}

void WritePageOffsets(BookFile& file, const BookState& book) {
    // Offsets count from the first page, not from the layout header. Pages of 2, 3 and 1 lines
    // start at 0, 52 and 128, since a page takes 4 bytes and 24 more for each line.
    uint32_t offset = 0;
    for (const uint32_t lineCount : book.PageLineCounts) {
        WriteU32BE(offset, file);
        offset += kLineCountSize + kLineRecordSize * lineCount;
    }
}

void WriteLine(BookFile& file, const LayoutLine& line) {
    WriteWord(line.resourceId, file);
    WriteWord(line.styleId, file);
    WriteU32BE(line.start, file);
    WriteU32BE(line.end, file);
    for (const uint32_t pixels : {line.x, line.y, line.width, line.height}) WriteU16BE(pixels, file);
}

}  // namespace

void WriteTypeTable(BookFile& file) {
    const TypeTable table = BuildTypeTable();
    WriteWord(table.size(), file);
    for (const TypeRow& row : table) {
        WriteWord(row.id, file);
        WriteU16BE(static_cast<uint16_t>(row.kind), file);
    }
}

void WriteResourceTable(BookFile& file, const BlockLengths& lengths, uint16_t fontMode) {
    const ResourceTable table = BuildResourceTable(lengths);
    WriteU16BE(fontMode, file);
    WriteWord(table.size(), file);
    for (const ResourceRow& row : table) {
        WriteWord(row.nameId, file);
        WriteWord(row.typeId, file);
        WriteWord(row.charsetId, file);
        // With the three ids before them these words make 28 bytes a row, independent of the
        // values, which lets the table be written twice in the same place.
        for (const uint32_t word : {0U, 0U, row.offset, row.length}) WriteU32BE(word, file);
    }
}

void WriteImages(BookFile& file, const BookState& book) {
    for (const std::optional<ImageBitmap>& bitmap : book.ImageBitmaps) {
        if (bitmap) WriteImage(file, *bitmap);
    }
}

void WriteStyles(BookFile& file) {
    for (const StyleRow& row : BuildStyleTable()) {
        WriteU16BE(kStylePropertyCount, file);
        WriteBytes(row.label, file);
        WriteU16BE(row.fontId, file);
    }
}

void WriteLayoutHeader(BookFile& file, const BookState& book) {
    const size_t pageCount = book.PageLineCounts.size();
    WriteU16BE(kLayoutMajorVersion, file);
    WriteU16BE(kLayoutMinorVersion, file);
    // Tells where the first page begins, behind the header and the page offsets: 12 + 4 * 3 = 24
    // for three pages.
    WriteWord(kLayoutHeaderSize + kPageOffsetSize * pageCount, file);
    WriteWord(pageCount, file);
    WritePageOffsets(file, book);
}

void WriteLayoutPages(BookFile& file, const BookState& book) {
    // One iterator runs on through all the pages, so the page counts must not add up to more than
    // the number of lines; nothing checks this here.
    auto line = book.LayoutLines.begin();
    for (const uint32_t lineCount : book.PageLineCounts) {
        WriteU32BE(lineCount, file);
        for (uint32_t i = 0; i < lineCount; ++i) WriteLine(file, *line++);
    }
}

void WriteLinks(BookFile& file, const BookState& book) {
    // A book without links still gets this count of 0, so its link block is 4 bytes long; each
    // link adds 16.
    WriteWord(book.LinkRecords.size(), file);
    for (const LinkRecord& link : book.LinkRecords) {
        WriteU32BE(link.sourcePage, file);
        for (const uint32_t pixels : {link.area.x0, link.area.y0, link.area.x1, link.area.y1}) WriteU16BE(pixels, file);
        WriteU32BE(link.targetPage, file);
    }
}

}  // namespace html2qim
