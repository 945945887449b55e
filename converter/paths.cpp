#include "converter/paths.h"

#include "platform/files.h"
#include "platform/input_path.h"

namespace html2qim {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

std::string_view BeforeExtension(std::string_view path) {
    const size_t dot = FindExtensionDot(path);
    return path.substr(0, dot == kNowhere ? 0 : dot);
}

}  // namespace

std::string GetDirectoryPrefix(std::string_view path) {
    const size_t separator = path.find_last_of(kPathSeparators);
    return std::string(separator == kNowhere ? "." : path.substr(0, separator)) + '\\';
}

std::string_view GetBaseName(std::string_view path) {
    const size_t separator = path.find_last_of(kPathSeparators);
    const size_t start = separator == kNowhere ? 0 : separator + 1;
    const std::string_view stem = BeforeExtension(path);
    return start <= stem.size() ? stem.substr(start) : std::string_view();
}

std::string MakeBmpName(std::string_view path) { return std::string(BeforeExtension(path)) + ".bmp"; }

}  // namespace html2qim
