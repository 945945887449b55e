#include "converter/layout_state.h"

#include "converter/notices.h"

namespace html2qim {

void AddLine(LayoutState& state, const LayoutLine& line) {
    if (state.lineIndex == kMaxLines) FailAtLimit(kMaxLines, "lines");
    state.book.LayoutLines.push_back(line);
}

void ClosePage(LayoutState& state) {
    if (CurrentPage(state) == kMaxPages) FailAtLimit(kMaxPages, "pages");
    state.book.PageLineCounts.push_back(static_cast<uint32_t>(state.lineIndex - state.linesOnClosedPages));
    state.linesOnClosedPages = state.lineIndex;
}

}  // namespace html2qim
