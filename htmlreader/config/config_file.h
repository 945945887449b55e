#pragma once

#include <optional>
#include <string_view>

namespace html2qim {

// Sets the options that the file's "name: value" lines name, and reports the lines that it cannot use as
// `ConfigFileReports` says. A file that cannot be opened is only reported.
void ReadConfigFile(std::string_view path);

// False, after a report, when the name is no option. The reader must be started.
bool SetOptionFromString(std::optional<std::string_view> name, std::optional<std::string_view> value);

}  // namespace html2qim
