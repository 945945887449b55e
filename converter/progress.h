// The running conversion's line to its front end: progress goes out, a cancel comes in.
#pragma once

#include "html2qim_platform.h"

namespace html2qim {

// Also forgets a cancel that came too late for the conversion before.
void StartProgress(WindowHandle window);

// Sends the whole percentage when it is above the last one sent.
void ReportProgress(float percent);

void RequestCancel();
bool IsCancelled();

// Lets the front end handle its posted messages, then tells whether it wants the conversion to stop.
[[nodiscard]] bool PollForCancel();

}  // namespace html2qim
