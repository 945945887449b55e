#include "converter/picture_fetch.h"

#include <algorithm>
#include <cerrno>
#include <type_traits>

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

using OptionalPath = std::optional<std::string>;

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

OptionalPath PathIf(bool written, const std::string& path) { return written ? OptionalPath(path) : std::nullopt; }

OptionalPath ToBmpFile(ImageType type, const std::string& source, const TemporaryDirectory& directory) {
    const std::string converted = directory.PathOf(kConvertedName);
    switch (type) {
        case ImageType::Bmp: return source;
        case ImageType::Jpeg: return PathIf(jpeg_to_bmp_file(source, converted), converted);
        case ImageType::Gif: return PathIf(gif_to_bmp_file(source, converted), converted);
        case ImageType::Png: return PathIf(png_to_bmp_file(source, converted), converted);
    }
    return std::nullopt;
}

// A BMP source that is black and white already is not scaled, only cut to the device's limits.
OptionalPath ToMonochromeFile(ImageType type, const std::string& bmp, PixelSize page,
                              const TemporaryDirectory& directory) {
    const int bitCount = ReadBmpBitCount(bmp);
    if (bitCount == 1 && type == ImageType::Bmp) return bmp;

    const FitResult fit = FitImageToBox(bmp, page, directory);
    if (fit != FitResult::Fits) return PathIf(fit == FitResult::Scaled, directory.PathOf(kConvertedName));
    if (bitCount == 1) return bmp;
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

// What a step of the fetch made, or none and why. The picture code leaves the system's reason in `errno` when it
// could not store or read a file. `RunStep` clears it before the step and reads it right after, so that the reason
// tells of that step alone, and is 0 for a missing or damaged picture.
template <typename T>
struct Step {
    std::optional<T> made;
    int error = 0;
};

template <typename Call>
auto RunStep(Call call) -> Step<typename std::invoke_result_t<Call>::value_type> {
    errno = 0;
    auto made = call();
    const int error = made ? 0 : errno;
    return {std::move(made), error};
}

Step<ImageBitmap> ReadPicture(ImageType type, const std::string& source, const Device& device,
                              const TemporaryDirectory& directory) {
    const Step<std::string> bmp = RunStep([&] { return ToBmpFile(type, source, directory); });
    if (!bmp.made) return {std::nullopt, bmp.error};
    const Step<std::string> mono = RunStep([&] { return ToMonochromeFile(type, *bmp.made, device.page, directory); });
    if (!mono.made) return {std::nullopt, mono.error};
    return RunStep([&] { return ReadBitmap(*mono.made, device); });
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

FitResult FitImageToBox(std::string_view path, PixelSize box, const TemporaryDirectory& directory) {
    const std::optional<PixelSize> size = ReadBmpSize(path);
    if (!size) return FitResult::Failed;
    if (size->width <= box.width && size->height <= box.height) return FitResult::Fits;

    const float scale = std::max(ScaleFor(size->width, box.width), ScaleFor(size->height, box.height));
    const int width = ScaledSide(size->width, scale) / kWidthStep * kWidthStep;
    const int height = ScaledSide(size->height, scale);
    if (width == 0 || height == 0) return FitResult::Failed;

    const std::string zoomed = directory.PathOf(kZoomedName);
    const bool scaled = zoom_file(path, zoomed, 0, 0, width, height) && ReduceBmpTo8Bits(zoomed) &&
                        dither_bmp_to_mono(zoomed, directory.PathOf(kConvertedName));
    return scaled ? FitResult::Scaled : FitResult::Failed;
}

}  // namespace html2qim
