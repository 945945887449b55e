#include "image/gif_lzw.h"

#include <algorithm>

#include "image/warnings.h"

namespace html2qim {
namespace {

constexpr int kMaxCodeSize = 12;
constexpr uint16_t kControlCodes = 2;  // The clear code, and after it the end code.

// None at the terminator and at the end of the file.
std::optional<uint16_t> lzw_next_code(LzwCodeReader& reader, int width) {
    for (; reader.bitCount < width; reader.bitCount += 8) {
        if (reader.blockPosition == reader.blockLength) {
            reader.blockLength = gif_read_sub_block(reader.gif, reader.block).value_or(0);
            reader.blockPosition = 0;
        }
        if (reader.blockLength == 0) {
            if (reader.bitCount == 0) print_warning("ran off the end of my bits");
            return std::nullopt;
        }
        reader.bits |= uint32_t{reader.block[reader.blockPosition++]} << reader.bitCount;
    }
    const auto code = static_cast<uint16_t>(reader.bits & ((1U << width) - 1));
    reader.bits >>= width;
    reader.bitCount -= width;
    return code;
}

void ClearTable(LzwDecoder& decoder) {
    // Damaged data can lead to an entry before it is defined.
    std::fill(decoder.table.begin() + decoder.clearCode, decoder.table.begin() + decoder.nextCode, LzwEntry{});
    decoder.codeSize = decoder.rootSize + 1;
    decoder.nextCode = static_cast<uint16_t>(decoder.clearCode + kControlCodes);
    decoder.oldCode.reset();
}

// The next code that stands for pixels; the clear codes and the end code are acted on here.
std::optional<uint16_t> NextStringCode(LzwDecoder& decoder) {
    if (decoder.status != LzwStatus::Running) return std::nullopt;
    while (const std::optional<uint16_t> code = lzw_next_code(decoder.reader, decoder.codeSize)) {
        if (*code == decoder.clearCode + 1) {
            if (!SkipGifSubBlocks(decoder.reader.gif)) print_warning("missing EOD in data stream (common occurence)");
            break;
        }
        if (*code != decoder.clearCode) return code;
        ClearTable(decoder);
    }
    decoder.status = LzwStatus::Ended;
    return std::nullopt;
}

// Puts the code's string on the empty stack. False when its chain of prefixes has no end.
bool ExpandCode(LzwDecoder& decoder, uint16_t code) {
    size_t size = 0;
    if (decoder.oldCode) {
        if (code >= decoder.nextCode) {
            // The entry that this very code defines: the old string and its own first pixel.
            decoder.stack[size++] = decoder.firstPixel;
            code = *decoder.oldCode;
        }
        for (; code >= decoder.clearCode; code = decoder.table[code].prefix) {
            decoder.stack[size++] = decoder.table[code].suffix;
            if (size == decoder.stack.size()) return false;
        }
    }
    decoder.firstPixel = static_cast<uint8_t>(code);
    decoder.stack[size++] = decoder.firstPixel;
    decoder.stackSize = size;
    return true;
}

// A full table stays as it is until the next clear code.
void GrowTable(LzwDecoder& decoder, uint16_t code) {
    if (decoder.oldCode && decoder.nextCode < kLzwTableSize) {
        decoder.table[decoder.nextCode++] = {*decoder.oldCode, decoder.firstPixel};
        if (decoder.nextCode >= 1 << decoder.codeSize && decoder.codeSize < kMaxCodeSize) ++decoder.codeSize;
    }
    decoder.oldCode = code;
}

bool RefillStack(LzwDecoder& decoder) {
    const std::optional<uint16_t> code = NextStringCode(decoder);
    if (!code) return false;
    if (!ExpandCode(decoder, *code)) {
        print_warning("circular table entry BIG ERROR");
        decoder.status = LzwStatus::Circular;
        return false;
    }
    GrowTable(decoder, *code);
    return true;
}

}  // namespace

LzwDecoder StartLzw(std::FILE* gif, int rootSize) {
    LzwDecoder decoder;
    decoder.reader.gif = gif;
    decoder.rootSize = rootSize;
    decoder.clearCode = decoder.nextCode = static_cast<uint16_t>(1 << rootSize);
    ClearTable(decoder);
    return decoder;
}

std::optional<uint8_t> lzw_next_pixel(LzwDecoder& decoder) {
    if (decoder.stackSize == 0 && !RefillStack(decoder)) return std::nullopt;
    return decoder.stack[--decoder.stackSize];
}

void SkipLzwCodes(LzwDecoder& decoder) {
    while (const std::optional<uint16_t> code = NextStringCode(decoder)) GrowTable(decoder, *code);
}

}  // namespace html2qim
