/*
 * Masks control bytes in a copy of the text, then adds the quotes; a path is first respelled.
 */
#include "platform/quoted.h"

#include <algorithm>

#include "platform/files.h"

namespace html2qim {
namespace {

constexpr char kShownForControl = '?';
constexpr unsigned char kDelete = 0x7F;

// Unsigned, so that bytes from 0x80 up do not count as below the space.
bool IsControl(unsigned char byte) { return byte < ' ' || byte == kDelete; }

}  // namespace

std::string MaskControls(std::string_view text) {
    std::string shown(text);
    std::ranges::replace_if(shown, IsControl, kShownForControl);
    return shown;
}

std::string Quoted(std::string_view text) { return '"' + MaskControls(text) + '"'; }

std::string QuotePath(std::string_view path) { return Quoted(NativePath(path)); }

}  // namespace html2qim
