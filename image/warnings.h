#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace html2qim {

// Writes the text as a line to the diagnostic stream.
void print_warning(const char* text);

// Writes the path and the system's text for the reason, as `errno` gives it.
void PrintFileError(std::string_view path, int error);

// A row of zeros. When the heap is exhausted the warning is printed before `std::bad_alloc` goes on its way.
std::vector<uint8_t> AllocateRow(size_t size, const char* warning);

}  // namespace html2qim
