/*
 * Picks a picture's address, size and alternative text out of an element's attributes, and a
 * frame's source likewise. The lists hold the attribute written last at the front, and both
 * readers depend on that order.
 */
#include "converter/image_entry.h"

#include <algorithm>

#include "htmlreader/strings_equal.h"

namespace html2qim {
namespace {

// The byte at which a comparison fails is not looked at again, not even when it is a dot.
bool HasExtension(std::string_view name, std::string_view letters) {
    // "a.bmp.old" matches "bmp", but "a..bmp" does not: the comparison after the first dot fails
    // at the second, and the search resumes beyond it.
    for (size_t dot = name.find('.'); dot != std::string_view::npos;) {
        const auto [inName, inLetters] = std::ranges::mismatch(name.substr(dot + 1), letters);
        if (inLetters == letters.end()) return true;
        dot = name.find('.', static_cast<size_t>(inName - name.begin()) + 1);
    }
    return false;
}

// The order decides when a name holds several extensions: "a.bmp.gif" is a Bmp. Png is the
// fallback for every other name.
ImageType TypeOf(std::string_view name) {
    if (HasBmpExtension(name)) return ImageType::Bmp;
    if (HasJpegExtension(name)) return ImageType::Jpeg;
    return HasGifExtension(name) ? ImageType::Gif : ImageType::Png;
}

bool IsSrc(const AttrValue& attr) { return StringsEqual(attr.name, "src"); }

}  // namespace

bool HasBmpExtension(std::string_view name) { return HasExtension(name, "bmp"); }

bool HasJpegExtension(std::string_view name) { return HasExtension(name, "jpg") || HasExtension(name, "jpeg"); }

bool HasGifExtension(std::string_view name) { return HasExtension(name, "gif"); }

void ReadImageAttributes(const AttrList& attrs, ImageEntry& entry) {
    for (const AttrValue& attr : attrs) {
        // An attribute without a value must not wipe out one that has been read. Later assignments
        // replace earlier ones, which lets the first written win.
        if (!attr.value) continue;
        if (StringsEqual(attr.name, "height")) entry.height = attr.value;
        else if (StringsEqual(attr.name, "width")) entry.width = attr.value;
        else if (StringsEqual(attr.name, "alt")) entry.alt = attr.value;
        else if (IsSrc(attr)) entry.src = attr.value;
    }
}

ImageEntry MakeImageEntry(const AttrList& attrs, std::string_view directory) {
    ImageEntry entry;
    ReadImageAttributes(attrs, entry);
    if (entry.src) entry.type = TypeOf(*entry.src);
    entry.directory = directory;
    return entry;
}

std::string_view CopySrcAttribute(const AttrList& attrs) {
    // For src="a" src="b" the front is b. With another attribute written after them the front is
    // not a src, and the search from the back finds a.
    if (!attrs.empty() && IsSrc(attrs.front())) return ValueOf(attrs.front());
    const auto src = std::find_if(attrs.rbegin(), attrs.rend(), IsSrc);
    return src == attrs.rend() ? std::string_view() : ValueOf(*src);
}

}  // namespace html2qim
