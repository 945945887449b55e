/*
 * Keeps the live windows in the order they were made and hands a message to the procedure of the
 * window whose handle it carries. Sending and dispatching share that path, so a sent message waits
 * in no queue. Once a window is released, its handle finds nothing.
 */
#include <algorithm>
#include <new>
#include <vector>

#include "html2qim_platform.h"

namespace {

struct Window {
    WindowHandle handle;
    WindowProcedure procedure;
    void* context;
};

std::vector<Window> Windows;

// Handles are serial numbers, so a message posted to a released window never reaches a later one.
WindowHandle NextHandle() {
    // Raised before use, so the first handle is 1 and never the null that means failure.
    static uintptr_t serial = 0;
    return reinterpret_cast<WindowHandle>(++serial);  // NOLINT(performance-no-int-to-ptr): never dereferenced
}

}  // namespace

WindowHandle MakeWindow(WindowProcedure procedure, void* context) {
    if (!procedure) return nullptr;
    try {
        return Windows.emplace_back(Window{NextHandle(), procedure, context}).handle;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void ReleaseWindow(WindowHandle window) {
    std::erase_if(Windows, [window](const Window& candidate) { return candidate.handle == window; });
}

// The newest window not yet released.
WindowHandle GetActiveWindow() { return Windows.empty() ? nullptr : Windows.back().handle; }

intptr_t SendMessageA(WindowHandle window, uint32_t number, uintptr_t first, intptr_t second) {
    const WindowMessage message{window, number, first, second};
    return DispatchMessageA(&message);
}

int TranslateMessage(const WindowMessage* /*message*/) { return 0; }

intptr_t DispatchMessageA(const WindowMessage* message) {
    const auto window = std::ranges::find(Windows, message->window, &Window::handle);
    // 0 also answers for an unknown or released handle.
    return window == Windows.end() ? 0 : window->procedure(message, window->context);
}
