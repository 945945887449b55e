// How the host's messages name a path, a switch or a word that the user gave.
#pragma once

#include <string>
#include <string_view>

namespace html2qim {

inline std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

}  // namespace html2qim
