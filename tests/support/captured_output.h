#pragma once

#include <cstdio>
#include <string>

namespace html2qim {

// While it lives, collects what is written to `stdout` or `stderr`. A sanitizer's report still gets out, because
// only the C stream is replaced and not its descriptor.
class CapturedOutput {
public:
    explicit CapturedOutput(std::FILE*& stream);
    ~CapturedOutput();
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    std::string Text() const;

private:
    std::FILE*& stream_;
    std::FILE* original_;
    char* bytes_ = nullptr;
    size_t size_ = 0;
};

}  // namespace html2qim
