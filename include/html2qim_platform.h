/* The windows, messages and message boxes through which the converter talks to its front end.
 *
 * A window here is no more than a procedure with an address: nothing is drawn. The process has one message queue.
 * PostMessageA may be called from any thread and from a signal handler; everything else belongs to the thread that
 * runs the conversions. */
#ifndef HTML2QIM_PLATFORM_H
#define HTML2QIM_PLATFORM_H

#include <stdint.h>
#include <stdio.h>

#define HTML2QIM_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Names a window. A message for NULL, or for a window that has been released, goes nowhere. */
typedef struct OpaqueWindow* WindowHandle;

typedef struct WindowMessage {
    WindowHandle window;
    uint32_t number;
    uintptr_t first;
    intptr_t second;
} WindowMessage;

typedef intptr_t (*WindowProcedure)(const WindowMessage* message, void* context);

/* The first message number that a program may give a meaning of its own. */
enum { FIRST_APPLICATION_MESSAGE = 0x400 };

/* Returns NULL when there is no procedure or no memory. The procedure is given `context` with every message. */
HTML2QIM_API WindowHandle MakeWindow(WindowProcedure procedure, void* context);
HTML2QIM_API void ReleaseWindow(WindowHandle window);

/* The newest window that has not been released, or NULL. */
HTML2QIM_API WindowHandle GetActiveWindow(void);

/* Calls the window's procedure at once and returns its result. */
HTML2QIM_API intptr_t SendMessageA(WindowHandle window, uint32_t number, uintptr_t first, intptr_t second);

/* Puts a message at the end of the queue. Returns 0 when the queue is full. */
HTML2QIM_API int PostMessageA(WindowHandle window, uint32_t number, uintptr_t first, intptr_t second);

enum { PEEK_KEEP = 0, PEEK_REMOVE = 1 };

/* Copies the oldest posted message, whichever window it is for. Returns 0 when there is none. */
HTML2QIM_API int PeekMessageA(WindowMessage* message, uint32_t removal);

/* Would turn a key message into a character message. These windows have no keyboard, so it returns 0. */
HTML2QIM_API int TranslateMessage(const WindowMessage* message);

/* Hands a message taken from the queue to its window's procedure and returns the result. */
HTML2QIM_API intptr_t DispatchMessageA(const WindowMessage* message);

/* A box's style is one set of buttons plus one icon. */
enum {
    BOX_BUTTONS_OK = 0x00,
    BOX_BUTTONS_YES_NO = 0x04,
    BOX_BUTTONS_MASK = 0x0F,
    BOX_ICON_STOP = 0x10,
    BOX_ICON_QUESTION = 0x20,
    BOX_ICON_EXCLAMATION = 0x30
};

enum { BOX_ANSWER_OK = 1, BOX_ANSWER_YES = 6, BOX_ANSWER_NO = 7 };

typedef int (*MessageBoxHandler)(WindowHandle owner, const char* text, const char* caption, uint32_t style,
                                 void* context);

/* Takes over the message boxes; NULL gives them back. */
HTML2QIM_API void SetMessageBoxHandler(MessageBoxHandler handler, void* context);

/* Returns the handler's answer. Without a handler the box is printed on the diagnostic stream and a question gets
 * No. */
HTML2QIM_API int MessageBoxA(WindowHandle owner, const char* text, const char* caption, uint32_t style);

/* The library writes its diagnostics and the lines that begin "html2qim: " to the diagnostic stream, standard error
 * unless it is set, and its traces to the trace stream, standard output unless it is set. NULL sets the default again.
 * The library never closes either; a stream that is set must stay open until it is set again. */
HTML2QIM_API void SetDiagnosticStream(FILE* stream);
HTML2QIM_API FILE* GetDiagnosticStream(void);
HTML2QIM_API void SetTraceStream(FILE* stream);
HTML2QIM_API FILE* GetTraceStream(void);

#ifdef __cplusplus
}
#endif

#endif
