// What the converter reads from the attributes of img and frame elements.
#pragma once

#include <string>
#include <string_view>

#include "converter/book_state.h"
#include "htmlreader/tree/nodes.h"

namespace html2qim {

// Whether the name holds that extension anywhere, in lower case.
bool HasBmpExtension(std::string_view name);
bool HasJpegExtension(std::string_view name);
bool HasGifExtension(std::string_view name);

// Of two attributes with the same name, the one written first counts.
void ReadImageAttributes(const AttrList& attrs, ImageEntry& entry);

ImageEntry MakeImageEntry(const AttrList& attrs, std::string_view directory);

// The value of the src attribute that was written last when that is the tag's last attribute, else of the one
// written first. Empty when there is none.
std::string_view CopySrcAttribute(const AttrList& attrs);

}  // namespace html2qim
