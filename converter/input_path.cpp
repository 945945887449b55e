/*
 * Sorts an input path by its extension into the kinds that choose a driver, and words the reason
 * when it fits none.
 */
#include "converter/input_path.h"

#include <array>

#include "converter/notices.h"
#include "converter/paths.h"
#include "html2qim.h"
#include "htmlreader/strings_equal.h"

namespace html2qim {
namespace {

// The extension is the three bytes after the dot, so that .html and .htmx are read as .htm.
constexpr size_t kExtensionSize = 3;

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
        if (StringsEqual(extension, known.lowerCase) || StringsEqual(extension, known.capitals)) return known.kind;
    }
    return InputKind::NoDriver;
}

}  // namespace

InputKind FindInputKind(std::string_view path) {
    const size_t dot = FindExtensionDot(path);
    // The missing dot must be caught here: `npos` + 1 wraps to 0, and the path's first three bytes
    // would pass for its extension.
    if (path.size() > MAX_INPUT_PATH_LENGTH || dot == std::string_view::npos) return InputKind::Refused;
    // A shorter extension is taken whole, and a dot at the very end gives an empty one, which has
    // no driver.
    return FindExtensionKind(path.substr(dot + 1, kExtensionSize));
}

std::optional<std::string> RefusedInputPath(std::string_view path) {
    // Tested first because `FindInputKind` answers `Refused` both for a long path and for a
    // missing extension, and the two need different words.
    if (path.size() > MAX_INPUT_PATH_LENGTH) {
        return "the input's path is longer than " + std::to_string(MAX_INPUT_PATH_LENGTH) + " bytes";
    }
    const InputKind kind = FindInputKind(path);
    if (kind == InputKind::Page || kind == InputKind::Package) return std::nullopt;
    return QuotePath(path) + " has none of the extensions .htm, .html and .opf";
}

}  // namespace html2qim
