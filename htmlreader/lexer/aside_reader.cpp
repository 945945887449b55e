/*
 * Turns a comment, doctype, processing instruction, section or piece of server code into one node,
 * starting just behind its opening. Except in sections, characters go into the lexer's buffer as
 * they are read, and closing characters that the text must not keep are cut off before
 * `FinishToken` sets the span's end. A doctype also sets `givenVersion`, and an instruction that
 * begins with "php" changes the lexer's state and goes on in `ReadServerCode`.
 */
#include "htmlreader/lexer/aside_reader.h"

#include "htmlreader/config/options.h"
#include "htmlreader/diagnostics.h"
#include "htmlreader/lexer/char_reading.h"
#include "htmlreader/lexer/device_text.h"
#include "htmlreader/lexer/doctype.h"
#include "htmlreader/lexer/node_makers.h"

namespace html2qim {
namespace {

// The two hyphens and the character after them.
constexpr int kBadHyphensWidth = 3;

constexpr std::string_view kCDataOpening = "CDATA[";
constexpr std::string_view kCDataClosing = "]]>";

// The return value is the character as read, even where the rewrite has changed the stored bytes,
// so callers test it for their end mark.
int StoreNextChar(MarkupLexer& lexer) {
    const int c = FoldLineEnd(lexer, ReadChar(lexer));
    if (c == kEndOfInput) return c;
    AppendChar(lexer, c);
    RewriteCopyrightPair(lexer);
    return c;
}

// For a character that is looked at ahead of its turn, and so is stored as it stands.
int StoreFollowingChar(MarkupLexer& lexer) {
    const int c = ReadChar(lexer);
    if (c != kEndOfInput) AppendChar(lexer, c);
    return c;
}

NodePtr FinishToken(MarkupLexer& lexer, NodeKind kind) {
    lexer.textEnd = lexer.textLength;
    return MakeSpanNode(lexer, kind);
}

// The character dropped is the ">" of a doctype or instruction, or the end mark of server code,
// whose own ">" was skipped without being stored.
NodePtr FinishBeforeLastChar(MarkupLexer& lexer, NodeKind kind) {
    RemoveLastChars(lexer, 1);
    return FinishToken(lexer, kind);
}

void ReplaceLastButOne(MarkupLexer& lexer, char byte) { lexer.text[lexer.textLength - 2] = byte; }

// Two hyphens have been stored. Unless they end the comment, they are defused.
bool HyphensEndComment(MarkupLexer& lexer, bool& badHyphens) {
    // In "a--b" the "b" turns the text into "a-=b", or "a==b" under `OptFixBadComments`. A third
    // hyphen keeps the loop going, so "--->" still ends the comment.
    for (int c = ReadChar(lexer); c != '>'; c = ReadChar(lexer)) {
        if (!badHyphens) MarkPosition(lexer, kBadHyphensWidth);
        badHyphens = true;
        if (c == kEndOfInput) return false;
        if (OptFixBadComments) ReplaceLastButOne(lexer, '=');
        AppendChar(lexer, c);
        if (c != '-') {
            ReplaceLastButOne(lexer, '=');
            return false;
        }
    }
    return true;
}

// The "?" before the ">" stays in the text.
bool QuestionMarkEndsProcInstr(MarkupLexer& lexer) {
    const int c = StoreFollowingChar(lexer);
    if (c == kEndOfInput) {
        ReportMarkupWarning(lexer, nullptr, nullptr, Warning::UnexpectedEndOfFile);
        UnreadChar(lexer, c);
    }
    return c == '>';
}

// Takes the opening only when all of it comes; a section drops the characters before the first other one anyway.
bool SkipCDataOpening(MarkupLexer& lexer) {
    for (const char expected : kCDataOpening) {
        if (!SkipChar(lexer, expected)) return false;
    }
    return true;
}

// The text is the content as it stands, without the closing brackets.
NodePtr ReadCData(MarkupLexer& lexer) {
    for (int c = StoreNextChar(lexer); c != kEndOfInput; c = StoreNextChar(lexer)) {
        // The brackets are looked for in the stored text, so a longer run works too: "a]]]>"
        // leaves "a]".
        if (c == '>' && TokenText(lexer).ends_with(kCDataClosing)) {
            RemoveLastChars(lexer, kCDataClosing.size());
            return FinishToken(lexer, NodeCData);
        }
    }
    return nullptr;
}

}  // namespace

NodePtr ReadComment(MarkupLexer& lexer) {
    bool badHyphens = false;
    int c = StoreNextChar(lexer);
    for (; c != kEndOfInput; c = StoreNextChar(lexer)) {
        // After this break `c` still holds "-", which tells a closed comment from one that the end
        // of the input cut off.
        if (c == '-' && StoreFollowingChar(lexer) == '-' && HyphensEndComment(lexer, badHyphens)) break;
    }
    if (badHyphens || c == kEndOfInput) ReportMarkupWarning(lexer, nullptr, nullptr, Warning::AdjacentHyphens);
    NodePtr comment = FinishToken(lexer, NodeComment);
    if (c == kEndOfInput) return comment;

    c = FoldLineEnd(lexer, ReadChar(lexer));
    comment->breakAfter = c == '\n';
    if (!comment->breakAfter) UnreadChar(lexer, c);
    return comment;
}

NodePtr ReadDoctype(MarkupLexer& lexer) {
    for (int c = StoreNextChar(lexer); c != '>'; c = StoreNextChar(lexer)) {
        if (c == kEndOfInput) return nullptr;
        // The first character of a run of white space stays. `DoctypeVersion` relies on this, as
        // it looks for the keyword directly behind "html ".
        if (IsSpaceChar(c) && lexer.lastWasSpace) RemoveLastChars(lexer, 1);
        lexer.lastWasSpace = IsSpaceChar(c);
    }
    NodePtr doctype = FinishBeforeLastChar(lexer, NodeDoctype);
    lexer.givenVersion = DoctypeVersion(lexer, *doctype);
    return doctype;
}

NodePtr ReadProcInstr(MarkupLexer& lexer) {
    for (int c = StoreNextChar(lexer); c != kEndOfInput; c = StoreNextChar(lexer)) {
        // Tested after each character, this holds once the token is exactly these three letters,
        // which therefore stay at the head of the code's text.
        if (TokenText(lexer) == "php") {
            lexer.state = LexPhp;
            return ReadServerCode(lexer, '?', NodePhp);
        }
        const bool ends = OptAssumeXmlProcins ? c == '?' && QuestionMarkEndsProcInstr(lexer) : c == '>';
        if (ends) return FinishBeforeLastChar(lexer, NodeProcInstr);
    }
    return nullptr;
}

NodePtr ReadSection(MarkupLexer& lexer) {
    if (OptInputXml && SkipCDataOpening(lexer)) return ReadCData(lexer);
    for (int c = ReadChar(lexer); c != kEndOfInput; c = ReadChar(lexer)) {
        // Of "]]>" the first bracket has no ">" behind it and is stored, and the second ends the
        // section, which leaves "]".
        if (FoldLineEnd(lexer, c) != ']') continue;
        if (SkipChar(lexer, '>')) return FinishToken(lexer, NodeSection);
        AppendByte(lexer, ']');
    }
    return nullptr;
}

NodePtr ReadServerCode(MarkupLexer& lexer, char endMark, NodeKind kind) {
    for (int c = StoreNextChar(lexer); c != kEndOfInput; c = StoreNextChar(lexer)) {
        if (c == endMark && SkipChar(lexer, '>')) return FinishBeforeLastChar(lexer, kind);
    }
    return nullptr;
}

}  // namespace html2qim
