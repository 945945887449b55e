#pragma once

#include <string_view>

namespace html2qim {

// An empty text stands for a missing one, and equals nothing: not even another empty text.
inline bool StringsEqual(std::string_view a, std::string_view b) { return !a.empty() && a == b; }

}  // namespace html2qim
