#include "converter/text_layout.h"

#include <algorithm>

#include "converter/link_layout.h"

namespace html2qim {
namespace {

constexpr uint32_t kGapAboveHeading = 4;

struct TextStyle {
    ResourceId styleId;
    const Advances& advances;
    uint32_t lineHeight;
};

TextStyle StyleOf(const LayoutState& state, RecordKind kind) {
    if (kind == RecordKind::Body) return {ResourceId::BodyStyle, state.bodyAdvances, state.font.bodyLineHeight};
    return {ResourceId::HeadingStyle, state.headingAdvances, state.font.headLineHeight};
}

bool IsWhitespace(char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

void PassParagraphOn(LayoutState& state) {
    std::deque<TextRecord>& records = state.book.TextRecords;
    if (state.recordIndex + 1 < records.size()) records[state.recordIndex + 1].newParagraph = true;
}

// For a run that holds more than white space, so that the spaces end within it.
void SkipLeadingSpaces(LayoutState& state) {
    TextRecord& record = CurrentRecord(state);
    while (state.book.TextBuffer[record.start] == ' ') ++record.start;
}

// A line is shown wholly in one style, so only a run of that style may continue it. A line is also one span of the
// text, and bytes between two of its runs would be shown without being measured, so a run continues a line only from
// the byte where the line ends. Nor may the words of two blocks touch there.
bool MayJoin(const LayoutState& state, const TextStyle& style) {
    if (state.joinX == kNoJoin) return false;
    const LayoutLine& line = *PreviousLine(state);
    const TextRecord& record = CurrentRecord(state);
    if (line.styleId != style.styleId || record.start != line.end) return false;
    const std::string& text = state.book.TextBuffer;
    return !record.afterBlockEdge || IsWhitespace(text[record.start - 1]) || IsWhitespace(text[record.start]);
}

// Returns false for a run of white space alone that does not go on from the open line: its line would show nothing.
// It is passed over as an empty run is, and the next run begins any paragraph that it begins.
bool BeginRun(LayoutState& state, const TextStyle& style) {
    const TextRecord& record = CurrentRecord(state);
    state.joined = !record.newParagraph && MayJoin(state, style);
    if (!state.joined && IsBlankRun(state.book.TextBuffer, record)) {
        if (record.newParagraph) PassParagraphOn(state);
        return false;
    }
    if (record.newParagraph) SkipLeadingSpaces(state);

    if (state.joined) {
        --state.lineIndex;
        state.cursorX = state.joinX;
    }
    return true;
}

uint32_t AdvanceOf(const TextStyle& style, char byte) { return style.advances[static_cast<uint8_t>(byte)]; }

// Searches backwards from the cursor, which stands behind the bytes just placed. White space at the very start of a
// line is no place to break: that would leave the line empty.
void NoteLastBreakPoint(LayoutState& state, const TextStyle& style, uint32_t begin, uint32_t end) {
    const std::string& text = state.book.TextBuffer;
    for (uint32_t x = state.cursorX; end-- > begin;) {
        x -= AdvanceOf(style, text[end]);
        if (!IsWhitespace(text[end]) || x == 0) continue;
        state.breakIndex = end;
        state.breakLine = state.lineIndex;
        state.breakX = x;
        return;
    }
}

void BlankLineFeeds(std::string& text, uint32_t begin, uint32_t end) {
    const std::string_view placed(text.data(), end);
    for (size_t at = placed.find('\n', begin); at != std::string_view::npos; at = placed.find('\n', at)) text[at] = ' ';
}

// Places the current record's bytes from `begin` on and returns the offset of the first that does not fit.
uint32_t FillLine(LayoutState& state, const TextStyle& style, uint32_t begin) {
    const std::string_view text = state.book.TextBuffer;
    const uint32_t recordEnd = CurrentRecord(state).end;
    uint32_t x = state.cursorX;
    uint32_t end = begin;
    while (end < recordEnd && x + AdvanceOf(style, text[end]) < state.page.width) x += AdvanceOf(style, text[end++]);

    state.cursorX = x;
    NoteLastBreakPoint(state, style, begin, end);
    BlankLineFeeds(state.book.TextBuffer, begin, end);
    return end;
}

// Where the current run goes on after the previous line: at its own start, unless that line ends within it.
uint32_t StartAfterPreviousLine(const LayoutState& state) {
    const TextRecord& record = CurrentRecord(state);
    const LayoutLine* previous = PreviousLine(state);
    const bool continuesPrevious = previous && previous->resourceId == ResourceId::MainText &&
                                   previous->end >= record.start && previous->end <= record.end;
    if (!continuesPrevious) return record.start;
    // The white-space byte where the previous line ends is shown on neither line. When that line broke there, this
    // one goes on after the byte and never measured it. When the previous line ended with the run before and this
    // run begins with the byte, it was measured at the start of this line, which so shows narrower than measured.
    return IsWhitespace(state.book.TextBuffer[previous->end]) ? previous->end + 1 : previous->end;
}

// Where a line of that style stands below `previous`; none when the page has no room for it.
std::optional<uint32_t> YBelow(const LayoutState& state, const LayoutLine& previous, const TextStyle& style) {
    const uint32_t bottom = previous.y + previous.height;
    if (style.styleId == ResourceId::HeadingStyle) {
        if (bottom + kGapAboveHeading + style.lineHeight >= state.page.height) return std::nullopt;
        return bottom + kGapAboveHeading;
    }
    const uint32_t step = previous.styleId == ResourceId::HeadingStyle ? 2 * style.lineHeight : style.lineHeight;
    if (bottom + step >= state.page.height) return std::nullopt;
    return previous.y + step;
}

uint32_t PlaceNewLine(LayoutState& state, const TextStyle& style) {
    const LayoutLine* previous = PreviousLine(state);
    if (!previous) return 0;
    if (const std::optional<uint32_t> y = YBelow(state, *previous, style)) return *y;
    ClosePage(state);
    return 0;
}

// Where the line being filled begins, unless it was begun by an earlier run.
uint32_t FilledLineStart(const LayoutState& state) { return std::max(StartAfterPreviousLine(state), state.blankUntil); }

// The line being filled would show nothing if it ended at `end`.
bool WouldShowNothing(const LayoutState& state, uint32_t end) {
    if (state.joined) return false;
    const uint32_t start = FilledLineStart(state);
    return start >= end || IsBlank(std::string_view(state.book.TextBuffer).substr(start, end - start));
}

const LayoutLine& FinishLine(LayoutState& state, const TextStyle& style, uint32_t end, uint32_t width) {
    if (!state.joined) {
        AddLine(state,
                {.resourceId = ResourceId::MainText, .start = FilledLineStart(state), .y = PlaceNewLine(state, style)});
    }
    LayoutLine& line = state.book.LayoutLines[state.lineIndex];
    line.styleId = style.styleId;
    line.end = end;
    line.width = width;
    line.height = style.lineHeight;
    return line;
}

void AdvanceLine(LayoutState& state, uint32_t joinX) {
    state.joinX = joinX;
    state.joined = false;
    state.cursorX = 0;
    state.blankUntil = 0;
    ++state.lineIndex;
}

// Makes no line of what the line being filled holds, which is white space alone: a new one begins at `next`.
void PassOverLine(LayoutState& state, uint32_t next) {
    state.cursorX = 0;
    state.blankUntil = next;
    state.breakIndex = 0;
}

// Returns to the run that holds the break point.
void BackUp(LayoutState& state, const LayoutLine& line) {
    for (--state.recordIndex; CurrentRecord(state).start > state.breakIndex; --state.recordIndex) WithdrawEntry(state);
    ReopenEntry(state, line);
}

// Ends a line that has no room for the byte at `offset` and returns where the next line goes on. Without white space
// to break at, the line ends before that byte, which begins the next line unless it is white space itself.
uint32_t BreakLine(LayoutState& state, const TextStyle& style, uint32_t offset) {
    const bool atBreakPoint = state.breakIndex != 0 && state.breakLine == state.lineIndex;
    const uint32_t end = atBreakPoint ? state.breakIndex : offset;
    // The white space that a line ends at is shown on neither line.
    const uint32_t next = IsWhitespace(state.book.TextBuffer[end]) ? end + 1 : end;
    if (WouldShowNothing(state, end)) {
        PassOverLine(state, next);
        return next;
    }

    const LayoutLine& line = FinishLine(state, style, end, atBreakPoint ? state.breakX : state.cursorX);
    if (line.end < CurrentRecord(state).start) BackUp(state, line);
    else ExtendEntry(state, line);
    AdvanceLine(state, kNoJoin);
    return next;
}

void EndRun(LayoutState& state, const TextStyle& style) {
    const TextRecord& record = CurrentRecord(state);
    if (state.cursorX != 0 && WouldShowNothing(state, record.end)) PassOverLine(state, record.end);
    if (state.cursorX != 0) {
        CloseEntry(state, &FinishLine(state, style, record.end, state.cursorX));
        AdvanceLine(state, state.cursorX);
        return;
    }
    CloseEntry(state, nullptr);
    if (record.newParagraph && record.start == record.end && !record.hasAnchor) PassParagraphOn(state);
}

}  // namespace

bool IsBlank(std::string_view bytes) { return std::ranges::all_of(bytes, IsWhitespace); }

bool IsBlankRun(std::string_view text, const TextRecord& record) {
    return IsBlank(text.substr(record.start, record.end - record.start));
}

void LayOutText(LayoutState& state) {
    const TextRecord& record = CurrentRecord(state);
    const TextStyle style = StyleOf(state, record.kind);
    if (record.start < record.end && BeginRun(state, style)) {
        uint32_t offset = FillLine(state, style, record.start);
        while (offset < CurrentRecord(state).end) offset = FillLine(state, style, BreakLine(state, style, offset));
    }
    EndRun(state, style);
}

}  // namespace html2qim
