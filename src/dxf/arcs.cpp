// Arcs and ellipses as chains of LINE entities: the dialect has no curve entity.

#include <algorithm>
#include <cmath>
#include <span>

#include "dxf/dxf.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

constexpr double pi = 3.141592653589793;
constexpr double two_pi = pi + pi;
// Inscribed ellipses are always drawn in green.
constexpr int elliquad_colour = 3;
// A sagitta at or below this (cm) is taken as this: a straight arc has no circle.
constexpr double min_sagitta = 0.01;

}  // namespace

void ellipse(Model& m, double xc, double yc, double a, double b, double theta, int colour) {
    const double ct = std::cos(theta);
    const double st = std::sin(theta);
    // All points first, so consecutive segments share their end points exactly.
    double px[41];
    double py[41];
    for (int k = 1; k <= 40; ++k) {
        const float q = static_cast<float>(k - 1) / 39.0f;
        const double t = static_cast<double>(q) * two_pi;
        px[k] = xc + a * std::cos(t) * ct - b * std::sin(t) * st;
        py[k] = yc + a * std::cos(t) * st + b * std::sin(t) * ct;
    }
    for (int k = 1; k <= 39; ++k) line(m, px[k], py[k], px[k + 1], py[k + 1], colour);
}

void arcfle(Model& m, double x1, double y1, double x2, double y2, double& f, int side,
            int colour) {
    if (f <= min_sagitta) f = min_sagitta;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // Both ends on one point: no chord, nothing to span.
    if (dx == 0.0 && dy == 0.0) return;
    const double c = std::sqrt(dx * dx + dy * dy);
    // d: signed distance from the chord's middle to the centre, positive away from the bulge.
    const double d = (c * c / 4.0 - f * f) / (2.0 * f);
    const double r = f + d;
    const double alpha = std::atan(dy / dx);
    const double mx = 0.5 * (x1 + x2);
    const double my = 0.5 * (y1 + y2);
    const double sigma = side;
    const double kx = mx - sigma * d * std::sin(alpha);
    const double ky = my + sigma * d * std::cos(alpha);
    // Half the swept angle. A sagitta over half the chord puts the centre on the bulge side:
    // the arc through both chord ends is then the major one, swept in twice as many steps.
    double beta;
    int steps = 20;
    if (d > 0.0) {
        beta = std::atan((c / 2.0) / d);
    } else if (d == 0.0) {
        beta = pi / 2.0;
    } else {
        beta = pi + std::atan((c / 2.0) / d);
        steps = 40;
    }
    const double delta = 2.0 * beta / steps;
    const double theta0 = pi / 2.0 - (alpha + beta);
    const double sr = sigma * r;
    for (int i = 1; i <= steps; ++i) {
        const double th = theta0 + (i - 1) * delta;
        line(m, kx + sr * std::cos(th), ky - sr * std::sin(th), kx + sr * std::cos(th + delta),
             ky - sr * std::sin(th + delta), colour);
    }
}

void elliquad(Model& m, std::span<double> x, std::span<double> y, double pa, double pb) {
    if (x.size() < 10 || y.size() < 10)
        table_index_fault("elliquad corners", 0, 9, {0, static_cast<int>(std::min(x.size(), y.size())) - 1});
    x[5] = 0.5 * (x[4] + x[1]);
    y[5] = 0.5 * (y[4] + y[1]);
    x[6] = 0.5 * (x[3] + x[2]);
    y[6] = 0.5 * (y[3] + y[2]);
    x[9] = 0.5 * (x[6] + x[5]);
    y[9] = 0.5 * (y[6] + y[5]);
    const double mdx = x[6] - x[5];
    const double mdy = y[6] - y[5];
    // Middles of sides 4-1 and 2-3 on one point: the quadrilateral has no length along its
    // mid-line, so there is no opening to draw.
    if (mdx == 0.0 && mdy == 0.0) return;
    const double theta = std::atan(mdy / mdx);
    double d12 = 0.0;
    double d43 = 0.0;
    distpr(x[1], y[1], x[2], y[2], x[9], y[9], d12);
    distpr(x[4], y[4], x[3], y[3], x[9], y[9], d43);
    const double a = std::sqrt(mdx * mdx + mdy * mdy) * pa / 200.0;
    const double b = (d12 + d43) * pb / 200.0;
    const double delta = two_pi / 50.0;
    const double ct = std::cos(theta);
    const double st = std::sin(theta);
    for (int i = 1; i <= 50; ++i) {
        const double t = (i - 1) * delta;
        const double t2 = t + delta;
        line(m, x[9] + a * std::cos(t) * ct - b * std::sin(t) * st,
             y[9] + a * std::cos(t) * st + b * std::sin(t) * ct,
             x[9] + a * std::cos(t2) * ct - b * std::sin(t2) * st,
             y[9] + a * std::cos(t2) * st + b * std::sin(t2) * ct, elliquad_colour);
    }
}

}  // namespace cpw
