// Numbers read from the bytes of a file. Every multi-byte field of a picture is decoded here.
#pragma once

#include <cstdint>
#include <iterator>

namespace html2qim {

// The number that up to four bytes spell, high byte first. `Bytes` is a range of any one-byte type.
template <typename Bytes>
constexpr uint32_t HighByteFirst(const Bytes& bytes) {
    uint32_t value = 0;
    for (const auto byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

// The number that up to four bytes spell, low byte first.
template <typename Bytes>
constexpr uint32_t LowByteFirst(const Bytes& bytes) {
    uint32_t value = 0;
    for (auto byte = std::rbegin(bytes); byte != std::rend(bytes); ++byte) {
        value = value << 8 | static_cast<uint8_t>(*byte);
    }
    return value;
}

}  // namespace html2qim
