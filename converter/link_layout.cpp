#include "converter/link_layout.h"

#include <algorithm>
#include <string_view>

#include "converter/notices.h"
#include "converter/text_layout.h"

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

// The line shows bytes of the run that are not white space.
bool ShowsTextOf(const LayoutState& state, const LayoutLine& line, const TextRecord& run) {
    if (line.resourceId != ResourceId::MainText) return false;
    const uint32_t from = std::max(line.start, run.start);
    const uint32_t to = std::min(line.end, run.end);
    return from < to && !IsBlank(std::string_view(state.book.TextBuffer).substr(from, to - from));
}

void LeadWaitingAnchorsHere(LayoutState& state) {
    for (const size_t index : state.waitingAnchors) state.book.Anchors[index].page = CurrentPage(state);
    state.waitingAnchors.clear();
}

// Anchors that wait at white space lead to the first line that shows text of a later run.
void LeadWaitingAnchorsTo(LayoutState& state, const LayoutLine& line) {
    if (!state.waitingAnchors.empty() && ShowsTextOf(state, line, CurrentRecord(state))) LeadWaitingAnchorsHere(state);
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

// Such an anchor stands at the end of the text before it.
bool IsEmptyAnchorRun(const TextRecord& record) { return record.hasAnchor && record.start == record.end; }

// The run at whose text the current anchor stands: its own, or for an anchor without text of its own, the nearest
// run before it that is not such an anchor too, when that one ends where the anchor stands and is no picture.
const TextRecord* RunOfAnchor(const LayoutState& state) {
    const TextRecord& anchor = CurrentRecord(state);
    if (!IsEmptyAnchorRun(anchor)) return &anchor;
    if (!state.lastRun) return nullptr;
    const TextRecord& run = state.book.TextRecords[*state.lastRun];
    return run.kind != RecordKind::Picture && run.end == anchor.start ? &run : nullptr;
}

// Of a run that has been laid out and shows more than white space.
uint32_t PageOfFirstLineOf(const LayoutState& state, const TextRecord& run) {
    const std::vector<LayoutLine>& lines = state.book.LayoutLines;
    size_t line = lines.size();
    while (line > 0 && ShowsTextOf(state, lines[line - 1], run)) --line;
    return line == lines.size() ? CurrentPage(state) : PageOfLine(state, line);
}

uint32_t PageOfFirstLineOfLastRun(LayoutState& state) {
    if (!state.lastRunPage) state.lastRunPage = PageOfFirstLineOf(state, state.book.TextRecords[*state.lastRun]);
    return *state.lastRunPage;
}

// The entry just written names the current page. An anchor leads to where its text begins, and one at white space
// alone to the text or picture that comes next.
void LeadAnchorToItsText(LayoutState& state) {
    const TextRecord* run = RunOfAnchor(state);
    if (!run) return;
    if (IsBlankRun(state.book.TextBuffer, *run)) state.waitingAnchors.push_back(state.anchorIndex);
    else if (run != &CurrentRecord(state)) state.book.Anchors[state.anchorIndex].page = PageOfFirstLineOfLastRun(state);
}

void CloseLink(LayoutState& state, const LayoutLine* lastLine) {
    if (lastLine) ExtendLink(state, *lastLine);
    if (state.entryOpen) ++state.linkIndex;
}

void CloseAnchor(LayoutState& state) {
    WriteAnchor(state);
    LeadAnchorToItsText(state);
    ++state.anchorIndex;
}

}  // namespace

void ExtendEntry(LayoutState& state, const LayoutLine& line) {
    LeadWaitingAnchorsTo(state, line);
    const TextRecord& record = CurrentRecord(state);
    if (record.isLink) ExtendLink(state, line);
    else if (record.hasAnchor) WriteAnchor(state);
}

void CloseEntry(LayoutState& state, const LayoutLine* lastLine) {
    if (lastLine) LeadWaitingAnchorsTo(state, *lastLine);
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
    if (!record.isLink && !record.hasAnchor) return;
    if (record.isLink) state.book.LinkSources[--state.linkIndex].area.x1 = line.width;
    else --state.anchorIndex;
    HoldEntryOpen(state);
}

void NotePlacedPicture(LayoutState& state) { LeadWaitingAnchorsHere(state); }

void NoteRecordLaidOut(LayoutState& state) {
    if (IsEmptyAnchorRun(CurrentRecord(state))) return;
    state.lastRun = state.recordIndex;
    state.lastRunPage.reset();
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
