/*
 * Swaps the caller's stream variable for a memory stream and puts the old one back on destruction.
 */
#include "tests/support/captured_output.h"

#include <cstdlib>
#include <new>

namespace html2qim {

CapturedOutput::CapturedOutput(std::FILE*& stream) : stream_(stream), original_(stream) {
    std::FILE* memory = open_memstream(&bytes_, &size_);
    if (!memory) throw std::bad_alloc();
    stream_ = memory;
}

CapturedOutput::~CapturedOutput() {
    // Closing comes before free, because the stream still uses the buffer.
    std::fclose(stream_);
    stream_ = original_;
    std::free(bytes_);
}

std::string CapturedOutput::Text() const {
    // The buffer pointer and size are current only after a flush.
    std::fflush(stream_);
    return {bytes_, size_};
}

}  // namespace html2qim
