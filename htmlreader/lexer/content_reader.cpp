#include "htmlreader/lexer/content_reader.h"

#include <array>

#include "htmlreader/diagnostics.h"
#include "htmlreader/lexer/char_reading.h"
#include "htmlreader/lexer/device_text.h"
#include "htmlreader/lexer/node_makers.h"
#include "htmlreader/lexer/tag_reader.h"
#include "htmlreader/run_flags.h"

namespace html2qim {
namespace {

constexpr uint8_t kPlainSpace = 1;
constexpr uint8_t kNotPlain = 2;

// 0 for each byte that stands for itself in any content.
constexpr auto kPlainness = [] {
    std::array<uint8_t, kByteCodes> table{};
    for (size_t c = 0; c < table.size(); ++c) table[c] = c < ' ' || c > '~' || c == '<' || c == '&' ? kNotPlain : 0;
    table[' '] = kPlainSpace;
    return table;
}();

bool KeepsWhiteSpace(ContentMode mode) { return mode == ModePre || mode == ModeRawText; }

// Stores a character of content, after the space and the list marker that are owed before it.
int StoreChar(MarkupLexer& lexer, int c, ContentMode mode) {
    if (lexer.spacePending && mode != ModeSkipSpace) {
        AppendByte(lexer, ' ');
        lexer.lastWasSpace = true;
        lexer.spacePending = false;
    }
    c = FoldLineEnd(lexer, c);
    if (c != ' ' && c != '<' && lexer.state == LexContent) AppendListMarker(lexer);
    AppendChar(lexer, c);
    RewriteCopyrightPair(lexer);
    return c;
}

void DropWhiteChar(MarkupLexer& lexer) {
    RemoveLastChars(lexer, 1);
    MarkPosition(lexer);
}

void TakeWhiteChar(MarkupLexer& lexer, ContentMode mode) {
    if (mode == ModeSkipSpace && TokenText(lexer).size() == 1) {
        DropWhiteChar(lexer);
        lexer.lastWasSpace = false;
        return;
    }
    if (!KeepsWhiteSpace(mode)) {
        if (lexer.lastWasSpace) DropWhiteChar(lexer);
        else ReplaceLastChar(lexer, ' ');
    }
    lexer.lastWasSpace = true;
}

// Most of a book is words with single spaces between them, to which no rule applies once one character of the token
// has been taken. They are copied in one go.
void CopyPlainWords(MarkupLexer& lexer) {
    const std::string_view bytes = PeekInputBytes(*lexer.source);
    size_t count = 0;
    for (unsigned before = 0; count < bytes.size(); ++count) {
        // One test for both ways to end: a branch on every space would be mispredicted once a word.
        const unsigned plainness = kPlainness[static_cast<unsigned char>(bytes[count])];
        if (plainness & (before | kNotPlain)) break;
        before = plainness;
    }
    AppendBytes(lexer, bytes.substr(0, count));
    SkipInputBytes(*lexer.source, count);
    lexer.lastWasSpace = bytes.substr(0, count).ends_with(' ');
}

void TakeVisibleChar(MarkupLexer& lexer, int c, ContentMode& mode) {
    lexer.lastWasSpace = false;
    if (mode == ModeSkipSpace) {
        mode = ModeMixed;
        // A space owed before this text was skipped like any other, and must not land inside the first word.
        lexer.spacePending = false;
    }
    if (c == '&' && mode != ModeRawText) return ReadEntity(lexer, mode);
    AfterLineBreak = false;
    CopyPlainWords(lexer);
}

void DropTrailingSpace(MarkupLexer& lexer) {
    if (TokenText(lexer).ends_with(' ')) RemoveLastChars(lexer, 1);
}

// Removes the characters that opened the markup from the text.
void EnterMarkup(MarkupLexer& lexer, LexState state, std::string_view opening) {
    RemoveLastChars(lexer, opening.size());
    lexer.state = state;
}

void KeepAsText(MarkupLexer& lexer) {
    lexer.state = LexContent;
    lexer.lastWasSpace = false;
}

void ReadAfterSlash(MarkupLexer& lexer, ContentMode mode) {
    const int c = ReadChar(lexer);
    if (IsLetterChar(c)) {
        UnreadChar(lexer, c);
        EnterMarkup(lexer, LexEndTag, "</");
        lexer.source->column -= kEndTagOpeningWidth;
        if (mode == ModeSkipSpace) DropTrailingSpace(lexer);
        return;
    }
    if (c != kEndOfInput) AppendChar(lexer, c);
    KeepAsText(lexer);
}

void SkipDoctypeKeyword(MarkupLexer& lexer) {
    int c = ReadChar(lexer);
    while (c != '>' && c != kEndOfInput && !IsSpaceChar(c)) c = ReadChar(lexer);
    UnreadChar(lexer, IsSpaceChar(c) ? ReadPastSpaces(lexer) : c);
}

// A declaration that is no comment, doctype or section is dropped, and the text goes on behind it.
void ReadAfterExclamationMark(MarkupLexer& lexer) {
    EnterMarkup(lexer, LexContent, "<!");
    int c = ReadChar(lexer);
    if (c == '-') {
        c = ReadChar(lexer);
        if (c == '-') {
            lexer.state = LexComment;
            return;
        }
        ReportMarkupWarning(lexer, nullptr, nullptr, Warning::AdjacentHyphens);
        SkipThroughTagEnd(lexer, c);
    } else if (LowerChar(c) == 'd') {
        lexer.state = LexDoctype;
        SkipDoctypeKeyword(lexer);
    } else if (c == '[') {
        lexer.state = LexSection;
    } else {
        SkipThroughTagEnd(lexer, c);
    }
}

// The text ends in "<".
void ReadAfterLt(MarkupLexer& lexer, ContentMode mode) {
    lexer.state = LexAfterLt;
    int c = ReadChar(lexer);
    if (c == kEndOfInput) return KeepAsText(lexer);
    if (IsLetterChar(c) && mode != ModeRawText) {
        UnreadChar(lexer, c);
        return EnterMarkup(lexer, LexStartTag, "<");
    }
    c = StoreChar(lexer, c, mode);
    if (c == '/') return ReadAfterSlash(lexer, mode);
    if (mode == ModeRawText) return KeepAsText(lexer);
    switch (c) {
        case '!': return ReadAfterExclamationMark(lexer);
        case '?': return EnterMarkup(lexer, LexProcInstr, "<?");
        case '%': return EnterMarkup(lexer, LexAsp, "<%");
        case '#': return EnterMarkup(lexer, LexJste, "<#");
        default: return KeepAsText(lexer);
    }
}

// What a character is goes by its code as read, not by the device code that is stored for it.
void TakeChar(MarkupLexer& lexer, int c, ContentMode& mode) {
    c = StoreChar(lexer, c, mode);
    if (SkipDoubleByteChar(lexer, c)) return;
    if (WideCharMode == ByteOrderMark::None) ReplaceLastChar(lexer, static_cast<char>(MapCharToDevice(c)));
    if (c == '<') ReadAfterLt(lexer, mode);
    else if (IsSpaceChar(c)) TakeWhiteChar(lexer, mode);
    else TakeVisibleChar(lexer, c, mode);
}

}  // namespace

NodePtr ReadContent(MarkupLexer& lexer, ContentMode mode) {
    while (lexer.state == LexContent) {
        int c = ReadChar(lexer);
        if (AtFileStart) c = SkipByteOrderMark(lexer, c);
        if (c == kEndOfInput) break;
        TakeChar(lexer, c, mode);
    }
    if (TokenText(lexer).empty()) return nullptr;
    if (lexer.state == LexContent) {
        UnreadChar(lexer, kEndOfInput);
        DropTrailingSpace(lexer);
    }
    lexer.textEnd = lexer.textLength;
    return MakeTextNode(lexer);
}

}  // namespace html2qim
