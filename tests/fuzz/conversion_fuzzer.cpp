// The input is a page or a frameset.

#include "tests/fuzz/fuzz_conversion.h"
#include "tests/fuzz/fuzz_target.h"

void html2qim::FuzzOne(std::string_view input) {
    ConversionDirectory().Write("page.htm", input);
    ConvertAndCheck("page.htm", input.size());
}
