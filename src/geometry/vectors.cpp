// Plane and space primitives. Formulas keep their evaluation order: the last bit of a seam
// length depends on it.

#include <algorithm>
#include <cmath>

#include "geometry/geometry.hpp"
#include "geometry/spans.hpp"

namespace cpw {

namespace {
constexpr double deg_pi = 3.141592653589793;
}

void unitaryto123(std::span<double, 3> nv, double a, double b, double c) {
    // The square root of the reciprocal, not the reciprocal of the square root.
    const double f = std::sqrt(1.0 / ((a * a + b * b) + c * c));
    nv[0] = a * f;
    nv[1] = b * f;
    nv[2] = c * f;
}

void planeby123(std::span<const double, 3> p1, std::span<const double, 3> p2,
                std::span<const double, 3> p3, double& a, double& b, double& c, double& d) {
    const double x1 = p1[0], y1 = p1[1], z1 = p1[2];
    const double x2 = p2[0], y2 = p2[1], z2 = p2[2];
    const double x3 = p3[0], y3 = p3[1], z3 = p3[2];
    a = (z3 - z1) * (y2 - y1) - (y3 - y1) * (z2 - z1);
    b = (x3 - x1) * (z2 - z1) - (z3 - z1) * (x2 - x1);
    c = (y3 - y1) * (x2 - x1) - (x3 - x1) * (y2 - y1);
    d = (-(a * x1) - b * y1) - c * z1;
}

void distance123(double x1, double y1, double z1, double x2, double y2, double z2, double& xo,
                 double& yo, double& zo, double d) {
    const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    const double len = std::sqrt((dx * dx + dy * dy) + dz * dz);
    const double t = d / len;
    xo = (x2 - x1) * t + x1;
    yo = (y2 - y1) * t + y1;
    zo = (z2 - z1) * t + z1;
}

void pointp3d(std::span<const double, 3> p, double a, double b, double c, double d,
              std::span<double, 3> q) {
    const double f = d / std::sqrt((a * a + b * b) + c * c);
    const double px = p[0], py = p[1], pz = p[2];  // q may be p itself
    q[0] = a * f + px;
    q[1] = b * f + py;
    q[2] = c * f + pz;
}

void distpr(double x1, double y1, double x2, double y2, double xp, double yp, double& dist) {
    const double k = (y2 - y1) / (x2 - x1);
    const double e = (x2 * y1 - x1 * y2) / (x2 - x1);
    dist = std::fabs((xp * k - yp) + e) / std::sqrt(1.0 + k * k);
    // A line this close to vertical is measured as the vertical through its first point.
    if (std::fabs(x2 - x1) < 0.001) dist = std::fabs(xp - x1);
}

void interpd(double x1, double y1, double x2, double y2, double& xo, double& yo, double d) {
    const double len = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (len != 0.0) {
        xo = x1 + (d * (x2 - x1)) / len;
        yo = y1 + (d * (y2 - y1)) / len;
    } else {
        xo = x1;
        yo = y1;
    }
}

void interpola(double x1, double y1, double x2, double y2, double x, double& y) {
    const double k = (y2 - y1) / (x2 - x1);
    y = x * k + (y2 - x2 * k);
}

void eo(int n, int& flag) {
    // Parity by halving in single precision; exact for any count below 2^24.
    const float h = static_cast<float>(n) / 2.0f;
    const float r = h - std::trunc(h);
    flag = (r == 0.0f) ? 0 : 1;
}

void xrxs(std::span<const double, 2> xa, std::span<const double, 2> ya,
          std::span<const double, 2> xb, std::span<const double, 2> yb, float& xs, float& ys) {
    // Slopes and intercepts are held in single precision: the crossings of the patterns
    // carry that rounding.
    const float ka = static_cast<float>((ya[1] - ya[0]) / (xa[1] - xa[0]));
    const float ba = static_cast<float>(ya[0] - xa[0] * static_cast<double>(ka));
    const float kb = static_cast<float>((yb[1] - yb[0]) / (xb[1] - xb[0]));
    const float bb = static_cast<float>(yb[0] - xb[0] * static_cast<double>(kb));
    float x = (bb - ba) / (ka - kb);
    float y = x * ka + ba;
    if (std::fabs(xb[1] - xb[0]) <= 0.0001) {
        x = static_cast<float>(xb[0]);
        y = static_cast<float>(static_cast<double>(ba) + static_cast<double>(ka) * xb[0]);
    }
    // Tested last, so a vertical line A decides when both are vertical.
    if (std::fabs(xa[1] - xa[0]) <= 0.0001) {
        x = static_cast<float>(xa[0]);
        y = static_cast<float>(static_cast<double>(bb) + static_cast<double>(kb) * xa[0]);
    }
    xs = x;
    ys = y;
}

void axisch(int n, double angle, std::span<const double> x, std::span<const double> y,
            std::span<double> xr, std::span<double> yr) {
    need_entries(std::min(x.size(), y.size()), n, "axisch points");
    need_entries(std::min(xr.size(), yr.size()), n, "axisch results");
    const double a = (angle * deg_pi) / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < n; ++i) {
        const double xi = x[i], yi = y[i];  // xr may be x itself
        xr[i] = xi * c - yi * s;
        yr[i] = yi * c + xi * s;
    }
}

}  // namespace cpw
