// The console front end of the library.

#include <atomic>
#include <csignal>
#include <cstring>

#include "host/command_line.h"
#include "host/console.h"
#include "html2qim.h"
#include "platform/files.h"

namespace html2qim {
namespace {

enum ExitStatus { kSuccess = 0, kFailed = 1, kWrongUsage = 2, kCancelled = 130 };

constexpr uint32_t kCancelMessage = FIRST_APPLICATION_MESSAGE;

struct FrontEnd {
    const CommandLine& commandLine;
    Console console{commandLine.verbose};
    bool cancelled = false;
};

std::atomic<WindowHandle> MainWindow;

void OnInterrupt(int /*signal*/) { PostMessageA(MainWindow, kCancelMessage, 0, 0); }

void HandleSignals() {
    std::signal(SIGINT, OnInterrupt);
    // These become failed writes, after which the library tidies up.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

void HandlePostedMessages() {
    for (WindowMessage message; PeekMessageA(&message, PEEK_REMOVE);) DispatchMessageA(&message);
}

intptr_t OnMessage(const WindowMessage* message, void* context) {
    FrontEnd& frontEnd = *static_cast<FrontEnd*>(context);
    if (message->number == PROGRESS_MSG) {
        frontEnd.console.ShowProgress(static_cast<unsigned>(message->first));
        HandlePostedMessages();  // The library does not look at the queue while it converts pictures.
    } else if (message->number == kCancelMessage) {
        frontEnd.cancelled = true;
        HtmlConvertCancel();
    }
    return 0;
}

bool MayOverwrite(FrontEnd& frontEnd, const char* question) {
    if (frontEnd.commandLine.force) return true;
    Console& console = frontEnd.console;
    if (console.IsInteractive()) {
        if (console.Ask(question)) return true;
        console.PrintLine("html2qim: the existing file is kept");
    } else {
        console.PrintLine(question);
        console.PrintLine("html2qim: without a terminal the answer is No; --force answers Yes");
    }
    return false;
}

int OnMessageBox(WindowHandle /*owner*/, const char* text, const char* /*caption*/, uint32_t style, void* context) {
    FrontEnd& frontEnd = *static_cast<FrontEnd*>(context);
    if ((style & BOX_BUTTONS_MASK) == BOX_BUTTONS_YES_NO) {
        return MayOverwrite(frontEnd, text) ? BOX_ANSWER_YES : BOX_ANSWER_NO;
    }
    frontEnd.console.PrintLine(text);
    return BOX_ANSWER_OK;
}

bool OutputIsInput(const CommandLine& commandLine) {
    const std::optional<FileIdentity> input = IdentifyFile(commandLine.input);
    return input && input == IdentifyFile(commandLine.output);
}

// The library refuses some input paths without a word.
void ExplainRefusal(const char* input) {
    if (std::strlen(input) > MAX_INPUT_PATH_LENGTH) {
        std::fprintf(stderr, "html2qim: the input's path is longer than %d bytes\n", MAX_INPUT_PATH_LENGTH);
    } else {
        std::fprintf(stderr, "html2qim: \"%s\" has none of the extensions .htm, .html and .opf\n", input);
    }
}

ExitStatus ConvertBook(const CommandLine& commandLine) {
    FrontEnd frontEnd{commandLine};
    MainWindow = MakeWindow(OnMessage, &frontEnd);
    SetMessageBoxHandler(OnMessageBox, &frontEnd);
    HandleSignals();

    const bool written = html2qim_main(commandLine.input, commandLine.output, commandLine.deviceCode,
                                       commandLine.fontMode, MainWindow) == 1;
    HandlePostedMessages();
    SetMessageBoxHandler(nullptr, nullptr);
    ReleaseWindow(MainWindow);

    if (written) return kSuccess;
    if (frontEnd.cancelled) return kCancelled;
    if (!frontEnd.console.HasSpoken()) ExplainRefusal(commandLine.input);
    return kFailed;
}

ExitStatus Run(const CommandLine& commandLine) {
    if (commandLine.help) {
        PrintHelp();
        return kSuccess;
    }
    if (OutputIsInput(commandLine)) {
        std::fprintf(stderr, "html2qim: the output \"%s\" is the input itself\n", commandLine.output);
        return kFailed;
    }
    return ConvertBook(commandLine);
}

}  // namespace
}  // namespace html2qim

int main(int argumentCount, char** arguments) {
    const std::optional<html2qim::CommandLine> commandLine = html2qim::ParseCommandLine(argumentCount, arguments);
    return commandLine ? html2qim::Run(*commandLine) : html2qim::kWrongUsage;
}
