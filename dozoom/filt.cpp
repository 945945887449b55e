#include "dozoom/filt.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>

#include "dozoom/zoom_failure.h"
#include "html2qim_platform.h"

namespace html2qim {
namespace {

constexpr int kMaxFilters = 30;
constexpr double kMitchellB = 1.0 / 3;
constexpr double kMitchellC = 1.0 / 3;
constexpr double kKaiserA = 6.5;
constexpr std::string_view kNoWindow = "box";

// The standard rows come first and the empty slots after them; rows that `filt_insert` adds stay for good.
// clang-format off
std::array<Filt, kMaxFilters> filt_table = {{
    // name       func            supp  stretch windowed interp. unit
    {"point",     filt_box,       0.0,    1.0, false, true,  true},
    {"box",       filt_box,       0.5,    1.0, false, true,  true},
    {"triangle",  filt_triangle,  1.0,    1.0, false, true,  true},
    {"quadratic", filt_quadratic, 1.5,    1.0, false, false, true},
    {"cubic",     filt_cubic,     2.0,    1.0, false, false, true},
    {"catrom",    filt_catrom,    2.0,    1.0, false, true,  false},
    {"mitchell",  filt_mitchell,  2.0,    1.0, false, false, false, mitchell_set_params, mitchell_print},
    {"gaussian",  filt_gaussian,  1.25,   1.0, false, false, true},
    {"sinc",      filt_sinc,      4.0,    1.0, true,  true,  false},
    {"bessel",    filt_bessel,    3.2383, 1.0, true,  false, false},
    {"hanning",   filt_hanning,   1.0,    1.0, false, true,  true},
    {"hamming",   filt_hamming,   1.0,    1.0, false, true,  true},
    {"blackman",  filt_blackman,  1.0,    1.0, false, true,  true},
    {"kaiser",    filt_kaiser,    1.0,    1.0, false, true,  true,  kaiser_set_params,   kaiser_print},
}};
// clang-format on
int filt_count = 0;

// One of the standard rows, which are never replaced.
Filt& FindRow(std::string_view name) { return *std::ranges::find(filt_table, name, &Filt::name); }

std::span<const Filt> FilledRows() {
    if (filt_count == 0) filt_table_setup();
    return {filt_table.begin(), filt_table.begin() + filt_count};
}

double filt_windowed_func(double x, const FiltParams& params) {
    const auto& [filter, window] = std::get<WindowedPair>(params);
    return filter->func(x, filter->params) * window->func(x / filter->supp, window->params);
}

void filt_windowed_print(const FiltParams& params) {
    const auto& [filter, window] = std::get<WindowedPair>(params);
    if (filter->print_params) filter->print_params(filter->params);
    if (window->print_params) window->print_params(window->params);
}

}  // namespace

void filt_table_setup() {
    const auto firstEmpty = std::ranges::find_if(filt_table, [](const Filt& row) { return row.name.empty(); });
    filt_count = static_cast<int>(firstEmpty - filt_table.begin());
    mitchell_set_params(kMitchellB, kMitchellC, FindRow("mitchell").params);
    kaiser_set_params(kKaiserA, 0, FindRow("kaiser").params);
}

const Filt* filt_by_name(std::string_view name) {
    const std::span rows = FilledRows();
    const auto row = std::ranges::find(rows, name, &Filt::name);
    return row == rows.end() ? nullptr : &*row;
}

void filt_insert(const Filt& filter) {
    if (filt_by_name(filter.name)) {
        std::fprintf(GetDiagnosticStream(), "filt_insert: there's already a filter called %s\n", filter.name.c_str());
    } else if (filt_count == kMaxFilters) {
        std::fprintf(GetDiagnosticStream(), "filt_insert: too many filters: %d\n", filt_count + 1);
    } else {
        filt_table[FilledRows().size()] = filter;
        ++filt_count;
    }
}

void filt_catalog() { std::ranges::for_each(FilledRows(), filt_print_entry); }

void filt_print_entry(const Filt& filter) {
    std::FILE* const trace = GetTraceStream();
    std::fprintf(trace, "%-9s\t%4.2f%s", filter.name.c_str(), filter.supp,
                 filter.windowed_by_default ? " (windowed by default)" : "");
    if (filter.print_params) {
        std::fputs("\n    ", trace);
        filter.print_params(filter.params);
    }
    std::fputs("\n", trace);
}

Filt filt_make_windowed(const Filt& filter, const std::string& windowName) {
    if (windowName == kNoWindow) return filter;
    const Filt* window = filt_by_name(windowName);
    if (!window) FailZoom("can't find window %s\n", windowName.c_str());

    Filt product = filter;
    product.name = filter.name + '*' + window->name;
    product.func = filt_windowed_func;
    product.set_params = nullptr;
    product.print_params = filter.print_params || window->print_params ? filt_windowed_print : nullptr;
    product.params = WindowedPair{std::make_shared<Filt>(filter), std::make_shared<Filt>(*window)};
    return product;
}

}  // namespace html2qim
