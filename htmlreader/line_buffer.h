#pragma once

#include <cstddef>
#include <vector>

namespace html2qim {

// The code points of the line that the printer is building. It lives here because the reader's release frees it.
extern std::vector<int> LineBuffer;

// Where that line may be broken; 0 when nowhere.
extern size_t WrapPoint;

void FreeLineBuffer();

}  // namespace html2qim
