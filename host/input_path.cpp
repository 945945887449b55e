/*
 * Asks the library's own rule about the path first, then tries to open the file, and puts the
 * first refusal into words for the user.
 */
#include "host/input_path.h"

#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/input_path.h"
#include "platform/quoted.h"

namespace html2qim {
namespace {

std::string Describe(int error, const char* input) {
    const std::string theInput = "the input " + Quoted(input);
    if (error == EISDIR) return theInput + " is a directory";
    if (error == ENOTSUP) return theInput + " is no regular file";
    return "cannot open " + theInput + ": " + std::strerror(error);
}

}  // namespace

std::optional<std::string> RefusedInput(const char* input) {
    if (std::optional<std::string> reason = DescribeRefusedInput(input, FindInputKind(input))) return reason;
    if (OpenForReading(input)) return std::nullopt;
    // Copied at once, since the strings built for the message allocate memory, which may change
    // errno.
    const int error = errno;
    return Describe(error, input);
}

}  // namespace html2qim
