#include "dozoom/window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace html2qim {

int ToCoordinate(double position) {
    if (std::abs(position) < kMaxCoordinate) return static_cast<int>(position);
    return position > 0 ? kMaxCoordinate : -kMaxCoordinate;
}

Window window_set(int x0, int y0, int x1, int y1) { return {x0, y0, x1, y1}; }

Window window_intersect(const Window& a, const Window& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

bool window_overlap(const Window& a, const Window& b) {
    return a.x0 <= b.x1 && a.x1 >= b.x0 && a.y0 <= b.y1 && a.y1 >= b.y0;
}

bool window_clip(Window& a, const Window& b) {
    const bool overlapped = window_overlap(a, b);
    a = window_intersect(a, b);
    return overlapped;
}

Window_box BoxOf(const Window& window) {
    Window_box box{window};
    window_box_set_size(box);
    return box;
}

Window_box BoxAt(int x0, int y0, int nx, int ny) {
    Window_box box{{x0, y0}, nx, ny};
    window_box_set_max(box);
    return box;
}

Window_box window_box_intersect(const Window& a, const Window& b) { return BoxOf(window_intersect(a, b)); }

bool HasNoPixels(const Window_box& box) { return box.nx <= 0 || box.ny <= 0; }

void window_box_set_max(Window_box& box) {
    box.x1 = box.x0 + box.nx - 1;
    box.y1 = box.y0 + box.ny - 1;
}

void window_box_set_size(Window_box& box) {
    box.nx = box.x1 - box.x0 + 1;
    box.ny = box.y1 - box.y0 + 1;
}

void window_box_print(std::FILE* stream, const char* label, const Window_box& box) {
    std::fprintf(stream, "%s{%d,%d,%d,%d}%dx%d", label, box.x0, box.y0, box.x1, box.y1, box.nx, box.ny);
}

void window_print(std::FILE* stream, const char* label, const Window& window) {
    window_box_print(stream, label, BoxOf(window));
}

}  // namespace html2qim
