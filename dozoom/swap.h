// Byte order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace html2qim {

inline void swap2(std::span<uint8_t, 2> bytes) { std::ranges::reverse(bytes); }
inline void swap4(std::span<uint8_t, 4> bytes) { std::ranges::reverse(bytes); }

}  // namespace html2qim
