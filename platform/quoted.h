// How a message names a path, a switch or any other word that a user or a document chose. Such a word can hold an
// escape sequence or a line end, which would act on the terminal or forge a line of its own, so every message of the
// library and of its front end quotes it here.
#pragma once

#include <string>
#include <string_view>

namespace html2qim {

// The text in double quotes, with each control byte shown as '?'.
std::string Quoted(std::string_view text);

// The path as the system spells it, quoted as above.
std::string QuotePath(std::string_view path);

}  // namespace html2qim
