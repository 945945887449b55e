// How the scaler gives up.
#pragma once

#include <exception>

namespace html2qim {

// Unwinds to `zoom_file`, which turns it into its result. The reason is already on the diagnostic stream.
struct ZoomFailure : std::exception {};

// Writes the reason to the diagnostic stream and throws `ZoomFailure`.
[[noreturn, gnu::format(printf, 1, 2)]] void FailZoom(const char* format, ...);

}  // namespace html2qim
