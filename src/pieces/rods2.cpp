// joncs2: a type-2 nylon rod on a rib, a straight line or a circular arc between two ends placed
// freely in % of the chord, as njonc2 points spaced evenly along x (along y when steep), or
// along the arc where it bulges past one of its ends.

#include <algorithm>
#include <cmath>

#include "pieces/pieces.hpp"
#include "pieces/rod_common.hpp"

namespace cpw {

namespace {

// Below this sagitta (% of chord) the rod is straight; the design value is a single-precision
// 0.01 widened to double.
constexpr double straight_sagitta = static_cast<double>(0.01f);
// An arc whose stations come out further than this fraction of the half chord from the asked
// ends does not join them.
constexpr double end_miss = 1e-4;
// Relative excess of the sagitta over half the chord still taken as a half circle.
constexpr double semicircle_slack = 1e-9;

}  // namespace

void joncs2(Model& m, int i, const Table3<double>& /*u*/, const Table3<double>& /*v*/,
            const Table2<double>& rib, const Table3<double>& x21, Table3<double>& xjonc2,
            int& njonc2, std::string_view /*wtype*/, const Table2<int>& /*np*/, int b, int k) {
    const int n = njonc2;
    if (n < 2) {
        piece_left_out(m, i, "rod", k, "fewer than two rod points asked");
        njonc2 = 0;
        return;
    }
    check_rod_points(m, i, n);
    const double c = rib(i, chord);
    const double p1 = x21(b, k, 1), p2 = x21(b, k, 2), p3 = x21(b, k, 3), p4 = x21(b, k, 4);
    const double p5 = x21(b, k, 5);
    const double dx = p3 - p1;
    const double dy = p4 - p2;
    const double ax = dx / (n - 1);
    const double ay = dy / (n - 1);
    if (dx == 0.0 && dy == 0.0) {
        piece_left_out(m, i, "rod", k, "its two ends are one point");
        njonc2 = 0;
        return;
    }

    if (std::fabs(p5) < straight_sagitta) {
        for (int j = 1; j <= n; ++j) {
            xjonc2(i, j, 1) = c * ((j - 1) * ax + p1) / 100.0;
            xjonc2(i, j, 2) = c * ((j - 1) * ay + p2) / 100.0;
        }
        return;
    }

    const double xm = 0.5 * (p1 + p3);
    const double ym = 0.5 * (p2 + p4);
    const double h = 0.5 * std::sqrt(dx * dx + dy * dy);
    const double s = std::fabs(p5);
    // A half circle given to the designer's decimals may come out a rounding above h.
    if (s > h * (1.0 + semicircle_slack)) {
        piece_left_out(m, i, "rod", k, "sagitta larger than half the distance between the ends");
        njonc2 = 0;
        return;
    }
    const double r = (h * h + s * s) / (2.0 * s);
    const double d = r - s;
    const double side = p5 > 0.0 ? 1.0 : -1.0;
    // A vertical rod takes the direction of a rod leaning the other way from the upright.
    double theta = std::atan(dy / dx);
    if (dx == 0.0) theta = p4 > p2 ? -m.pi / 2.0 : m.pi / 2.0;
    const bool steep = std::fabs(dy) > std::fabs(dx);
    const double xc = xm + side * d * std::sin(theta);
    const double yc = ym - side * d * std::cos(theta);
    const double sgn_sin = std::sin(theta) > 0.0 ? 1.0 : std::sin(theta) < 0.0 ? -1.0 : 0.0;

    // Rounding can leave the square of a height at an end of the arc a trace below zero.
    auto root = [](double q) { return std::sqrt(std::max(q, 0.0)); };
    auto at = [&](int j, double& x, double& y) {
        if (steep) {
            y = (j - 1) * ay + p2;
            x = xc - side * sgn_sin * root(r * r - (y - yc) * (y - yc));
        } else {
            x = (j - 1) * ax + p1;
            y = yc + side * root(r * r - (x - xc) * (x - xc));
        }
    };
    // A tilted rod of large sagitta bulges past one of its ends along x (along y when steep):
    // stations between the ends then cannot follow it, and the root at that end is the far
    // branch of the circle. Such an arc is laid out in even steps of angle from the first end
    // through its crown to the second.
    double xa, ya, xb, yb;
    at(1, xa, ya);
    at(n, xb, yb);
    const double miss = std::max({std::fabs(xa - p1), std::fabs(ya - p2), std::fabs(xb - p3),
                                  std::fabs(yb - p4)});
    if (miss > end_miss * h) {
        const double crown_x = xm - side * s * std::sin(theta);
        const double crown_y = ym + side * s * std::cos(theta);
        const double a0 = std::atan2(p2 - yc, p1 - xc);
        // The arc is at most a half circle; it turns toward its crown.
        const double to_crown = (p1 - xc) * (crown_y - yc) - (p2 - yc) * (crown_x - xc);
        const double sweep = (to_crown < 0 ? -2.0 : 2.0) * std::asin(std::min(h / r, 1.0));
        for (int j = 1; j <= n; ++j) {
            const double a = a0 + sweep * (j - 1) / (n - 1);
            xjonc2(i, j, 1) = c * (xc + r * std::cos(a)) / 100.0;
            xjonc2(i, j, 2) = c * (yc + r * std::sin(a)) / 100.0;
        }
        return;
    }
    for (int j = 1; j <= n; ++j) {
        double x, y;
        at(j, x, y);
        xjonc2(i, j, 1) = c * x / 100.0;
        xjonc2(i, j, 2) = c * y / 100.0;
    }
}

}  // namespace cpw
