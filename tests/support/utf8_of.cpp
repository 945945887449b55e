/*
 * Encodes a code point as one byte, or as a lead byte and one to three followers of six bits each.
 */
#include "tests/support/utf8_of.h"

#include <algorithm>
#include <array>

namespace html2qim {
namespace {

constexpr char32_t kLargestSingle = 0x7F;
constexpr auto kLargest = std::to_array<char32_t>({0x7FF, 0xFFFF, 0x10FFFF});
constexpr auto kLeadMarks = std::to_array<char32_t>({0xC0, 0xE0, 0xF0});
constexpr int kFollowerBits = 6;
constexpr char32_t kFollowerMark = 0x80;
constexpr char32_t kFollowerPayload = 0x3F;

}  // namespace

std::string Utf8Of(char32_t c) {
    if (c <= kLargestSingle) return std::string(1, static_cast<char>(c));
    // The index of the first limit that holds c is one less than the number of followers. U+20AC
    // gives 1, so the shift starts at 12 and the bytes are E2 82 AC.
    const auto size = static_cast<size_t>(std::ranges::lower_bound(kLargest, c) - kLargest.begin());
    size_t shift = (size + 1) * kFollowerBits;
    std::string bytes(1, static_cast<char>(kLeadMarks[size] | c >> shift));
    while (shift > 0) {
        shift -= kFollowerBits;
        bytes += static_cast<char>(kFollowerMark | ((c >> shift) & kFollowerPayload));
    }
    return bytes;
}

}  // namespace html2qim
