// The rules by which the characters of content become the book's text.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

// Given a file's first character, reads a byte-order mark and sets `WideCharMode`. Returns the character to go on
// with: the one behind the mark, or the one at which the mark broke off.
int SkipByteOrderMark(MarkupLexer& lexer, int first);

// Writes the number, letter or bullet of a list item that has none yet. Inside an element whose text a book does
// not show it waits, for the item's first text that is shown.
void AppendListMarker(MarkupLexer& lexer);

// When the text ends in a space, any byte and 0xA9, leaves the pair 0xC2 0xA9 in their place.
void RewriteCopyrightPair(MarkupLexer& lexer);

// Drops the character just stored, and the next one, when they are a pair of a double-byte character set.
bool SkipDoubleByteChar(MarkupLexer& lexer, int c);

// Reads the reference whose "&" has just been stored, and leaves its device character in its place.
void ReadEntity(MarkupLexer& lexer, ContentMode mode);

}  // namespace html2qim
