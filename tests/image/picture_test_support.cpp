/*
 * Turns a TestPicture into the bytes of an image file through FreeImage, and BMP bytes back into
 * rows of colours. Encode draws the picture into a bitmap, saves that to a memory stream and
 * copies the bytes out. For the comparison, ColoursOf works out the colours a picture should show,
 * and DecodeBmp brings real output into the same form, whatever its depth.
 */
#include "tests/image/picture_test_support.h"

#include <stdexcept>

#include "image/free_image.h"

namespace html2qim {
namespace {

uint32_t PaletteColour(const TestPicture& picture, uint32_t index) {
    // Spreads the greys over the full range: with 4 bits, index 5 gives 5 * 255 / 15 = 85, which
    // is 0x555555. An index past the end of a given palette is black.
    if (picture.palette.empty()) return GreyPixel(static_cast<int>(index) * 255 / ((1 << picture.bits) - 1));
    return index < picture.palette.size() ? picture.palette[index] : kBlackPixel;
}

RGBQUAD QuadOf(uint32_t colour) {
    return {static_cast<BYTE>(colour), static_cast<BYTE>(colour >> 8), static_cast<BYTE>(colour >> 16), 0xFF};
}

// Unequal halves, so that a reader which takes the wrong one is noticed.
WORD Widened(BYTE channel) { return static_cast<WORD>(channel << 8 | 0x55); }

void SetPixel(FIBITMAP* bitmap, unsigned x, unsigned y, uint32_t pixel) {
    // For a picture with a palette the pixel is an index, and its low byte lands in rgbBlue. That
    // is why the default case passes rgbBlue as the index. 16-bit grey is taken from the same
    // byte.
    RGBQUAD colour = QuadOf(pixel);
    BYTE* row = FreeImage_GetScanLine(bitmap, static_cast<int>(y));
    switch (FreeImage_GetBPP(bitmap)) {
        case 16: reinterpret_cast<WORD*>(row)[x] = Widened(colour.rgbBlue); break;
        case 48:
            reinterpret_cast<FIRGB16*>(row)[x] = {Widened(colour.rgbRed), Widened(colour.rgbGreen),
                                                  Widened(colour.rgbBlue)};
            break;
        case 24:
        case 32: FreeImage_SetPixelColor(bitmap, x, y, &colour); break;
        default: FreeImage_SetPixelIndex(bitmap, x, y, &colour.rgbBlue);
    }
}

Bitmap Draw(const TestPicture& picture) {
    const FREE_IMAGE_TYPE type = picture.bits == 16 ? FIT_UINT16 : picture.bits == 48 ? FIT_RGB16 : FIT_BITMAP;
    Bitmap bitmap(FreeImage_AllocateT(type, picture.width, picture.height, picture.bits));
    if (!bitmap) throw std::runtime_error("cannot make the picture");
    // FreeImage counts no palette colours above 8 bits, so the loop does nothing for those depths.
    for (uint32_t index = 0; index < FreeImage_GetColorsUsed(bitmap.get()); ++index) {
        FreeImage_GetPalette(bitmap.get())[index] = QuadOf(PaletteColour(picture, index));
    }
    for (int y = 0; y < picture.height; ++y) {
        const auto storedRow = static_cast<unsigned>(picture.height - 1 - y);
        for (int x = 0; x < picture.width; ++x) {
            SetPixel(bitmap.get(), static_cast<unsigned>(x), storedRow, picture.pixel(x, y));
        }
    }
    return bitmap;
}

void MarkInterlaced(FIBITMAP* bitmap) {
    const std::unique_ptr<FITAG, decltype(&FreeImage_DeleteTag)> tag(FreeImage_CreateTag(), FreeImage_DeleteTag);
    const BYTE yes = 1;
    FreeImage_SetTagKey(tag.get(), "Interlaced");
    FreeImage_SetTagType(tag.get(), FIDT_BYTE);
    FreeImage_SetTagCount(tag.get(), 1);
    FreeImage_SetTagLength(tag.get(), 1);
    // Must follow the type, count and length, because FreeImage copies as many bytes as the length
    // says.
    FreeImage_SetTagValue(tag.get(), &yes);
    FreeImage_SetMetadata(FIMD_ANIMATION, bitmap, "Interlaced", tag.get());
}

std::string Encode(FREE_IMAGE_FORMAT format, const TestPicture& picture, int flags = 0, bool interlacedGif = false) {
    // Declared first so that it is destroyed last, after the bitmap and the stream.
    const FreeImageSession session;
    const Bitmap bitmap = Draw(picture);
    if (interlacedGif) MarkInterlaced(bitmap.get());
    const MemoryStream stream(FreeImage_OpenMemory());
    BYTE* bytes = nullptr;
    DWORD size = 0;
    if (!FreeImage_SaveToMemory(format, bitmap.get(), stream.get(), flags) ||
        !FreeImage_AcquireMemory(stream.get(), &bytes, &size)) {
        throw std::runtime_error("cannot encode the picture");
    }
    // The buffer belongs to the stream, so the bytes are copied into the string before the stream
    // is closed.
    return {bytes, bytes + size};
}

}  // namespace

std::string MakeBmp(const TestPicture& picture) { return Encode(FIF_BMP, picture); }

std::string MakePng(const TestPicture& picture) { return Encode(FIF_PNG, picture); }

std::string MakeGif(const TestPicture& picture, bool interlaced) { return Encode(FIF_GIF, picture, 0, interlaced); }

std::string MakeJpeg(const TestPicture& picture, bool progressive) {
    return Encode(FIF_JPEG, picture, JPEG_QUALITYSUPERB | (progressive ? JPEG_PROGRESSIVE : 0));
}

PixelRows ColoursOf(const TestPicture& picture) {
    PixelRows rows;
    for (int y = 0; y < picture.height; ++y) {
        std::vector<uint32_t>& row = rows.emplace_back();
        for (int x = 0; x < picture.width; ++x) {
            row.push_back(picture.bits <= 8 ? PaletteColour(picture, picture.pixel(x, y)) : picture.pixel(x, y));
        }
    }
    return rows;
}

PixelRows DecodeBmp(std::string_view bytes) {
    const FreeImageSession session;
    const Bitmap bitmap(FreeImage_ConvertTo24Bits(DecodeBitmap(FIF_BMP, std::string(bytes)).get()));
    if (!bitmap) throw std::runtime_error("cannot decode the picture");
    const auto width = static_cast<int>(FreeImage_GetWidth(bitmap.get()));
    const auto height = static_cast<int>(FreeImage_GetHeight(bitmap.get()));
    const auto colourAt = [&](int x, int y) {
        const RGBTRIPLE pixel = reinterpret_cast<RGBTRIPLE*>(FreeImage_GetScanLine(bitmap.get(), height - 1 - y))[x];
        return static_cast<uint32_t>(pixel.rgbtRed << 16 | pixel.rgbtGreen << 8 | pixel.rgbtBlue);
    };
    // The depth is left at its default of 24, so ColoursOf takes these values as colours and not
    // as palette indices.
    return ColoursOf({width, height, colourAt});
}

std::string WithField(std::string bytes, size_t offset, size_t size, uint32_t value) {
    // A field that runs past the end makes at() throw. The value 8001 is 0x1F41 and is stored as
    // 0x41, 0x1F.
    for (size_t i = 0; i < size; ++i) bytes.at(offset + i) = static_cast<char>(value >> (8 * i));
    return bytes;
}

}  // namespace html2qim
