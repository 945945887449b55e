#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string_view>

namespace html2qim {

// Stands between the library and the user. While it lives, what the library writes to standard error passes through
// it: its "html2qim: " lines are shown, all else only when `verbose`, and nothing runs into the progress bar.
class Console {
public:
    explicit Console(bool verbose);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Whether somebody is there to answer a question.
    bool IsInteractive() const;

    // Draws the bar, on a terminal.
    void ShowProgress(unsigned percent);

    void PrintLine(std::string_view text);

    // True for an answer that begins with y. Ctrl-C counts as No.
    bool Ask(std::string_view question);

    // Whether the user has been told anything, be it by the library or through `PrintLine`.
    bool HasSpoken() const { return hasSpoken_; }

private:
    static ssize_t OnLibraryOutput(void* console, const char* bytes, size_t size);
    void Print(std::string_view text);

    std::FILE* const screen_ = stderr;
    const bool verbose_;
    const bool isTerminal_;
    bool barIsShown_ = false;
    bool inNotice_ = false;
    bool hasSpoken_ = false;
};

}  // namespace html2qim
