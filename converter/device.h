// What differs from one hand-held device to the next.
#pragma once

#include <cstdint>
#include <string_view>

namespace html2qim {

struct PixelSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// A picture's side that is longer than `longest` is cut to `cutTo`.
struct SideLimit {
    uint32_t longest = UINT32_MAX;
    uint32_t cutTo = UINT32_MAX;
};

struct Device {
    uint16_t DeviceCode = 0;
    std::string_view signature;
    uint16_t containerVersion = 0;
    PixelSize page;
    SideLimit pictureWidth;
    SideLimit pictureHeight;
};

// Throws `ConversionFailure` when no device has that code.
const Device& FindDevice(uint16_t code);

}  // namespace html2qim
