/*
 * Hands libFuzzer's bytes to the linked target's FuzzOne, and turns a failed check into an
 * exception.
 */
#include "tests/fuzz/fuzz_target.h"

#include <cstdint>
#include <stdexcept>

void html2qim::Require(bool condition, const char* complaint) {
    if (!condition) throw std::logic_error(complaint);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    html2qim::FuzzOne({reinterpret_cast<const char*>(data), size});
    return 0;
}
