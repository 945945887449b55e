/*
 * Opens source and target, then scales picture after picture from one to the other until either
 * has no further one. For each picture it settles the channel count, fills gaps in the y settings
 * from x, picks and adjusts one filter per axis, and hands the work to `zoom_opt`. Deeper code
 * gives up by throwing `ZoomFailure`, which the entry function turns into a result, while a target
 * that cannot be created is reported by return value so that the system's reason survives.
 */
#include "dozoom/zoom_file.h"

#include <cstdio>
#include <new>
#include <utility>

#include "dozoom/bmp.h"
#include "dozoom/pic_all.h"
#include "dozoom/zoom_failure.h"
#include "dozoom/zoom_switches.h"
#include "html2qim_platform.h"
#include "platform/files.h"

namespace html2qim {
namespace {

constexpr const char* kDefaultFilter = "triangle";
constexpr const char* kDefaultWindow = "blackman";

// A path that equals the stream's name gets "./" in front, which still names the same file in the
// current directory but no longer matches.
std::string AsFileName(std::string_view path) { return (path == kStandardStreamName ? "./" : "") + std::string(path); }

constexpr const char* kCannotGet = "can't get %s\n";

[[noreturn]] void CannotGet(const std::string& name) { FailZoom(kCannotGet, name.c_str()); }

// The system's reason is taken before the message is written.
WriteResult CannotCreate(const std::string& name) {
    const WriteResult refused = OpenRefused();
    std::fprintf(GetDiagnosticStream(), kCannotGet, name.c_str());
    return refused;
}

Pic Open(const std::string& name, std::string_view mode) {
    std::optional<Pic> pic = pic_open(name, mode);
    if (!pic) CannotGet(name);
    return std::move(*pic);
}

// A negative support or blur counts as not set.
std::optional<double> IfSet(std::optional<double> value) { return value && *value >= 0 ? value : std::nullopt; }

// An own -1 with 2 on the other axis gives 2; two negative values give nothing, so the filter
// keeps its own number.
std::optional<double> OwnIfSetElseOther(std::optional<double> own, std::optional<double> other) {
    return IfSet(own) ? own : IfSet(other);
}

AxisSettings Inherit(const AxisSettings& own, const AxisSettings& other) {
    return {own.filter ? own.filter : other.filter, own.window ? own.window : other.window,
            OwnIfSetElseOther(own.support, other.support), OwnIfSetElseOther(own.blur, other.blur)};
}

// Works on a copy, so the filter that `filt_by_name` points to keeps its values for the next
// picture. Support and blur go in before the window is applied.
Filt Adjusted(Filt filter, const AxisSettings& settings) {
    filter.supp = IfSet(settings.support).value_or(filter.supp);
    filter.stretch = IfSet(settings.blur).value_or(filter.stretch);
    if (!settings.window && !filter.windowed_by_default) return filter;
    return filt_make_windowed(filter, settings.window ? settings.window : kDefaultWindow);
}

// Expects y to have inherited from x already; otherwise a filter named only for x would leave y
// with the default.
std::pair<Filt, Filt> ChooseFilters(const AxisSettings& x, const AxisSettings& y) {
    const char* xName = x.filter ? x.filter : kDefaultFilter;
    const char* yName = y.filter ? y.filter : kDefaultFilter;
    const Filt* xFilter = filt_by_name(xName);
    const Filt* yFilter = filt_by_name(yName);
    if (!xFilter || !yFilter) FailZoom("can't find filters %s and %s\n", xName, yName);
    return {Adjusted(*xFilter, x), Adjusted(*yFilter, y)};
}

void TraceParams(const char* label, const Filt& filter) {
    if (zoom_quiet || !filter.print_params) return;
    std::fputs(label, GetTraceStream());
    filter.print_params(filter.params);
}

// `to` is a copy because `zoom_opt` may shrink it, and the next picture must start from the
// requested box again.
void ZoomPicture(const Pic& source, const Pic& target, Window_box to, const ZoomSettings& settings) {
    int nchan = pic_get_nchan(source);
    if (nchan == UNDEFINED_MARK) {
        nchan = settings.oneChannel ? kOneChannel : kColourChannels;
        pic_set_nchan(source, nchan);
    }
    pic_set_nchan(target, nchan);
    const auto [xFilter, yFilter] = ChooseFilters(settings.x, Inherit(settings.y, settings.x));
    TraceParams("xfilt: ", xFilter);
    TraceParams("yfilt: ", yFilter);
    zoom_opt(source, pic_get_window(source), target, to, xFilter, yFilter, settings.rules);
}

WriteResult ZoomAllPictures(const std::string& sourceName, const std::string& targetName, const Window_box& to,
                            const ZoomSettings& settings) {
    Pic source = Open(sourceName, "rb");
    // Creating the target would empty a source that is the same file.
    if (IdentifyFile(targetName) == IdentifyFile(sourceName)) CannotGet(targetName);
    std::optional<Pic> target = pic_open(targetName, "wb");
    if (!target) return CannotCreate(targetName);
    // The source is asked first, so the target is not moved on when no picture is left to fill it.
    do {
        ZoomPicture(source, *target, to, settings);
    } while (pic_next_picture(source) && pic_next_picture(*target));
    pic_close(std::move(source));
    return pic_close(std::move(*target));
}

}  // namespace

WriteResult zoom_file(std::string_view sourcePath, std::string_view targetPath, int x0, int y0, int nx, int ny,
                      const ZoomSettings& settings) {
    const Window_box to = BoxAt(ToCoordinate(x0), ToCoordinate(y0), ToCoordinate(nx), ToCoordinate(ny));
    try {
        return ZoomAllPictures(AsFileName(sourcePath), AsFileName(targetPath), to, settings);
    } catch (const ZoomFailure&) {
        return kWriteGivenUp;
    } catch (const std::bad_alloc&) {
        std::fprintf(GetDiagnosticStream(), "Assertion failed: %s line %d: p\n", "dozoom/zoom_file.cpp", __LINE__);
        throw;
    }
}

}  // namespace html2qim
