#include "dozoom/filt_functions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "html2qim_platform.h"

namespace html2qim {
namespace {

using std::numbers::pi;

constexpr double kSmallestSeriesTerm = 1e-7;

double Square(double x) { return x * x; }

}  // namespace

double filt_box(double x, const FiltParams&) { return x >= -0.5 && x < 0.5 ? 1 : 0; }

double filt_triangle(double x, const FiltParams&) {
    x = std::abs(x);
    return x < 1 ? 1 - x : 0;
}

double filt_quadratic(double x, const FiltParams&) {
    x = std::abs(x);
    if (x < 0.5) return 0.75 - x * x;
    return x < 1.5 ? 0.5 * Square(x - 1.5) : 0;
}

double filt_cubic(double x, const FiltParams&) {
    x = std::abs(x);
    if (x < 1) return (4 + x * x * (-6 + 3 * x)) / 6;
    return x < 2 ? Square(2 - x) * (2 - x) / 6 : 0;
}

double filt_catrom(double x, const FiltParams&) {
    x = std::abs(x);
    if (x < 1) return 0.5 * (2 + x * x * (-5 + 3 * x));
    return x < 2 ? 0.5 * (4 + x * (-8 + x * (5 - x))) : 0;
}

// Not folded about 0 like the others: its pieces meet only to within rounding, so it matters which owns a bound.
double filt_mitchell(double x, const FiltParams& params) {
    const auto& [p0, p2, p3, q0, q1, q2, q3] = std::get<MitchellParams>(params);
    const double distance = std::abs(x);
    if (x >= -1 && x < 1) return p0 + x * x * (p2 + distance * p3);
    return x >= -2 && x < 2 ? q0 + distance * (q1 + distance * (q2 + distance * q3)) : 0;
}

double filt_gaussian(double x, const FiltParams&) { return std::exp(-2 * x * x) * std::sqrt(2 / pi); }

double filt_sinc(double x, const FiltParams&) { return x == 0 ? 1 : std::sin(pi * x) / (pi * x); }

double filt_bessel(double x, const FiltParams&) { return x == 0 ? pi / 4 : j1(pi * x) / (2 * x); }

double filt_hanning(double x, const FiltParams&) { return 0.5 + 0.5 * std::cos(pi * x); }

double filt_hamming(double x, const FiltParams&) { return 0.54 + 0.46 * std::cos(pi * x); }

double filt_blackman(double x, const FiltParams&) {
    return 0.42 + 0.5 * std::cos(pi * x) + 0.08 * std::cos(2 * pi * x);
}

// Rounding can put a tap just outside the support; it gets the value at the edge.
double filt_kaiser(double x, const FiltParams& params) {
    const auto& [a, i0a] = std::get<KaiserParams>(params);
    return bessel_i0(a * std::sqrt(std::max(0.0, 1 - x * x))) * i0a;
}

double filt_normal(double x, const FiltParams&) { return std::exp(-x * x / 2) / std::sqrt(2 * pi); }

void mitchell_set_params(double b, double c, FiltParams& params) {
    params = MitchellParams{
        .p0 = (6 - 2 * b) / 6,
        .p2 = (-18 + 12 * b + 6 * c) / 6,
        .p3 = (12 - 9 * b - 6 * c) / 6,
        .q0 = (8 * b + 24 * c) / 6,
        .q1 = (-12 * b - 48 * c) / 6,
        .q2 = (6 * b + 30 * c) / 6,
        .q3 = (-b - 6 * c) / 6,
    };
}

void mitchell_print(const FiltParams& params) {
    const auto& [p0, p2, p3, q0, q1, q2, q3] = std::get<MitchellParams>(params);
    std::fprintf(GetTraceStream(), "mitchell: p0=%g p2=%g p3=%g q0=%g q1=%g q2=%g q3=%g\n", p0, p2, p3, q0, q1, q2, q3);
}

void kaiser_set_params(double a, double, FiltParams& params) { params = KaiserParams{a, 1 / bessel_i0(a)}; }

void kaiser_print(const FiltParams& params) {
    const auto& [a, i0a] = std::get<KaiserParams>(params);
    std::fprintf(GetTraceStream(), "kaiser: a=%g i0a=%g\n", a, i0a);
}

double bessel_i0(double x) {
    const double y = x * x / 4;
    double sum = 1;
    double term = y;
    for (int i = 2; term > kSmallestSeriesTerm && std::isfinite(sum); ++i) {
        sum += term;
        term = term * y / Square(i);
    }
    return sum;
}

}  // namespace html2qim
