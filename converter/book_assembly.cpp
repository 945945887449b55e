/*
 * Lays the book out, resolves its links and writes the blocks one after another through a single
 * stream, then goes back to the header for the values that were unknown at the start. An
 * `Assembly` carries the book, the file and the picture workspace through these steps.
 * `OpenOutputFile` has to come first, because `AssembleBook` takes the stream from it. A cancelled
 * or failed assembly leaves an unfinished file, which gets the output's name only if
 * `CommitOutputFile` is called.
 */
#include "converter/book_assembly.h"

#include <algorithm>

#include "converter/book_container.h"
#include "converter/book_writer.h"
#include "converter/link_resolution.h"
#include "converter/notices.h"
#include "converter/page_layout.h"
#include "converter/progress.h"
#include "converter/stray_bytes.h"
#include "converter/text_layout.h"
#include "html2qim.h"

namespace html2qim {
namespace {

constexpr std::string_view kPlaceholderText = " \n";
constexpr size_t kTextBlockSize = 65536;
constexpr float kBlocksWrittenPercent = 98;

struct Assembly {
    BookState& book;
    BookSource source;
    BookFile file;
    PictureWorkspace pictures;
};

const FontMetrics& FirstFont(uint16_t fontMode) {
    return fontMode == FONT_SMALL || fontMode == FONT_BOTH ? kSmallFont : kLargeFont;
}

void WarnOfSurplusPictures(const BookState& book) {
    if (book.imageCount <= kMaxPictures) return;
    PrintWarning("a book holds " + std::to_string(kMaxPictures) + " pictures; the last " +
                 std::to_string(book.imageCount - kMaxPictures) + " are left out");
}

// The book holds one layout at a time, so its pages and links must be written before this is
// called for another font. Links come second because they are resolved against the pages that the
// layout has just made.
void LayOutAndResolve(Assembly& assembly, const FontMetrics& font) {
    LayoutBook(assembly.book, font, assembly.pictures.device.page, assembly.pictures);
    if (assembly.source == BookSource::OneFile) ResolveLinks(assembly.book);
    else ResolveLinksAcrossFiles(assembly.book);
}

// A book that shows nothing shows a line of the placeholder, since any byte of its own text is white space or one
// that no run holds: markup, a trimmed space, or the text of a title or a script.
bool NeedsPlaceholderText(const BookState& book) {
    const bool showsText = std::ranges::any_of(book.TextRecords, [&](const TextRecord& record) {
        return record.kind != RecordKind::Picture && !IsBlankRun(book.TextBuffer, record);
    });
    return !showsText && ImagesLength(book) == 0;
}

void WriteBlankedText(std::string_view text, BookFile& file) {
    // The helper is handed all the rest of the text, yet the loop moves on by 65536 bytes whatever
    // comes back: 150,000 bytes take three calls, at 0, 65536 and 131072. Each result must
    // therefore match its block byte for byte, since layout lines address the main text by offset.
    for (size_t at = 0; at < text.size(); at += kTextBlockSize) {
        WriteBytes(WithStrayBytesBlanked(text.substr(at), kTextBlockSize), file);
    }
}

void WriteMainText(Assembly& assembly) {
    const std::string& text = assembly.book.TextBuffer;
    if (NeedsPlaceholderText(assembly.book)) WriteBytes(kPlaceholderText, assembly.file);
    else if (assembly.source == BookSource::OneFile) WriteBlankedText(text, assembly.file);
    else WriteBytes(text, assembly.file);
}

void WriteImageBlock(Assembly& assembly) { WriteImages(assembly.file, assembly.book); }

void WriteLayoutBlock(Assembly& assembly) {
    WriteLayoutHeader(assembly.file, assembly.book);
    WriteLayoutPages(assembly.file, assembly.book);
}

void WriteLinkBlock(Assembly& assembly) { WriteLinks(assembly.file, assembly.book); }

// Measures what the block really put into the file. The resource table derives its offsets by
// adding up these lengths, so a wrong one would shift the blocks behind it.
uint32_t WriteAndMeasure(Assembly& assembly, void (*writeBlock)(Assembly&)) {
    const uint32_t start = Position(assembly.file);
    writeBlock(assembly);
    return Position(assembly.file) - start;
}

// This second layout follows the first link block. Its size goes into none of the `BlockLengths`,
// so the resource table still describes the first layout alone, while the content length and the
// checksum take in both.
void AppendLargeLayout(Assembly& assembly) {
    LayOutAndResolve(assembly, kLargeFont);
    WriteLayoutBlock(assembly);
    WriteLinkBlock(assembly);
}

}  // namespace

void OpenOutputFile(Conversion& conversion) {
    if (!conversion.OutputFile.emplace(conversion.request.outputPath).Stream()) {
        FailToWrite(conversion.request.outputPath);
    }
}

DriverResult AssembleBook(Conversion& conversion, BookSource source) {
    Assembly assembly{conversion.book,
                      source,
                      {conversion.OutputFile.value().Stream(), conversion.request.outputPath},
                      {conversion.device}};
    WarnOfSurplusPictures(assembly.book);
    // The layout comes before any writing, because the choice of the placeholder text and the
    // image block both depend on the pictures it has placed.
    LayOutAndResolve(assembly, FirstFont(conversion.request.fontMode));

    const BookHeader header = BeginBook(assembly.file, conversion.device);
    BlockLengths lengths;
    // The order of text, images, styles, layout and links is the one that `BuildResourceTable`
    // assumes; a block moved here must move there too.
    lengths.textLength = WriteAndMeasure(assembly, WriteMainText);
    if (PollForCancel()) return DriverResult::Cancelled;

    lengths.imagesLength = WriteAndMeasure(assembly, WriteImageBlock);
    WriteStyles(assembly.file);
    lengths.layoutLength = WriteAndMeasure(assembly, WriteLayoutBlock);
    if (PollForCancel()) return DriverResult::Cancelled;

    lengths.linkBlockLength = WriteAndMeasure(assembly, WriteLinkBlock);
    if (conversion.request.fontMode == FONT_BOTH) AppendLargeLayout(assembly);
    if (PollForCancel()) return DriverResult::Cancelled;

    ReportProgress(kBlocksWrittenPercent);
    FinishBook(assembly.file, header, lengths, conversion.request.fontMode);
    return DriverResult::Written;
}

void CommitOutputFile(Conversion& conversion) {
    if (!conversion.OutputFile.value().Commit()) FailToWrite(conversion.request.outputPath);
}

}  // namespace html2qim
