#include "converter/link_layout.h"

#include "converter/notices.h"

namespace html2qim {
namespace {

// An index that was taken back finds its earlier entry again.
template <typename Entry>
Entry& EntryAt(std::vector<Entry>& table, size_t index) {
    if (index == table.size()) table.emplace_back();
    return table[index];
}

bool EntryIsOnEarlierPage(const LayoutState& state) { return state.entryOpen && state.entryPage != CurrentPage(state); }

void HoldEntryOpen(LayoutState& state) {
    state.entryOpen = true;
    state.entryPage = CurrentPage(state);
}

void ExtendLink(LayoutState& state, const LayoutLine& line) {
    if (EntryIsOnEarlierPage(state)) {
        ++state.linkIndex;
        state.entryOpen = false;
    }
    LinkSource& link = EntryAt(state.book.LinkSources, state.linkIndex);
    if (!state.entryOpen) {
        const TextRecord& record = CurrentRecord(state);
        link = {record.target,
                CurrentPage(state),
                {state.joined ? state.joinX : line.x, line.y},
                record.targetFile,
                record.file};
    }
    link.area.x1 = line.width;
    link.area.y1 = line.y + line.height;
    HoldEntryOpen(state);
}

// The entry of the page on which the run begins stays, so that a link to the anchor leads to its first line.
void WriteAnchor(LayoutState& state) {
    if (EntryIsOnEarlierPage(state)) ++state.anchorIndex;
    const TextRecord& record = CurrentRecord(state);
    EntryAt(state.book.Anchors, state.anchorIndex) = {record.target, CurrentPage(state), record.file, record.isFileKey};
    HoldEntryOpen(state);
}

void CloseLink(LayoutState& state, const LayoutLine* lastLine) {
    if (lastLine) ExtendLink(state, *lastLine);
    if (state.entryOpen) ++state.linkIndex;
}

void CloseAnchor(LayoutState& state) {
    WriteAnchor(state);
    ++state.anchorIndex;
}

}  // namespace

void ExtendEntry(LayoutState& state, const LayoutLine& line) {
    const TextRecord& record = CurrentRecord(state);
    if (record.isLink) ExtendLink(state, line);
    else if (record.hasAnchor) WriteAnchor(state);
}

void CloseEntry(LayoutState& state, const LayoutLine* lastLine) {
    const TextRecord& record = CurrentRecord(state);
    if (record.isLink) CloseLink(state, lastLine);
    else if (record.hasAnchor) CloseAnchor(state);
    state.entryOpen = false;
}

void WithdrawEntry(LayoutState& state) {
    const TextRecord& record = CurrentRecord(state);
    const bool madeEntry = record.isLink && record.start < record.end;
    if (madeEntry) --state.linkIndex;
}

void ReopenEntry(LayoutState& state, const LayoutLine& line) {
    const TextRecord& record = CurrentRecord(state);
    if (record.isLink) {
        state.book.LinkSources[--state.linkIndex].area.x1 = line.width;
        HoldEntryOpen(state);
    } else if (record.hasAnchor) {
        --state.anchorIndex;
    }
}

void LimitEntries(BookState& book) {
    if (book.LinkSources.size() <= kMaxLinks && book.Anchors.size() <= kMaxAnchors) return;
    if (book.LinkSources.size() > kMaxLinks) book.LinkSources.resize(kMaxLinks);
    if (book.Anchors.size() > kMaxAnchors) book.Anchors.resize(kMaxAnchors);
    if (book.warnedOfLinkLimit) return;
    book.warnedOfLinkLimit = true;
    PrintWarning("a book holds " + std::to_string(kMaxLinks) + " links and " + std::to_string(kMaxAnchors) +
                 " anchors; later ones are left out, but their text is kept");
}

}  // namespace html2qim
