#pragma once

#include <string_view>

namespace html2qim {

// Each target defines this. An exception that leaves it is a finding.
void FuzzOne(std::string_view input);

void Require(bool condition, const char* complaint);

}  // namespace html2qim
