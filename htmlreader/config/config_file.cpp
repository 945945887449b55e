#include "htmlreader/config/config_file.h"

#include <algorithm>
#include <string>

#include "html2qim_platform.h"
#include "htmlreader/char_classes.h"
#include "htmlreader/config/config_input.h"
#include "htmlreader/config/option_table.h"
#include "htmlreader/diagnostics.h"
#include "platform/files.h"

namespace html2qim {
namespace {

constexpr size_t kMaxOptionNameLength = 60;
constexpr int kCommentMark = '/';

// The name is not trimmed, and runs over line ends.
std::string ReadOptionName() {
    std::string name;
    for (; ConfigChar != ':' && ConfigChar != EOF && name.size() < kMaxOptionNameLength; NextConfigChar()) {
        name += static_cast<char>(ConfigChar);
    }
    return name;
}

bool IsBlank(std::string_view name) {
    return std::ranges::all_of(name, [](char c) { return IsSpaceChar(static_cast<unsigned char>(c)); });
}

// A name of white space alone is left untold: a file of blank lines, or one that ends in a comment, gives it. An
// option's name without its colon can only end the file.
void ReadOptionLine() {
    while (ConfigChar == kCommentMark) SkipToNextOption();
    const std::string name = ReadOptionName();
    const OptionDef* option = LookupOption(name);
    if (option && ConfigChar == ':') {
        NextConfigChar();
        return option->parser(option->target, option->name);
    }
    if (option) SayBadOptionValue(option->name);
    else if (!IsBlank(name)) SayUnknownOption(name);
    SkipToNextOption();
}

}  // namespace

void ReadConfigFile(std::string_view path) {
    BuildOptionTable();
    const File file = OpenForReading(path);
    if (!file) return SayCantOpen(GetDiagnosticStream(), path);
    const ConfigSource source(file.get());
    const ConfigFileReports reports(path);
    while (ConfigChar != EOF) ReadOptionLine();
}

bool SetOptionFromString(std::optional<std::string_view> name, std::optional<std::string_view> value) {
    if (!name || !value) return true;
    const OptionDef* option = LookupOption(*name);
    if (!option) {
        SayUnknownOption(*name);
        return false;
    }
    const ConfigSource source(*value);
    option->parser(option->target, *name);
    return true;
}

}  // namespace html2qim
