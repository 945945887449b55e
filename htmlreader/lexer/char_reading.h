// The small steps by which every reader of tokens takes its characters.
#pragma once

#include "htmlreader/char_classes.h"
#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// The next character that is not a NUL, or `kEndOfInput`.
inline int ReadChar(MarkupLexer& lexer) {
    int c = 0;
    while (c == 0) c = ReadInputChar(*lexer.source);
    return c;
}

inline void UnreadChar(MarkupLexer& lexer, int c) { UnreadInputChar(c, *lexer.source); }

// Reads the next character only when it is that one.
inline bool SkipChar(MarkupLexer& lexer, int wanted) {
    const int c = ReadChar(lexer);
    if (c != wanted) UnreadChar(lexer, c);
    return c == wanted;
}

// Makes an LF of a CR that has just been read, and of the LF after it.
inline int FoldLineEnd(MarkupLexer& lexer, int c) {
    if (c != '\r') return c;
    SkipChar(lexer, '\n');
    return '\n';
}

// The first character that is not white space.
inline int ReadPastSpaces(MarkupLexer& lexer) {
    int c = ReadChar(lexer);
    while (IsSpaceChar(c)) c = ReadChar(lexer);
    return c;
}

// Drops the characters from `c`, which has just been read, through the next ">". False when the input ends first.
inline bool SkipThroughTagEnd(MarkupLexer& lexer, int c) {
    while (c != '>' && c != kEndOfInput) c = ReadChar(lexer);
    if (c == kEndOfInput) UnreadChar(lexer, c);
    return c == '>';
}

}  // namespace html2qim
