#include "converter/picture_fetch.h"

#include <algorithm>
#include <cerrno>

#include "converter/notices.h"
#include "converter/picture_bits.h"
#include "dozoom/zoom_file.h"
#include "image/dither.h"
#include "image/gif_to_bmp.h"
#include "image/grey_bmp.h"
#include "image/jpeg_to_bmp.h"
#include "image/png_to_bmp.h"

namespace html2qim {
namespace {

constexpr std::string_view kConvertedName = "temp.bmp";
constexpr std::string_view kZoomedName = "zoom.bmp";
constexpr std::string_view kDitheredName = "dorvi.bmp";

constexpr std::string_view kEscapedSpace = "%20";
constexpr int kWidthStep = 8;  // A scaled picture's rows are whole bytes.

// What a step of the fetch made, or none and why: the reason that a writer gave when the system refused it a file, and
// 0 for a missing or damaged picture.
template <typename T>
struct Step {
    std::optional<T> made;
    int error = 0;
};

using PathStep = Step<std::string>;

const TemporaryDirectory& WorkDirectory(PictureWorkspace& workspace) {
    if (!workspace.directory && !workspace.directory.emplace()) {
        PrintWarning("pictures are left out, for want of a temporary directory: " + LastSystemError());
    }
    return *workspace.directory;
}

std::string SourcePath(std::string path, std::string_view src) {
    for (size_t at = src.find(kEscapedSpace); at != std::string_view::npos; at = src.find(kEscapedSpace)) {
        path.append(src.substr(0, at)).push_back(' ');
        src.remove_prefix(at + kEscapedSpace.size());
    }
    return path.append(src);
}

PathStep PathIf(const WriteResult& written, const std::string& path) {
    if (!written) return {std::nullopt, written.error};
    return {path};
}

PathStep ToBmpFile(ImageType type, const std::string& source, const TemporaryDirectory& directory) {
    const std::string converted = directory.PathOf(kConvertedName);
    switch (type) {
        case ImageType::Bmp: return {source};
        case ImageType::Jpeg: return PathIf(jpeg_to_bmp_file(source, converted), converted);
        case ImageType::Gif: return PathIf(gif_to_bmp_file(source, converted), converted);
        case ImageType::Png: return PathIf(png_to_bmp_file(source, converted), converted);
    }
    return {};
}

// A BMP source that is black and white already is not scaled, only cut to the device's limits.
PathStep ToMonochromeFile(ImageType type, const std::string& bmp, PixelSize page, const TemporaryDirectory& directory) {
    const int bitCount = ReadBmpBitCount(bmp);
    if (bitCount == 1 && type == ImageType::Bmp) return {bmp};

    const BoxFit fit = FitImageToBox(bmp, page, directory);
    if (fit.result == FitResult::Scaled) return {directory.PathOf(kConvertedName)};
    if (fit.result == FitResult::Failed) return {std::nullopt, fit.error};
    if (bitCount == 1) return {bmp};
    const std::string dithered = directory.PathOf(kDitheredName);
    return PathIf(dither_bmp_to_mono(bmp, dithered), dithered);
}

std::optional<ImageBitmap> ReadBitmap(const std::string& path, const Device& device) {
    const std::optional<ImageHeader> header = ReadBmpHeader(path, device);
    if (!header) return std::nullopt;
    std::optional<std::vector<uint8_t>> bits = ReadBmpBits(path, *header);
    if (!bits) return std::nullopt;
    return ImageBitmap{*header, std::move(*bits)};
}

// Only the writers give a reason. What is read at the end is a file that its writer found complete, or a BMP source,
// which is left out without a word when it cannot be read.
Step<ImageBitmap> ReadPicture(ImageType type, const std::string& source, const Device& device,
                              const TemporaryDirectory& directory) {
    const PathStep bmp = ToBmpFile(type, source, directory);
    if (!bmp.made) return {std::nullopt, bmp.error};
    const PathStep mono = ToMonochromeFile(type, *bmp.made, device.page, directory);
    if (!mono.made) return {std::nullopt, mono.error};
    return {ReadBitmap(*mono.made, device)};
}

// A missing or damaged picture is left out without a word, but one that the system cannot store is named, since on a
// full disk that is every picture.
bool IsStorageFault(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG || error == EIO; }

// The single precision decides the sizes in books: 480 rows on a page of 100 become 99.
float ScaleFor(uint32_t side, uint32_t boxSide) { return static_cast<float>(side) / static_cast<float>(boxSide); }

int ScaledSide(uint32_t side, float scale) { return static_cast<int>(side / double{scale}); }

}  // namespace

std::optional<ImageBitmap> FetchPicture(const ImageEntry& entry, PictureWorkspace& workspace) {
    if (!entry.src) return std::nullopt;
    const TemporaryDirectory& directory = WorkDirectory(workspace);
    if (!directory) return std::nullopt;

    const std::string source = SourcePath(entry.directory, *entry.src);
    Step<ImageBitmap> bitmap = ReadPicture(entry.type, source, workspace.device, directory);
    if (!bitmap.made && IsStorageFault(bitmap.error)) {
        PrintWarning(DescribeFileError("left out the picture", source, bitmap.error));
    }
    return std::move(bitmap.made);
}

BoxFit FitImageToBox(std::string_view path, PixelSize box, const TemporaryDirectory& directory) {
    const std::optional<PixelSize> size = ReadBmpSize(path);
    if (!size) return {FitResult::Failed};
    if (size->width <= box.width && size->height <= box.height) return {FitResult::Fits};

    const float scale = std::max(ScaleFor(size->width, box.width), ScaleFor(size->height, box.height));
    const int width = ScaledSide(size->width, scale) / kWidthStep * kWidthStep;
    const int height = ScaledSide(size->height, scale);
    if (width == 0 || height == 0) return {FitResult::Failed};

    const std::string zoomed = directory.PathOf(kZoomedName);
    WriteResult written = zoom_file(path, zoomed, 0, 0, width, height);
    if (written) written = ReduceBmpTo8Bits(zoomed);
    if (written) written = dither_bmp_to_mono(zoomed, directory.PathOf(kConvertedName));
    if (!written) return {FitResult::Failed, written.error};
    return {FitResult::Scaled};
}

}  // namespace html2qim
