/*
 * Hands each message box to the installed handler, or prints it and picks an answer when there is
 * none.
 */
#include <cstdio>

#include "html2qim_platform.h"

namespace {

MessageBoxHandler Handler = nullptr;
void* HandlerContext = nullptr;

}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler, void* context) {
    Handler = handler;
    HandlerContext = context;
}

int MessageBoxA(WindowHandle owner, const char* text, const char* caption, uint32_t style) {
    if (Handler) return Handler(owner, text, caption, style, HandlerContext);
    std::fprintf(GetDiagnosticStream(), "%s: %s\n", caption, text);
    // The mask drops the icon: 0x24 becomes 0x04, a yes-no question, which gets No.
    return (style & BOX_BUTTONS_MASK) == BOX_BUTTONS_YES_NO ? BOX_ANSWER_NO : BOX_ANSWER_OK;
}
