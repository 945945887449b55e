// Checks for settings that arrive as text. Both throw `ZoomFailure` for what they refuse.
#pragma once

#include <string>

namespace html2qim {

// Refuses a `count` of 0 arguments left for the named setting.
void zoom_check_args(int count, const std::string& name);

// Refuses a text with a character that no decimal number has.
double zoom_get_number(const std::string& text);

}  // namespace html2qim
