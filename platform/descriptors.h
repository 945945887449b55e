// What the layer's own files share.
#pragma once

#include <sys/stat.h>

#include <string>

namespace html2qim {

// As `open`, for a path in the system's spelling; a new file gets the permissions that the umask leaves. The result
// is never a standard descriptor: in a front end that has closed those, diagnostics would end up in our files.
int OpenDescriptor(const std::string& nativePath, int flags);

// Sets `errno` when the answer is no.
bool IsRegular(const struct stat& status);

}  // namespace html2qim
