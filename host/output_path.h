// What the host learns about the output before it asks the library to write it. Paths are read as the library reads
// them, in which a backslash also separates names.
#pragma once

#include <optional>
#include <string>

namespace html2qim {

// Whether both paths lead to one existing file.
bool IsSameFile(const char* first, const char* second);

bool IsDirectory(const char* path);

// The directory in which the new book would be made, when it cannot take a new file; `errno` then says why. The book
// is made beside the file that the output leads to.
std::optional<std::string> UnwritableDirectory(const char* output);

}  // namespace html2qim
