/*
 * Checks the stored lines of a converted book in two ways and returns the first offender as text,
 * so that a test can compare the result with "" and see the culprit on failure. Lines are
 * half-open byte spans into one text that the layouts share. The white space check flattens a
 * layout's pages first, since it needs the line before, while the width check adds up the advances
 * of a line's bytes.
 */
#include "tests/converter/line_widths.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "converter/device.h"
#include "converter/fonts.h"
#include "html2qim.h"

namespace html2qim {
namespace {

std::vector<FontMetrics> FontsOfLayouts(uint32_t fontMode) {
    // Small comes first because LineWiderThanItsPage pairs these fonts with book.layouts by index.
    if (fontMode == FONT_BOTH) return {kSmallFont, kLargeFont};
    return {fontMode == FONT_LARGE ? kLargeFont : kSmallFont};
}

uint32_t WidthOf(std::string_view bytes, const Advances& advances) {
    // Where char is signed, bytes from 0x80 up would be negative indexes without the cast.
    return std::accumulate(bytes.begin(), bytes.end(), 0U,
                           [&](uint32_t width, char byte) { return width + advances[static_cast<uint8_t>(byte)]; });
}

bool IsWhiteSpace(char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

// Of the lines of a layout, from the first page on.
std::vector<StoredLine> LinesOf(const StoredLayout& layout) {
    std::vector<StoredLine> lines;
    for (const std::vector<StoredLine>& page : layout.pages) lines.insert(lines.end(), page.begin(), page.end());
    return lines;
}

bool ShowsWhiteSpaceAlone(const StoredBook& book, const StoredLine& line) {
    const std::string_view bytes = std::string_view(book.text).substr(line.start, line.end - line.start);
    // all_of holds for an empty range, so a line whose start equals its end counts as white space
    // too.
    return line.kind != StoredLine::Kind::Picture && std::ranges::all_of(bytes, IsWhiteSpace);
}

}  // namespace

std::string LineOfWhiteSpaceAlone(const StoredBook& book) {
    for (size_t layout = 0; layout < book.layouts.size(); ++layout) {
        const std::vector<StoredLine> lines = LinesOf(book.layouts[layout]);
        if (lines.size() == 1 && book.text == " \n") continue;
        for (size_t at = 0; at < lines.size(); ++at) {
            const bool underPicture = at > 0 && lines[at - 1].kind == StoredLine::Kind::Picture;
            // Only an empty span right under a picture is excused, even across a page break; a
            // single space there is still reported.
            const bool isSpacer = underPicture && lines[at].start == lines[at].end;
            if (!isSpacer && ShowsWhiteSpaceAlone(book, lines[at])) {
                return "layout " + std::to_string(layout) + ", line " + std::to_string(at);
            }
        }
    }
    return "";
}

std::string LineWiderThanItsPage(const StoredBook& book, uint16_t deviceCode) {
    const uint32_t pageWidth = FindDevice(deviceCode).page.width;
    const std::vector<FontMetrics> fonts = FontsOfLayouts(book.fontMode);
    for (size_t layout = 0; layout < fonts.size() && layout < book.layouts.size(); ++layout) {
        const Advances body = BodyAdvances(fonts[layout]);
        const Advances heading = HeadingAdvances(fonts[layout]);
        for (const std::vector<StoredLine>& page : book.layouts[layout].pages) {
            for (const StoredLine& line : page) {
                if (line.kind == StoredLine::Kind::Picture) continue;
                const std::string_view bytes = std::string_view(book.text).substr(line.start, line.end - line.start);
                // A line exactly as wide as the page passes. An empty line measures 0 and is never
                // too wide, so "" can only mean that no line was found.
                if (WidthOf(bytes, line.kind == StoredLine::Kind::Heading ? heading : body) > pageWidth) {
                    return std::string(bytes);
                }
            }
        }
    }
    return "";
}

}  // namespace html2qim
