/*
 * Vets textual settings by argument count and by character before turning them into numbers.
 */
#include "dozoom/zoom_arguments.h"

#include <cstdlib>

#include "dozoom/zoom_failure.h"

namespace html2qim {

void zoom_check_args(int count, const std::string& name) {
    if (count == 0) FailZoom("insufficient args to %s\n", name.c_str());
}

double zoom_get_number(const std::string& text) {
    // Keeps out "inf", "nan" and hexadecimal, which strtod would accept.
    if (text.find_first_not_of("0123456789.+-eE") != std::string::npos) {
        FailZoom("expected numeric argument, not %s\n", text.c_str());
    }
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace html2qim
