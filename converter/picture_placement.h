#pragma once

#include "converter/layout_state.h"
#include "converter/picture_fetch.h"

namespace html2qim {

// Lays out the current record, a picture, with a blank line below it where there is room. The first layout of a
// book fetches the picture; one that cannot be had is left out without a message.
void PlacePicture(LayoutState& state, PictureWorkspace& workspace);

}  // namespace html2qim
