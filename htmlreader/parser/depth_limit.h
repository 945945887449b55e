// The parsers recurse for every open element, so their number is bounded.
#pragma once

#include "htmlreader/lexer/lexer.h"

namespace html2qim {

inline constexpr int kMaxOpenElements = 512;

// At the limit, text still gets the elements that it implies: an item in a list, and a paragraph in that.
inline constexpr int kMaxImpliedBeyondLimit = 2;

// While it lives, one more element counts as open.
class OpenElementScope {
public:
    explicit OpenElementScope(MarkupLexer& lexer) : lexer_(lexer), before_(lexer.openElements++) {}
    ~OpenElementScope() { lexer_.openElements = before_; }
    OpenElementScope(const OpenElementScope&) = delete;
    OpenElementScope& operator=(const OpenElementScope&) = delete;

private:
    MarkupLexer& lexer_;
    int before_;
};

// False for a tag whose element would be open beyond the limit. The parser then discards it, and the element's
// content stays in the enclosing one.
bool HasRoomFor(const MarkupLexer& lexer, const DocNode& token);

}  // namespace html2qim
