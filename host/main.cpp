// The console front end of the library.

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "host/cancel.h"
#include "host/command_line.h"
#include "host/console.h"
#include "host/input_path.h"
#include "host/output_path.h"
#include "html2qim.h"
#include "platform/quoted.h"

namespace html2qim {
namespace {

enum ExitStatus { kSuccess = 0, kFailed = 1, kWrongUsage = 2 };

constexpr uint32_t kCancelMessage = FIRST_APPLICATION_MESSAGE;

struct FrontEnd {
    const CommandLine& commandLine;
    Console console{commandLine.verbose};
};

void HandlePostedMessages() {
    for (WindowMessage message; PeekMessageA(&message, PEEK_REMOVE);) DispatchMessageA(&message);
}

intptr_t OnMessage(const WindowMessage* message, void* context) {
    FrontEnd& frontEnd = *static_cast<FrontEnd*>(context);
    if (message->number == PROGRESS_MSG) {
        frontEnd.console.ShowProgress(static_cast<unsigned>(message->first));
        HandlePostedMessages();  // The library does not look at the queue while it converts pictures.
    } else if (message->number == kCancelMessage) {
        HtmlConvertCancel();
    }
    return 0;
}

// The library's question does not say which file it means.
bool MayOverwrite(FrontEnd& frontEnd) {
    if (frontEnd.commandLine.force) return true;
    Console& console = frontEnd.console;
    const std::string question = "html2qim: overwrite " + Quoted(frontEnd.commandLine.output) + "?";
    if (console.IsInteractive()) {
        if (console.Ask(question)) return true;
        if (!CancellingSignal()) console.PrintLine("html2qim: the existing file is kept");
    } else {
        console.PrintLine(question);
        console.PrintLine("html2qim: without a terminal the answer is No; --force answers Yes");
    }
    return false;
}

// Once a cancel is pending, the run's failure is no news, and nothing more is asked.
int OnMessageBox(WindowHandle /*owner*/, const char* text, const char* /*caption*/, uint32_t style, void* context) {
    FrontEnd& frontEnd = *static_cast<FrontEnd*>(context);
    const bool isQuestion = (style & BOX_BUTTONS_MASK) == BOX_BUTTONS_YES_NO;
    if (CancellingSignal()) return isQuestion ? BOX_ANSWER_NO : BOX_ANSWER_OK;
    if (isQuestion) return MayOverwrite(frontEnd) ? BOX_ANSWER_YES : BOX_ANSWER_NO;
    frontEnd.console.PrintLine(text);
    return BOX_ANSWER_OK;
}

// True when the book has been written.
bool WriteBook(const CommandLine& commandLine) {
    FrontEnd frontEnd{commandLine};
    const WindowHandle window = MakeWindow(OnMessage, &frontEnd);
    SetMessageBoxHandler(OnMessageBox, &frontEnd);
    CancelOnSignals(window, kCancelMessage);

    const bool written =
        html2qim_main(commandLine.input, commandLine.output, commandLine.deviceCode, commandLine.fontMode, window) == 1;
    HandlePostedMessages();
    SetMessageBoxHandler(nullptr, nullptr);
    ReleaseWindow(window);
    return written;
}

// A cancel ends the process here, once the console has been given back; so does a signal that came too late to stop
// the book, which then stays, since it is whole.
int ConvertBook(const CommandLine& commandLine) {
    const bool written = WriteBook(commandLine);
    EndByCancellingSignal();
    return written ? kSuccess : kFailed;
}

// Standard output keeps what it is given until it is flushed, and only then can a write fail.
int PrintOut(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) return kSuccess;
    const int error = errno;
    std::fprintf(stderr, "html2qim: cannot write to standard output: %s\n", std::strerror(error));
    return kFailed;
}

int Run(const CommandLine& commandLine) {
    if (commandLine.help) return PrintOut(HelpText());
    if (commandLine.version) return PrintOut(VersionText());
    std::optional<std::string> reason = RefusedInput(commandLine.input);
    if (!reason) reason = RefusedOutput(commandLine.input, commandLine.output);
    if (!reason) return ConvertBook(commandLine);
    std::fprintf(stderr, "html2qim: %s\n", reason->c_str());
    return kFailed;
}

}  // namespace
}  // namespace html2qim

int main(int argumentCount, char** arguments) {
    const std::optional<html2qim::CommandLine> commandLine = html2qim::ParseCommandLine(argumentCount, arguments);
    return commandLine ? html2qim::Run(*commandLine) : html2qim::kWrongUsage;
}
