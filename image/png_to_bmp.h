#pragma once

#include <string_view>

#include "platform/files.h"

namespace html2qim {

// A transparent picture is laid on white and has 24 bits a pixel; any other has the depth in which FreeImage holds it,
// but at most 8 bits a channel. A picture of a size that is not accepted is given up before it is decoded. Throws
// `std::runtime_error` when FreeImage cannot be loaded.
[[nodiscard]] WriteResult png_to_bmp_file(std::string_view source, std::string_view target);

}  // namespace html2qim
