/*
 * Refuses an output that is the input itself, and otherwise puts the refusal found by the staging
 * check, if there is one, into words for the user.
 */
#include "host/output_path.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/files.h"
#include "platform/quoted.h"
#include "platform/temporary_files.h"

namespace html2qim {
namespace {

bool IsSameFile(const char* first, const char* second) {
    // Two empty optionals compare equal, so without the test of `identity` two paths that cannot
    // be identified would pass for one file.
    const std::optional<FileIdentity> identity = IdentifyFile(first);
    return identity && identity == IdentifyFile(second);
}

std::string Describe(const StagingRefusal& refusal, const char* output) {
    const std::string reason = std::strerror(refusal.error);
    // A refusal that names a directory concerns that directory and not the output, so it is told
    // before the output's name is looked at.
    if (!refusal.directory.empty()) {
        return "cannot make a file in the directory " + Quoted(refusal.directory) + ": " + reason;
    }
    if (*output == '\0') return "the output's name is empty";
    const std::string theOutput = "the output " + Quoted(output);
    if (refusal.error == EISDIR) return theOutput + " is a directory";
    if (refusal.error == ENOTSUP) return theOutput + " is no regular file";
    if (refusal.error == ENAMETOOLONG) return theOutput + " has a longer name than its file system takes";
    return theOutput + " cannot be replaced: " + reason;
}

}  // namespace

std::optional<std::string> RefusedOutput(const char* input, const char* output) {
    if (IsSameFile(input, output)) return "the output " + Quoted(output) + " is the input itself";
    const std::optional<StagingRefusal> refusal = FindStagingRefusal(output);
    if (!refusal) return std::nullopt;
    return Describe(*refusal, output);
}

}  // namespace html2qim
