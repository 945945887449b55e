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
constexpr int kLastWideChar = 0xFFFF;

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

// A byte, after the ISO-2022 escapes when the input has them: what UTF-8 is read from.
int ReadUnit(SourceStream& stream) {
    const int byte = ReadByte(stream);
    if (byte == kEndOfInput || stream.encoding != Encoding::Iso2022) return byte;
    return DecodeIso2022(stream, byte);
}

// Takes back the unit that the last read gave, which is still in the block even when that read began the block. The
// ISO-2022 state needs no taking back: inside a UTF-8 sequence it is single-byte or double-byte, which any unit but ESC
// leaves as it is, and ESC gives the same state however often it is read.
void UnreadUnit(SourceStream& stream) { stream.unread = {stream.unread.data() - 1, stream.unread.size() + 1}; }

enum class Utf8Form { Single, Sequence, Broken };

struct Utf8Char {
    int code = kEndOfInput;
    Utf8Form form = Utf8Form::Single;
};

bool IsUtf8Follower(int c) { return (c & ~kUtf8FollowerMask) == kHighBit; }

// A single byte is one that begins no sequence. A unit that cannot follow ends the sequence before it and is left to
// begin the next character, so that a cut character costs no letter and no markup after it. Overlong sequences are
// taken as they are. The end of the input inside a sequence ends the input.
Utf8Char DecodeUtf8(SourceStream& stream, int lead) {
    const int followers = Utf8FollowerCount(lead);
    if (followers == 0) return {lead, Utf8Form::Single};
    int code = lead & (kUtf8FollowerMask >> followers);
    for (int i = 0; i < followers; ++i) {
        const int unit = ReadUnit(stream);
        if (unit == kEndOfInput) return {kEndOfInput, Utf8Form::Broken};
        if (!IsUtf8Follower(unit)) {
            UnreadUnit(stream);
            return {kReplacementChar, Utf8Form::Broken};
        }
        code = code << kUtf8FollowerBits | (unit & kUtf8FollowerMask);
    }
    return {code, Utf8Form::Sequence};
}

int MapUtf16UnitToDevice(int first, SourceStream& stream) {
    const int second = ReadRawChar(stream);
    if (second == kEndOfInput) return kNoDeviceChar;
    const bool lowFirst = WideCharMode == ByteOrderMark::Utf16LowFirst;
    return MapWideCharToDevice(lowFirst ? first : second, lowFirst ? second : first);
}

// A page behind a UTF-8 mark keeps what a UTF-16 page would keep of the same characters.
int MapCodePointToDevice(int code) {
    return code <= kLastWideChar ? MapWideCharToDevice(code % kByteCodes, code / kByteCodes) : kNoDeviceChar;
}

// Passes over the characters that the device lacks. After a UTF-8 mark the sequences are decoded here, from the units,
// so that "utf8" input is not decoded twice.
int ReadDeviceChar(SourceStream& stream) {
    const bool utf8 = WideCharMode == ByteOrderMark::Utf8;
    for (;;) {
        const int c = utf8 ? ReadUnit(stream) : ReadRawChar(stream);
        if (c == kEndOfInput) return kEndOfInput;
        const int device = utf8 ? MapUtf8ByteToDevice(c, stream) : MapUtf16UnitToDevice(c, stream);
        if (device != kNoDeviceChar) return device;
    }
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
    const int unit = ReadUnit(stream);
    if (unit == kEndOfInput || stream.encoding != Encoding::Utf8) return unit;
    return DecodeUtf8(stream, unit).code;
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
    const Utf8Char decoded = DecodeUtf8(stream, c);
    if (decoded.form == Utf8Form::Broken) return kNoDeviceChar;
    // A byte that is neither ASCII nor in a sequence keeps the code it has in single-byte input.
    if (decoded.form == Utf8Form::Single && c >= kAsciiCodes) return MapCharToDevice(c);
    return MapCodePointToDevice(decoded.code);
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
