// The console front end of the library.

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>

#include "host/command_line.h"
#include "host/console.h"
#include "host/output_path.h"
#include "html2qim.h"

namespace html2qim {
namespace {

enum ExitStatus { kSuccess = 0, kFailed = 1, kWrongUsage = 2 };

// Added to the number of the signal that cancelled the run.
constexpr int kSignalledStatus = 128;

// Each of them cancels the run, and the earlier book stays.
constexpr std::array kCancellingSignals = {SIGINT, SIGTERM, SIGHUP};

constexpr uint32_t kCancelMessage = FIRST_APPLICATION_MESSAGE;

struct FrontEnd {
    const CommandLine& commandLine;
    Console console{commandLine.verbose};
    bool cancelled = false;
};

std::atomic<WindowHandle> MainWindow;
std::atomic<int> CancellingSignal;

void OnCancellingSignal(int signal) {
    CancellingSignal = signal;
    PostMessageA(MainWindow, kCancelMessage, 0, 0);
}

void HandleSignals() {
    for (const int signal : kCancellingSignals) std::signal(signal, OnCancellingSignal);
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

// The library's question does not say which file it means.
bool MayOverwrite(FrontEnd& frontEnd) {
    if (frontEnd.commandLine.force) return true;
    Console& console = frontEnd.console;
    const std::string question = std::string("html2qim: overwrite \"") + frontEnd.commandLine.output + "\"?";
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
        return MayOverwrite(frontEnd) ? BOX_ANSWER_YES : BOX_ANSWER_NO;
    }
    frontEnd.console.PrintLine(text);
    return BOX_ANSWER_OK;
}

// The library refuses some input paths without a word.
void ExplainRefusal(Console& console, const char* input) {
    if (std::strlen(input) > MAX_INPUT_PATH_LENGTH) {
        console.PrintLine("html2qim: the input's path is longer than " + std::to_string(MAX_INPUT_PATH_LENGTH) +
                          " bytes");
    } else {
        console.PrintLine(std::string("html2qim: \"") + input + "\" has none of the extensions .htm, .html and .opf");
    }
}

int ConvertBook(const CommandLine& commandLine) {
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
    if (frontEnd.cancelled) return kSignalledStatus + CancellingSignal;
    if (!frontEnd.console.HasSpoken()) ExplainRefusal(frontEnd.console, commandLine.input);
    return kFailed;
}

int Run(const CommandLine& commandLine) {
    if (commandLine.help) {
        PrintHelp();
        return kSuccess;
    }
    if (commandLine.version) {
        PrintVersion();
        return kSuccess;
    }
    if (const std::optional<std::string> reason = RefusedOutput(commandLine.input, commandLine.output)) {
        std::fprintf(stderr, "html2qim: %s\n", reason->c_str());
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
