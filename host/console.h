#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string_view>

namespace html2qim {

// Stands between the library and the user. While it lives, it is the library's diagnostic stream and trace stream:
// the library's "html2qim: " lines are shown, its other diagnostics and its traces only when `verbose`, and nothing
// runs into the progress bar.
class Console {
public:
    explicit Console(bool verbose);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Whether somebody is there to answer a question.
    bool IsInteractive() const;

    // Draws the bar, on a terminal, as wide as the terminal allows.
    void ShowProgress(unsigned percent);

    void PrintLine(std::string_view text);

    // True for an answer that begins with y. Ctrl-C, a hang-up or SIGTERM counts as No.
    bool Ask(std::string_view question);

private:
    struct StreamCloser {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    using Stream = std::unique_ptr<std::FILE, StreamCloser>;

    static ssize_t OnDiagnostics(void* console, const char* bytes, size_t size);
    static ssize_t OnTraces(void* console, const char* bytes, size_t size);
    void Print(std::string_view text);
    void EraseBar();

    std::FILE* const screen_ = stderr;
    const bool verbose_;
    const bool isTerminal_;
    const bool tracesShareTheTerminal_;
    bool barIsShown_ = false;
    bool inNotice_ = false;
    Stream diagnostics_;
    Stream traces_;
};

}  // namespace html2qim
