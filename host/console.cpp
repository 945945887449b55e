#include "host/console.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "host/cancel.h"
#include "html2qim_platform.h"

namespace html2qim {
namespace {

constexpr std::string_view kNoticePrefix = "html2qim: ";
constexpr std::string_view kFullBar = "########################################";
constexpr const char* kBarFormat = "\r[%-*.*s] %3u%%";  // The width, the filled part, the bar and the percentage.
constexpr unsigned kFullPercent = 100;
constexpr const char* kEraseLine = "\r\x1B[K";

// False once a signal has posted its message. Signals are held back until the wait, so none slips in just before it.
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

// The columns that the format fills beside an empty bar at 100%. The last column stays free as well, so that the line
// cannot wrap; the carriage return takes none.
int BarFrameWidth() {
    constexpr int kCarriageReturn = 1;
    constexpr int kFreeColumn = 1;
    return std::snprintf(nullptr, 0, kBarFormat, 0, 0, "", kFullPercent) - kCarriageReturn + kFreeColumn;
}

// The full bar when the terminal does not tell its width; none when not even an empty bar fits.
int BarWidth() {
    winsize size{};
    const auto full = static_cast<int>(kFullBar.size());
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return full;
    return std::min(full, size.ws_col - BarFrameWidth());
}

// Unbuffered, so that the library's writes reach the console one by one. None when there is no memory for it.
std::FILE* OpenStream(void* console, cookie_write_function_t* write) {
    std::FILE* stream = fopencookie(console, "w", {nullptr, write, nullptr, nullptr});
    if (stream) std::setvbuf(stream, nullptr, _IONBF, 0);
    return stream;
}

}  // namespace

Console::Console(bool verbose)
    : verbose_(verbose),
      isTerminal_(isatty(STDERR_FILENO) != 0),
      tracesShareTheTerminal_(verbose && isTerminal_ && isatty(STDOUT_FILENO) != 0),
      diagnostics_(OpenStream(this, OnDiagnostics)),
      traces_(OpenStream(this, OnTraces)) {
    if (diagnostics_) SetDiagnosticStream(diagnostics_.get());
    if (traces_) SetTraceStream(traces_.get());
}

Console::~Console() {
    SetDiagnosticStream(nullptr);
    SetTraceStream(nullptr);
    EraseBar();
}

bool Console::IsInteractive() const { return isTerminal_ && isatty(STDIN_FILENO) != 0; }

void Console::ShowProgress(unsigned percent) {
    if (!isTerminal_) return;
    const int width = BarWidth();
    if (width < 0) return;
    const int filled = width * static_cast<int>(percent) / static_cast<int>(kFullPercent);
    std::fprintf(screen_, kBarFormat, width, filled, kFullBar.data(), percent);
    barIsShown_ = true;
}

void Console::PrintLine(std::string_view text) {
    Print(text);
    Print("\n");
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

// A notice begins a write of its own, so a document cannot forge one by way of a diagnostic that quotes it. Once a
// cancel is pending, the run's failure is no news.
ssize_t Console::OnDiagnostics(void* console, const char* bytes, size_t size) {
    Console& self = *static_cast<Console*>(console);
    const std::string_view text(bytes, size);
    const bool isNotice = self.inNotice_ || text.starts_with(kNoticePrefix);
    if (isNotice ? !CancellingSignal() : self.verbose_) self.Print(text);
    self.inNotice_ = isNotice && !text.ends_with('\n');
    return static_cast<ssize_t>(size);
}

ssize_t Console::OnTraces(void* console, const char* bytes, size_t size) {
    Console& self = *static_cast<Console*>(console);
    if (!self.verbose_) return static_cast<ssize_t>(size);
    if (self.tracesShareTheTerminal_) self.EraseBar();
    std::fwrite(bytes, 1, size, stdout);
    if (self.tracesShareTheTerminal_) std::fflush(stdout);
    return static_cast<ssize_t>(size);
}

void Console::Print(std::string_view text) {
    EraseBar();
    std::fwrite(text.data(), 1, text.size(), screen_);
}

void Console::EraseBar() {
    if (barIsShown_) std::fputs(kEraseLine, screen_);
    barIsShown_ = false;
}

}  // namespace html2qim
