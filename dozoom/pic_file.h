// Tells a picture file's type.
#pragma once

#include <string_view>

namespace html2qim {

// The name of the device for the file's first bytes or, failing that, for its suffix; none when neither is known.
// The file need not exist.
const char* pic_device_for_file(std::string_view name);

}  // namespace html2qim
