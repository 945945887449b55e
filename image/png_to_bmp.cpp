#include "image/png_to_bmp.h"

#include <algorithm>

#include "image/bmp_header.h"
#include "image/byte_order.h"
#include "image/free_image.h"

namespace html2qim {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";

// A chunk is its data's length, its type, the data and a checksum. The header's data begin with width and height.
enum ChunkField : size_t { kLength, kType, kHeaderWidth, kHeaderHeight };
constexpr size_t kFieldSize = 4;
constexpr size_t kChunkFrameSize = 3 * kFieldSize;

constexpr RGBQUAD kPageColour = {.rgbBlue = 0xFF, .rgbGreen = 0xFF, .rgbRed = 0xFF, .rgbReserved = 0};

// Cut short, or empty, where the bytes end.
std::string_view FieldOf(std::string_view chunk, ChunkField field) {
    return chunk.substr(std::min(field * kFieldSize, chunk.size()), kFieldSize);
}

bool IsAcceptedHeader(std::string_view chunk) {
    return FieldOf(chunk, kType) == "IHDR" && IsAcceptedPictureSize(HighByteFirst(FieldOf(chunk, kHeaderWidth)),
                                                                    HighByteFirst(FieldOf(chunk, kHeaderHeight)));
}

// The decoder would unpack all compressed text and keep it, at thousands of times its size in the file.
std::string WithoutPackedText(std::string_view chunks) {
    std::string png(kSignature);
    while (!chunks.empty()) {
        const std::string_view chunk = chunks.substr(0, kChunkFrameSize + HighByteFirst(FieldOf(chunks, kLength)));
        const std::string_view type = FieldOf(chunk, kType);
        if (type != "zTXt" && type != "iTXt") png += chunk;
        chunks.remove_prefix(chunk.size());
    }
    return png;
}

Bitmap LoadPng(std::string_view path) {
    const std::optional<std::string> bytes = ReadPictureFile(path, kSignature);
    if (!bytes) return nullptr;
    const std::string_view chunks = std::string_view(*bytes).substr(kSignature.size());
    return IsAcceptedHeader(chunks) ? DecodeBitmap(FIF_PNG, WithoutPackedText(chunks)) : nullptr;
}

// A transparent ground keeps whatever colour its pixels hold, often black; it is laid on the white of the page. The
// composite takes its alpha from 32 bits a pixel only, and gives 24. None when FreeImage runs out of memory.
Bitmap OnPage(Bitmap picture) {
    if (!FreeImage().FreeImage_IsTransparent(picture.get())) return picture;
    const Bitmap withAlpha(FreeImage().FreeImage_ConvertTo32Bits(picture.get()));
    picture.reset();  // A large picture should not be held three times at once.
    RGBQUAD page = kPageColour;
    return Bitmap(withAlpha ? FreeImage().FreeImage_Composite(withAlpha.get(), FALSE, &page, nullptr) : nullptr);
}

// A BMP file cannot hold 16 bits a channel.
Bitmap WithByteChannels(Bitmap picture) {
    switch (FreeImage().FreeImage_GetImageType(picture.get())) {
        case FIT_BITMAP: return picture;
        case FIT_UINT16: return Bitmap(FreeImage().FreeImage_ConvertTo8Bits(picture.get()));
        default: return Bitmap(FreeImage().FreeImage_ConvertTo24Bits(picture.get()));
    }
}

}  // namespace

WriteResult png_to_bmp_file(std::string_view source, std::string_view target) {
    const FreeImageSession session;
    Bitmap picture = LoadPng(source);
    if (picture) picture = OnPage(std::move(picture));
    if (!picture) return kWriteGivenUp;
    return SaveAsBmp(WithByteChannels(std::move(picture)), target);
}

}  // namespace html2qim
