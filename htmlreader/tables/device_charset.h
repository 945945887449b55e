// The device's character set of one byte a character.
#pragma once

#include <array>
#include <cstdint>

#include "htmlreader/char_classes.h"

namespace html2qim {

inline constexpr int kMissingGlyph = 0x10;

// What a mapping gives for a character that is to be dropped.
inline constexpr int kNoDeviceChar = 0;

// The device code of each byte of single-byte input.
extern const std::array<uint8_t, kByteCodes> DeviceCharMap;

// The code point of each byte of "mac" input.
extern const std::array<char16_t, kByteCodes> MacRomanTable;

// The device code of a UTF-16 unit, or `kNoDeviceChar`.
int MapWideCharToDevice(int low, int high);

// The device code of a code point above 255, or `kMissingGlyph`.
int DeviceCharForCode(int code);

// The device code of a byte of single-byte input, or of a code point above 255 however large.
inline int MapCharToDevice(int c) {
    return c < kByteCodes ? DeviceCharMap[static_cast<uint8_t>(c)] : DeviceCharForCode(c);
}

}  // namespace html2qim
