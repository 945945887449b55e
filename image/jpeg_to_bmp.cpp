// The decoder is not given the file but a copy of it, made marker by marker. So it sees no frame header that was not
// checked, and none of the thumbnails in the application segments, which it would decode whatever size they claim.

#include "image/jpeg_to_bmp.h"

#include <algorithm>
#include <utility>

#include "image/bmp_header.h"
#include "image/byte_order.h"
#include "image/free_image.h"

namespace html2qim {
namespace {

constexpr std::string_view kSignature = "\xFF\xD8";
constexpr char kMarkerPrefix = '\xFF';

enum Marker : uint8_t {
    kFirstFrame = 0xC0,
    kHuffmanTables = 0xC4,
    kArithmeticTables = 0xCC,
    kLastFrame = 0xCF,
    kEndOfImage = 0xD9,
    kStartOfScan = 0xDA,
    kRestartInterval = 0xDD,
    kFirstApplication = 0xE0,
    kColourTransform = 0xEE,
    kLastApplication = 0xEF,
    kComment = 0xFE,
};

// Offsets in a segment, which begins with its own length.
constexpr size_t kFieldSize = 2;
constexpr size_t kFrameHeightOffset = 3;
constexpr size_t kFrameWidthOffset = 5;

// Every scan is a pass over the whole picture, and takes ten bytes to ask for. Encoders write about a dozen.
constexpr int kMaxScans = 100;

// The two application segments that tell the colour space. One of each is kept.
struct ColourSegments {
    bool formatSeen = false;
    bool transformSeen = false;
};

bool IsFrameHeader(uint8_t marker) {
    return marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTables && marker != kArithmeticTables;
}

bool IsMetadata(uint8_t marker) {
    return (marker >= kFirstApplication && marker <= kLastApplication) || marker == kComment;
}

// The decoder takes a marker that it does not know as standing alone, and reads on right behind it.
bool HasSegment(uint8_t marker) {
    return (marker >= kFirstFrame && marker <= kLastFrame) || (marker >= kStartOfScan && marker <= kRestartInterval) ||
           IsMetadata(marker);
}

// Removes the bytes from the front of `rest`, or as many as there are.
std::string_view Take(std::string_view& rest, size_t count) {
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

std::string_view TakeSegment(std::string_view& rest) {
    return Take(rest, std::max<size_t>(HighByteFirst(rest.substr(0, kFieldSize)), kFieldSize));
}

bool IsAcceptedFrame(std::string_view segment) {
    return segment.size() >= kFrameWidthOffset + kFieldSize &&
           IsAcceptedPictureSize(HighByteFirst(segment.substr(kFrameWidthOffset, kFieldSize)),
                                 HighByteFirst(segment.substr(kFrameHeightOffset, kFieldSize)));
}

bool AffectsPixels(uint8_t marker, std::string_view segment, ColourSegments& colour) {
    if (!IsMetadata(marker)) return true;
    Take(segment, kFieldSize);
    if (marker == kFirstApplication && segment.starts_with("JFIF")) return !std::exchange(colour.formatSeen, true);
    if (marker == kColourTransform && segment.starts_with("Adobe")) return !std::exchange(colour.transformSeen, true);
    return false;
}

// None when the picture would cost too much to decode.
std::optional<std::string> CheckedCopy(std::string_view rest) {
    std::string copy;
    copy.reserve(rest.size());
    ColourSegments colour;
    for (int scans = 0; scans <= kMaxScans;) {
        copy += Take(rest, rest.find(kMarkerPrefix));
        Take(rest, rest.find_first_not_of(kMarkerPrefix));
        if (rest.empty()) return copy;

        const char code = Take(rest, 1).front();
        const auto marker = static_cast<uint8_t>(code);
        const std::string_view segment = HasSegment(marker) ? TakeSegment(rest) : "";
        if (IsFrameHeader(marker) && !IsAcceptedFrame(segment)) return std::nullopt;
        if (AffectsPixels(marker, segment, colour)) copy.append({kMarkerPrefix, code}).append(segment);
        if (marker == kEndOfImage) return copy;
        if (marker == kStartOfScan) ++scans;
    }
    return std::nullopt;
}

}  // namespace

WriteResult jpeg_to_bmp_file(std::string_view source, std::string_view target) {
    std::optional<std::string> bytes = ReadPictureFile(source, kSignature);
    if (bytes) bytes = CheckedCopy(*bytes);
    if (!bytes) return kWriteGivenUp;
    const FreeImageSession session;
    return SaveAsBmp(DecodeBitmap(FIF_JPEG, std::move(*bytes)), target);
}

}  // namespace html2qim
