// Measures the lines of a finished book with the device's fonts.
#pragma once

#include <cstdint>
#include <string>

#include "tests/support/book_reader.h"

namespace html2qim {

// The text of the first text line whose bytes, every one that it spans counted, are wider than the page of the
// device; "" when there is none. A tab that begins a line is not counted: a line that breaks at a tab leaves it to
// begin the next one, unmeasured, where a space is stepped over and a line feed has become a space. The reader
// expands every tab of a page, so it is the layout's own tests that give it tabs.
std::string LineWiderThanItsPage(const StoredBook& book, uint16_t deviceCode);

}  // namespace html2qim
