// The table of filters, and the product of a filter and a window. All printing goes to the diagnostic stream.
#pragma once

#include <string>
#include <string_view>

#include "dozoom/filt_functions.h"

namespace html2qim {

struct Filt {
    std::string name;
    double (*func)(double x, const FiltParams& params) = nullptr;
    double supp = 0;     // The half-width outside which the filter counts as 0.
    double stretch = 1;  // Widens the filter, which blurs the picture.
    bool windowed_by_default = false;
    bool interpolating = false;  // 1 at the centre and 0 at all other whole positions.
    bool within_unit_range = false;
    void (*set_params)(double, double, FiltParams& params) = nullptr;
    void (*print_params)(const FiltParams& params) = nullptr;
    FiltParams params{};
};

inline constexpr std::string_view kPointFilter = "point";

// Makes the table hold the standard filters. The first use of the table does this by itself.
void filt_table_setup();

// The table's own record, or none.
const Filt* filt_by_name(std::string_view name);

// Adds a copy, or says why not: the name is taken or the table is full.
void filt_insert(const Filt& filter);

void filt_catalog();
void filt_print_entry(const Filt& filter);

// The filter times the named window, stretched over the filter's support; "box" leaves the filter as it is.
// Throws `ZoomFailure` for a name that is not in the table.
Filt filt_make_windowed(const Filt& filter, const std::string& windowName);

}  // namespace html2qim
