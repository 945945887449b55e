// Preloaded into the host, so that a Ctrl-C comes while the finished book takes the output's name: `rename` raises
// SIGINT just before it calls the real one when HTML2QIM_SIGNAL_AT_RENAME is "before", and just after it for "after".
// For "at exit" the SIGINT comes only once the host has returned from `main`, after its last look for a cancel.

#include <dlfcn.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

namespace {

void RaiseInterrupt() { std::raise(SIGINT); }

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const char* given = std::getenv("HTML2QIM_SIGNAL_AT_RENAME");
    const std::string_view when = given ? given : "";
    if (when == "before") RaiseInterrupt();
    const int result = real(from, to);
    if (when == "after") RaiseInterrupt();
    if (when == "at exit") std::atexit(RaiseInterrupt);
    return result;
}
