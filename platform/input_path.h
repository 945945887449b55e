// What the library takes for its input, judged by the path alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace html2qim {

// The longest input path, in bytes; the public header's `MAX_INPUT_PATH_LENGTH`, which lies above this layer.
inline constexpr size_t kMaxInputPathLength = 199;

enum class InputKind {
    Refused,   // Too long, or without an extension: no book is made, and the reason is told.
    NoDriver,  // An extension that names no driver: the call asks and reports as for a book, and writes none.
    Page,      // An HTML file or frameset.
    Package,   // An e-book package manifest.
};

InputKind FindInputKind(std::string_view path);

// Why no book is made from a path of that kind, in words that follow "html2qim: "; none for a page or a package.
std::optional<std::string> DescribeRefusedInput(std::string_view path, InputKind kind);

// Where the last '.' of the path stands; `npos` when there is none after the first byte.
size_t FindExtensionDot(std::string_view path);

}  // namespace html2qim
