// What the host learns about the input before it asks the library for a book: whether the library takes its path,
// by the library's own rule, and whether it can be read.
#pragma once

#include <optional>
#include <string>

namespace html2qim {

// Why no book can be made from `input`, in words that follow "html2qim: "; none when nothing stands in the way.
std::optional<std::string> RefusedInput(const char* input);

}  // namespace html2qim
