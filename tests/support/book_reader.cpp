/*
 * Parses a binary book and throws at the first thing that does not add up. ReadBook checks the
 * container's lengths and checksum, then reads the resource table and the blocks in file order
 * through one Cursor, measuring each block so that the result can be compared with the table.
 * Lines are checked last, since they refer to the text and pictures. ShownLines and ShownText turn
 * a parsed book into strings.
 */
#include "tests/support/book_reader.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace html2qim {
namespace {

using namespace std::string_view_literals;

constexpr size_t kFileLengthAt = 76;
constexpr size_t kContentLengthAt = 86;
constexpr size_t kBookAt = 88;
constexpr size_t kIdentifierAt = 92;
constexpr size_t kIdentifierSize = 4;
constexpr size_t kResourceTableAt = 178;
constexpr size_t kDataAt = 352;
constexpr size_t kChecksumSize = 2;
constexpr uint32_t kBothFonts = 0x3003;

enum Resource : int32_t { kText = -2, kPictures = -3, kHeadingStyle = -4, kBodyStyle = -5, kLayout = -6, kLinks = -7 };

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

// Reads forward through a view it does not own, so the bytes must outlive it and the views it
// hands out. Every read goes through Take, which throws before moving when too few bytes are left.
struct Cursor {
    std::string_view bytes;
    size_t at = 0;

    std::string_view Take(size_t count) {
        Require(at + count <= bytes.size(), "the file ends too early");
        at += count;
        return bytes.substr(at - count, count);
    }

    // The high byte comes first: the bytes 01 02 give 0x0102 here and 0x0201 in LowByteFirst.
    uint32_t Number(size_t size) {
        uint32_t value = 0;
        for (const char byte : Take(size)) value = value << 8 | static_cast<uint8_t>(byte);
        return value;
    }

    uint32_t LowByteFirst(size_t size) {
        uint32_t value = 0;
        for (size_t i = 0; i < size; ++i) value |= Number(1) << (8 * i);
        return value;
    }

    uint32_t U16() { return Number(2); }
    uint32_t U32() { return Number(4); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
};

struct Extent {
    size_t offset = 0;
    size_t length = 0;

    bool operator==(const Extent&) const = default;
};

using Extents = std::map<int32_t, Extent>;

void CheckContainer(std::string_view bytes) {
    Require(Cursor{bytes, kFileLengthAt}.LowByteFirst(4) == bytes.size(), "wrong file length");
    const size_t checksumAt = bytes.size() - kChecksumSize;
    // Only the low 16 bits of the length are stored, so 70000 bytes of content read as 4464.
    Require(Cursor{bytes, kContentLengthAt}.U16() == static_cast<uint16_t>(checksumAt - kBookAt),
            "wrong content length");
    // The sum takes in the two length bytes as well as the content, and is compared modulo 65536.
    uint32_t sum = 0;
    for (size_t at = kContentLengthAt; at < checksumAt; ++at) sum += static_cast<uint8_t>(bytes[at]);
    Require(Cursor{bytes, checksumAt}.LowByteFirst(kChecksumSize) == static_cast<uint16_t>(sum), "wrong checksum");
}

// A row takes 28 bytes: name, 16 skipped bytes, offset and length. The rows start at 184, after
// the font mode and the row count, so exactly six of them end at 352. A repeated name overwrites
// its earlier row and leaves too few entries for the comparison in ReadBook.
Extents ReadResourceRows(Cursor& in) {
    Extents extents;
    for (uint32_t rows = in.U32(); rows > 0; --rows) {
        const int32_t name = in.I32();
        in.Take(4 * sizeof(uint32_t));
        extents[name] = {in.U32(), in.U32()};
    }
    Require(in.at == kDataAt, "wrong number of resources");
    return extents;
}

// The extent of what `read` takes from the cursor.
template <typename Read>
Extent Measure(Cursor& in, Read read) {
    const size_t start = in.at;
    read();
    // Offsets in the resource table count from kDataAt, not from the start of the file.
    return {start - kDataAt, in.at - start};
}

// The cursor covers the picture block alone, so the offsets count from the start of that block, as
// those of picture lines do.
std::vector<StoredPicture> ReadPictures(Cursor in) {
    std::vector<StoredPicture> pictures;
    while (in.at < in.bytes.size()) {
        StoredPicture& picture = pictures.emplace_back();
        picture.offset = static_cast<uint32_t>(in.at);
        const uint32_t size = in.U16();
        picture.height = in.U16();
        picture.width = in.U16();
        // Rows are padded to whole bytes: 10 pixels take 2 bytes, so 3 such rows need a size of 6.
        Require(size > 0 && size == (picture.width + 7) / 8 * picture.height, "wrong picture size");
        picture.rows = in.Take(size);
    }
    return pictures;
}

StoredLine ReadLine(Cursor& in) {
    const int32_t resource = in.I32();
    const int32_t style = in.I32();
    const bool isText = resource == kText && (style == kHeadingStyle || style == kBodyStyle);
    Require(isText || (resource == kPictures && style == 0), "unknown kind of line");
    StoredLine line{.start = in.U32(), .end = in.U32()};
    if (!isText) line.kind = StoredLine::Kind::Picture;
    else if (style == kHeadingStyle) line.kind = StoredLine::Kind::Heading;
    Require(in.U16() == 0, "a line is indented");
    line.y = in.U16();
    line.width = in.U16();
    line.height = in.U16();
    return line;
}

void ReadPages(Cursor& in, StoredLayout& layout) {
    Require(in.Take(4) == "\0\1\0\0"sv, "wrong layout version");
    const uint32_t headerSize = in.U32();
    const uint32_t pageCount = in.U32();
    Require(pageCount > 0 && headerSize == 12 + 4 * pageCount, "wrong layout header");
    // This throws on a count too large for the file before resize allocates the pages.
    Cursor offsets{in.Take(size_t{4} * pageCount)};
    const size_t firstPage = in.at;
    layout.pages.resize(pageCount);
    for (std::vector<StoredLine>& page : layout.pages) {
        // Offsets count from the end of the offset table. A first page of two lines takes 4 + 2 *
        // 24 = 52 bytes, so the second offset must be 52.
        Require(offsets.U32() == in.at - firstPage, "wrong page offset");
        for (uint32_t lines = in.U32(); lines > 0; --lines) page.push_back(ReadLine(in));
        Require(!page.empty(), "a page is empty");
    }
}

// Must run after ReadPages, whose page count bounds the page numbers here. A link's own page
// counts from 1.
void ReadLinks(Cursor& in, StoredLayout& layout) {
    for (uint32_t count = in.U32(); count > 0; --count) {
        const StoredLink link{in.U32(), in.U16(), in.U16(), in.U16(), in.U16(), in.U32()};
        Require(link.page >= 1 && std::max(link.page, link.targetPage) <= layout.pages.size(), "a link names no page");
        Require(link.y0 < link.y1, "a link has no height");
        layout.links.push_back(link);
    }
}

bool ShowsAPicture(const StoredLine& line, const StoredBook& book) {
    return std::ranges::any_of(book.pictures, [&line](const StoredPicture& picture) {
        // The 6 bytes are the size, height and width stored ahead of the rows.
        return picture.offset == line.start && line.end == line.start + 6 + picture.rows.size() &&
               picture.width == line.width && picture.height == line.height;
    });
}

// The end of the shown text carries over from page to page while the bottom restarts, so text must
// come in rising order through the whole layout. Gaps in the text are accepted.
void CheckLines(const StoredLayout& layout, const StoredBook& book) {
    uint32_t shownUpTo = 0;
    for (const std::vector<StoredLine>& page : layout.pages) {
        uint32_t bottom = 0;
        for (const StoredLine& line : page) {
            Require(line.y >= bottom, "lines overlap");
            bottom = line.y + line.height;
            if (line.kind == StoredLine::Kind::Picture) {
                Require(ShowsAPicture(line, book), "a line matches no picture");
                continue;
            }
            Require(line.start <= line.end && line.end <= book.text.size(), "a line lies outside the text");
            if (line.start == line.end) continue;
            Require(line.start >= shownUpTo, "text is shown twice");
            shownUpTo = line.end;
        }
    }
}

std::string Shown(const StoredLine& line, const StoredBook& book) {
    if (line.kind == StoredLine::Kind::Picture) {
        return '[' + std::to_string(line.width) + 'x' + std::to_string(line.height) + ']';
    }
    std::string shown = line.kind == StoredLine::Kind::Heading ? "#" : "";
    return shown.append(book.text, line.start, line.end - line.start);
}

}  // namespace

bool StoredPicture::IsBlack(uint32_t x, uint32_t y) const {
    // The high bit is the leftmost pixel. With width 12, x 10 and y 1, the byte is 2 * 1 + 1 = 3,
    // and the shift by 2 brings its bit 0x20 to 0x80.
    return (rows.at((width + 7) / 8 * y + x / 8) << x % 8 & 0x80) != 0;
}

StoredBook ReadBook(std::string_view bytes) {
    CheckContainer(bytes);
    StoredBook book;
    Cursor in{bytes, kResourceTableAt};
    book.fontMode = in.U16();
    const Extents told = ReadResourceRows(in);

    StoredLayout layout;
    Extents found;
    // Text and pictures are cut to the length the table tells. The later blocks are read by their
    // own structure, so their lengths are put to the test below.
    found[kText] = Measure(in, [&] { book.text = in.Take(told.at(kText).length); });
    found[kPictures] = Measure(in, [&] { book.pictures = ReadPictures({in.Take(told.at(kPictures).length)}); });
    // The table points 2 bytes into the picture block, or holds 0 without pictures: after 100
    // bytes of text, 102 or 0.
    found[kPictures].offset = book.pictures.empty() ? 0 : found[kPictures].offset + 2;
    found[kHeadingStyle] = Measure(in, [&] { Require(in.Take(8) == "\0\1FONT\x40\2"sv, "wrong heading style"); });
    found[kBodyStyle] = Measure(in, [&] { Require(in.Take(8) == "\0\1FONT\x40\1"sv, "wrong body style"); });
    found[kLayout] = Measure(in, [&] { ReadPages(in, layout); });
    found[kLinks] = Measure(in, [&] { ReadLinks(in, layout); });
    Require(found == told, "the resource table is wrong");
    book.layouts.push_back(std::move(layout));

    // The second layout follows the first directly and has no rows in the table.
    if (book.fontMode == kBothFonts) {
        ReadPages(in, book.layouts.emplace_back());
        ReadLinks(in, book.layouts.back());
    }
    Require(in.Take(7) == "\0BOOK\0\xF8"sv && in.at + kChecksumSize == bytes.size(), "wrong trailer");
    for (const StoredLayout& each : book.layouts) CheckLines(each, book);
    return book;
}

std::string ShownLines(const StoredBook& book, size_t layout) {
    std::string shown;
    for (const std::vector<StoredLine>& page : book.layouts.at(layout).pages) {
        for (const StoredLine& line : page) shown += Shown(line, book) + '|';
        // The last '|' of a page becomes '/', and the final '/' is dropped below, as in "a|b/c".
        // Both steps need a page with a line on it, which ReadPages ensures.
        shown.back() = '/';
    }
    shown.pop_back();
    return shown;
}

std::string ShownText(const StoredBook& book, const StoredLayout& layout) {
    std::string text;
    for (const std::vector<StoredLine>& page : layout.pages) {
        for (const StoredLine& line : page) {
            if (line.kind != StoredLine::Kind::Picture) text.append(book.text, line.start, line.end - line.start);
        }
    }
    return text;
}

std::string WithoutIdentifier(std::string bytes) {
    bytes.replace(kIdentifierAt, kIdentifierSize, kIdentifierSize, '\0');
    // The checksum is blanked too, since its sum includes the identifier.
    bytes.replace(bytes.size() - kChecksumSize, kChecksumSize, kChecksumSize, '\0');
    return bytes;
}

}  // namespace html2qim
