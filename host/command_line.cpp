/*
 * Turns the program's arguments into a `CommandLine`, or prints one reason and the usage to stderr
 * and returns nothing. `getopt_long` yields the switches one at a time; each is applied to the
 * result at once, and what remains afterwards must be the two operands. The helpers that can
 * refuse return a `Reason`, where an empty one means success, and the parser stops at the first
 * that is not empty. They also read getopt's globals `optarg` and `optopt`, which hold good only
 * until the next call.
 */
#include "host/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/quoted.h"

namespace html2qim {
namespace {

constexpr const char* kUsage =
    "usage: html2qim [--device 89|92|200] [--font small|large|both] [--force] [--verbose] INPUT OUTPUT\n";

constexpr const char* kHelp = R"(
Turns INPUT, an HTML file, a frameset or an e-book package manifest, into the QIM book OUTPUT. INPUT's extension
begins with htm or HTM for a page or frameset (.htm, .html), and with opf or OPF for a manifest.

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
// The colon has getopt_long tell a missing value from a switch that it does not know.
constexpr const char* kShortSwitches = ":h";
constexpr int kMissingValue = ':';
constexpr int kOperands = 2;
constexpr std::string_view kLongSwitchStart = "--";

// The empty last entry tells `getopt_long` where the table ends.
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

using Reason = std::optional<std::string>;

// `value` changes only on an exact match, so a refused word leaves the default or an earlier
// choice in place.
Reason Choose(std::span<const Choice> choices, const char* what, const char* word, uint16_t& value) {
    for (const Choice& choice : choices) {
        if (choice.word != word) continue;
        value = choice.value;
        return std::nullopt;
    }
    return "there is no " + std::string(what) + ' ' + Quoted(word);
}

// The table's closing entry has the value 0, so 0 counts as found; `Misused` has dealt with an
// `optopt` of 0 before it asks.
bool IsSwitch(int found) { return std::ranges::find(kSwitches, found, &option::val) != kSwitches.end(); }

// "--verbose" or "--version", and so on for more.
std::string Alternatives(const std::vector<std::string>& words) {
    std::string text = Quoted(words.front());
    for (size_t i = 1; i < words.size(); ++i) text += (i + 1 == words.size() ? " or " : ", ") + Quoted(words[i]);
    return text;
}

// getopt_long takes a prefix of one long switch for that switch, and gives the same answer for a prefix of several as
// for a switch that it does not know. An empty name is no prefix of anything.
std::string UnknownLongSwitch(std::string_view given) {
    // From "--ver=1" the name is "--ver", which begins both "--verbose" and "--version", so both
    // are offered. No switch begins with "--colour", so "--colour=1" is quoted whole.
    const std::string_view name = given.substr(0, given.find('='));
    if (name == kLongSwitchStart) return "there is no switch " + Quoted(name);
    std::vector<std::string> switches;
    for (const option& known : kSwitches) {
        if (!known.name) continue;
        std::string candidate = std::string(kLongSwitchStart) + known.name;
        if (candidate.starts_with(name)) switches.push_back(std::move(candidate));
    }
    if (switches.size() < 2) return "there is no switch " + Quoted(given);
    return "the switch " + Quoted(name) + " may be " + Alternatives(switches);
}

// getopt_long's own words would begin with the program's path. `given` is the argument that it has just read.
std::string Misused(int found, std::string_view given) {
    if (found == kMissingValue) return "the switch " + Quoted(given) + " needs a value";
    // An `optopt` of 0 marks a long switch that is unknown or ambiguous.
    if (optopt == 0) return UnknownLongSwitch(given);
    // Short switches can share an argument, so an unknown one is named from `optopt` and not from
    // `given`. What is left after this is a known long switch with a value it does not take, such
    // as "--force=1".
    if (!IsSwitch(optopt)) return "there is no switch " + Quoted(std::string("-") + static_cast<char>(optopt));
    return "the switch " + Quoted(given.substr(0, given.find('='))) + " takes no value";
}

// A repeated switch overrides the earlier one: after "--device 89 --device 200" the code for 200
// stands.
Reason ApplySwitch(int found, CommandLine& commandLine, std::string_view given) {
    switch (found) {
        case kDevice: return Choose(kDevices, "device", optarg, commandLine.deviceCode);
        case kFont: return Choose(kFonts, "font", optarg, commandLine.fontMode);
        case kForce: commandLine.force = true; return std::nullopt;
        case kVerbose: commandLine.verbose = true; return std::nullopt;
        case kShowHelp: commandLine.help = true; return std::nullopt;
        case kShowVersion: commandLine.version = true; return std::nullopt;
        default: return Misused(found, given);
    }
}

Reason CountOperands(int count, char** operands) {
    if (count == 0) return "INPUT and OUTPUT are missing";
    if (count == 1) return "OUTPUT is missing";
    if (count > kOperands) return "there is an operand after INPUT and OUTPUT: " + Quoted(operands[kOperands]);
    return std::nullopt;
}

// The return type converts to an empty result, so a caller can report and return in one statement.
std::nullopt_t WrongUsage(const std::string& reason) {
    std::fprintf(stderr, "html2qim: %s\n%s", reason.c_str(), kUsage);
    return std::nullopt;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(int argumentCount, char** arguments) {
    // Keeps `getopt_long` from printing its own messages.
    opterr = 0;
    CommandLine commandLine;
    for (int found = 0;
         (found = getopt_long(argumentCount, arguments, kShortSwitches, kSwitches.data(), nullptr)) != -1;) {
        if (const Reason reason = ApplySwitch(found, commandLine, arguments[optind - 1])) return WrongUsage(*reason);
        // Returns before operands are counted, so "--help" works alone. Order matters: "--help
        // --bogus" yields the help, while "--bogus --help" is refused.
        if (commandLine.help || commandLine.version) return commandLine;
    }
    // `getopt_long` has by default moved the operands behind the switches, so "INPUT OUTPUT
    // --force" works too and the operands start at `optind`.
    if (const Reason reason = CountOperands(argumentCount - optind, arguments + optind)) return WrongUsage(*reason);
    commandLine.input = arguments[optind];
    commandLine.output = arguments[optind + 1];
    return commandLine;
}

std::string HelpText() { return std::string(kUsage) + kHelp; }

std::string VersionText() { return "html2qim " HTML2QIM_VERSION "\n"; }

}  // namespace html2qim
