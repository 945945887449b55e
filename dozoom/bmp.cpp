/*
 * Reads and writes BMP pictures behind a table of routines, through which a caller handles them by
 * an untyped record. Opening for reading parses the header and palette at once, and rows are then
 * fetched on demand. A writer takes its box and channel count first, puts out the header with its
 * first row, and learns at closing whether the picture is complete. Both directions share one row
 * buffer and count rows from the bottom, so rows should be asked for or given in rising order.
 */
#include "dozoom/bmp.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "dozoom/bmp_pixels.h"
#include "dozoom/zoom_failure.h"
#include "html2qim_platform.h"
#include "image/bmp_header.h"
#include "platform/files.h"
#include "platform/quoted.h"

namespace html2qim {
namespace {

// With the C library's small buffer, a third of a photograph's zoom goes on system calls.
constexpr size_t kFileBufferSize = 65536;

// The order of the members matters: they are destroyed in reverse, so the file is closed while its
// buffer still exists.
struct Picbmp {
    std::string name;  // As messages show it: a page can name the picture, with bytes that would act on a terminal.
    std::array<char, kFileBufferSize> fileBuffer{};  // Must outlive `ownedFile`.
    File ownedFile;                                  // None for a standard stream, which is only borrowed.
    std::FILE* file = nullptr;
    BmpHeader header;
    BmpPalette palette{};
    bool reading = false;
    bool seekable = false;
    // The picture's size when reading. When writing, the far corner of the box, which the header
    // takes over at the first row.
    int nx = 0;
    int ny = 0;
    // Selects the row routines that act: those for the other channel count do nothing.
    int nchan = 0;
    // Rows read in sequence or written so far, and so also the number of the next one. Seeking
    // reads of a top-down file leave it alone.
    int rows_done = 0;
    // One stored row with its padding. Each fetch or write reuses it.
    std::vector<uint8_t> row;
    std::vector<std::vector<uint8_t>> image;  // The stored rows of a top-down picture on a stream.
};

bool IsTopDown(const Picbmp& bmp) { return bmp.header.biHeight < 0; }

// Asks for the row as a single item, so that a row cut short counts as a failure.
bool ReadStoredRow(Picbmp& bmp) { return std::fread(bmp.row.data(), bmp.row.size(), 1, bmp.file) == 1; }

// Falls back to reading where seeking is impossible or fails. The end of the file is not reported
// here; the next read meets it.
void SkipBytes(const Picbmp& bmp, uint64_t count) {
    if (bmp.seekable && std::fseek(bmp.file, static_cast<long>(count), SEEK_CUR) == 0) return;
    while (count > 0 && std::fgetc(bmp.file) != EOF) --count;
}

bool HasReadableFormat(const Picbmp& bmp) {
    const char* name = bmp.name.c_str();
    if (bmp.header.bfType != kBmpSignature) {
        std::fprintf(GetDiagnosticStream(), "%s doesn't begin with 'BM'.\n", name);
    } else if (bmp.header.biCompression != kBmpUncompressed) {
        std::fprintf(GetDiagnosticStream(), "%s is compressed; only BI_RGB supported.\n", name);
    } else if (!IsBmpDepth(bmp.header.biBitCount)) {
        std::fprintf(GetDiagnosticStream(), "%s has unsupported bit depth %d\n", name, bmp.header.biBitCount);
    } else {
        // A shorter header gets no message of its own. Refusing it here also keeps the later
        // subtraction from `biSize` from wrapping around.
        return bmp.header.biSize >= kBmpInfoHeaderSize;
    }
    return false;
}

// A stream has no size to compare with; it fails at the first row that it lacks.
bool HasBelievableSize(const Picbmp& bmp) {
    // Widened before `abs`, because the lowest 32-bit height has no positive counterpart in 32
    // bits.
    return IsAcceptedPictureSize(bmp.header.biWidth, std::abs(int64_t{bmp.header.biHeight})) &&
           (!bmp.seekable || HoldsAllBmpRows(bmp.header, RegularFileSize(bmp.file).value_or(0)));
}

// A full palette is read even where the file has a shorter one, so the rows may by then lie behind.
bool ReadPaletteAndFindRows(Picbmp& bmp) {
    const std::span colours = std::span(bmp.palette).first(BmpPaletteSize(bmp.header.biBitCount));
    // A longer header puts its further fields between those already read and the palette, so they
    // are skipped.
    SkipBytes(bmp, bmp.header.biSize - kBmpInfoHeaderSize);
    ReadBmpColours(bmp.file, colours);
    if (bmp.seekable) return SeekBmpRow(bmp.file, bmp.header, 0);
    // A stream cannot tell its position, so it is added up, in 64 bits since `biSize` may be huge.
    // With two colours and the plain header, 14 + 40 + 8 = 62 bytes are behind; if the rows begin
    // at 70, 8 more are skipped. An offset that lies behind is ignored.
    const uint64_t position = uint64_t{kBmpFileHeaderSize} + bmp.header.biSize + colours.size_bytes();
    if (bmp.header.bfOffBits > position) SkipBytes(bmp, bmp.header.bfOffBits - position);
    return true;
}

// The caller wants the bottom row first, but a top-down stream delivers it last and cannot go
// back, so all rows are kept.
bool ReadWholeImage(Picbmp& bmp) {
    while (std::ssize(bmp.image) < bmp.ny && ReadStoredRow(bmp)) bmp.image.push_back(bmp.row);
    return std::ssize(bmp.image) == bmp.ny;
}

bool picbmp_read_header(Picbmp& bmp) {
    const bool whole = ReadBmpFields(bmp.file, bmp.header);
    // The format is judged before `whole`, so that a short file of another kind still gets the
    // message that fits it.
    if (!HasReadableFormat(bmp) || !whole || !HasBelievableSize(bmp) || !ReadPaletteAndFindRows(bmp)) return false;
    bmp.nx = bmp.header.biWidth;
    bmp.ny = std::abs(bmp.header.biHeight);
    bmp.nchan = kColourChannels;
    // Must precede any reading of rows, since the buffer's size says how much to read.
    bmp.row.resize(bmp_row_bytes(bmp.header.biBitCount, bmp.nx));
    return bmp.seekable || !IsTopDown(bmp) || ReadWholeImage(bmp);
}

// Measured by the header, since the box can still change after that is written.
void RequireInside(const Picbmp& bmp, int y, int x0, size_t nx) {
    // In 64 bits, so that the sum cannot overflow an `int`.
    const int64_t end = x0 + static_cast<int64_t>(nx);
    if (y < 0 || y >= std::abs(bmp.header.biHeight) || x0 < 0 || end > bmp.header.biWidth) {
        FailZoom("%s: %zu pixels at %d,%d lie outside the picture\n", bmp.name.c_str(), nx, x0, y);
    }
}

// Brings row `y`, counted from the bottom, into `row`. In a top-down picture of 5 rows, row 0 is
// stored as number 4. A bottom-up one is read onwards and the rows between are dropped, so `y`
// must not go below the last row asked for: the buffer would still hold that later row.
bool picbmp_fetch_row(Picbmp& bmp, int y) {
    if (IsTopDown(bmp)) {
        const int stored = bmp.ny - 1 - y;
        if (bmp.seekable) return SeekBmpRow(bmp.file, bmp.header, stored) && ReadStoredRow(bmp);
        bmp.row = bmp.image[static_cast<size_t>(stored)];
        return true;
    }
    while (bmp.rows_done <= y && ReadStoredRow(bmp)) ++bmp.rows_done;
    return bmp.rows_done > y;
}

// The result views the shared buffer and holds until the next fetch.
std::span<const uint8_t> StoredRow(Picbmp& bmp, int y, int x0, size_t nx) {
    RequireInside(bmp, y, x0, nx);
    if (!picbmp_fetch_row(bmp, y)) FailZoom("%s: can't read row %d\n", bmp.name.c_str(), y);
    return bmp.row;
}

void picbmp_write_header(Picbmp& bmp) {
    if (!IsAcceptedPictureSize(bmp.nx, bmp.ny)) {
        FailZoom("%s: can't write a picture of %dx%d\n", bmp.name.c_str(), bmp.nx, bmp.ny);
    }
    bmp.header = MakeBmpHeader(bmp.nx, bmp.ny, kWrittenBmpBits);
    // The format allows 0 here for uncompressed rows.
    bmp.header.biSizeImage = 0;
    WriteBmpFields(bmp.file, bmp.header);
    bmp.row.resize(bmp_row_bytes(kWrittenBmpBits, bmp.nx));
}

// A failure shows when the picture is closed.
void WriteStoredRow(Picbmp& bmp) {
    std::fwrite(bmp.row.data(), 1, bmp.row.size(), bmp.file);
    ++bmp.rows_done;
}

// Fills the gap up to row `y` with zeros: after 2 rows, a call for row 5 writes rows 2, 3 and 4.
// The buffer is cleared even without a gap, or pixels of the row before would show beside a
// narrower one.
void picbmp_skip_to_row(Picbmp& bmp, int y) {
    std::ranges::fill(bmp.row, 0);
    while (bmp.rows_done < y) WriteStoredRow(bmp);
}

void WriteRow(Picbmp& bmp, size_t pixelBytes, int y, int x0, std::span<const uint8_t> pixels) {
    // The header comes first because the check below measures by it and the buffer gets its size
    // there.
    if (bmp.rows_done == 0) picbmp_write_header(bmp);
    RequireInside(bmp, y, x0, pixels.size() / pixelBytes);
    picbmp_skip_to_row(bmp, y);
    PackBmpPixels(pixels, pixelBytes, static_cast<size_t>(x0), bmp.row);
    WriteStoredRow(bmp);
}

DeviceRecord picbmp_open(const std::string& name, std::string_view mode) {
    const auto bmp = std::make_shared<Picbmp>();
    bmp->name = MaskControls(name);
    bmp->reading = mode.starts_with('r');
    bmp->seekable = name != kStandardStreamName;
    if (bmp->seekable) {
        bmp->ownedFile = bmp->reading ? OpenForReading(name) : OpenForWriting(name);
        bmp->file = bmp->ownedFile.get();
    } else {
        bmp->file = bmp->reading ? stdin : stdout;
    }
    if (!bmp->file) return nullptr;
    // The buffer has to be set before the first read or write. A borrowed stream keeps its own,
    // since it outlives this record.
    if (bmp->ownedFile) std::setvbuf(bmp->file, bmp->fileBuffer.data(), _IOFBF, kFileBufferSize);
    if (bmp->reading && !picbmp_read_header(*bmp)) {
        std::fprintf(GetDiagnosticStream(), "%s: read header failed.\n", bmp->name.c_str());
        return nullptr;
    }
    return bmp;
}

WriteResult picbmp_close(Picbmp& bmp) {
    if (bmp.reading) return kWriteComplete;
    // Rows missing at the top are not filled in, so such a picture counts as incomplete, as does
    // one that never got a row.
    const bool whole = bmp.rows_done > 0 && bmp.rows_done == bmp.header.biHeight;
    const WriteResult closed =
        bmp.ownedFile ? FinishFile(std::move(bmp.ownedFile), whole) : FlushStream(bmp.file, whole);
    if (!closed && closed.error != 0) std::fprintf(GetDiagnosticStream(), "%s: write failed.\n", bmp.name.c_str());
    return closed;
}

const char* picbmp_get_name(const Picbmp& bmp) { return bmp.name.c_str(); }

void picbmp_noop3(const Picbmp&) {}

void picbmp_noop4(const Picbmp&) {}

void picbmp_set_nchan(Picbmp& bmp, int nchan) { bmp.nchan = nchan; }

void picbmp_set_box(Picbmp& bmp, int ox, int oy, int dx, int dy) {
    if (bmp.reading) return;
    // The picture starts at the origin, not at the box: an `ox` of 10 and a `dx` of 100 make it
    // 110 wide, with 10 empty columns at the left. To take effect in the file, this must come
    // before the first row.
    bmp.nx = ox + dx;
    bmp.ny = oy + dy;
}

void picbmp_write_pixel(const Picbmp&) { std::fputs("?picbmp_write_pixel\n", GetDiagnosticStream()); }

void picbmp_write_pixel_rgba(const Picbmp&) { std::fputs("?picbmp_write_pixel_rgba\n", GetDiagnosticStream()); }

void picbmp_write_row(Picbmp& bmp, int y, int x0, std::span<const uint8_t> pixels) {
    if (!bmp.reading && bmp.nchan == kOneChannel) WriteRow(bmp, kSingleValue, y, x0, pixels);
}

void picbmp_write_row_rgba(Picbmp& bmp, int y, int x0, std::span<const uint8_t> pixels) {
    if (!bmp.reading && bmp.nchan == kColourChannels) WriteRow(bmp, kRgba, y, x0, pixels);
}

int picbmp_get_nchan(const Picbmp& bmp) { return bmp.nchan; }

void picbmp_get_box(const Picbmp& bmp, int* ox, int* oy, int* dx, int* dy) {
    // A writer's box stays undefined until its first row has fixed the header.
    const bool known = bmp.reading || bmp.rows_done > 0;
    *ox = *oy = known ? 0 : UNDEFINED_MARK;
    *dx = known ? bmp.nx : UNDEFINED_MARK;
    *dy = known ? bmp.ny : UNDEFINED_MARK;
}

uint8_t picbmp_read_pixel(const Picbmp&) {
    std::fputs("?picbmp_read_pixel\n", GetDiagnosticStream());
    return 0;
}

void picbmp_read_pixel_rgba(const Picbmp&) { std::fputs("?picbmp_read_pixel_rgba\n", GetDiagnosticStream()); }

// Hands out bytes as they are stored. Below 8 bits a row has fewer of them than pixels; the rest are 0.
void picbmp_read_row(Picbmp& bmp, int y, int x0, std::span<uint8_t> pixels) {
    if (!bmp.reading || bmp.nchan != kOneChannel) return;
    const std::span row = StoredRow(bmp, y, x0, pixels.size());
    auto next = static_cast<size_t>(x0);
    for (uint8_t& pixel : pixels) pixel = next < row.size() ? row[next++] : 0;
}

void picbmp_read_row_rgba(Picbmp& bmp, int y, int x0, std::span<uint8_t> pixels) {
    if (!bmp.reading || bmp.nchan != kColourChannels) return;
    const std::span row = StoredRow(bmp, y, x0, pixels.size() / kRgba);
    UnpackBmpPixels(row, bmp.header.biBitCount, bmp.palette, static_cast<size_t>(x0), pixels);
}

bool picbmp_next_picture(const Picbmp&) { return false; }

// Fits a routine over a `Picbmp` into a slot, which knows nothing of the record's type.
template <auto routine>
constexpr auto kSlot =
    [](void* record, auto... arguments) { return routine(*static_cast<Picbmp*>(record), arguments...); };

}  // namespace

// `open` stands without a `kSlot`, as it makes the record that the other slots receive. Those cast
// it unchecked, so they must be given a record that came from this table's `open`.
constinit const Pic_ops kBmpOps = {
    .open = picbmp_open,
    .close = kSlot<picbmp_close>,
    .get_name = kSlot<picbmp_get_name>,
    .slot3 = kSlot<picbmp_noop3>,
    .slot4 = kSlot<picbmp_noop4>,
    .set_nchan = kSlot<picbmp_set_nchan>,
    .set_box = kSlot<picbmp_set_box>,
    .write_pixel = kSlot<picbmp_write_pixel>,
    .write_pixel_rgba = kSlot<picbmp_write_pixel_rgba>,
    .write_row = kSlot<picbmp_write_row>,
    .write_row_rgba = kSlot<picbmp_write_row_rgba>,
    .get_nchan = kSlot<picbmp_get_nchan>,
    .get_box = kSlot<picbmp_get_box>,
    .read_pixel = kSlot<picbmp_read_pixel>,
    .read_pixel_rgba = kSlot<picbmp_read_pixel_rgba>,
    .read_row = kSlot<picbmp_read_row>,
    .read_row_rgba = kSlot<picbmp_read_row_rgba>,
    .next_picture = kSlot<picbmp_next_picture>,
};

}  // namespace html2qim
