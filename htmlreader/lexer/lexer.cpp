/*
 * Creates and destroys the lexer and edits its text buffer. An append makes room first, then
 * writes the bytes and a new NUL; a cut moves the length back and pulls the hidden end and the
 * block edges with it. Nodes hold offsets into the text, so they stay valid when growing moves the
 * buffer.
 */
#include "htmlreader/lexer/lexer.h"

#include <algorithm>
#include <bit>
#include <tuple>

namespace html2qim {
namespace {

constexpr size_t kFirstTextCapacity = 8192;

}  // namespace

LexerPtr CreateLexer(SourceStream& stream) {
    LexerPtr lexer(std::construct_at(static_cast<MarkupLexer*>(AllocMemory(sizeof(MarkupLexer)))));
    lexer->source = &stream;
    return lexer;
}

void DestroyLexer(MarkupLexer* lexer) {
    if (lexer) std::destroy_at(lexer);
    FreeMemory(lexer);
}

void FreeStyleRules(MarkupLexer& lexer) { lexer.styleList.clear(); }

std::string_view TextOf(const MarkupLexer& lexer, const DocNode& node) {
    const std::string_view upToEnd = TextOf(lexer).substr(0, node.textEnd);
    // After a cut a node can lie past the text: with 10 bytes left, a span from 12 to 15 gives an
    // empty view, where `substr` from 12 would throw.
    return upToEnd.substr(std::min(node.textStart, upToEnd.size()));
}

void GrowText(MarkupLexer& lexer, size_t count) {
    if (lexer.textLength + count < lexer.textCapacity) return;
    // One byte more for the NUL: 8000 bytes and 300 new ones need 8301, rounded up to 16384.
    const size_t capacity = std::max(kFirstTextCapacity, std::bit_ceil(lexer.textLength + count + 1));
    char* resized = static_cast<char*>(ResizeMemory(lexer.text.get(), capacity));
    // The resize has already dealt with the old block, so it must not be freed again.
    std::ignore = lexer.text.release();
    lexer.text.reset(resized);
    lexer.textCapacity = capacity;
    lexer.text[lexer.textLength] = '\0';
}

void AppendBytes(MarkupLexer& lexer, std::string_view bytes) {
    GrowText(lexer, bytes.size());
    lexer.textLength += bytes.copy(&lexer.text[lexer.textLength], bytes.size());
    lexer.text[lexer.textLength] = '\0';
}

void AppendString(MarkupLexer& lexer, std::string_view string) {
    for (const char c : string) AppendChar(lexer, static_cast<signed char>(c));
}

void ReplaceLastChar(MarkupLexer& lexer, char byte) {
    if (lexer.textLength > 0) lexer.text[lexer.textLength - 1] = byte;
}

void TruncateText(MarkupLexer& lexer, size_t length) {
    if (length >= lexer.textLength) return;
    lexer.textLength = length;
    lexer.hiddenTextEnd = std::min(lexer.hiddenTextEnd, length);
    // An edge in the text cut off now stands at its end, before the text that comes next.
    std::vector<size_t>& edges = lexer.leftOutBlockEdges;
    // Rising order lets the walk stop early: edges 5, 12 and 20 cut at 10 become 5, 10 and 10.
    for (auto edge = edges.rbegin(); edge != edges.rend() && *edge > length; ++edge) *edge = length;
    lexer.text[length] = '\0';
}

// A count above the length wraps round to a huge value, and the text then stays whole.
void RemoveLastChars(MarkupLexer& lexer, size_t count) { TruncateText(lexer, lexer.textLength - count); }

VersionBits FirstVersionBit(const MarkupLexer& lexer) {
    const VersionBits possible = lexer.versionMask & kAllHtml;
    // The lowest set bit is kept, so 0b1100 gives 0b0100; zero has none to shift to.
    return possible == 0 ? 0 : VersionBits{1} << std::countr_zero(possible);
}

}  // namespace html2qim
