/*
 * Converts one image of a GIF file to an indexed BMP. gif_parse_stream checks the signature and
 * the screen, then acts on one introducer byte after another. Extensions and images share a
 * GifJob, where a graphic control waits for the image it applies to. The GIF is read strictly
 * forwards, so unwanted images must be read past as well, while BMP rows are placed by seeking. A
 * false from any step travels up to gif_to_bmp_file, which hands it to FinishFile.
 */
#include "image/gif_to_bmp.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "html2qim_platform.h"
#include "image/bmp_header.h"
#include "image/byte_order.h"
#include "image/gif_blocks.h"
#include "image/gif_lzw.h"
#include "image/indexed_row.h"
#include "image/warnings.h"
#include "platform/files.h"

namespace html2qim {
namespace {

constexpr int kExtensionIntroducer = '!';
constexpr int kImageIntroducer = ',';
constexpr int kTrailer = ';';

// In the flags of the screen descriptor and of an image descriptor.
constexpr uint8_t kHasColourTable = 0x80;
constexpr uint8_t kInterlaced = 0x40;
constexpr uint8_t kColourTableSizeBits = 0x07;

constexpr size_t kSideSize = 2;        // A width or a height, low byte first.
constexpr size_t kPositionSize = 4;    // Left and top, before an image's size.
constexpr size_t kBackgroundSize = 2;  // Background and aspect ratio, after the screen's flags.
constexpr int32_t kMinScreenSide = 2;

constexpr RgbQuad kPageColour = {.blue = 0xFF, .green = 0xFF, .red = 0xFF};

constexpr const char* kNoImageData = "EOF / read error on image data";

// Covers the rows from the start to the bottom, a step apart.
struct RowPass {
    int32_t gif_pass_start;
    int32_t gif_pass_step;
};

constexpr std::array<RowPass, 1> kPlainPasses = {{{0, 1}}};
// Together the passes visit each row once. With 10 rows they take 0 and 8, then 4, then 2 and 6,
// then 1, 3, 5, 7 and 9.
constexpr std::array<RowPass, 4> kInterlacedPasses = {{{0, 8}, {4, 8}, {2, 4}, {1, 2}}};

// What the screen descriptor and an image descriptor have in common.
struct Descriptor {
    int32_t width = 0;
    int32_t height = 0;
    uint8_t flags = 0;
};

// The size is 0 when neither the screen nor the image has brought a table.
struct ColourTable {
    BmpPalette colours{};
    size_t size = 0;
};

// What has to be remembered from one block of the file to the next.
struct GifJob {
    std::FILE* gif;
    std::FILE* gif_out;
    GifSettings settings;
    ColourTable globalTable{};
    GifGraphicControl graphicControl{};  // The one read last, unless a plain-text extension has used it up.
};

// Returns false so that a caller can warn and fail in one statement.
bool Refuse(const char* warning) {
    print_warning(warning);
    return false;
}

template <typename Byte, size_t Count>
bool ReadBytes(std::FILE* gif, std::array<Byte, Count>& bytes) {
    // The array is read as a single item, so a partial read counts as a failure.
    return std::fread(bytes.data(), Count, 1, gif) == 1;
}

template <size_t Count>
bool SkipBytes(std::FILE* gif) {
    std::array<uint8_t, Count> bytes;
    return ReadBytes(gif, bytes);
}

bool ReadDescriptor(std::FILE* gif, Descriptor& descriptor) {
    std::array<uint8_t, 5> bytes;
    if (!ReadBytes(gif, bytes)) return false;
    const auto side = [&bytes](size_t at) {
        // The bytes 0x40 0x01 make 0x0140 = 320. No side can exceed 65535.
        return static_cast<int32_t>(LowByteFirst(std::span(bytes).subspan(at, kSideSize)));
    };
    descriptor = {side(0), side(kSideSize), bytes[2 * kSideSize]};
    return true;
}

// Replaces the table when the descriptor's flags announce one.
bool gif_read_color_table(std::FILE* gif, uint8_t flags, ColourTable& table) {
    if (!(flags & kHasColourTable)) return true;
    // Size bits 0 mean 2 colours and 7 mean 256. The assignment also clears the old colours, so
    // nothing of the global table remains behind a shorter local one.
    table = {.size = size_t{2} << (flags & kColourTableSizeBits)};
    for (RgbQuad& colour : std::span(table.colours).first(table.size)) {
        std::array<uint8_t, 3> bytes;
        if (!ReadBytes(gif, bytes)) return Refuse("bad colormap");
        // The file stores red first, RgbQuad blue.
        colour = {.blue = bytes[2], .green = bytes[1], .red = bytes[0]};
    }
    return true;
}

bool ReadSignature(std::FILE* gif) {
    std::array<char, 6> bytes;
    if (!ReadBytes(gif, bytes)) return Refuse("error reading magic number");
    const std::string_view signature(bytes.data(), bytes.size());
    if (!signature.starts_with("GIF")) return Refuse("not a GIF file");
    if (signature != "GIF87a" && signature != "GIF89a") return Refuse("bad version number, not '87a' or '89a'");
    return true;
}

bool ReadScreen(GifJob& job) {
    Descriptor screen;
    if (!ReadDescriptor(job.gif, screen) || !SkipBytes<kBackgroundSize>(job.gif)) {
        return Refuse("failed to read screen descriptor");
    }
    // Refused, without a message, only when both sides are below 2; a screen of 1 by 100 passes.
    if (screen.width < kMinScreenSide && screen.height < kMinScreenSide) return false;
    if (!gif_read_color_table(job.gif, screen.flags, job.globalTable)) return Refuse("error reading global colormap");
    return true;
}

// BMP indices take 1, 4 or 8 bits, so sizes in between move up: 4 or 8 colours get 4 bits, 32 get
// 8.
uint16_t DepthFor(const ColourTable& table, const GifSettings& settings) {
    if (settings.gif_force_8bit || table.size > BmpPaletteSize(4)) return 8;
    return table.size > BmpPaletteSize(1) ? 4 : 1;
}

BmpHeader gif_write_bmp_header(const GifJob& job, const Descriptor& image, const ColourTable& table) {
    const BmpHeader header = MakeBmpHeader(image.width, image.height, DepthFor(table, job.settings));
    WriteBmpFields(job.gif_out, header, std::span(table.colours).first(header.biClrUsed));
    return header;
}

// `y` counts from the top.
bool WriteRow(std::FILE* gif_out, const BmpHeader& header, int32_t y, std::span<uint8_t> row) {
    // Rows are stored from the bottom up: in a picture of 10 rows, y 0 is stored row 9.
    if (!SeekBmpRow(gif_out, header, header.biHeight - 1 - y)) return false;
    WriteIndexedRow(gif_out, row, header.biBitCount);
    return true;
}

// Overwrites the whole row, so it does not matter what the last write left in it. After a false
// the row is only partly new and must not be written.
bool DecodeRow(LzwDecoder& decoder, std::span<uint8_t> row) {
    for (uint8_t& index : row) {
        const std::optional<uint8_t> pixel = lzw_next_pixel(decoder);
        if (!pixel) return false;
        index = *pixel;
    }
    return true;
}

// False when the output fails; data that end early are no failure.
bool DecodeRows(LzwDecoder& decoder, std::FILE* gif_out, const BmpHeader& header, std::span<const RowPass> passes) {
    std::vector<uint8_t> row = AllocateRow(static_cast<size_t>(header.biWidth), "couldn't alloc space for image");
    // The top row is stored last, so writing it blank gives the file its length, with zeros in all rows.
    if (!WriteRow(gif_out, header, 0, row)) return false;
    for (const RowPass& pass : passes) {
        // In a low picture some passes do nothing: with 3 rows, the one that starts at 4 is empty.
        for (int32_t y = pass.gif_pass_start; y < header.biHeight; y += pass.gif_pass_step) {
            // The unfinished row is dropped, and the rows not reached keep the zeros they got
            // above.
            if (!DecodeRow(decoder, row)) return true;
            if (!WriteRow(gif_out, header, y, row)) return false;
        }
    }
    // Asking for one pixel more is also what makes the decoder read the end code and skip to the
    // terminator, which leaves the file at the next introducer.
    if (lzw_next_pixel(decoder)) print_warning("too much input data, ignoring extra...");
    return true;
}

bool gif_decode_image(const GifJob& job, const Descriptor& image, const ColourTable& table, bool skip) {
    const int rootSize = std::fgetc(job.gif);
    // This test must come first, because EOF is negative and would pass the one for the maximum.
    if (rootSize == EOF) return Refuse(kNoImageData);
    // Codes start one bit wider than the root size, so the maximum of 11 means 12 bits, as many as
    // the 4096 entries of the table need.
    if (rootSize > kMaxLzwRootSize) return Refuse("error reading image");
    LzwDecoder decoder = StartLzw(job.gif, rootSize);
    if (skip) {
        if (job.settings.gif_verbose) print_warning("skipping image...");
        // Still follows the codes, since the file has to end up behind this image. The size is not
        // checked here, so a picture too large to accept does no harm while it is skipped.
        SkipLzwCodes(decoder);
        return true;
    }
    if (!IsAcceptedPictureSize(image.width, image.height)) return false;

    const bool interlaced = (image.flags & kInterlaced) != 0;
    if (job.settings.gif_verbose) {
        std::fprintf(GetDiagnosticStream(), "reading %d by %d%s GIF image\n", image.width, image.height,
                     interlaced ? " interlaced" : "");
    }
    const BmpHeader header = gif_write_bmp_header(job, image, table);
    const auto passes = interlaced ? std::span<const RowPass>(kInterlacedPasses) : kPlainPasses;
    // To DecodeRows a circular table looks like data that end early, which it accepts. Only the
    // status tells the two apart.
    return DecodeRows(decoder, job.gif_out, header, passes) && decoder.status != LzwStatus::Circular;
}

// A transparent pixel shows the white of the page.
bool ReadImage(GifJob& job, bool skip) {
    Descriptor image;
    if (!SkipBytes<kPositionSize>(job.gif) || !ReadDescriptor(job.gif, image)) {
        return Refuse("couldn't read left/top/width/height");
    }
    // A copy, because a local table or the transparent colour must affect this image alone.
    ColourTable table = job.globalTable;
    if (!gif_read_color_table(job.gif, image.flags, table)) return Refuse("error reading local colormap");
    // Takes the control and leaves an empty one, so it serves a single image. This happens for
    // skipped images too; otherwise their transparency would pass to a later one.
    const GifGraphicControl control = std::exchange(job.graphicControl, {});
    // Changing the palette entry whitens all pixels with that index, and the pixel data stay as
    // they are.
    if (control.transparentIndex) table.colours[*control.transparentIndex] = kPageColour;
    return gif_decode_image(job, image, table, skip);
}

bool ReadExtension(GifJob& job) {
    const int label = std::fgetc(job.gif);
    if (label == EOF) return Refuse("OF / read error on extention function code");
    const std::optional<GifGraphicControl> control =
        gif_handle_extension(job.gif, label, job.settings.gif_show_comments);
    // Other extensions leave the control alone, so a comment between a graphic control and its
    // image does not cost the transparency.
    if (control) job.graphicControl = *control;
    return true;
}

}  // namespace

bool gif_parse_stream(std::FILE* gif, std::FILE* gif_out, int wantedImage, const GifSettings& settings) {
    GifJob job{gif, gif_out, settings};
    if (!ReadSignature(gif) || !ReadScreen(job)) return false;
    int images = 0;
    // Runs on to the trailer even after the wanted image has been written, so damage further on
    // still makes the result false.
    for (int introducer = std::fgetc(gif); introducer != kTrailer; introducer = std::fgetc(gif)) {
        if (introducer == EOF) return Refuse(kNoImageData);
        if (introducer == kExtensionIntroducer) {
            if (!ReadExtension(job)) return false;
        } else if (introducer == kImageIntroducer) {
            // Counts from 1. With wantedImage 2, the first image is skipped, the second decoded
            // and a third skipped again.
            if (!ReadImage(job, ++images != wantedImage)) return false;
        } else {
            // Stray bytes between blocks are passed over one by one until an introducer or the
            // trailer turns up.
            std::fprintf(GetDiagnosticStream(), "bogus character 0x%02x, ignoring\n", introducer);
        }
    }
    if (images < wantedImage) {
        std::fprintf(GetDiagnosticStream(), "only %d image%s found in file\n", images, images > 1 ? "s" : "");
    }
    return images >= wantedImage;
}

// Converts the first image. The source is opened first, so one that cannot be opened leaves the
// target untouched.
WriteResult gif_to_bmp_file(std::string_view source, std::string_view target) {
    const File gif = OpenForReading(source);
    if (!gif) return kWriteGivenUp;
    File gif_out = OpenForWriting(target);
    if (!gif_out) return OpenRefused();
    const bool decoded = gif_parse_stream(gif.get(), gif_out.get(), 1, {});
    return FinishFile(std::move(gif_out), decoded);
}

}  // namespace html2qim
