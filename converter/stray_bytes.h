// UTF-8 that was read as single bytes leaves a lead byte before a few common signs. These clean-ups turn such bytes
// into spaces, and so keep every offset into the text.
#pragma once

#include <string>
#include <string_view>

namespace html2qim {

// For a book of one file: every no-break space, and the lead byte before one or before a sign that is common. Gives
// the first `count` bytes of the text only, so that a long one need not be copied whole.
std::string WithStrayBytesBlanked(std::string_view text, size_t count);

// For a book of linked files: both bytes of a no-break space that has its lead byte.
void BlankNoBreakPairs(std::string& text);

}  // namespace html2qim
