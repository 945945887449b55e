#include "platform/input_path.h"

#include <array>

#include "platform/quoted.h"

namespace html2qim {
namespace {

// The extension is the three bytes after the dot, so that .html and .htmx are read as .htm.
constexpr size_t kExtensionSize = 3;

// Each extension is taken in lower case or in capitals, but not mixed.
struct Extension {
    std::string_view lowerCase;
    std::string_view capitals;
    InputKind kind;
};

constexpr std::array kExtensions = {
    Extension{"htm", "HTM", InputKind::Page},
    Extension{"opf", "OPF", InputKind::Package},
};

InputKind FindExtensionKind(std::string_view extension) {
    for (const Extension& known : kExtensions) {
        if (extension == known.lowerCase || extension == known.capitals) return known.kind;
    }
    return InputKind::NoDriver;
}

bool IsTooLong(std::string_view path) { return path.size() > kMaxInputPathLength; }

}  // namespace

InputKind FindInputKind(std::string_view path) {
    const size_t dot = FindExtensionDot(path);
    if (IsTooLong(path) || dot == std::string_view::npos) return InputKind::Refused;
    return FindExtensionKind(path.substr(dot + 1, kExtensionSize));
}

std::optional<std::string> DescribeRefusedInput(std::string_view path, InputKind kind) {
    if (kind == InputKind::Page || kind == InputKind::Package) return std::nullopt;
    if (IsTooLong(path)) return "the input's path is longer than " + std::to_string(kMaxInputPathLength) + " bytes";
    return QuotePath(path) + " has no extension that begins with htm, HTM, opf or OPF";
}

size_t FindExtensionDot(std::string_view path) {
    const size_t dot = path.rfind('.');
    return dot == 0 ? std::string_view::npos : dot;
}

}  // namespace html2qim
