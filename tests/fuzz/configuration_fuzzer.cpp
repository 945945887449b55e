// The input is the reader's configuration file and, after a form feed, the page that is converted with it.

#include "tests/fuzz/fuzz_conversion.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/htmlreader/reader_test_support.h"

void html2qim::FuzzOne(std::string_view input) {
    const std::string_view lines = input.substr(0, input.find('\f'));
    ConversionDirectory().Write("page.htm", input.substr(lines.size()));
    const TestConfiguration configuration(lines);
    ConvertAndCheck("page.htm", input.size());
}
