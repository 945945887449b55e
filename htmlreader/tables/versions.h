#pragma once

namespace html2qim {

// A set of the HTML versions in which something exists.
using VersionBits = unsigned;

inline constexpr VersionBits VersionHtml20 = 0x1;
inline constexpr VersionBits VersionHtml32 = 0x2;
inline constexpr VersionBits VersionHtml40Strict = 0x4;
inline constexpr VersionBits VersionHtml40Transitional = 0x8;
inline constexpr VersionBits VersionHtml40Frameset = 0x10;
inline constexpr VersionBits VersionXml = 0x20;
inline constexpr VersionBits VersionProprietaryA = 0x40;
inline constexpr VersionBits VersionProprietaryB = 0x80;
inline constexpr VersionBits VersionProprietaryC = 0x100;

inline constexpr VersionBits kHtml40Loose = VersionHtml40Transitional | VersionHtml40Frameset;
inline constexpr VersionBits kHtml40 = VersionHtml40Strict | kHtml40Loose;
inline constexpr VersionBits kFromHtml32 = VersionHtml32 | kHtml40;
inline constexpr VersionBits kLoose = VersionHtml32 | kHtml40Loose;
inline constexpr VersionBits kAllHtml = VersionHtml20 | kFromHtml32;
inline constexpr VersionBits kProprietary = VersionProprietaryA | VersionProprietaryB | VersionProprietaryC;

}  // namespace html2qim
