// The order in which a zoom produces its rows.
#pragma once

#include <vector>

namespace html2qim {

// The `n` destination rows, counted from `by0`. They run from first to last unless the zoom is in place; then they run
// from or toward a split row, so that source rows are read before they are overwritten. `s` and `t` are the y axis's
// scale and translation, `supp` is its filter's half-width and `ay0` its first source row.
std::vector<int> zoom_row_order(double s, double t, double supp, int ay0, int by0, int n, bool inPlace);

}  // namespace html2qim
