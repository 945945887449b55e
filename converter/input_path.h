// What the library takes for its input, judged by the path alone. The console front end asks the same before it
// asks anything of its user.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace html2qim {

enum class InputKind {
    Refused,   // Too long, or without an extension: nothing is done.
    NoDriver,  // An extension that names no driver: the call asks and reports as for a book, and writes none.
    Page,      // An HTML file or frameset.
    Package,   // An e-book package manifest.
};

InputKind FindInputKind(std::string_view path);

// Why no book is made from this path, in words that follow "html2qim: "; none for a page or a package.
std::optional<std::string> RefusedInputPath(std::string_view path);

}  // namespace html2qim
