// Reads a book by docs/book-format.md, sharing no code with the writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace html2qim {

struct StoredLine {
    enum class Kind { Body, Heading, Picture };

    Kind kind = Kind::Body;
    uint32_t start = 0;
    uint32_t end = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
};

struct StoredLink {
    uint32_t page = 0;
    uint32_t x0 = 0;
    uint32_t y0 = 0;
    uint32_t x1 = 0;
    uint32_t y1 = 0;
    uint32_t targetPage = 0;

    bool operator==(const StoredLink&) const = default;
};

struct StoredLayout {
    std::vector<std::vector<StoredLine>> pages;
    std::vector<StoredLink> links;
};

struct StoredPicture {
    uint32_t offset = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    std::string rows;

    bool IsBlack(uint32_t x, uint32_t y) const;
};

struct StoredBook {
    uint32_t fontMode = 0;
    std::string text;
    std::vector<StoredPicture> pictures;
    std::vector<StoredLayout> layouts;
};

// Throws a `std::runtime_error` that says what is wrong with a book that is not sound: its lengths, offsets and
// checksum agree, every line lies in the text or on a picture, no text is shown twice, and every link names a page.
StoredBook ReadBook(std::string_view bytes);

// The lines of a layout, with '|' between lines and '/' between pages. A heading begins with '#' and a picture is
// "[width x height]".
std::string ShownLines(const StoredBook& book, size_t layout = 0);

// All that the text lines of a layout show, joined.
std::string ShownText(const StoredBook& book, const StoredLayout& layout);

// The bytes of a book with zeros for those that depend on when it was written.
std::string WithoutIdentifier(std::string bytes);

}  // namespace html2qim
