// The entry into the scaler.
#pragma once

#include <optional>
#include <string_view>

#include "dozoom/zoom.h"

namespace html2qim {

// What is not set for the y axis is taken from the x axis. A negative support or blur counts as not set.
struct AxisSettings {
    const char* filter = nullptr;  // "triangle" when neither axis names one.
    const char* window = nullptr;
    std::optional<double> support{};
    std::optional<double> blur{};
};

struct ZoomSettings {
    AxisSettings x{};
    AxisSettings y{};
    bool oneChannel = false;  // For a source that does not know its channel count.
    ScaleRules rules{};
};

// Scales the whole of a BMP file into the `nx` by `ny` pixels at `x0`, `y0` of a new 24-bit BMP file. When that file
// is not complete, the reason is also on the diagnostic stream, and what the file holds is of no use. Both paths always
// name files, never a standard stream. The only exception that leaves it is `std::bad_alloc`.
[[nodiscard]] WriteResult zoom_file(std::string_view sourcePath, std::string_view targetPath, int x0, int y0, int nx,
                                    int ny, const ZoomSettings& settings = {});

}  // namespace html2qim
