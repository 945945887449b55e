// The switches of the zoom core. A conversion leaves them as they stand here.
#pragma once

#include "dozoom/window.h"

namespace html2qim {

// Suppresses the lines on the trace stream that describe each zoom.
inline bool zoom_quiet = false;

// 1 traces every row; more traces every weight table too.
inline int zoom_debug = 0;

// Lets the point filter stand in where another filter cannot change a pixel.
inline bool zoom_coerce_allowed = true;

// 0 forces y-then-x and any other defined value x-then-y.
inline int zoom_pass_order = UNDEFINED_MARK;

// Drops the zero weights at both ends of the x tables.
inline bool zoom_trim_zeros = true;

}  // namespace html2qim
