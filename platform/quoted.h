// How a message shows a path, a switch or any other word that a user or a document chose. Such a word can hold an
// escape sequence or a line end, which would act on the terminal or forge a line of its own, so every message of the
// library and of its front end shows it by way of this file: a name in quotes, and a document's bytes as they stand
// in the message, with the same mask.
#pragma once

#include <string>
#include <string_view>

namespace html2qim {

// The text with each control byte, the line end and DEL included, shown as '?'.
std::string MaskControls(std::string_view text);

// The text in double quotes, masked as above.
std::string Quoted(std::string_view text);

// The path as the system spells it, quoted as above.
std::string QuotePath(std::string_view path);

}  // namespace html2qim
