/*
 * Builds and prints the converter's messages, and throws when a limit is passed.
 */
#include "converter/notices.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "html2qim_platform.h"
#include "platform/quoted.h"

namespace html2qim {

void FailAtLimit(size_t limit, std::string_view things) {
    throw ConversionFailure(("the book needs more than the limit of " + std::to_string(limit) + ' ').append(things));
}

void PrintNotice(const char* text) { std::fprintf(GetDiagnosticStream(), "html2qim: %s\n", text); }

void PrintWarning(const std::string& text) { PrintNotice(("warning: " + text).c_str()); }

std::string LastSystemError() { return std::generic_category().message(errno); }

// Reads `errno` at the call, so nothing that may change it can run between the failed operation
// and this.
std::string DescribeFileError(std::string_view what, std::string_view path) {
    return DescribeFileError(what, path, errno);
}

std::string DescribeFileError(std::string_view what, std::string_view path, int error) {
    return std::string(what) + ' ' + QuotePath(path) + ": " + std::generic_category().message(error);
}

// Call it straight after the failed open. The notice comes before the box, so the reason is read
// before another system call can replace it.
void ReportCannotOpen(std::string_view path) {
    PrintNotice(DescribeFileError("cannot open", path).c_str());
    MessageBoxA(nullptr, "This file cannot be opened.", "veltran.exe", BOX_BUTTONS_OK | BOX_ICON_EXCLAMATION);
}

}  // namespace html2qim
