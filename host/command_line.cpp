#include "host/command_line.h"

#include <getopt.h>

#include <array>
#include <span>
#include <string_view>

namespace html2qim {
namespace {

constexpr const char* kUsage =
    "usage: html2qim [--device 89|92|200] [--font small|large|both] [--force] [--verbose] INPUT OUTPUT\n";

constexpr const char* kHelp = R"(
Turns INPUT, an HTML file or frameset (.htm, .html) or an e-book package manifest (.opf), into the QIM book OUTPUT.

  --device CODE  the device: 89 has pages of 140 by 74 pixels, 92 and 200 of 220 by 100 (default 92)
  --font SIZE    lay the text out for the small font, the large font or both (default small)
  --force        overwrite an existing OUTPUT without asking
  --verbose      also show the HTML reader's diagnostics and all trace lines
  -h, --help     show this text
  --version      show the name and the version

Exit status: 0 written, 1 failed or declined, 2 wrong usage. Ctrl-C, a hang-up and SIGTERM cancel the run, and the
program then ends by that signal, which a shell shows as 130, 129 or 143: 128 plus the signal's number.
)";

// The one short switch is its own letter.
enum Switch { kDevice = 1, kFont, kForce, kVerbose, kShowVersion, kShowHelp = 'h' };
constexpr const char* kShortSwitches = "h";

constexpr std::array kSwitches = {
    option{"device", required_argument, nullptr, kDevice},
    option{"font", required_argument, nullptr, kFont},
    option{"force", no_argument, nullptr, kForce},
    option{"verbose", no_argument, nullptr, kVerbose},
    option{"help", no_argument, nullptr, kShowHelp},
    option{"version", no_argument, nullptr, kShowVersion},
    option{},
};

struct Choice {
    std::string_view word;
    uint16_t value;
};

constexpr std::array kDevices = {Choice{"89", DEVICE_89}, Choice{"92", DEVICE_92}, Choice{"200", DEVICE_200}};
constexpr std::array kFonts = {Choice{"small", FONT_SMALL}, Choice{"large", FONT_LARGE}, Choice{"both", FONT_BOTH}};

bool Choose(std::span<const Choice> choices, const char* what, const char* word, uint16_t& value) {
    for (const Choice& choice : choices) {
        if (choice.word != word) continue;
        value = choice.value;
        return true;
    }
    std::fprintf(stderr, "html2qim: there is no %s \"%s\"\n", what, word);
    return false;
}

bool ApplySwitch(int found, CommandLine& commandLine) {
    switch (found) {
        case kDevice: return Choose(kDevices, "device", optarg, commandLine.deviceCode);
        case kFont: return Choose(kFonts, "font", optarg, commandLine.fontMode);
        case kForce: commandLine.force = true; return true;
        case kVerbose: commandLine.verbose = true; return true;
        case kShowHelp: commandLine.help = true; return true;
        case kShowVersion: commandLine.version = true; return true;
        default: return false;  // getopt_long has said what is wrong.
    }
}

std::nullopt_t WrongUsage() {
    std::fputs(kUsage, stderr);
    return std::nullopt;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(int argumentCount, char** arguments) {
    CommandLine commandLine;
    for (int found = 0;
         (found = getopt_long(argumentCount, arguments, kShortSwitches, kSwitches.data(), nullptr)) != -1;) {
        if (!ApplySwitch(found, commandLine)) return WrongUsage();
        if (commandLine.help || commandLine.version) return commandLine;
    }
    if (argumentCount - optind != 2) return WrongUsage();
    commandLine.input = arguments[optind];
    commandLine.output = arguments[optind + 1];
    return commandLine;
}

void PrintHelp() { std::printf("%s%s", kUsage, kHelp); }

void PrintVersion() { std::printf("html2qim %s\n", HTML2QIM_VERSION); }

}  // namespace html2qim
