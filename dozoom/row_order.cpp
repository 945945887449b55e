#include "dozoom/row_order.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "dozoom/window.h"
#include "html2qim_platform.h"

namespace html2qim {
namespace {

int EnlargementSplit(double s, double t, double supp, int by0) {
    return ToCoordinate(std::floor((s * supp + t - 0.5) / (1 - s) - by0 + 1));
}

int ReductionSplit(double s, double t, double supp, int ay0, int by0) {
    const int split = ToCoordinate(std::ceil((s * supp + t) / (1 - s) - by0));
    const double u = by0 - (ay0 - 0.5) * s - t;
    const int firstRowNeededBelow = ToCoordinate((split - 1 + u) / s - supp + 0.5);
    return ay0 + firstRowNeededBelow >= by0 + split ? split - 1 : split;
}

int SplitRow(double s, double t, double supp, int ay0, int by0, int n) {
    if (s == 1) return ay0 < by0 ? 0 : n;
    const int split =
        std::clamp(s > 1 ? EnlargementSplit(s, t, supp, by0) : ReductionSplit(s, t, supp, ay0, by0), 0, n);
    std::fprintf(GetTraceStream(), "split at y=%d\n", by0 + split);
    return split;
}

}  // namespace

std::vector<int> zoom_row_order(double s, double t, double supp, int ay0, int by0, int n, bool inPlace) {
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    if (!inPlace) return order;

    // A reduction works outward from the split, anything else inward from both ends.
    const auto split = order.begin() + SplitRow(s, t, supp, ay0, by0, n);
    if (s < 1) {
        std::reverse(order.begin(), split);
    } else {
        std::reverse(split, order.end());
    }
    return order;
}

}  // namespace html2qim
