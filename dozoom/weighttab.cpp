#include "dozoom/weighttab.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "dozoom/window.h"
#include "dozoom/zoom_failure.h"
#include "dozoom/zoom_switches.h"
#include "html2qim_platform.h"

namespace html2qim {
namespace {

bool TracesTables() { return zoom_debug > 1; }

int16_t RoundWeight(double weight, int b) {
    const bool fits = weight >= INT16_MIN && weight <= INT16_MAX;
    if (!fits) FailZoom("tr=%g at %d\n", weight, b);
    return static_cast<int16_t>(std::floor(weight + 0.5));
}

void SampleFilter(int b, double cen, const Filt& filter, const Axis_filter& geometry, Weighttab& table) {
    const auto tap = [&](int i) { return filter.func((i + 0.5 - cen) / geometry.scale, filter.params); };
    double sum = 0;
    for (int i = table.i0; i < table.i1; ++i) sum += tap(i);
    const double factor = sum == 0 ? WEIGHT_ONE : WEIGHT_ONE / sum;
    if (TracesTables()) {
        std::fprintf(GetTraceStream(), "    b=%d cen=%g scale=%g [%d..%d) sc=%g:  ", b, cen, geometry.scale, table.i0,
                     table.i1, factor);
    }
    table.wt.clear();
    for (int i = table.i0; i < table.i1; ++i) table.wt.push_back(RoundWeight(tap(i) * factor, b));
}

void KeepOnlyMiddleTap(Weighttab& table) {
    table.i0 = (table.i0 + table.i1) / 2;
    table.i1 = table.i0 + 1;
    table.wt = {WEIGHT_ONE};
}

// Some weight must not be 0.
void TrimZeros(Weighttab& table) {
    for (; table.wt.back() == 0; --table.i1) table.wt.pop_back();
    const auto first = std::ranges::find_if(table.wt, [](int16_t weight) { return weight != 0; });
    table.i0 += static_cast<int>(first - table.wt.begin());
    table.wt.erase(table.wt.begin(), first);
}

void AddToCentreTap(int b, double cen, int remainder, Weighttab& table) {
    const int centre = std::clamp(ToCoordinate(cen + 0.5), table.i0, table.i1 - 1);
    int16_t& weight = table.wt[static_cast<size_t>(centre - table.i0)];
    weight = RoundWeight(weight + remainder, b);
    if (TracesTables()) std::fprintf(GetTraceStream(), "[%d]+=%d ", centre, remainder);
}

void TraceWeights(const Weighttab& table) {
    std::FILE* const trace = GetTraceStream();
    std::fputs("\t", trace);
    for (const int16_t weight : table.wt) std::fprintf(trace, "%5d ", weight);
    std::fputs("\n", trace);
}

}  // namespace

void make_weighttab(int b, double cen, const Filt& filter, const Axis_filter& geometry, int len, bool trimZeros,
                    Weighttab& table) {
    table.i0 = std::max(ToCoordinate(cen - geometry.supp + 0.5), 0);
    table.i1 = std::min(ToCoordinate(cen + geometry.supp + 0.5), len);
    if (table.i0 >= table.i1) FailZoom("make_weighttab: null filter at %d\n", b);

    SampleFilter(b, cen, filter, geometry, table);
    const int sum = std::accumulate(table.wt.begin(), table.wt.end(), 0);
    if (sum == 0) return KeepOnlyMiddleTap(table);
    if (trimZeros) TrimZeros(table);
    if (sum != WEIGHT_ONE) AddToCentreTap(b, cen, WEIGHT_ONE - sum, table);
    if (TracesTables()) TraceWeights(table);
}

}  // namespace html2qim
