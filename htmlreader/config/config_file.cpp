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

// The name is not trimmed. It ends with its line, so that a line without a colon cannot take the next one's option.
std::string ReadOptionName() {
    std::string name;
    for (; ConfigChar != ':' && ConfigChar != EOF && !AtConfigLineEnd() && name.size() < kMaxOptionNameLength;
         NextConfigChar()) {
        name += static_cast<char>(ConfigChar);
    }
    return name;
}

bool IsBlank(std::string_view name) {
    return std::ranges::all_of(name, [](char c) { return IsSpaceChar(static_cast<unsigned char>(c)); });
}

// A blank line is passed alone, so that the line after it is read as an option line; a blank name is left untold, as
// at the end of a file that ends in a comment. An option's name without its colon lacks its value.
void ReadOptionLine() {
    while (ConfigChar == kCommentMark) SkipToNextOption();
    const std::string name = ReadOptionName();
    const OptionDef* option = LookupOption(name);
    if (option && ConfigChar == ':') {
        NextConfigChar();
        return option->parser(option->target, option->name);
    }
    if (IsBlank(name) && SkipConfigLineEnd()) return;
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
