#pragma once

#include "converter/layout_state.h"

namespace html2qim {

// Breaks the current record, a heading or body run, into lines. When a line has to break within an earlier run,
// `recordIndex` is left at that run, so that the ones after it are laid out again.
void LayOutText(LayoutState& state);

}  // namespace html2qim
