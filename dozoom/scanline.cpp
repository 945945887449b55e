#include "dozoom/scanline.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "dozoom/zoom_failure.h"

namespace html2qim {
namespace {

int DepthOf(int type) { return type & ~kLineRgba; }

size_t ChannelsOf(int type) { return type & kLineRgba ? kRgba : kSingleValue; }

constexpr int Pair(int sourceType, int targetType) { return 8 * sourceType + targetType; }

void RequireType(bool handled, const char* operation, int type) {
    if (!handled) FailZoom("scanline_%s: bad scanline type: %d\n", operation, type);
}

void RequireAnyType(const char* operation, int type) {
    RequireType(DepthOf(type) >= kLine8 && DepthOf(type) <= kLine32, operation, type);
}

[[noreturn]] void RefusePair(const char* operation, const Scanline& source, const Scanline& target) {
    FailZoom("scanline_%s: bad type combination: %d & %d\n", operation, source.type, target.type);
}

template <typename Value, typename Line>
auto ValuesOf(Line& line) {
    return std::span(std::get<std::vector<Value>>(line.buf));
}

// A filter with huge lobes can carry a sum beyond 32 bits; it then wraps.
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

int32_t RoundingBias(int shift) { return 1 << (shift - 1); }

int16_t Narrowed(uint8_t value) { return value; }

int16_t Narrowed(int32_t value) { return static_cast<int16_t>(value >> kNarrowingShift); }

template <typename Value>
Value Stored(int32_t value) {
    if constexpr (std::is_same_v<Value, uint8_t>) value = std::clamp(value, 0, UINT8_MAX);
    return static_cast<Value>(value);
}

template <size_t channels, typename From, typename To>
void Filter(int shift, std::span<const Weighttab> tables, const Scanline& source, Scanline& target) {
    const std::span from = ValuesOf<From>(source);
    const std::span to = ValuesOf<To>(target);
    for (size_t pixel = 0; pixel < to.size() / channels; ++pixel) {
        const Weighttab& table = tables[pixel];
        const std::span taps = from.subspan(static_cast<size_t>(table.i0) * channels);
        std::array<int32_t, channels> sums;
        sums.fill(RoundingBias(shift));
        for (size_t tap = 0; tap < table.wt.size(); ++tap) {
            for (size_t c = 0; c < channels; ++c) {
                sums[c] = Add(sums[c], table.wt[tap] * Narrowed(taps[tap * channels + c]));
            }
        }
        for (size_t c = 0; c < channels; ++c) to[pixel * channels + c] = Stored<To>(sums[c] >> shift);
    }
}

template <typename From>
void Accumulate(int16_t weight, const Scanline& source, Scanline& sums) {
    const std::span from = ValuesOf<From>(source);
    const std::span to = ValuesOf<int32_t>(sums);
    for (size_t i = 0; i < to.size(); ++i) to[i] = Add(to[i], weight * from[i]);
}

void Shift(int shift, const Scanline& sums, Scanline& target) {
    const std::span from = ValuesOf<int32_t>(sums);
    const std::span to = ValuesOf<uint8_t>(target);
    for (size_t i = 0; i < to.size(); ++i) to[i] = Stored<uint8_t>(Add(from[i], RoundingBias(shift)) >> shift);
}

constexpr auto scanline_filter_1_8to16 = Filter<kSingleValue, uint8_t, int16_t>;
constexpr auto scanline_filter_1_32to8 = Filter<kSingleValue, int32_t, uint8_t>;
constexpr auto scanline_filter_4_8to16 = Filter<kRgba, uint8_t, int16_t>;
constexpr auto scanline_filter_4_32to8 = Filter<kRgba, int32_t, uint8_t>;

// These treat every value alike, whichever pixel it belongs to.
constexpr auto scanline_accum_1_8 = Accumulate<uint8_t>;
constexpr auto scanline_accum_1_16 = Accumulate<int16_t>;
constexpr auto scanline_accum_4_8 = Accumulate<uint8_t>;
constexpr auto scanline_accum_4_16 = Accumulate<int16_t>;
constexpr auto scanline_shift_1 = Shift;
constexpr auto scanline_shift_4 = Shift;

constexpr int kRgba8 = kLineRgba | kLine8;
constexpr int kRgba16 = kLineRgba | kLine16;
constexpr int kRgba32 = kLineRgba | kLine32;

}  // namespace

void scanline_alloc(Scanline& line, int type, int len) {
    RequireAnyType("alloc", type);
    const size_t values = static_cast<size_t>(len) * ChannelsOf(type);
    if (DepthOf(type) == kLine8) line.buf = std::vector<uint8_t>(values);
    if (DepthOf(type) == kLine16) line.buf = std::vector<int16_t>(values);
    if (DepthOf(type) == kLine32) line.buf = std::vector<int32_t>(values);
    line.type = type;
    line.len = len;
}

void scanline_free(Scanline& line) {
    RequireAnyType("free", line.type);
    scanline_alloc(line, line.type, 0);
}

void scanline_zero(Scanline& line) {
    RequireType(DepthOf(line.type) == kLine32, "zero", line.type);
    std::ranges::fill(ValuesOf<int32_t>(line), 0);
}

void scanline_read(const Pic& pic, int x0, int y, Scanline& line) {
    RequireType(DepthOf(line.type) == kLine8, "read", line.type);
    ReadPicRow(pic, ChannelsOf(line.type), x0, y, ValuesOf<uint8_t>(line));
}

void scanline_write(const Pic& pic, int x0, int y, const Scanline& line) {
    RequireType(DepthOf(line.type) == kLine8, "write", line.type);
    WritePicRow(pic, ChannelsOf(line.type), x0, y, ValuesOf<uint8_t>(line));
}

void scanline_filter(int shift, std::span<const Weighttab> tables, const Scanline& source, Scanline& target) {
    switch (Pair(source.type, target.type)) {
        case Pair(kLine8, kLine16): return scanline_filter_1_8to16(shift, tables, source, target);
        case Pair(kLine32, kLine8): return scanline_filter_1_32to8(shift, tables, source, target);
        case Pair(kRgba8, kRgba16): return scanline_filter_4_8to16(shift, tables, source, target);
        case Pair(kRgba32, kRgba8): return scanline_filter_4_32to8(shift, tables, source, target);
        default: RefusePair("filter", source, target);
    }
}

void scanline_accum(int16_t weight, const Scanline& source, Scanline& sums) {
    if (weight == 0) return;
    switch (Pair(source.type, sums.type)) {
        case Pair(kLine8, kLine32): return scanline_accum_1_8(weight, source, sums);
        case Pair(kLine16, kLine32): return scanline_accum_1_16(weight, source, sums);
        case Pair(kRgba8, kRgba32): return scanline_accum_4_8(weight, source, sums);
        case Pair(kRgba16, kRgba32): return scanline_accum_4_16(weight, source, sums);
        default: RefusePair("accum", source, sums);
    }
}

void scanline_shift(int shift, const Scanline& sums, Scanline& target) {
    switch (Pair(sums.type, target.type)) {
        case Pair(kLine32, kLine8): return scanline_shift_1(shift, sums, target);
        case Pair(kRgba32, kRgba8): return scanline_shift_4(shift, sums, target);
        default: RefusePair("shift", sums, target);
    }
}

}  // namespace html2qim
