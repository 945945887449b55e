#include "htmlreader/run_flags.h"

namespace html2qim {

bool AtFileStart = false;
ByteOrderMark WideCharMode = ByteOrderMark::None;
bool AfterLineBreak = false;
bool FrameSourceSeen = false;

void ResetFileFlags() {
    AtFileStart = true;
    WideCharMode = ByteOrderMark::None;
    AfterLineBreak = false;
    FrameSourceSeen = false;
}

bool DoubleByteCharset = false;
std::array<ListMarker, kListLevels> ListMarkers;
size_t ListLevel = 0;
bool ConfigurationTold = false;

void ResetConversionFlags() {
    ResetFileFlags();
    DoubleByteCharset = false;
    ListMarkers.fill({});
    ListLevel = 0;
    ConfigurationTold = false;
}

}  // namespace html2qim
