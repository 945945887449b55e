// Blocks from the C library's heap, and what the reader does when the heap is exhausted.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <new>

namespace html2qim {

// A file for `ReportFatalError` to close. A conversion owns its files itself and leaves this none.
extern std::FILE* InputFile;

// An exhausted heap that `ReportFatalError` has already been told of.
struct ReportedExhaustion : std::bad_alloc {};

// Prints the message and releases the reader; then returns.
void ReportFatalError(const char* message);

// Reports "Out of memory!" and throws `ReportedExhaustion`.
[[noreturn]] void FailForLackOfMemory();

// Never return none: on an exhausted heap they throw `ReportedExhaustion`, as `FailForLackOfMemory` does. A block
// that cannot be resized stays as it was.
void* AllocMemory(size_t size);
void* ResizeMemory(void* block, size_t size);

void FreeMemory(void* block);
void ZeroMemoryBlock(void* block, size_t size);

struct MemoryFreer {
    void operator()(void* block) const { FreeMemory(block); }
};

// Characters in a block from `AllocMemory`.
using CharBlock = std::unique_ptr<char[], MemoryFreer>;

// Runs the work so that a container's failed allocation, too, is reported, and no failure is reported twice.
template <typename Work>
auto ReportingExhaustion(Work work) {
    try {
        return work();
    } catch (const ReportedExhaustion&) {
        throw;
    } catch (const std::bad_alloc&) {
        FailForLackOfMemory();
    }
}

}  // namespace html2qim
