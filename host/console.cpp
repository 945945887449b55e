#include "host/console.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

#include "html2qim_platform.h"

namespace html2qim {
namespace {

constexpr std::string_view kNoticePrefix = "html2qim: ";
constexpr std::string_view kFullBar = "########################################";
constexpr const char* kEraseLine = "\r\x1B[K";

// The library writes nothing but traces there.
void DiscardStandardOutput() {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0 || nowhere == STDOUT_FILENO) return;
    dup2(nowhere, STDOUT_FILENO);
    close(nowhere);
}

// False once Ctrl-C has posted its message. Signals are held back until the wait, so none slips in just before it.
bool WaitForInput() {
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &before);
    WindowMessage posted;
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const bool ready = !PeekMessageA(&posted, PEEK_KEEP) && ppoll(&input, 1, nullptr, &before) > 0;
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return ready;
}

}  // namespace

Console::Console(bool verbose) : verbose_(verbose), isTerminal_(isatty(STDERR_FILENO) != 0) {
    if (!verbose) DiscardStandardOutput();
    if (std::FILE* filter = fopencookie(this, "w", {nullptr, OnLibraryOutput, nullptr, nullptr})) {
        std::setvbuf(filter, nullptr, _IONBF, 0);
        stderr = filter;
    }
}

Console::~Console() {
    if (stderr != screen_) std::fclose(stderr);
    stderr = screen_;
    Print("");
}

bool Console::IsInteractive() const { return isTerminal_ && isatty(STDIN_FILENO) != 0; }

void Console::ShowProgress(unsigned percent) {
    if (!isTerminal_) return;
    const auto width = static_cast<int>(kFullBar.size());
    const int filled = width * static_cast<int>(percent) / 100;
    std::fprintf(screen_, "\r[%-*.*s] %3u%%", width, filled, kFullBar.data(), percent);
    barIsShown_ = true;
}

void Console::PrintLine(std::string_view text) {
    Print(text);
    Print("\n");
    hasSpoken_ = true;
}

bool Console::Ask(std::string_view question) {
    Print(question);
    Print(" [y/N] ");
    const int first = WaitForInput() ? std::getchar() : EOF;
    int last = first;
    while (last != '\n' && last != EOF) last = std::getchar();
    if (last == EOF) Print("\n");
    return first == 'y' || first == 'Y';
}

// A notice begins a write of its own, so a document cannot forge one by way of a diagnostic that quotes it.
ssize_t Console::OnLibraryOutput(void* console, const char* bytes, size_t size) {
    Console& self = *static_cast<Console*>(console);
    const std::string_view text(bytes, size);
    const bool isNotice = self.inNotice_ || text.starts_with(kNoticePrefix);
    if (isNotice || self.verbose_) self.Print(text);
    self.inNotice_ = isNotice && !text.ends_with('\n');
    self.hasSpoken_ |= isNotice;
    return static_cast<ssize_t>(size);
}

void Console::Print(std::string_view text) {
    if (barIsShown_) std::fputs(kEraseLine, screen_);
    barIsShown_ = false;
    std::fwrite(text.data(), 1, text.size(), screen_);
}

}  // namespace html2qim
