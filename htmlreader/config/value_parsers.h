// The routines that read an option's value. Each starts just behind the colon, and leaves the first character of the
// next option's line current.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "htmlreader/config/options.h"
#include "htmlreader/tables/tags.h"

namespace html2qim {

using TagDeclarer = const TagDef& (*)(std::string_view name);

// Where a value goes. A list of tags is not stored: its target is the function that declares each name.
using OptionTarget = std::variant<bool*, int*, std::optional<std::string>*, Encoding*, TagDeclarer>;

using OptionParser = void (*)(const OptionTarget& target, std::string_view option);

void ParseIntOption(const OptionTarget& target, std::string_view option);
void ParseBoolOption(const OptionTarget& target, std::string_view option);
void ParseInvertedBoolOption(const OptionTarget& target, std::string_view option);
void ParseNameOption(const OptionTarget& target, std::string_view option);
void ParseTagListOption(const OptionTarget& target, std::string_view option);
void ParseStringOption(const OptionTarget& target, std::string_view option);
void ParseEncodingOption(const OptionTarget& target, std::string_view option);

// These also set `OptSmartIndent` and `OptDoctypeMode`.
void ParseIndentOption(const OptionTarget& target, std::string_view option);
void ParseDoctypeOption(const OptionTarget& target, std::string_view option);

}  // namespace html2qim
