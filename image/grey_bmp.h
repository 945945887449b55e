#pragma once

#include <string_view>

#include "platform/files.h"

namespace html2qim {

// Rewrites a BMP file with 8 bits a pixel, which makes a true-colour picture grey. A file that cannot be loaded stays
// as it is, and that is no failure. Not complete when the copy cannot be made or saved; the file is then of no use.
// Throws `std::runtime_error` when FreeImage cannot be loaded.
[[nodiscard]] WriteResult ReduceBmpTo8Bits(std::string_view path);

}  // namespace html2qim
