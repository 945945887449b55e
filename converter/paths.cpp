#include "converter/paths.h"

#include "platform/files.h"

namespace html2qim {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

size_t FindNameStart(std::string_view path) {
    const size_t separator = path.find_last_of(kPathSeparators);
    return separator == kNowhere ? 0 : separator + 1;
}

// The extension begins at the name's last '.', unless that is the name's first byte: ".qim" and "book" have none.
std::string_view BeforeExtension(std::string_view path) {
    const size_t dot = path.rfind('.');
    return dot != kNowhere && dot > FindNameStart(path) ? path.substr(0, dot) : path;
}

}  // namespace

std::string GetDirectoryPrefix(std::string_view path) {
    const size_t separator = path.find_last_of(kPathSeparators);
    return std::string(separator == kNowhere ? "." : path.substr(0, separator)) + '\\';
}

std::string_view GetBaseName(std::string_view path) { return BeforeExtension(path).substr(FindNameStart(path)); }

std::string MakeBmpName(std::string_view path) { return std::string(BeforeExtension(path)) + ".bmp"; }

}  // namespace html2qim
