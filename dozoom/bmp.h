// The BMP picture device. It reads uncompressed files of every depth and writes 24-bit files. The rows of a bottom-up
// file are read forward only, and rows are always written forward only.
#pragma once

#include <string_view>

#include "dozoom/pic.h"

namespace html2qim {

// Opened under this name, a picture is read from `stdin` or written to `stdout`.
inline constexpr std::string_view kStandardStreamName = "-.bmp";

extern const Pic_ops kBmpOps;

}  // namespace html2qim
