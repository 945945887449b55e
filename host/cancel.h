// Ctrl-C, a hang-up and SIGTERM cancel the run, unless the host was started to ignore them. Once it has tidied up, the
// host ends by the same signal, as a program without a handler would, so that a shell or a script that runs it stops
// too.
#pragma once

#include <cstdint>

#include "html2qim_platform.h"

namespace html2qim {

// From now on each of those signals posts the message to the window, but for one that the host was started to
// ignore, which stays ignored. A broken pipe and a file that grows beyond the limit become failed writes instead of
// ending the process.
void CancelOnSignals(WindowHandle window, uint32_t message);

// The signal that has asked for a cancel, or 0.
int CancellingSignal();

// Ends the process by the cancelling signal, once the standard streams are flushed; returns when there is none. From
// then on such a signal ends the process as if no handler had been set.
void EndByCancellingSignal();

}  // namespace html2qim
