// The pixel work of a zoom. Each pass writes every row of the destination area, or throws `ZoomFailure`.
#pragma once

#include "dozoom/filt.h"
#include "dozoom/pic.h"
#include "dozoom/weighttab.h"
#include "dozoom/window.h"

namespace html2qim {

// A destination position is `s` times the source position plus `t`, where the centre of pixel i lies at i.
struct Zoom_map {
    double sx = 1;
    double sy = 1;
    double tx = 0;
    double ty = 0;
    // The centre of the clipped destination area's pixel k lies (k + `u`) / `s` from the clipped source area's edge.
    double ux = 0;
    double uy = 0;
};

// Both areas are clipped to their pictures and not empty.
struct ZoomJob {
    const Pic& source;
    Window_box from;
    const Pic& target;
    Window_box to;
    Zoom_map map;
};

struct ZoomAxis {
    const Filt& filter;
    Axis_filter geometry;
};

// Filters the source rows across and then combines them.
void zoom_filtered_xy(const ZoomJob& job, const ZoomAxis& x, const ZoomAxis& y);

// Combines the source rows and then filters the result across.
void zoom_filtered_yx(const ZoomJob& job, const ZoomAxis& x, const ZoomAxis& y);

// Copies the nearest source pixel.
void zoom_unfiltered(const ZoomJob& job);

}  // namespace html2qim
