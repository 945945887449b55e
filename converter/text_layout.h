#pragma once

#include <string_view>

#include "converter/layout_state.h"

namespace html2qim {

// Breaks the current record, a heading or body run, into lines. When a line has to break within an earlier run,
// `recordIndex` is left at that run, so that the ones after it are laid out again.
void LayOutText(LayoutState& state);

// Bytes that are all white space, or none.
bool IsBlank(std::string_view bytes);

// A text run that holds nothing or white space alone. It shows nothing, and makes no line unless it goes on from one.
bool IsBlankRun(std::string_view text, const TextRecord& record);

}  // namespace html2qim
