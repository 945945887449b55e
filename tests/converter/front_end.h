#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "html2qim.h"
#include "tests/support/book_reader.h"
#include "tests/support/scratch.h"

namespace html2qim {

// A front end that calls the two exported functions and writes down all that it is told.
class FrontEnd {
public:
    FrontEnd();
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Converts a file of `scratch` into `output`.
    int Convert(std::string_view name);
    int ConvertPath(const char* input);

    // Throw unless the conversion succeeds with a sound book.
    StoredBook BookOf(std::string_view name);
    StoredBook BookOfHtml(std::string_view html);

    // Has the window call `HtmlConvertCancel` when the queue is next emptied.
    void PostCancel() const;

    const Scratch scratch;
    std::string output = scratch.PathOf("book.qim");
    uint16_t deviceCode = DEVICE_92;
    uint16_t fontMode = FONT_LARGE;
    int answer = BOX_ANSWER_YES;
    std::function<void(uintptr_t percent)> onProgress;
    std::function<void(bool starting)> aroundCall;  // Right before and right after the library runs.

    // Of the last conversion.
    std::vector<uintptr_t> progress;
    std::vector<std::string> boxes;    // "caption: text (style in hexadecimal)", with " owned" when the window owns it
    std::vector<std::string> notices;  // What follows "html2qim: ".
    std::string errors;
    std::string traces;

private:
    static intptr_t OnMessage(const WindowMessage* message, void* self);
    static int OnBox(WindowHandle owner, const char* text, const char* caption, uint32_t style, void* self);

    WindowHandle window_;
};

// A package manifest of these items.
std::string Manifest(const std::vector<std::string>& items);

}  // namespace html2qim
