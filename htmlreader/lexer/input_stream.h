// Turns a file's bytes into characters, and keeps count of lines and columns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "htmlreader/config/options.h"

namespace html2qim {

struct MarkupLexer;

inline constexpr int kEndOfInput = -1;
inline constexpr int kEscape = 27;

// What "utf8" input gives for a sequence that a byte cuts short.
inline constexpr int kReplacementChar = 0xFFFD;

// How far an ISO-2022 escape sequence has come.
enum class IsoState { SingleByte, AfterEscape, AfterDollar, AfterDollarParen, AfterParen, DoubleByte };

struct SourceStream {
    static constexpr size_t kBlockSize = 65536;

    IsoState isoState = IsoState::SingleByte;
    bool pushed = false;
    int pushedChar = 0;
    int64_t pendingTabSpaces = 0;
    int64_t previousColumn = 0;
    int64_t column = 1;  // of the next character
    int64_t line = 1;
    Encoding encoding = Encoding::Ascii;
    std::FILE* file = nullptr;
    MarkupLexer* lexer = nullptr;

    std::array<char, kBlockSize> block;
    std::string_view unread;  // the rest of `block`
    uint64_t bytesRead = 0;
    bool atEnd = false;  // a read has found no more bytes
};

using StreamPtr = std::unique_ptr<SourceStream>;

// The stream borrows the file and reads ahead in it. A failed read ends the input, and shows in `std::ferror`.
StreamPtr OpenInputStream(std::FILE* file);

// The next character in the stream's encoding, or `kEndOfInput`. In "utf8" input a byte that cannot follow in a
// sequence ends it as `kReplacementChar`, and is read again as the start of the next character.
int ReadRawChar(SourceStream& stream);

// The next character for the tokenizer, or `kEndOfInput`. Tabs come as spaces; after a byte-order mark the
// characters are device codes.
int ReadInputChar(SourceStream& stream);

// There is room for one character: a second one replaces the first.
void UnreadInputChar(int c, SourceStream& stream);

// The bytes that come next, as far as they are at hand; empty unless printable ASCII is read as it stands.
std::string_view PeekInputBytes(const SourceStream& stream);

// Reads that many of the bytes of `PeekInputBytes`, which must all be printable ASCII.
void SkipInputBytes(SourceStream& stream, size_t count);

// The device code, or `kNoDeviceChar`, of the character that the byte `c` of UTF-8 begins, whose further bytes it
// reads: ASCII and sequences as their UTF-16 units, any other byte by `DeviceCharMap`. A sequence that a byte cuts
// short is dropped, and that byte is left to be read next.
int MapUtf8ByteToDevice(int c, SourceStream& stream);

// How many bytes follow this one in a UTF-8 sequence, up to 5; 0 for a byte that begins none.
int Utf8FollowerCount(int lead);

IsoState NextIsoState(IsoState state, int c);

}  // namespace html2qim
