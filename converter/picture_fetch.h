// From the name in an img element to black-and-white bits of a size that suits the device.
#pragma once

#include <optional>
#include <string_view>

#include "converter/book_state.h"
#include "converter/device.h"
#include "platform/temporary_files.h"

namespace html2qim {

struct PictureWorkspace {
    const Device& device;
    std::optional<TemporaryDirectory> directory{};  // Made for the first picture; the steps pass BMP files on in it.
};

// None when the picture cannot be found, converted or read. Only a picture that the system cannot store, for want of
// space or for an I/O error, is named in a warning.
std::optional<ImageBitmap> FetchPicture(const ImageEntry& entry, PictureWorkspace& workspace);

enum class FitResult { Fits, Scaled, Failed };

struct BoxFit {
    FitResult result;
    int error = 0;  // When it failed, the reason that a writer gave, as `errno`; 0 for a picture that cannot be used.
};

// Scales a BMP file that is larger than the box down to it, and dithers it into the directory's "temp.bmp".
BoxFit FitImageToBox(std::string_view path, PixelSize box, const TemporaryDirectory& directory);

}  // namespace html2qim
