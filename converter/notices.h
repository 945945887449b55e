// How the converter tells its user what went wrong.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace html2qim {

// Ends the conversion. The entry prints the reason as a notice and shows the failure box.
struct ConversionFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws `ConversionFailure` because the book needs more than `limit` of the `things`.
[[noreturn]] void FailAtLimit(size_t limit, std::string_view things);

// Writes one line that begins "html2qim: " to the diagnostic stream. Takes no memory.
void PrintNotice(const char* text);

void PrintWarning(const std::string& text);

// The system's words for `errno`.
std::string LastSystemError();

// For example: cannot open "a.htm": Permission denied. The reason is `error`, or else `errno`.
std::string DescribeFileError(std::string_view what, std::string_view path);
std::string DescribeFileError(std::string_view what, std::string_view path, int error);

// Shows the box for a document that cannot be opened, after a notice with its name and the reason in `errno`.
void ReportCannotOpen(std::string_view path);

}  // namespace html2qim
