/*
 * Applies the rules that change text on its way into the lexer's buffer: byte-order marks, list
 * markers, character references and double-byte pairs. Several of these functions work on the tail
 * of the buffer and expect the caller to have just stored the character in question.
 * `SkipByteOrderMark` comes first in a file, because the `WideCharMode` it sets decides whether
 * double-byte pairs are dropped later.
 */
#include "htmlreader/lexer/device_text.h"

#include <array>

#include "htmlreader/config/options.h"
#include "htmlreader/diagnostics.h"
#include "htmlreader/lexer/char_reading.h"
#include "htmlreader/run_flags.h"
#include "htmlreader/tables/entities.h"

namespace html2qim {
namespace {

struct MarkBytes {
    std::string_view bytes;
    ByteOrderMark mark = ByteOrderMark::None;
};

constexpr auto kByteOrderMarks = std::to_array<MarkBytes>({
    {"\xFF\xFE", ByteOrderMark::Utf16LowFirst},
    {"\xFE\xFF", ByteOrderMark::Utf16HighFirst},
    {"\xEF\xBB\xBF", ByteOrderMark::Utf8},
});

// How the mark arrives from a stream that decodes UTF-8 itself.
constexpr int kDecodedMark = 0xFEFF;

constexpr int kBullet = 0x10;
constexpr int kLetters = 26;
constexpr int kFirstDoubleByteLead = 0xA0;

constexpr std::string_view kCopyrightPair = "\xC2\xA9";

// Without the cast, 0xFF would be -1 where `char` is signed, and would not equal the 255 that was
// read.
bool IsByte(int c, char byte) { return c == static_cast<unsigned char>(byte); }

// When a later byte differs, the mark's bytes before it are lost and `WideCharMode` stays as it
// was. For EF BB 41 the result is 41.
int ReadRestOfMark(MarkupLexer& lexer, const MarkBytes& candidate) {
    for (const char byte : candidate.bytes.substr(1)) {
        const int c = ReadChar(lexer);
        if (!IsByte(c, byte)) return c;
    }
    WideCharMode = candidate.mark;
    return ReadChar(lexer);
}

// Stores the name or number, and tells whether a ";" ended it.
bool ReadEntityName(MarkupLexer& lexer) {
    int c = ReadChar(lexer);
    if (c == '#') {
        AppendChar(lexer, c);
        c = ReadChar(lexer);
    }
    for (; IsNameChar(c); c = ReadChar(lexer)) AppendChar(lexer, c);
    // A ";" is used up without being stored, so "&amp;" leaves "&amp" in the buffer. Another
    // character that ends the name goes back to the input.
    if (c != ';' && c != kEndOfInput) UnreadChar(lexer, c);
    return c == ';';
}

void AppendNoBreakSpace(MarkupLexer& lexer, ContentMode mode) {
    // Outside `ModePre` two of these in a row give one space, as the second finds the text ending
    // in the first one's.
    if (mode == ModePre || !(AfterLineBreak || TextOf(lexer).ends_with(' '))) AppendByte(lexer, ' ');
}

void AppendReferencedChar(MarkupLexer& lexer, int code, ContentMode mode) {
    if (code == kNoBreakSpace) return AppendNoBreakSpace(lexer, mode);
    const int device = MapCharToDevice(code);
    AppendChar(lexer, device);
    if (device == '&' && !OptQuoteAmpersand) AppendBytes(lexer, "amp;");
}

}  // namespace

int SkipByteOrderMark(MarkupLexer& lexer, int first) {
    AtFileStart = false;
    if (first == kDecodedMark) return ReadChar(lexer);
    for (const MarkBytes& candidate : kByteOrderMarks) {
        if (IsByte(first, candidate.bytes.front())) return ReadRestOfMark(lexer, candidate);
    }
    return first;
}

void AppendListMarker(MarkupLexer& lexer) {
    if (lexer.shutOutElements > 0) return;
    ListMarker* list = CurrentListMarker();
    if (!list || !IsOpen(*list) || list->count == 0 || list->count == list->shown) return;
    // Until the count moves on, later characters of the item return at the test above. For the
    // third item of a list with digits this writes "3. " once.
    list->shown = list->count;
    if (list->kind == ListKind::Unordered) AppendChar(lexer, kBullet);
    else if (list->base == ListBase::Digits) AppendBytes(lexer, FormatDecimal(list->count));
    else if (list->count <= kLetters) AppendChar(lexer, static_cast<int>(list->base) + static_cast<int>(list->count));
    AppendBytes(lexer, list->kind == ListKind::Ordered ? ". " : " ");
}

void RewriteCopyrightPair(MarkupLexer& lexer) {
    constexpr size_t kRewritten = kCopyrightPair.size() + 1;
    const std::string_view text = TextOf(lexer);
    if (!text.ends_with(kCopyrightPair.back()) || text.size() < kRewritten) return;

    // In content the space may end the token before. Markup leaves that text alone, as its half of the pair can go.
    const bool inContent = lexer.state == LexContent || lexer.state == LexAfterLt;
    const size_t neededInToken = inContent ? kCopyrightPair.size() : kRewritten;
    // The byte looked at is the third from the end, which the size test above makes sure exists.
    // The bytes 20 C2 A9 become C2 A9, so the space is lost.
    if (text[text.size() - kRewritten] != ' ' || TokenText(lexer).size() < neededInToken) return;
    RemoveLastChars(lexer, kRewritten);
    AppendBytes(lexer, kCopyrightPair);
    lexer.textEnd = lexer.textLength;
}

bool SkipDoubleByteChar(MarkupLexer& lexer, int c) {
    if (c < kFirstDoubleByteLead || !DoubleByteCharset || WideCharMode != ByteOrderMark::None) return false;
    RemoveLastChars(lexer, 1);
    // This read bypasses `ReadChar`, which would pass over a NUL and take the character after it
    // instead.
    ReadInputChar(*lexer.source);
    return true;
}

void ReadEntity(MarkupLexer& lexer, ContentMode mode) {
    const size_t start = lexer.textLength - 1;
    const int64_t column = lexer.source->column - 1;
    const bool terminated = ReadEntityName(lexer);
    const std::string_view reference = TextOf(lexer).substr(start);
    const int code = EntityCodeOf(reference);

    // `reference` is a view into the buffer, so a report has to come before the text is cut back.
    const auto report = [&](EntityProblem problem) {
        lexer.line = lexer.source->line;
        lexer.column = column;
        ReportEntityProblem(lexer, problem, reference);
    };
    if (code > 0) {
        if (!terminated) report(EntityProblem::MissingSemicolon);
        TruncateText(lexer, start);
        AppendReferencedChar(lexer, code, mode);
    } else {
        report(reference == "&" ? EntityProblem::UnescapedAmpersand : EntityProblem::UnknownEntity);
        // An unknown reference stays as written, so "&foo;" needs its ";" again after
        // `ReadEntityName` took it.
        if (terminated) AppendByte(lexer, ';');
    }
}

}  // namespace html2qim
