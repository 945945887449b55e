// The input is a GIF file.

#include "converter/picture_bits.h"
#include "image/gif_to_bmp.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/support/captured_output.h"
#include "tests/support/scratch.h"

void html2qim::FuzzOne(std::string_view input) {
    static const Scratch scratch;
    const CapturedOutput messages(stderr);
    const std::string target = scratch.PathOf("target.bmp");
    // A refused GIF is no finding. Returning here also keeps the check below from reading a
    // target.bmp that an earlier input left in the shared directory.
    if (!gif_to_bmp_file(scratch.Write("source.gif", input), target)) return;
    Require(ReadBmpBitCount(target) == 8, "the BMP file is not sound");
}
