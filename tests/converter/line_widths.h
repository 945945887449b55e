// Measures the lines of a finished book with the device's fonts.
#pragma once

#include <cstdint>
#include <string>

#include "tests/support/book_reader.h"

namespace html2qim {

// The text of the first text line whose bytes, every one that it spans counted, are wider than the page of the
// device; "" when there is none.
std::string LineWiderThanItsPage(const StoredBook& book, uint16_t deviceCode);

}  // namespace html2qim
