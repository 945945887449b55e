// Owners for what FreeImage hands out, and its loading and saving. It never opens a file itself: it would open
// anything that has the name, and it does not notice a failed write. Whatever here calls FreeImage throws
// `std::runtime_error` when the library cannot be loaded (see `FreeImage`).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "image/free_image_library.h"
#include "platform/files.h"

namespace html2qim {

// Keeps the library initialised. It must outlive every `Bitmap`.
class FreeImageSession {
public:
    FreeImageSession() { FreeImage().FreeImage_Initialise(FALSE); }
    ~FreeImageSession() { FreeImage().FreeImage_DeInitialise(); }
    FreeImageSession(const FreeImageSession&) = delete;
    FreeImageSession& operator=(const FreeImageSession&) = delete;
};

struct FreeImageReleaser {
    void operator()(FIBITMAP* bitmap) const { FreeImage().FreeImage_Unload(bitmap); }
    void operator()(FIMEMORY* memory) const { FreeImage().FreeImage_CloseMemory(memory); }
};

using Bitmap = std::unique_ptr<FIBITMAP, FreeImageReleaser>;
using MemoryStream = std::unique_ptr<FIMEMORY, FreeImageReleaser>;

// All the bytes of a regular file; none, without reading on, when it does not begin with the signature.
std::optional<std::string> ReadPictureFile(std::string_view path, std::string_view signature);

// None when the bytes are no picture of that format. The caller has checked the size that they claim.
Bitmap DecodeBitmap(FREE_IMAGE_FORMAT format, std::string bytes);

// Given up when there is no bitmap.
[[nodiscard]] WriteResult SaveAsBmp(const Bitmap& bitmap, std::string_view path);

}  // namespace html2qim
