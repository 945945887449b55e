// Taking path names apart. Both '\' and '/' separate names.
#pragma once

#include <string>
#include <string_view>

namespace html2qim {

// The directory that holds `path`, ending in a backslash, ready to be put before a relative name.
std::string GetDirectoryPrefix(std::string_view path);

// The file's name without directory and extension; the whole name for one without an extension.
std::string_view GetBaseName(std::string_view path);

// The path with ".bmp" in place of its extension, or after a name without one.
std::string MakeBmpName(std::string_view path);

}  // namespace html2qim
