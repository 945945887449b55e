// Everything that is decided about a zoom before the first pixel moves. A zoom with nothing to write just returns; one
// that cannot go on throws `ZoomFailure`. Source and target may be the same picture.
#pragma once

#include "dozoom/filt.h"
#include "dozoom/pic.h"
#include "dozoom/weighttab.h"
#include "dozoom/window.h"
#include "dozoom/zoom_passes.h"

namespace html2qim {

struct ScaleRules {
    bool square = false;   // Both axes take the smaller scale.
    bool integer = false;  // An enlargement is cut down to a whole factor.
};

// Maps the source's area `from` onto the target's area `to`, which shrinks as the rules demand.
void zoom_opt(const Pic& source, const Window& from, const Pic& target, Window_box& to, const Filt& xFilter,
              const Filt& yFilter, ScaleRules rules);

// `zoom_opt` without rules.
void zoom(const Pic& source, const Window& from, const Pic& target, const Window& to, const Filt& xFilter,
          const Filt& yFilter);

// Zooms by the map's scales and translations as far as the two areas allow, and sets the map's offsets.
void zoom_continuous(const Pic& source, const Window& from, const Pic& target, const Window& to, Zoom_map& map,
                     const Filt& xFilter, const Filt& yFilter);

// The axis as it is, or with the point filter where its own would give the same pixels. `s` and `u` are its scale and
// offset.
ZoomAxis zoom_coerce_point(const char* axisName, bool allowed, const ZoomAxis& axis, double s, double u);

}  // namespace html2qim
