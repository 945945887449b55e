// The input is a BMP file. It goes the converter's way, and also straight into the scaler and the dithering, which
// the converter shields from the worst files.

#include "converter/picture_bits.h"
#include "converter/picture_fetch.h"
#include "dozoom/zoom_file.h"
#include "html2qim.h"
#include "image/dither.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/captured_output.h"
#include "tests/support/scratch.h"

void html2qim::FuzzOne(std::string_view input) {
    static const Scratch scratch;
    static PictureWorkspace workspace{FindDevice(DEVICE_89)};
    const CapturedOutput messages(stderr);
    const CapturedOutput traces(stdout);
    const std::string source = scratch.Write("source.bmp", input);
    const std::string target = scratch.PathOf("target.bmp");

    ImageEntry entry;
    entry.src = source;
    entry.type = ImageType::Bmp;
    if (const std::optional<ImageBitmap> bitmap = FetchPicture(entry, workspace)) {
        Require(!bitmap->bits.empty() && bitmap->bits.size() == bitmap->header.size, "the bits belie their header");
    }

    const auto side = static_cast<int>(input.size() % 24) + 1;
    if (zoom_file(source, target, 0, 0, side, 25 - side)) Require(ReadBmpBitCount(target) == 24, "unsound scaled file");
    if (dither_bmp_to_mono(source, target)) Require(ReadBmpBitCount(target) == 1, "unsound dithered file");
}
