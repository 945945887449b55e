// The input is a page or a frameset, after a few bytes that pick the reader's configuration: the first switches
// repairs on and declares tags, and each of the next four names the tag that one of the declaring options takes.

#include <array>
#include <string>

#include "tests/fuzz/fuzz_conversion.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/htmlreader/reader_test_support.h"

namespace html2qim {
namespace {

constexpr auto kSwitches = std::to_array({"clean", "enclose-text", "enclose-block-text", "input-xml"});
constexpr auto kDeclarations =
    std::to_array({"new-inline-tags", "new-blocklevel-tags", "new-empty-tags", "new-pre-tags"});
constexpr size_t kConfigurationBytes = 1 + kDeclarations.size();

// The elements whose parsers imply, split or skip others.
constexpr auto kTags = std::to_array({"html", "head",   "title",  "body",    "frameset", "frame",  "noframes", "p",
                                      "div",  "center", "pre",    "listing", "ul",       "ol",     "li",       "dl",
                                      "dt",   "dd",     "table",  "tr",      "td",       "col",    "caption",  "a",
                                      "b",    "select", "option", "script",  "form",     "object", "br",       "hr"});

std::string ConfigurationOf(std::string_view picks) {
    const auto flags = static_cast<unsigned char>(picks[0]);
    std::string lines;
    for (size_t i = 0; i < kSwitches.size(); ++i) {
        lines += kSwitches[i] + std::string((flags >> i) & 1 ? ": yes\n" : ": no\n");
    }
    for (size_t i = 0; i < kDeclarations.size(); ++i) {
        if (!((flags >> (kSwitches.size() + i)) & 1)) continue;
        const auto tag = static_cast<unsigned char>(picks[1 + i]);
        lines += kDeclarations[i] + std::string(": ") + kTags[tag % kTags.size()] + "\n";
    }
    return lines;
}

}  // namespace

void FuzzOne(std::string_view input) {
    if (input.size() < kConfigurationBytes) return;
    const TestConfiguration configuration(ConfigurationOf(input.substr(0, kConfigurationBytes)));
    ConversionDirectory().Write("page.htm", input.substr(kConfigurationBytes));
    ConvertAndCheck("page.htm", input.size());
}

}  // namespace html2qim
