#pragma once

#include <string_view>

namespace html2qim {

// The BMP has 24 bits a pixel, or 8 for a grey picture. True when the target is complete; a picture of a size that is
// not accepted, or with an absurd number of scans, is refused before it is decoded. Throws `std::runtime_error` when
// FreeImage cannot be loaded.
[[nodiscard]] bool jpeg_to_bmp_file(std::string_view source, std::string_view target);

}  // namespace html2qim
