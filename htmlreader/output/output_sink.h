#pragma once

#include <cstdio>

#include "htmlreader/config/options.h"
#include "htmlreader/lexer/input_stream.h"

namespace html2qim {

// Where printed text goes. The sink borrows the file; a failed write shows in `std::ferror`.
struct OutputSink {
    Encoding encoding = OptCharEncoding;
    IsoState isoState = IsoState::SingleByte;
    std::FILE* file = nullptr;
};

void WriteOutputChar(int c, OutputSink& sink);

}  // namespace html2qim
