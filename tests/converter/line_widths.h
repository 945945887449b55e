// Measures the lines of a finished book with the device's fonts.
#pragma once

#include <cstdint>
#include <string>

#include "tests/support/book_reader.h"

namespace html2qim {

// The text of the first text line whose bytes, every one that it spans counted, are wider than the page of the
// device; "" when there is none.
std::string LineWiderThanItsPage(const StoredBook& book, uint16_t deviceCode);

// The place of the first text line that shows nothing but white space, or nothing at all, as "layout N, line N"; ""
// when there is none. The empty line under a picture and the only line of an empty book are meant to show nothing.
std::string LineOfWhiteSpaceAlone(const StoredBook& book);

}  // namespace html2qim
