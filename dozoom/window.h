// Rectangles of pixel positions.
#pragma once

#include <cstdio>

namespace html2qim {

// Stands in a window's field or a channel count that is not known yet.
inline constexpr int UNDEFINED_MARK = -239;

// Positions and sizes are kept within this distance of 0, so that sums of a few of them cannot overflow.
inline constexpr int kMaxCoordinate = 1 << 28;

// The corners belong to the window; it is empty when `x1 < x0` or `y1 < y0`.
struct Window {
    int x0 = UNDEFINED_MARK;
    int y0 = UNDEFINED_MARK;
    int x1 = UNDEFINED_MARK;
    int y1 = UNDEFINED_MARK;

    bool operator==(const Window&) const = default;
};

// A window followed by its size.
struct Window_box : Window {
    int nx = 0;
    int ny = 0;
};

// Truncates toward zero, and stops at `kMaxCoordinate` on either side.
int ToCoordinate(double position);

Window window_set(int x0, int y0, int x1, int y1);
Window window_intersect(const Window& a, const Window& b);
bool window_overlap(const Window& a, const Window& b);

// Cuts `a` down to `b` and tells whether they overlapped.
bool window_clip(Window& a, const Window& b);

Window_box BoxOf(const Window& window);
Window_box BoxAt(int x0, int y0, int nx, int ny);
Window_box window_box_intersect(const Window& a, const Window& b);
bool HasNoPixels(const Window_box& box);

// Derives the far corner from the origin and the size.
void window_box_set_max(Window_box& box);

// Derives the size from the corners.
void window_box_set_size(Window_box& box);

// Both write without a line end: to the trace stream in a trace, to the diagnostic stream in a message.
void window_box_print(std::FILE* stream, const char* label, const Window_box& box);
void window_print(std::FILE* stream, const char* label, const Window& window);

}  // namespace html2qim
