// The curves of the scaler's filters and windows. Positions are in filter units, with 0 at the centre.
#pragma once

#include <memory>
#include <variant>

namespace html2qim {

struct Filt;

// The coefficients of the inner (p) and the outer (q) cubic.
struct MitchellParams {
    double p0, p2, p3;
    double q0, q1, q2, q3;
};

struct KaiserParams {
    double a;
    double i0a;  // 1 / I0(a)
};

struct WindowedPair {
    std::shared_ptr<const Filt> filter;
    std::shared_ptr<const Filt> window;
};

using FiltParams = std::variant<std::monostate, MitchellParams, KaiserParams, WindowedPair>;

double filt_box(double x, const FiltParams& params);
double filt_triangle(double x, const FiltParams& params);
double filt_quadratic(double x, const FiltParams& params);
double filt_cubic(double x, const FiltParams& params);
double filt_catrom(double x, const FiltParams& params);
double filt_mitchell(double x, const FiltParams& params);
double filt_gaussian(double x, const FiltParams& params);
double filt_sinc(double x, const FiltParams& params);
double filt_bessel(double x, const FiltParams& params);
double filt_hanning(double x, const FiltParams& params);
double filt_hamming(double x, const FiltParams& params);
double filt_blackman(double x, const FiltParams& params);
double filt_kaiser(double x, const FiltParams& params);
double filt_normal(double x, const FiltParams& params);

void mitchell_set_params(double b, double c, FiltParams& params);
void mitchell_print(const FiltParams& params);
void kaiser_set_params(double a, double unused, FiltParams& params);
void kaiser_print(const FiltParams& params);

// The modified Bessel function of the first kind of order 0.
double bessel_i0(double x);

}  // namespace html2qim
