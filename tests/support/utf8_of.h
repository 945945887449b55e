// Pages written in UTF-8 for the tests, apart from the reader's own encoder, so that a fault there cannot hide itself.
#pragma once

#include <string>

namespace html2qim {

// The UTF-8 bytes of a code point up to U+10FFFF.
std::string Utf8Of(char32_t c);

}  // namespace html2qim
