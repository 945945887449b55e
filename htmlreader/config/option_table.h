// The names of the options, bound to their values.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "htmlreader/config/value_parsers.h"

namespace html2qim {

struct OptionDef {
    std::string_view name;
    OptionTarget target;
    OptionParser parser = nullptr;
    OptionDef* next = nullptr;
};

extern const std::span<const OptionDef> OptionTable;

void BuildOptionTable();

// Also releases the texts of "slide-style", "doctype" and "error-file".
void DestroyOptionTable();

size_t HashOptionName(std::string_view name);
const OptionDef* LookupOption(std::string_view name);
const OptionDef& DefineOption(std::string_view name, const OptionTarget& target, OptionParser parser);

}  // namespace html2qim
