#pragma once

#include <string_view>

#include "platform/files.h"

namespace html2qim {

// The BMP has 24 bits a pixel, or 8 for a grey picture. A picture of a size that is not accepted, or with an absurd
// number of scans, is given up before it is decoded. Throws `std::runtime_error` when FreeImage cannot be loaded.
[[nodiscard]] WriteResult jpeg_to_bmp_file(std::string_view source, std::string_view target);

}  // namespace html2qim
