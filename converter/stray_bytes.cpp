/*
 * Overwrites stray bytes with spaces in place, one for one, so that the length stays the same. One
 * clean-up works on a copy of the text's start, the other on the text itself.
 */
#include "converter/stray_bytes.h"

namespace html2qim {
namespace {

constexpr char kLeadByte = '\xC2';
constexpr char kNoBreakSpace = '\xA0';
constexpr std::string_view kNoBreakPair = "\xC2\xA0";

// The no-break space, the closing guillemet, and the copyright and registered signs.
constexpr std::string_view kCommonSigns = "\xA0\xBB\xA9\xAE";

constexpr size_t kNowhere = std::string_view::npos;

}  // namespace

std::string WithStrayBytesBlanked(std::string_view text, size_t count) {
    std::string blanked(text.substr(0, count));
    for (size_t at = blanked.find(kLeadByte); at != kNowhere; at = blanked.find(kLeadByte, at + 1)) {
        // Looks at the whole text, not the copy, so a lead byte that ends the copy is still judged
        // by its follower. C2 A9 becomes a space and A9.
        if (at + 1 < text.size() && kCommonSigns.find(text[at + 1]) != kNowhere) blanked[at] = ' ';
    }
    for (size_t at = blanked.find(kNoBreakSpace); at != kNowhere; at = blanked.find(kNoBreakSpace, at + 1)) {
        blanked[at] = ' ';
    }
    return blanked;
}

void BlankNoBreakPairs(std::string& text) {
    for (size_t at = text.find(kNoBreakPair); at != kNowhere; at = text.find(kNoBreakPair, at)) {
        text.replace(at, kNoBreakPair.size(), kNoBreakPair.size(), ' ');
    }
}

}  // namespace html2qim
