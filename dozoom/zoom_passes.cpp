/*
 * Computes the destination pixels row by row, in the order that `zoom_row_order` gives. The
 * filtered passes share one loop: each destination row gets a weight table, the source rows it
 * names come from a ring of recent lines, and their weighted sum becomes the output line. The two
 * pass orders differ in whether the ring holds rows already filtered across or raw ones whose sum
 * is filtered across afterwards. The unfiltered pass picks one source pixel for each destination
 * pixel instead. A record of written rows lets an in-place zoom report a source row already
 * replaced.
 */
#include "dozoom/zoom_passes.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "dozoom/row_order.h"
#include "dozoom/scanline.h"
#include "dozoom/zoom_switches.h"
#include "html2qim_platform.h"

namespace html2qim {
namespace {

// What is left to undo after two weighted sums and the narrowing between them.
constexpr int kFinalShift = 2 * kWeightBits - kNarrowingShift;

// The rows of a zoom, counted from the first of their area.
struct Rows {
    // A reference, so the job must outlive the rows and the pass that holds them.
    const ZoomJob& job;
    bool inPlace;
    std::vector<bool> written;
};

// Two areas of one picture that do not overlap cannot disturb each other, so shared pixel data
// alone does not count as in place.
Rows RowsOf(const ZoomJob& job) {
    const bool inPlace = job.source.data == job.target.data && window_overlap(job.from, job.to);
    return {job, inPlace, std::vector<bool>(static_cast<size_t>(job.to.ny))};
}

std::vector<int> OrderOf(const Rows& rows, double supp) {
    const ZoomJob& job = rows.job;
    return zoom_row_order(job.map.sy, job.map.ty, supp, job.from.y0, job.to.y0, job.to.ny, rows.inPlace);
}

// `y` is a picture coordinate, while `written` counts from the destination's first row: with
// `to.y0` 10, y 12 looks at entry 2. The range tests come first because a source row may lie
// outside the destination.
bool IsOverwritten(const Rows& rows, int y) {
    const Window_box& to = rows.job.to;
    return rows.inPlace && y >= to.y0 && y <= to.y1 && rows.written[static_cast<size_t>(y - to.y0)];
}

void ReadRow(const Rows& rows, int row, Scanline& line) {
    const int y = rows.job.from.y0 + row;
    if (IsOverwritten(rows, y)) std::fprintf(GetDiagnosticStream(), "FEEDBACK ON LINE %d\n", y);
    scanline_read(rows.job.source, rows.job.from.x0, y, line);
}

void WriteRow(Rows& rows, int row, const Scanline& line) {
    scanline_write(rows.job.target, rows.job.to.x0, rows.job.to.y0 + row, line);
    rows.written[static_cast<size_t>(row)] = true;
}

bool HasOneChannel(const ZoomJob& job) { return pic_get_nchan(job.source) == kOneChannel; }

Scanline NewLine(const ZoomJob& job, int depth, int len) {
    Scanline line;
    scanline_alloc(line, HasOneChannel(job) ? depth : depth | kLineRgba, len);
    return line;
}

// With `sx` 2 and `ux` 0.5, columns 0 and 1 lie at 0.25 and 0.75, both inside source pixel 0, and
// column 2 lies at 1.25.
double SourceColumnOf(const ZoomJob& job, int column) { return (column + job.map.ux) / job.map.sx; }

double SourceRowOf(const ZoomJob& job, int row) { return (row + job.map.uy) / job.map.sy; }

void TraceMap(const char* label, const Zoom_map& map) {
    std::fprintf(GetTraceStream(), "%s-map %g %g %g %g\n", label, map.sx, map.sy, map.tx, map.ty);
}

enum class PassOrder { XThenY, YThenX };

struct FilteredPass {
    PassOrder order;
    Rows rows;
    std::vector<Weighttab> xTables;
    std::vector<Scanline> ring;  // The latest source rows; x-then-y keeps them filtered.
    Scanline sourceLine;         // Only x-then-y needs it.
    Scanline sums;
    Scanline targetLine;
};

void TraceAxis(PassOrder order, char name, const ZoomAxis& axis) {
    std::fprintf(GetTraceStream(),
                 order == PassOrder::XThenY ? "%c: filt=%s support=%g,  scale=%g scaledsupport=%g width=%d\n"
                                            : "%c: filt=%s supp=%g  scale=%g scaledsupp=%g wid=%d\n",
                 name, axis.filter.name.c_str(), axis.filter.supp, axis.geometry.scale, axis.geometry.supp,
                 axis.geometry.wid);
}

// Every row needs the same column weights, so these tables are made once; a row's own table is
// used for that row alone.
std::vector<Weighttab> MakeXTables(const ZoomJob& job, const ZoomAxis& x) {
    std::vector<Weighttab> tables;
    for (int column = 0; column < job.to.nx; ++column) {
        make_weighttab(job.to.x0 + column, SourceColumnOf(job, column), x.filter, x.geometry, job.from.nx,
                       zoom_trim_zeros, tables.emplace_back());
    }
    return tables;
}

// The rows of one table must not evict each other, and a table can have one tap more than `wid`.
std::vector<Scanline> NewRing(const ZoomJob& job, const Axis_filter& y, int depth, int len) {
    // With `wid` 4 there are 5 lines; a source of 3 rows needs just 3, as each row then has a line
    // of its own.
    std::vector<Scanline> ring(static_cast<size_t>(std::min(y.wid + 1, job.from.ny)));
    for (Scanline& line : ring) line = NewLine(job, depth, len);
    return ring;
}

FilteredPass SetUpPass(PassOrder order, const ZoomJob& job, const ZoomAxis& x, const ZoomAxis& y) {
    const bool xFirst = order == PassOrder::XThenY;
    const int width = xFirst ? job.to.nx : job.from.nx;
    return {.order = order,
            .rows = RowsOf(job),
            .xTables = MakeXTables(job, x),
            .ring = NewRing(job, y.geometry, xFirst ? kLine16 : kLine8, width),
            .sourceLine = NewLine(job, kLine8, xFirst ? job.from.nx : 0),
            .sums = NewLine(job, kLine32, width),
            .targetLine = NewLine(job, kLine8, job.to.nx)};
}

// A row's place is its number modulo the ring's size, so in a ring of 5 row 12 replaces row 7.
// `line.y` tells which row a line holds; a match saves reading and filtering it again. The
// reference is good only until another row claims the same line.
const Scanline& RingLine(FilteredPass& pass, int row) {
    Scanline& line = pass.ring[static_cast<size_t>(row) % pass.ring.size()];
    if (line.y == row) return line;
    if (zoom_debug) std::fprintf(GetTraceStream(), "%d ", pass.rows.job.from.y0 + row);
    line.y = row;
    if (pass.order == PassOrder::XThenY) {
        ReadRow(pass.rows, row, pass.sourceLine);
        scanline_filter(kNarrowingShift, pass.xTables, pass.sourceLine, line);
    } else {
        ReadRow(pass.rows, row, line);
    }
    return line;
}

// The sums still hold the previous row's totals, hence the reset. Weights belong to consecutive
// source rows from `i0` on: with `i0` 3 and three weights, rows 3, 4 and 5 are added.
void MakeTargetLine(FilteredPass& pass, const Weighttab& yTable) {
    scanline_zero(pass.sums);
    int row = yTable.i0;
    for (const int16_t weight : yTable.wt) scanline_accum(weight, RingLine(pass, row++), pass.sums);
    if (pass.order == PassOrder::XThenY) {
        scanline_shift(kFinalShift, pass.sums, pass.targetLine);
    } else {
        scanline_filter(kFinalShift, pass.xTables, pass.sums, pass.targetLine);
    }
}

// The place to report on a finished pass; nothing is counted at present.
void zoom_statistics() {}

void ZoomFiltered(PassOrder order, const ZoomJob& job, const ZoomAxis& x, const ZoomAxis& y) {
    if (!zoom_quiet) {
        TraceMap(order == PassOrder::XThenY ? "-xy " : "-yx ", job.map);
        TraceAxis(order, 'X', x);
        TraceAxis(order, 'Y', y);
    }
    FilteredPass pass = SetUpPass(order, job, x, y);
    Weighttab yTable;
    for (const int row : OrderOf(pass.rows, y.geometry.supp)) {
        if (zoom_debug) std::fprintf(GetTraceStream(), "by=%d: ", job.to.y0 + row);
        make_weighttab(job.to.y0 + row, SourceRowOf(job, row), y.filter, y.geometry, job.from.ny, false, yTable);
        if (zoom_debug) {
            std::fprintf(GetTraceStream(), "ay=%d-%d, reading: ", job.from.y0 + yTable.i0, job.from.y0 + yTable.i1 - 1);
        }
        MakeTargetLine(pass, yTable);
        WriteRow(pass.rows, row, pass.targetLine);
        if (zoom_debug) std::fputs("\n", GetTraceStream());
    }
    zoom_statistics();
}

// The destination area can reach past the source's edge, as far as the filter did that the point filter stands in for.
int PixelAt(double position, int len) { return std::clamp(ToCoordinate(position), 0, len - 1); }

// Both lines must hold bytes, or `std::get` throws. With `pixelBytes` 4, column 3 is copied from
// byte 12.
template <size_t pixelBytes>
void PickColumns(const std::vector<int>& columns, const Scanline& source, Scanline& target) {
    const auto& from = std::get<std::vector<uint8_t>>(source.buf);
    auto to = std::get<std::vector<uint8_t>>(target.buf).begin();
    for (const int column : columns) to = std::copy_n(&from[static_cast<size_t>(column) * pixelBytes], pixelBytes, to);
}

template <size_t pixelBytes>
void ZoomUnfiltered(const ZoomJob& job) {
    Rows rows = RowsOf(job);
    Scanline sourceLine = NewLine(job, kLine8, job.from.nx);
    Scanline targetLine = NewLine(job, kLine8, job.to.nx);
    std::vector<int> columns(static_cast<size_t>(job.to.nx));
    std::ranges::generate(columns, [&, k = 0]() mutable { return PixelAt(SourceColumnOf(job, k++), job.from.nx); });

    for (const int row : OrderOf(rows, Axis_filter().supp)) {
        const int sourceRow = PixelAt(SourceRowOf(job, row), job.from.ny);
        // When enlarging, neighbouring destination rows often share a source row. The finished
        // line is then written again without a new read, which also keeps it right in place, where
        // that source row may have been overwritten meanwhile.
        if (sourceLine.y != sourceRow) {
            sourceLine.y = sourceRow;
            ReadRow(rows, sourceRow, sourceLine);
            PickColumns<pixelBytes>(columns, sourceLine, targetLine);
        }
        WriteRow(rows, row, targetLine);
    }
}

constexpr auto zoom_unfiltered_1 = ZoomUnfiltered<kSingleValue>;
constexpr auto zoom_unfiltered_rgba = ZoomUnfiltered<kRgba>;

}  // namespace

void zoom_filtered_xy(const ZoomJob& job, const ZoomAxis& x, const ZoomAxis& y) {
    ZoomFiltered(PassOrder::XThenY, job, x, y);
}

void zoom_filtered_yx(const ZoomJob& job, const ZoomAxis& x, const ZoomAxis& y) {
    ZoomFiltered(PassOrder::YThenX, job, x, y);
}

void zoom_unfiltered(const ZoomJob& job) {
    if (!zoom_quiet) TraceMap("", job.map);
    // The template argument must match the layout that `NewLine` chose, and both go by
    // `HasOneChannel`.
    HasOneChannel(job) ? zoom_unfiltered_1(job) : zoom_unfiltered_rgba(job);
}

}  // namespace html2qim
