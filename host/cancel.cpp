#include "host/cancel.h"

#include <array>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace html2qim {
namespace {

constexpr std::array kCancellingSignals = {SIGINT, SIGTERM, SIGHUP};

// What a shell shows for a process that a signal has ended: this plus the signal's number.
constexpr int kSignalledStatus = 128;

// The handler reads and writes these, so they must work without a lock.
std::atomic<WindowHandle> CancelWindow;
std::atomic<uint32_t> CancelMessage;
std::atomic<int> Cancelling;
static_assert(std::atomic<WindowHandle>::is_always_lock_free && std::atomic<uint32_t>::is_always_lock_free &&
              std::atomic<int>::is_always_lock_free);

void OnCancellingSignal(int signal) {
    Cancelling = signal;
    PostMessageA(CancelWindow, CancelMessage, 0, 0);
}

// Gives the signals that were set to cancel the run their default action back; an ignored one stays ignored.
void StopCancelling() {
    for (const int signal : kCancellingSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == OnCancellingSignal) {
            std::signal(signal, SIG_DFL);
        }
    }
}

// nohup and a shell's background jobs keep a long run alive by having it ignore these.
bool WasIgnoredAtStart(int signal) {
    struct sigaction inherited {};
    return sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN;
}

}  // namespace

void CancelOnSignals(WindowHandle window, uint32_t message) {
    CancelWindow = window;
    CancelMessage = message;
    for (const int signal : kCancellingSignals) {
        if (!WasIgnoredAtStart(signal)) std::signal(signal, OnCancellingSignal);
    }
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

int CancellingSignal() { return Cancelling; }

// Nothing is left to tidy up by now, so a cancelling signal that comes after `Cancelling` is read ends the process at
// once, as it would without a handler.
void EndByCancellingSignal() {
    std::fflush(nullptr);  // The signal's default action leaves the buffers unwritten.
    StopCancelling();
    const int signal = Cancelling;
    if (signal == 0) return;
    std::raise(signal);
    std::_Exit(kSignalledStatus + signal);  // Only when the signal has not ended the process after all.
}

}  // namespace html2qim
