// The input is a package manifest, and also the chapter "page.htm".

#include "tests/fuzz/fuzz_conversion.h"
#include "tests/fuzz/fuzz_target.h"

void html2qim::FuzzOne(std::string_view input) {
    ConversionDirectory().Write("book.opf", input);
    ConversionDirectory().Write("page.htm", input);
    ConvertAndCheck("book.opf", input.size());
}
