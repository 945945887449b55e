/*
 * Passes the book's records in order to text or picture layout, which share one `LayoutState`. Old
 * results are cleared first, so the same book can be laid out again, and the entry tables are cut
 * to their limits at the end.
 */
#include "converter/page_layout.h"

#include "converter/layout_state.h"
#include "converter/link_layout.h"
#include "converter/picture_placement.h"
#include "converter/progress.h"
#include "converter/text_layout.h"

namespace html2qim {
namespace {

constexpr size_t kLayoutPercent = 95;

void ClearLayout(BookState& book) {
    book.LayoutLines.clear();
    book.PageLineCounts.clear();
    book.LinkSources.clear();
    book.Anchors.clear();
}

bool FollowsPicture(const LayoutState& state) {
    return state.recordIndex > 0 && state.book.TextRecords[state.recordIndex - 1].kind == RecordKind::Picture;
}

void LayOutRecord(LayoutState& state, PictureWorkspace& pictures) {
    TextRecord& record = CurrentRecord(state);
    if (record.kind == RecordKind::Picture) return PlacePicture(state, pictures);
    // Written into the record itself, so it still holds in a later layout.
    if (FollowsPicture(state)) record.newParagraph = true;
    LayOutText(state);
}

void ReportLayoutProgress(const LayoutState& state) {
    const size_t work = state.book.TextRecords.size() + state.book.imageCount;
    // Multiplies before the whole-number division: with 8 records and 2 images, the fourth record
    // gives 4 * 95 / 10 = 38. `work` is not zero here, since a record has just been laid out.
    const size_t percent = (state.recordIndex + 1) * kLayoutPercent / work;
    ReportProgress(static_cast<float>(percent));
}

// A book without a page would not open, so an empty one shows the first byte of its text.
void AddPlaceholderLine(LayoutState& state) {
    AddLine(state,
            {ResourceId::MainText, ResourceId::BodyStyle, 0, 1, 0, 0, kBlankLineWidth, state.font.bodyLineHeight});
    // `AddLine` does not advance the index, and without this step `ClosePage` would count no line.
    ++state.lineIndex;
}

}  // namespace

void LayoutBook(BookState& book, const FontMetrics& font, PixelSize page, PictureWorkspace& pictures) {
    ClearLayout(book);
    LayoutState state{book, font, page};
    for (; state.recordIndex < book.TextRecords.size(); ++state.recordIndex) {
        LayOutRecord(state, pictures);
        NoteRecordLaidOut(state);
        ReportLayoutProgress(state);
    }
    if (state.lineIndex == 0) AddPlaceholderLine(state);
    // Lines placed since the last page break belong to no counted page until this call.
    ClosePage(state);
    LimitEntries(book);
}

}  // namespace html2qim
