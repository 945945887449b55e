/*
 * Sends allocations through `ResizeMemory`, whose failure ends in `FailForLackOfMemory`: the
 * message is printed, the reader released and an exception thrown.
 */
#include "htmlreader/memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "html2qim_platform.h"
#include "htmlreader/reader.h"

namespace html2qim {

std::FILE* InputFile = nullptr;

void ReportFatalError(const char* message) {
    std::fprintf(GetDiagnosticStream(), "Fatal error: %s\n", message);
    FreeHtmlReader();
    if (InputFile && InputFile != stdin) std::fclose(InputFile);
    // Cleared so that a second fatal error does not close the same file again.
    InputFile = nullptr;
}

void FailForLackOfMemory() {
    ReportFatalError("Out of memory!");
    throw ReportedExhaustion();
}

// Given a null block, `realloc` allocates a new one.
void* AllocMemory(size_t size) { return ResizeMemory(nullptr, size); }

void* ResizeMemory(void* block, size_t size) {
    // For a size of 0 the C library may free the block and give none.
    void* resized = std::realloc(block, std::max<size_t>(size, 1));
    // A failed `realloc` leaves the old block allocated, so its owner still has to free it.
    if (!resized) FailForLackOfMemory();
    return resized;
}

void FreeMemory(void* block) { std::free(block); }

void ZeroMemoryBlock(void* block, size_t size) { std::memset(block, 0, size); }

}  // namespace html2qim
