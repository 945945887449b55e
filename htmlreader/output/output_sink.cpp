/*
 * Writes characters as bytes in the sink's encoding. For ISO 2022 the sink carries the shift state
 * from one character to the next, so a text must pass through one sink in order.
 */
#include "htmlreader/output/output_sink.h"

#include <array>

#include "htmlreader/output/utf8.h"

namespace html2qim {
namespace {

// The input stream sets this bit in the bytes of a double-byte run.
constexpr int kDoubleByteMark = 0x80;

void WriteUtf8(int c, std::FILE* file) {
    std::array<char, kLongestEncodedSequence> bytes{};
    const char* end = EncodeUtf8Sequence(bytes.data(), c);
    std::fwrite(bytes.data(), 1, static_cast<size_t>(end - bytes.data()), file);
}

void WriteIso2022(int c, OutputSink& sink) {
    const bool inDoubleByteRun = sink.isoState == IsoState::DoubleByte;
    sink.isoState = NextIsoState(sink.isoState, c);
    // Uses the state from before this character, while the next one sees the updated state. In a
    // double-byte run 0xA4 is written as 0x24.
    std::fputc(inDoubleByteRun ? c & ~kDoubleByteMark : c, sink.file);
}

}  // namespace

void WriteOutputChar(int c, OutputSink& sink) {
    switch (sink.encoding) {
        case Encoding::Utf8: return WriteUtf8(c, sink.file);
        case Encoding::Iso2022: return WriteIso2022(c, sink);
        default: std::fputc(c, sink.file);
    }
}

}  // namespace html2qim
