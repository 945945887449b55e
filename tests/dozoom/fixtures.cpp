/*
 * Gives the scaler's tests their pictures and captures what the library prints. Open wraps a
 * MemoryPicture in a Pic whose operations, kMemoryOps, get the picture back from the untyped
 * record and copy bytes in or out of its rows. ReadRow also logs the row number, which lets a test
 * check the order of reading. WrittenBy runs an action with both streams captured and turns a
 * ZoomFailure into text.
 */
#include "tests/dozoom/fixtures.h"

#include <algorithm>

#include "dozoom/zoom_failure.h"
#include "html2qim_platform.h"
#include "tests/image/picture_test_support.h"
#include "tests/support/captured_output.h"

namespace html2qim {
namespace {

MemoryPicture& PictureOf(void* record) { return *static_cast<MemoryPicture*>(record); }

// A colour pixel takes four bytes in memory although its channel count is 3.
int PixelBytes(void* record) { return PictureOf(record).nchan == kOneChannel ? 1 : 4; }

// The position x counts pixels, not bytes. A row outside the picture, negative ones included,
// makes at() throw, while x is not checked.
Bytes::iterator PixelAt(void* record, int y, int x) {
    return PictureOf(record).rows.at(static_cast<size_t>(y)).begin() + ptrdiff_t{x} * PixelBytes(record);
}

// The length of the span, in bytes, decides how much is copied.
void ReadRow(void* record, int y, int x0, std::span<uint8_t> pixels) {
    PictureOf(record).rowsRead.push_back(y);
    std::copy_n(PixelAt(record, y, x0), pixels.size(), pixels.begin());
}

void WriteRow(void* record, int y, int x0, std::span<const uint8_t> pixels) {
    std::ranges::copy(pixels, PixelAt(record, y, x0));
}

// The width comes from the first row, so a picture needs at least one row and rows of equal
// length. Eight bytes make 8 pixels with one channel and 2 in colour.
void GetBox(void* record, int* ox, int* oy, int* dx, int* dy) {
    *ox = *oy = 0;
    *dx = static_cast<int>(PictureOf(record).rows[0].size()) / PixelBytes(record);
    *dy = static_cast<int>(PictureOf(record).rows.size());
}

// For as long as it lives.
struct TraceStreamSetting {
    explicit TraceStreamSetting(std::FILE* stream) { SetTraceStream(stream); }
    ~TraceStreamSetting() { SetTraceStream(nullptr); }
    TraceStreamSetting(const TraceStreamSetting&) = delete;
    TraceStreamSetting& operator=(const TraceStreamSetting&) = delete;
};

constexpr Pic_ops kMemoryOps = [] {
    Pic_ops ops{};
    ops.get_name = [](void*) { return "picture"; };
    ops.set_box = [](void*, int, int, int, int) {};
    ops.get_nchan = [](void* record) { return PictureOf(record).nchan; };
    ops.get_box = GetBox;
    ops.read_row = ops.read_row_rgba = ReadRow;
    ops.write_row = ops.write_row_rgba = WriteRow;
    return ops;
}();

}  // namespace

std::string BmpFile(int width, int height, int bits, const Bytes& body, int paletteEntries) {
    std::string file = "BM" + std::string(52, '\0') + std::string(body.begin(), body.end());
    // Each pair is an offset and a four-byte value. The last one fills two 16-bit fields at once,
    // the planes and the bits per pixel: 24 bits give 1 | 24 << 16. The header takes 54 bytes, so
    // a body of 8 makes a file size of 62.
    const std::pair<size_t, int> fields[] = {{2, static_cast<int>(file.size())},
                                             {10, 54 + 4 * paletteEntries},
                                             {14, 40},
                                             {18, width},
                                             {22, height},
                                             {26, 1 | bits << 16}};
    for (const auto& [offset, value] : fields) file = WithField(file, offset, 4, static_cast<uint32_t>(value));
    return file;
}

Pic Open(MemoryPicture& picture) {
    return {"memory", &kMemoryOps, DeviceRecord(&picture, [](void*) {})};
}

Written WrittenBy(const std::function<void()>& action) {
    const CapturedOutput errors(stderr);
    std::FILE* traceStream = nullptr;
    const CapturedOutput traces(traceStream);
    // Comes after the capture that supplies the stream. Being declared last it is destroyed first,
    // so the library lets go of the stream before the capture ends.
    const TraceStreamSetting tracing(traceStream);
    std::string failed;
    try {
        action();
    } catch (const ZoomFailure&) {
        failed = "<failed>";
    }
    return {errors.Text() + failed, traces.Text()};
}

std::string MessagesOf(const std::function<void()>& action) { return WrittenBy(action).diagnostics; }

}  // namespace html2qim
