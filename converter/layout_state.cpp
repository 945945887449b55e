/*
 * Appends lines and pages to the book during layout, and finds a stored line's page from the line
 * counts of the closed pages.
 */
#include "converter/layout_state.h"

#include "converter/notices.h"

namespace html2qim {

void AddLine(LayoutState& state, const LayoutLine& line) {
    if (state.lineIndex == kMaxLines) FailAtLimit(kMaxLines, "lines");
    state.book.LayoutLines.push_back(line);
}

uint32_t PageOfLine(const LayoutState& state, size_t line) {
    uint32_t page = CurrentPage(state);
    for (size_t pageStart = state.linesOnClosedPages; line < pageStart;) pageStart -= state.book.PageLineCounts[--page];
    return page;
}

void ClosePage(LayoutState& state) {
    if (CurrentPage(state) == kMaxPages) FailAtLimit(kMaxPages, "pages");
    state.book.PageLineCounts.push_back(static_cast<uint32_t>(state.lineIndex - state.linesOnClosedPages));
    state.linesOnClosedPages = state.lineIndex;
}

}  // namespace html2qim
