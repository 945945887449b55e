/*
 * Keeps the cancel flag and the last percentage sent for the one conversion that runs at a time.
 * `StartProgress` must come first, since it resets both and sets the window.
 */
#include "converter/progress.h"

#include <atomic>

#include "html2qim.h"

namespace html2qim {
namespace {

// Atomic, so that `RequestCancel` may also come from another thread.
std::atomic<bool> ConvertCancelled;
WindowHandle ProgressWindow = nullptr;
int LastProgressPercent = 0;

void EmptyMessageQueue() {
    WindowMessage message;
    while (PeekMessageA(&message, PEEK_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace

void StartProgress(WindowHandle window) {
    ConvertCancelled = false;
    ProgressWindow = window;
    LastProgressPercent = 0;
}

void ReportProgress(float percent) {
    const int whole = static_cast<int>(percent);
    // 12.3 sends 12, and 12.9 after it sends nothing.
    if (whole <= LastProgressPercent) return;
    LastProgressPercent = whole;
    SendMessageA(ProgressWindow, PROGRESS_MSG, static_cast<uintptr_t>(whole), 0);
}

void RequestCancel() { ConvertCancelled = true; }

bool IsCancelled() { return ConvertCancelled; }

bool PollForCancel() {
    EmptyMessageQueue();
    return IsCancelled();
}

}  // namespace html2qim
