#include "dozoom/zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "dozoom/zoom_failure.h"
#include "dozoom/zoom_switches.h"
#include "html2qim_platform.h"

namespace html2qim {
namespace {

constexpr double kEpsilon = 1e-7;
constexpr double kPointSupport = Axis_filter().supp;
constexpr int kMaxAreaSide = 32767;

int Ceiling(double position) { return ToCoordinate(std::ceil(position)); }

int Floor(double position) { return ToCoordinate(std::floor(position)); }

bool IsWhole(double value) { return std::abs(value - std::floor(value + 0.5)) < kEpsilon; }

void RequireDefined(const char* operation, const Pic& target, const Window_box& to) {
    if (to.x0 != UNDEFINED_MARK) return;
    std::fprintf(GetDiagnosticStream(), "%s: undefined window for dest %s: ", operation, pic_get_name(target));
    window_box_print(GetDiagnosticStream(), "", to);
    FailZoom("\n");
}

void TakeSmallerScale(const Window_box& from, Window_box& to, Zoom_map& map) {
    if (map.sx <= map.sy) {
        map.sy = map.sx;
        to.ny = Ceiling(from.ny * map.sy);
    } else {
        map.sx = map.sy;
        to.nx = Ceiling(from.nx * map.sx);
    }
}

void TakeWholeFactor(int sourceSize, int& targetSize, double& scale) {
    if (scale <= 1) return;
    scale = std::floor(scale);
    targetSize = Ceiling(sourceSize * scale);
}

// The outer edge of the first source pixel lands on the outer edge of the first destination pixel.
Zoom_map FitAreas(const Window_box& from, Window_box& to, ScaleRules rules) {
    Zoom_map map{.sx = static_cast<double>(to.nx) / from.nx, .sy = static_cast<double>(to.ny) / from.ny};
    if (rules.square) TakeSmallerScale(from, to, map);
    if (rules.integer) {
        TakeWholeFactor(from.nx, to.nx, map.sx);
        TakeWholeFactor(from.ny, to.ny, map.sy);
    }
    window_box_set_max(to);
    map.tx = (to.x0 - 0.5) - (from.x0 - 0.5) * map.sx;
    map.ty = (to.y0 - 0.5) - (from.y0 - 0.5) * map.sy;
    return map;
}

bool ChannelsAgree(const Pic& source, const Pic& target) {
    const int sourceChannels = pic_get_nchan(source);
    const int targetChannels = pic_get_nchan(target);
    if ((sourceChannels == kOneChannel) == (targetChannels == kOneChannel)) return true;
    std::fprintf(GetDiagnosticStream(), "zoom_continuous: source has %d channels, dest has %d channels\n",
                 sourceChannels, targetChannels);
    return false;
}

bool ScalesArePositive(const Zoom_map& map) {
    if (map.sx > 0 && map.sy > 0) return true;
    std::fputs("zoom_continuous: negative scales not allowed\n", GetDiagnosticStream());
    return false;
}

// A reduction stretches the filter over the source pixels that it merges; an enlargement does not.
ZoomAxis AxisOf(const Filt& filter, double s) {
    const double scale = std::max(1 / s, 1.0) * filter.stretch;
    const double supp = std::max(scale * filter.supp, kPointSupport);
    return {filter, {scale, supp, Ceiling(2 * supp)}};
}

// The destination pixels whose filter touches the source area.
Window ReachOf(const Window& from, const Zoom_map& map, const Axis_filter& x, const Axis_filter& y) {
    return {.x0 = Ceiling((from.x0 - x.supp) * map.sx + map.tx + kEpsilon),
            .y0 = Ceiling((from.y0 - y.supp) * map.sy + map.ty + kEpsilon),
            .x1 = Floor((from.x1 + x.supp) * map.sx + map.tx - kEpsilon),
            .y1 = Floor((from.y1 + y.supp) * map.sy + map.ty - kEpsilon)};
}

Window_box ClipTargetArea(const Pic& target, Window to, const Window& reach) {
    const Window picture = pic_get_window(target);
    if (picture.x0 != UNDEFINED_MARK) to = window_intersect(to, picture);
    const Window reached = window_intersect(to, reach);
    if (reached != to && !zoom_quiet) {
        std::FILE* const trace = GetTraceStream();
        window_print(trace, "    clipping odst=", to);
        window_print(trace, " to ", reach);
        std::fputs("\n", trace);
    }
    return BoxOf(reached);
}

void TraceArea(const char* role, const Pic& pic, const Window_box& area) {
    std::FILE* const trace = GetTraceStream();
    std::fprintf(trace, "%s=%s:%s", role, pic.dev, pic_get_name(pic));
    window_box_print(trace, "", area);
    std::fputs("\n", trace);
}

// Counts the multiplications of both orders.
bool ChoosesXThenY(const ZoomJob& job, int64_t xWid, int64_t yWid) {
    if (zoom_pass_order != UNDEFINED_MARK) return zoom_pass_order != 0;
    const int64_t xThenY = job.to.nx * (job.from.ny * xWid + job.to.ny * yWid);
    const int64_t yThenX = job.to.ny * (job.to.nx * xWid + job.from.nx * yWid);
    return xThenY < yThenX;
}

void RunPass(const ZoomJob& job, const ZoomAxis& xAsked, const ZoomAxis& yAsked) {
    if (std::max({job.from.nx, job.from.ny, job.to.nx, job.to.ny}) > kMaxAreaSide) {
        FailZoom("zoom_continuous: areas larger than %d pixels on a side not allowed\n", kMaxAreaSide);
    }
    const ZoomAxis x = zoom_coerce_point("x", zoom_coerce_allowed, xAsked, job.map.sx, job.map.ux);
    const ZoomAxis y = zoom_coerce_point("y", zoom_coerce_allowed, yAsked, job.map.sy, job.map.uy);
    if (x.filter.name == kPointFilter && y.filter.name == kPointFilter) {
        zoom_unfiltered(job);
    } else if (ChoosesXThenY(job, x.geometry.wid, y.geometry.wid)) {
        zoom_filtered_xy(job, x, y);
    } else {
        zoom_filtered_yx(job, x, y);
    }
}

bool SamplesWholePositions(const Axis_filter& geometry, double s, double u) {
    return IsWhole(1 / geometry.scale) && IsWhole(1 / (s * geometry.scale)) && IsWhole((u / s - 0.5) / geometry.scale);
}

}  // namespace

void zoom_opt(const Pic& source, const Window& from, const Pic& target, Window_box& to, const Filt& xFilter,
              const Filt& yFilter, ScaleRules rules) {
    RequireDefined("zoom_opt", target, to);
    window_box_set_size(to);
    const Window_box fromBox = BoxOf(from);
    if (HasNoPixels(fromBox)) return;
    Zoom_map map = FitAreas(fromBox, to, rules);
    zoom_continuous(source, from, target, to, map, xFilter, yFilter);
}

void zoom(const Pic& source, const Window& from, const Pic& target, const Window& to, const Filt& xFilter,
          const Filt& yFilter) {
    Window_box toBox = BoxOf(to);
    RequireDefined("zoom", target, toBox);
    zoom_opt(source, from, target, toBox, xFilter, yFilter, {});
}

void zoom_continuous(const Pic& source, const Window& from, const Pic& target, const Window& to, Zoom_map& map,
                     const Filt& xFilter, const Filt& yFilter) {
    if (!ChannelsAgree(source, target) || !ScalesArePositive(map)) return;
    const ZoomAxis x = AxisOf(xFilter, map.sx);
    const ZoomAxis y = AxisOf(yFilter, map.sy);
    const Window_box clippedFrom = window_box_intersect(from, pic_get_window(source));
    const Window_box clippedTo = ClipTargetArea(target, to, ReachOf(clippedFrom, map, x.geometry, y.geometry));
    pic_set_window(target, clippedTo);
    map.ux = clippedTo.x0 - (clippedFrom.x0 - 0.5) * map.sx - map.tx;
    map.uy = clippedTo.y0 - (clippedFrom.y0 - 0.5) * map.sy - map.ty;
    if (!zoom_quiet) {
        TraceArea("src", source, clippedFrom);
        TraceArea("dst", target, clippedTo);
    }
    if (!HasNoPixels(clippedFrom) && !HasNoPixels(clippedTo)) {
        RunPass({source, clippedFrom, target, clippedTo, map}, x, y);
    }
}

ZoomAxis zoom_coerce_point(const char* axisName, bool allowed, const ZoomAxis& axis, double s, double u) {
    const bool actsAsPoint = axis.geometry.supp <= kPointSupport ||
                             (axis.filter.interpolating && SamplesWholePositions(axis.geometry, s, u));
    if (!allowed || !actsAsPoint) return axis;
    if (axis.filter.name != kPointFilter && !zoom_quiet) {
        std::fprintf(GetTraceStream(), "coercing %sfilter=%s to point\n", axisName, axis.filter.name.c_str());
    }
    return {*filt_by_name(kPointFilter), Axis_filter()};
}

}  // namespace html2qim
