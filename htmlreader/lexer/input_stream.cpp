#include "htmlreader/lexer/input_stream.h"

#include <algorithm>
#include <bit>

#include "htmlreader/memory.h"
#include "htmlreader/run_flags.h"
#include "htmlreader/tables/device_charset.h"

namespace html2qim {
namespace {

constexpr int kHighBit = 0x80;
constexpr int kFirstUtf8Lead = 0xC0;
constexpr int kLastUtf8Lead = 0xFD;
constexpr int kUtf8FollowerBits = 6;
constexpr int kUtf8FollowerMask = 0x3F;

// A tab is delivered space by space, so a larger size would let one byte cost minutes and gigabytes.
constexpr int kMaxTabSize = 1000;

bool ReadBlock(SourceStream& stream) {
    if (stream.atEnd) return false;
    const size_t count = std::fread(stream.block.data(), 1, stream.block.size(), stream.file);
    stream.unread = {stream.block.data(), count};
    stream.bytesRead += count;
    stream.atEnd = count == 0;
    return !stream.atEnd;
}

int ReadByte(SourceStream& stream) {
    if (stream.unread.empty() && !ReadBlock(stream)) return kEndOfInput;
    const unsigned char byte = static_cast<unsigned char>(stream.unread.front());
    stream.unread.remove_prefix(1);
    return byte;
}

int DecodeIso2022(SourceStream& stream, int byte) {
    const bool doubleByte = stream.isoState == IsoState::DoubleByte && byte != kEscape;
    stream.isoState = NextIsoState(stream.isoState, byte);
    return doubleByte ? byte | kHighBit : byte;
}

// The bytes that follow the lead are not checked.
int DecodeUtf8(SourceStream& stream, int lead) {
    const int followers = Utf8FollowerCount(lead);
    if (followers == 0) return lead;
    int code = lead & (kUtf8FollowerMask >> followers);
    for (int i = 0; i < followers; ++i) {
        const int byte = ReadByte(stream);
        if (byte == kEndOfInput) return kEndOfInput;
        code = code << kUtf8FollowerBits | (byte & kUtf8FollowerMask);
    }
    return code;
}

int MapUtf16UnitToDevice(int first, SourceStream& stream) {
    const int second = ReadRawChar(stream);
    if (second == kEndOfInput) return kNoDeviceChar;
    const bool lowFirst = WideCharMode == ByteOrderMark::Utf16LowFirst;
    return MapWideCharToDevice(lowFirst ? first : second, lowFirst ? second : first);
}

// Passes over the characters that the device lacks.
int ReadDeviceChar(SourceStream& stream) {
    for (int c = ReadRawChar(stream); c != kEndOfInput; c = ReadRawChar(stream)) {
        const bool utf8 = WideCharMode == ByteOrderMark::Utf8;
        const int device = utf8 ? MapUtf8ByteToDevice(c, stream) : MapUtf16UnitToDevice(c, stream);
        if (device != kNoDeviceChar) return device;
    }
    return kEndOfInput;
}

int StepOver(SourceStream& stream, int c) {
    if (c == '\n') {
        ++stream.line;
        stream.column = 1;
    } else {
        ++stream.column;
    }
    return c;
}

int ExpandTab(SourceStream& stream) {
    const int tabSize = std::clamp(OptTabSize, 1, kMaxTabSize);
    stream.pendingTabSpaces = tabSize - (stream.column - 1) % tabSize - 1;
    return StepOver(stream, ' ');
}

}  // namespace

StreamPtr OpenInputStream(std::FILE* file) {
    StreamPtr stream = ReportingExhaustion([] { return std::make_unique<SourceStream>(); });
    stream->encoding = OptCharEncoding;
    stream->file = file;
    return stream;
}

int ReadRawChar(SourceStream& stream) {
    const int byte = ReadByte(stream);
    if (byte == kEndOfInput) return kEndOfInput;
    if (stream.encoding == Encoding::Iso2022) return DecodeIso2022(stream, byte);
    return stream.encoding == Encoding::Utf8 ? DecodeUtf8(stream, byte) : byte;
}

int ReadInputChar(SourceStream& stream) {
    if (stream.pushed) {
        stream.pushed = false;
        return StepOver(stream, stream.pushedChar);
    }
    stream.previousColumn = stream.column;
    if (stream.pendingTabSpaces > 0) {
        --stream.pendingTabSpaces;
        return StepOver(stream, ' ');
    }
    const int c = WideCharMode == ByteOrderMark::None ? ReadRawChar(stream) : ReadDeviceChar(stream);
    if (c == kEndOfInput || c == kEscape) return c;
    if (c == '\t') return ExpandTab(stream);
    return StepOver(stream, stream.encoding == Encoding::Mac ? MacRomanTable[static_cast<uint8_t>(c)] : c);
}

void UnreadInputChar(int c, SourceStream& stream) {
    stream.pushed = true;
    stream.pushedChar = c;
    if (c == '\n') --stream.line;
    stream.column = stream.previousColumn;
}

std::string_view PeekInputBytes(const SourceStream& stream) {
    const bool singleBytes = WideCharMode == ByteOrderMark::None || WideCharMode == ByteOrderMark::Utf8;
    const bool asTheyStand = singleBytes && stream.encoding != Encoding::Iso2022;
    return asTheyStand && !stream.pushed && stream.pendingTabSpaces == 0 ? stream.unread : std::string_view();
}

void SkipInputBytes(SourceStream& stream, size_t count) {
    if (count == 0) return;
    stream.unread.remove_prefix(count);
    stream.column += static_cast<int64_t>(count);
    stream.previousColumn = stream.column - 1;
}

int MapUtf8ByteToDevice(int c, SourceStream& stream) {
    if (c < kFirstUtf8Lead) return MapByteToDevice(c);
    for (int followers = Utf8FollowerCount(c); followers > 0; --followers) ReadRawChar(stream);
    return kNoDeviceChar;
}

int Utf8FollowerCount(int lead) {
    return lead >= kFirstUtf8Lead && lead <= kLastUtf8Lead ? std::countl_one(static_cast<uint8_t>(lead)) - 1 : 0;
}

IsoState NextIsoState(IsoState state, int c) {
    if (c == kEscape) return IsoState::AfterEscape;
    switch (state) {
        case IsoState::AfterEscape:
            if (c == '$') return IsoState::AfterDollar;
            return c == '(' ? IsoState::AfterParen : IsoState::SingleByte;
        case IsoState::AfterDollar: return c == '(' ? IsoState::AfterDollarParen : IsoState::DoubleByte;
        case IsoState::AfterDollarParen:
        case IsoState::DoubleByte: return IsoState::DoubleByte;
        default: return IsoState::SingleByte;
    }
}

}  // namespace html2qim
