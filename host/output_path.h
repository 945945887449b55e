// What the host learns about the output before it asks the library to write it. The rules are those by which the
// library reads paths and writes the book, so that nothing passes here that the library would refuse later.
#pragma once

#include <optional>
#include <string>

namespace html2qim {

// Why no book can be written to `output`, in words that follow "html2qim: "; none when nothing stands in the way.
std::optional<std::string> RefusedOutput(const char* input, const char* output);

}  // namespace html2qim
