#include "htmlreader/reader.h"

#include <cstdlib>

#include "htmlreader/config/config_file.h"
#include "htmlreader/config/option_table.h"
#include "htmlreader/config/options.h"
#include "htmlreader/line_buffer.h"
#include "htmlreader/memory.h"
#include "htmlreader/tables/attributes.h"
#include "htmlreader/tables/entities.h"
#include "htmlreader/tables/tags.h"

namespace html2qim {
namespace {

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

}  // namespace

const char* ReaderConfigPath() {
    const char* path = std::getenv("HTML2QIM_CONFIG");
    return path ? path : HTML2QIM_CONFIG_PATH;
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
