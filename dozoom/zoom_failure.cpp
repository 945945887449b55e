/*
 * Formats the caller's arguments straight into the diagnostic stream, then unwinds with an
 * exception that carries no text.
 */
#include "dozoom/zoom_failure.h"

#include <cstdarg>
#include <cstdio>

#include "html2qim_platform.h"

namespace html2qim {

void FailZoom(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(GetDiagnosticStream(), format, arguments);
    va_end(arguments);
    throw ZoomFailure();
}

}  // namespace html2qim
