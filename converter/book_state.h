// The book in memory. The walk fills the text, its records and the picture entries; each layout makes lines, pages,
// link rectangles and anchors of them; the link resolution makes the link records; the writer stores the result.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace html2qim {

inline constexpr size_t kMaxTextRecords = 50'000;
inline constexpr size_t kMaxLines = 160'000;
inline constexpr size_t kMaxPages = 20'000;
inline constexpr size_t kMaxLinks = 10'000;
inline constexpr size_t kMaxAnchors = 10'000;
inline constexpr size_t kMaxPictures = 200;

// The names by which the file's tables and lines refer to the book's resources.
enum class ResourceId : int32_t {
    None = 0,
    CharacterSet = -1,
    MainText = -2,
    Pictures = -3,
    HeadingStyle = -4,
    BodyStyle = -5,
    Layout = -6,
    Links = -7,
};

enum class RecordKind { Heading = 1, Body = 2, Picture = 3 };

// A run of `TextBuffer`, or the place of a picture. Runs come in the order of the text and do not overlap.
struct TextRecord {
    RecordKind kind = RecordKind::Body;
    uint32_t start = 0;
    uint32_t end = 0;
    bool newParagraph = false;
    bool isLink = false;
    bool hasAnchor = false;
    bool afterBlockEdge = false;  // A block element began or ended since the text run before this one.
    bool isFileKey = false;       // The anchor is the name of the file, not one that an element of it makes.
    std::string target{};         // The link's target or the anchor's name; a record is never both.
    // Of a link whose href has a '#', what comes before it: the name of the file that the link leads into.
    std::optional<std::string> targetFile{};
    size_t file = 0;  // Of a book of several files, the file whose walk made the record.
};

enum class ImageType { Png = 0x1200, Gif = 0x1201, Jpeg = 0x1202, Bmp = 0x1203 };

struct ImageEntry {
    std::optional<std::string> src;
    std::optional<std::string> width;
    std::optional<std::string> height;
    std::optional<std::string> alt;
    ImageType type = ImageType::Png;
    std::string directory;  // What `src` is relative to.
};

struct ImageHeader {
    uint32_t size = 0;
    uint32_t height = 0;
    uint32_t width = 0;
};

struct ImageBitmap {
    ImageHeader header;
    std::vector<uint8_t> bits;  // `size` bytes of unpadded rows, the top row first; a set bit is white.
};

// What a picture takes of the image block: its three 16-bit header fields and its rows.
inline uint32_t StoredSize(const ImageHeader& header) { return 3 * uint32_t{sizeof(uint16_t)} + header.size; }

struct LayoutLine {
    ResourceId resourceId = ResourceId::None;
    ResourceId styleId = ResourceId::None;
    uint32_t start = 0;  // A span of the main text, or of the image block.
    uint32_t end = 0;
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
};

struct Rectangle {
    uint32_t x0 = 0;
    uint32_t y0 = 0;
    uint32_t x1 = 0;
    uint32_t y1 = 0;
};

// Link sources and anchors count pages from 0 and borrow their texts from the `TextRecords`.
struct LinkSource {
    std::string_view target;
    uint32_t page = 0;
    Rectangle area;
    std::optional<std::string_view> targetFile{};
    size_t file = 0;
};

struct Anchor {
    std::string_view name;
    uint32_t page = 0;
    size_t file = 0;
    bool isFileKey = false;
};

// Counts pages from 1; a `targetPage` of 0 leads nowhere.
struct LinkRecord {
    uint32_t sourcePage = 0;
    Rectangle area;
    uint32_t targetPage = 0;
};

// The sizes in bytes that the resource table tells. The layout and the links are the first ones in the book.
struct BlockLengths {
    uint32_t textLength = 0;
    uint32_t imagesLength = 0;
    uint32_t layoutLength = 0;
    uint32_t linkBlockLength = 0;
};

struct BookState {
    std::string TextBuffer;
    std::deque<TextRecord> TextRecords;  // A growing vector would touch twice the memory.

    size_t imageCount = 0;                 // Picture records, also those that came too late for an entry.
    std::vector<ImageEntry> ImageEntries;  // One for each of the first `kMaxPictures`.
    std::vector<std::optional<ImageBitmap>> ImageBitmaps;  // One for each entry fetched so far; none when left out.

    // The current layout.
    std::vector<LayoutLine> LayoutLines;
    std::vector<uint32_t> PageLineCounts;
    std::vector<LinkSource> LinkSources;
    std::vector<Anchor> Anchors;
    std::vector<LinkRecord> LinkRecords;

    // Of a book of several files, for each file, the name by which a link names it, up to its first '.'.
    std::vector<std::string> FileStems;

    bool warnedOfLinkLimit = false;
};

void ResetBookState(BookState& book);

// The size of the image block; 0 when no picture has been placed.
uint32_t ImagesLength(const BookState& book);

}  // namespace html2qim
