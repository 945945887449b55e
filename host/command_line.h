#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "html2qim.h"

namespace html2qim {

struct CommandLine {
    uint16_t deviceCode = DEVICE_92;
    uint16_t fontMode = FONT_SMALL;
    bool force = false;
    bool verbose = false;
    bool help = false;     // Nothing else has then been checked.
    bool version = false;  // Nor then.
    const char* input = nullptr;
    const char* output = nullptr;
};

// None for wrong usage, which has then been explained on standard error: one line that says what is wrong, and the
// usage.
std::optional<CommandLine> ParseCommandLine(int argumentCount, char** arguments);

std::string HelpText();

std::string VersionText();

}  // namespace html2qim
