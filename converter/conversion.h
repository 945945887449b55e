#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "converter/book_state.h"
#include "converter/device.h"
#include "platform/temporary_files.h"

namespace html2qim {

// How a driver ends, unless it throws a `ConversionFailure`.
enum class DriverResult {
    Written,  // `OutputFile` is complete and waits to be committed.
    Cancelled,
    CannotOpenInput,  // The user has been told.
};

struct Request {
    std::string_view inputPath;
    std::string_view outputPath;
    uint16_t deviceCode;
    uint16_t fontMode;
};

// One call of the library: what was asked for, and everything that the call owns.
struct Conversion {
    const Request& request;
    const Device& device;
    BookState book{};
    std::optional<StagedFile> OutputFile{};
};

}  // namespace html2qim
