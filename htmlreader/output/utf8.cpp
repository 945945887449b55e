/*
 * Converts between character codes and UTF-8 bytes, moving six bits for each byte after the first.
 * Decoding checks a sequence before it joins the bits; encoding picks the shortest form from a
 * table.
 */
#include "htmlreader/output/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "htmlreader/lexer/input_stream.h"

namespace html2qim {
namespace {

constexpr size_t kFollowerBits = 6;
constexpr unsigned kFollowerPayload = 0x3F;
constexpr unsigned kFollowerMark = 0x80;

// Both are indexed by the number of bytes that follow the first.
constexpr std::array<unsigned, kLongestEncodedSequence> kLeadMarks = {0x00, 0xC0, 0xE0, 0xF0, 0xF8};
constexpr std::array<unsigned, kLongestEncodedSequence - 1> kLargestCodes = {0x7F, 0x7FF, 0xFFFF, 0x1FFFFF};

bool IsFollower(char byte) { return (static_cast<uint8_t>(byte) & ~kFollowerPayload) == kFollowerMark; }

}  // namespace

size_t DecodeUtf8Sequence(std::string_view bytes, int& c) {
    c = static_cast<uint8_t>(bytes.front());
    const auto count = static_cast<size_t>(Utf8FollowerCount(c));
    const std::string_view followers = bytes.substr(1, count);
    // On this return `c` still holds the first byte, so a cut-off or broken sequence gives that
    // byte as the character.
    if (count == 0 || followers.size() < count || !std::ranges::all_of(followers, IsFollower)) return 0;

    // The mask keeps the lead byte's own bits: for C3 A9 it is 0x1F, which leaves 3, and (3 << 6)
    // | 0x29 is 0xE9.
    unsigned code = static_cast<unsigned>(c) & (kFollowerPayload >> count);
    for (const char byte : followers) code = (code << kFollowerBits) | (static_cast<uint8_t>(byte) & kFollowerPayload);
    c = static_cast<int>(code);
    return count;
}

int TakeCharacter(std::string_view& bytes) {
    int c = 0;
    bytes.remove_prefix(1 + DecodeUtf8Sequence(bytes, c));
    return c;
}

// The buffer needs room for `kLongestEncodedSequence` bytes; no terminator is written.
char* EncodeUtf8Sequence(char* buffer, int c) {
    const auto code = static_cast<unsigned>(c);
    // The index of the first limit not below the code is the number of followers: 0x20AC is over
    // 0x7FF but not over 0xFFFF, so it gets two, as E2 82 AC. A code above the last limit gets
    // four.
    auto followers = static_cast<size_t>(std::ranges::lower_bound(kLargestCodes, code) - kLargestCodes.begin());
    *buffer++ = static_cast<char>(kLeadMarks[followers] | (code >> (followers * kFollowerBits)));
    while (followers > 0) {
        --followers;
        *buffer++ = static_cast<char>(kFollowerMark | ((code >> (followers * kFollowerBits)) & kFollowerPayload));
    }
    return buffer;
}

}  // namespace html2qim
