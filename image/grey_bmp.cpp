/*
 * Checks a BMP file's fields, decodes the picture from memory and saves an 8-bit copy over the
 * same path.
 */
#include "image/grey_bmp.h"

#include "image/bmp_header.h"
#include "image/free_image.h"
#include "platform/files.h"

namespace html2qim {
namespace {

Bitmap LoadSoundBmp(std::string_view path) {
    const File file = OpenForReading(path);
    if (!file || !ReadSoundBmpFields(file.get())) return nullptr;
    // The field check has moved the file position, and `ReadToEnd` starts from wherever that is.
    std::rewind(file.get());
    std::optional<std::string> bytes = ReadToEnd(file.get());
    return bytes ? DecodeBitmap(FIF_BMP, std::move(*bytes)) : nullptr;
}

}  // namespace

WriteResult ReduceBmpTo8Bits(std::string_view path) {
    // Declared first so that it is destroyed last, after the bitmaps.
    const FreeImageSession session;
    const Bitmap picture = LoadSoundBmp(path);
    if (!picture) return kWriteComplete;
    return SaveAsBmp(Bitmap(FreeImage().FreeImage_ConvertTo8Bits(picture.get())), path);
}

}  // namespace html2qim
