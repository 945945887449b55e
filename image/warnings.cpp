/*
 * Formats messages for the diagnostic stream, which is looked up for each one, so a newly set
 * stream takes effect at once.
 */
#include "image/warnings.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "html2qim_platform.h"

namespace html2qim {

void print_warning(const char* text) { std::fprintf(GetDiagnosticStream(), "%s\n", text); }

void PrintFileError(std::string_view path, int error) {
    // A string view need not end in a null byte, so the precision bounds it.
    std::fprintf(GetDiagnosticStream(), "%.*s: %s\n", static_cast<int>(path.size()), path.data(), std::strerror(error));
}

std::vector<uint8_t> AllocateRow(size_t size, const char* warning) {
    try {
        return std::vector<uint8_t>(size);
    } catch (const std::bad_alloc&) {
        print_warning(warning);
        throw;
    }
}

}  // namespace html2qim
