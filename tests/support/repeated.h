/*
 * Joins copies of a text end to end; a count of zero gives an empty string.
 */
#pragma once

#include <string>
#include <string_view>

namespace html2qim {

inline std::string Repeated(std::string_view text, size_t count) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

}  // namespace html2qim
