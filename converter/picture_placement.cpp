/*
 * Turns the next picture of the book into a layout line, with a blank line of text style below it.
 * The bitmap comes from the book's list or, at the first layout, from a fetch that extends the
 * list. All positions live in the shared `LayoutState`, so the picture's line must be added before
 * the spacer, which is placed by it.
 */
#include "converter/picture_placement.h"

#include "converter/link_layout.h"
#include "converter/progress.h"

namespace html2qim {
namespace {

const ImageBitmap* TakeNextBitmap(LayoutState& state, PictureWorkspace& workspace) {
    BookState& book = state.book;
    // Counted even when the picture turns out to be missing, so that later records still meet
    // their own entries.
    const size_t index = state.pictureIndex++;
    if (index >= book.ImageEntries.size()) return nullptr;
    // A failed fetch is stored too, as an empty entry, so a repeated layout does not try it again.
    if (index == book.ImageBitmaps.size()) {
        // A cancelled run goes on to its next emptying of the queue, but need not spend minutes on the way.
        book.ImageBitmaps.push_back(IsCancelled() ? std::nullopt : FetchPicture(book.ImageEntries[index], workspace));
    }
    const std::optional<ImageBitmap>& bitmap = book.ImageBitmaps[index];
    return bitmap ? &*bitmap : nullptr;
}

uint32_t PlacePictureLine(LayoutState& state, uint32_t height) {
    const LayoutLine* previous = PreviousLine(state);
    if (!previous) return 0;
    const uint32_t bottom = previous->y + previous->height;
    // A picture that would just reach the page's end moves on as well: with a page of 100 and
    // `bottom` at 60, a height of 40 starts a new page.
    if (bottom + height < state.page.height) return bottom;
    ClosePage(state);
    return 0;
}

void AddPictureLine(LayoutState& state, const ImageHeader& header) {
    const uint32_t start = state.pictureOffset;
    state.pictureOffset += StoredSize(header);
    const uint32_t y = PlacePictureLine(state, header.height);
    AddLine(state,
            {ResourceId::Pictures, ResourceId::None, start, state.pictureOffset, 0, y, header.width, header.height});
    ++state.lineIndex;
}

// The spacer's empty span stands where the text above the picture ends, unless that is the book's first line.
uint32_t SpacerOffset(const LayoutState& state) {
    if (state.lineIndex <= 2) return 0;
    // `lineIndex` is already past the picture here, so the line above it is two back.
    const LayoutLine& abovePicture = state.book.LayoutLines[state.lineIndex - 2];
    return abovePicture.resourceId == ResourceId::MainText ? abovePicture.end : 0;
}

void AddSpacerLine(LayoutState& state) {
    const LayoutLine& picture = state.book.LayoutLines.back();
    const uint32_t y = picture.y + picture.height;
    const uint32_t height = state.font.bodyLineHeight;
    if (state.book.TextBuffer.empty() || y + height > state.page.height) return;
    const uint32_t offset = SpacerOffset(state);
    AddLine(state, {ResourceId::MainText, ResourceId::BodyStyle, offset, offset, 0, y, kBlankLineWidth, height});
    ++state.lineIndex;
}

}  // namespace

void PlacePicture(LayoutState& state, PictureWorkspace& workspace) {
    // Text after the picture must not continue the line before it, even when the picture is left
    // out.
    state.joinX = kNoJoin;
    const ImageBitmap* bitmap = TakeNextBitmap(state, workspace);
    if (!bitmap) return;
    AddPictureLine(state, bitmap->header);
    NotePlacedPicture(state);
    AddSpacerLine(state);
}

}  // namespace html2qim
