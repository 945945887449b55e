// Preloaded into the host, so that a Ctrl-C comes while the finished book takes the output's name: `rename` raises
// SIGINT just before it calls the real one when HTML2QIM_SIGNAL_AT_RENAME is "before", and just after it otherwise.

#include <dlfcn.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

extern "C" int rename(const char* from, const char* to) noexcept {
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const char* when = std::getenv("HTML2QIM_SIGNAL_AT_RENAME");
    const bool before = when && std::string_view(when) == "before";
    if (before) std::raise(SIGINT);
    const int result = real(from, to);
    if (!before) std::raise(SIGINT);
    return result;
}
