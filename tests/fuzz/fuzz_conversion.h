#pragma once

#include <string_view>

#include "tests/support/scratch.h"

namespace html2qim {

// Where the targets that convert put their input. It holds "other.htm" and "picture.bmp" for inputs to name.
const Scratch& ConversionDirectory();

// Converts a file of that directory, for the device and font mode that `variant` picks. The book must be sound; a
// failure must be one that input can cause.
void ConvertAndCheck(std::string_view name, size_t variant);

}  // namespace html2qim
