// The running state of one layout, shared by the rules for text, for links and anchors, and for pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "converter/book_state.h"
#include "converter/device.h"
#include "converter/fonts.h"

namespace html2qim {

// Of the lines that show no text of their own: the spacer below a picture and the only line of an empty book.
inline constexpr uint32_t kBlankLineWidth = 6;

// The `joinX` of a line that no run may continue.
inline constexpr uint32_t kNoJoin = UINT32_MAX;

struct LayoutState {
    BookState& book;
    const FontMetrics font;
    const PixelSize page;
    const Advances bodyAdvances = BodyAdvances(font);
    const Advances headingAdvances = HeadingAdvances(font);

    size_t recordIndex = 0;
    size_t lineIndex = 0;  // The line being filled.
    size_t linesOnClosedPages = 0;

    uint32_t cursorX = 0;
    uint32_t blankUntil = 0;   // The line being filled begins no sooner: it passed over the white space before.
    uint32_t joinX = kNoJoin;  // Where the next run may continue the last line.
    bool joined = false;       // The line being filled was begun by an earlier run.

    // The last whitespace byte placed; a `breakIndex` of 0 means none.
    uint32_t breakIndex = 0;
    size_t breakLine = 0;
    uint32_t breakX = 0;

    // While `entryOpen`, the current record is still extending its entry at `linkIndex` or `anchorIndex`.
    size_t linkIndex = 0;
    size_t anchorIndex = 0;
    bool entryOpen = false;
    uint32_t entryPage = 0;
    // The `Anchors` that stand at white space alone, which lead to the next line of text or the next picture.
    std::vector<size_t> waitingAnchors{};
    // The last record laid out that is not an anchor without text of its own, and once it is asked for, the page of
    // its first line.
    std::optional<size_t> lastRun{};
    std::optional<uint32_t> lastRunPage{};

    size_t pictureIndex = 0;
    uint32_t pictureOffset = 0;  // Bytes of the image block taken so far.
};

inline TextRecord& CurrentRecord(const LayoutState& state) { return state.book.TextRecords[state.recordIndex]; }

// The page being filled, counted from 0.
inline uint32_t CurrentPage(const LayoutState& state) {
    return static_cast<uint32_t>(state.book.PageLineCounts.size());
}

// The page of a line that has been stored.
uint32_t PageOfLine(const LayoutState& state, size_t line);

// The line before the one being filled, or none.
inline const LayoutLine* PreviousLine(const LayoutState& state) {
    return state.lineIndex == 0 ? nullptr : &state.book.LayoutLines[state.lineIndex - 1];
}

// Stores a new line at `lineIndex`, which stays. Throws `ConversionFailure` when the book can hold no more lines.
void AddLine(LayoutState& state, const LayoutLine& line);

// Ends the page before the line at `lineIndex`. Throws `ConversionFailure` when the book can hold no more pages.
void ClosePage(LayoutState& state);

}  // namespace html2qim
