// The list of picture devices, and opening a picture through one of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dozoom/pic.h"

namespace html2qim {

// Opens the file through the device of its type. A mode that begins with "r" reads; "w" writes.
std::optional<Pic> pic_open(const std::string& name, std::string_view mode);

// `device` may be none, which is reported like a device that is not in the list.
std::optional<Pic> pic_open_device(const char* device, const std::string& name, std::string_view mode);

// Writes the devices' names to the trace stream.
void pic_list_devices();

}  // namespace html2qim
