/*
 * Runs conversions through `html2qim_main` and keeps what the library reports, so that a test can
 * check it afterwards. The constructor hooks a window and a message box handler to the object, and
 * the static callbacks get it back through `self`. A conversion clears the lists that the
 * callbacks append to, captures both output streams around the call and then picks the notices out
 * of the errors. `BookOf` goes on to read the finished file back.
 */
#include "tests/converter/front_end.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "tests/support/captured_output.h"

namespace html2qim {
namespace {

constexpr uint32_t kCancelMessage = FIRST_APPLICATION_MESSAGE;
constexpr std::string_view kNoticePrefix = "html2qim: ";

std::vector<std::string> NoticesIn(const std::string& errors) {
    std::vector<std::string> notices;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kNoticePrefix)) notices.push_back(line.substr(kNoticePrefix.size()));
    }
    return notices;
}

}  // namespace

FrontEnd::FrontEnd() : window_(MakeWindow(OnMessage, this)) {
    SetMessageBoxHandler(OnBox, this);
    // The 1 replaces a value that the environment already holds. A test can write html2qim.conf in
    // `scratch` again to convert under another configuration.
    setenv("HTML2QIM_CONFIG", scratch.Write("html2qim.conf", "").c_str(), 1);
}

FrontEnd::~FrontEnd() {
    SetMessageBoxHandler(nullptr, nullptr);
    ReleaseWindow(window_);
}

int FrontEnd::Convert(std::string_view name) { return ConvertPath(scratch.PathOf(name).c_str()); }

int FrontEnd::ConvertPath(const char* input) {
    progress.clear();
    boxes.clear();
    const CapturedOutput standardError(stderr);
    const CapturedOutput standardOutput(stdout);
    if (aroundCall) aroundCall(true);
    const int result = html2qim_main(input, output.c_str(), deviceCode, fontMode, window_);
    if (aroundCall) aroundCall(false);
    errors = standardError.Text();
    traces = standardOutput.Text();
    notices = NoticesIn(errors);
    return result;
}

StoredBook FrontEnd::BookOf(std::string_view name) {
    // Any result but 1 is a failure here. `Convert` has filled `errors` by now, even when it
    // fails.
    if (Convert(name) != 1) throw std::runtime_error("the conversion failed: " + errors);
    return ReadBook(ReadFile(output));
}

StoredBook FrontEnd::BookOfHtml(std::string_view html) {
    scratch.Write("page.htm", html);
    return BookOf("page.htm");
}

void FrontEnd::PostCancel() const { PostMessageA(window_, kCancelMessage, 0, 0); }

intptr_t FrontEnd::OnMessage(const WindowMessage* message, void* self) {
    FrontEnd& frontEnd = *static_cast<FrontEnd*>(self);
    if (message->number == kCancelMessage) return HtmlConvertCancel();
    // Progress comes with a second value of 0; anything else ends the whole test process, not just
    // the running test.
    if (message->number != PROGRESS_MSG || message->second != 0) std::abort();
    frontEnd.progress.push_back(message->first);
    if (frontEnd.onProgress) frontEnd.onProgress(message->first);
    return 0;
}

int FrontEnd::OnBox(WindowHandle owner, const char* text, const char* caption, uint32_t style, void* self) {
    FrontEnd& frontEnd = *static_cast<FrontEnd*>(self);
    std::ostringstream box;
    box << caption << ": " << text << " (" << std::hex << style << ')' << (owner == frontEnd.window_ ? " owned" : "");
    frontEnd.boxes.push_back(box.str());
    return frontEnd.answer;
}

std::string Manifest(const std::vector<std::string>& items) {
    std::string manifest = "<package><manifest>";
    for (const std::string& item : items) manifest += "<item href=\"" + item + "\"/>";
    return manifest + "</manifest></package>";
}

}  // namespace html2qim
