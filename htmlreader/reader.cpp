#include "htmlreader/reader.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "htmlreader/config/config_file.h"
#include "htmlreader/config/option_table.h"
#include "htmlreader/config/options.h"
#include "htmlreader/line_buffer.h"
#include "htmlreader/memory.h"
#include "htmlreader/tables/attributes.h"
#include "htmlreader/tables/entities.h"
#include "htmlreader/tables/tags.h"
#include "platform/files.h"
#include "platform/quoted.h"

namespace html2qim {
namespace {

constexpr const char* kConfigVariable = "HTML2QIM_CONFIG";

// The other options keep what an earlier configuration file has set.
void ResetSomeOptions() {
    OptSuppressMarkup = false;
    OptWriteBack = false;
    OptClean = false;
    OptUppercaseTags = false;
    OptHideEndtags = false;
    OptOutputXml = false;
    OptInputXml = false;
    OptErrorFile.reset();
}

// None when the variable is unset or empty: as with most variables of the kind, an empty value asks for the default.
const char* ChosenConfigPath() {
    const char* path = std::getenv(kConfigVariable);
    return path && *path ? path : nullptr;
}

}  // namespace

const char* ReaderConfigPath() {
    const char* path = ChosenConfigPath();
    return path ? path : HTML2QIM_CONFIG_PATH;
}

std::optional<std::string> DescribeRefusedConfiguration() {
    const char* path = ChosenConfigPath();
    if (!path || OpenForReading(path)) return std::nullopt;
    const std::string reason = std::strerror(errno);
    return "cannot read the configuration " + QuotePath(path) + " that " + kConfigVariable + " names: " + reason;
}

void InitHtmlReader() {
    BuildAttrTable();
    InitTagTable();
    BuildEntityTable();
    BuildOptionTable();
    ResetSomeOptions();
    InputFile = nullptr;
    ReportingExhaustion([] { ReadConfigFile(ReaderConfigPath()); });
}

void FreeHtmlReader() {
    FreeTagTable();
    DestroyAttrTable();
    DestroyEntityTable();
    DestroyOptionTable();
    FreeLineBuffer();
}

}  // namespace html2qim
