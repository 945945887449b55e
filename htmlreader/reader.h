// The reader is started and released around every file. The values of its options outlive the release.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace html2qim {

inline constexpr std::string_view kReaderName = "html2qim";

// The environment variable HTML2QIM_CONFIG when it is set and not empty, else the path chosen when the library was
// built.
const char* ReaderConfigPath();

// Why the file that HTML2QIM_CONFIG names cannot be read, in words that follow "html2qim: "; none when it can, or when
// the variable is not set or empty, since the built-in path need not exist.
std::optional<std::string> DescribeRefusedConfiguration();

// Installs the tables and reads the configuration file. When it throws, the reader is left released.
void InitHtmlReader();

// Harmless when the reader is released already. A tree can still be read and freed afterwards, except for the
// `tagDef` of an element that the configuration declared.
void FreeHtmlReader();

// While it lives, the reader is started.
class HtmlReaderScope {
public:
    HtmlReaderScope() { InitHtmlReader(); }
    ~HtmlReaderScope() { FreeHtmlReader(); }
    HtmlReaderScope(const HtmlReaderScope&) = delete;
    HtmlReaderScope& operator=(const HtmlReaderScope&) = delete;
};

}  // namespace html2qim
