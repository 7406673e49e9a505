// Seam and cut lines beside a developed panel edge, and the end arc between two seam lines.

#include <cmath>
#include <string>

#include "records/errors.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

constexpr double half_pi = 1.5707963267948966;

// The seam allowance is given in mm; the design value is a single-precision 0.1 widened to
// double, and cut lengths depend on it.
constexpr double mm_to_cm = static_cast<double>(0.1f);

// The normal of one segment as an angle from the y axis and a pair of signs. The rows are
// tried in order and a later match wins, which settles the axis-parallel cases.
void normal_of(double dx, double dy, int side, double& alpha, double& sx, double& sy) {
    alpha = (dx == 0.0) ? half_pi : std::fabs(std::atan(dy / dx));
    double a = 0.0, b = 0.0;
    if (dx >= 0.0 && dy >= 0.0) a = -1.0, b = 1.0;
    if (dx <= 0.0 && dy >= 0.0) a = -1.0, b = -1.0;
    if (dx >= 0.0 && dy <= 0.0) a = 1.0, b = 1.0;
    if (dx <= 0.0 && dy <= 0.0) a = 1.0, b = -1.0;
    sx = (side == 1) ? -a : a;
    sy = (side == 1) ? -b : b;
}

}  // namespace

void puntslat(int i, const Table2<double>& X1, const Table2<double>& Y1, const Table2<double>& X2,
              const Table2<double>& Y2, int j1, int j2, Table3<double>& u, Table3<double>& v,
              double allowance, int side) {
    if (side != -1 && side != 1) return;
    if (j1 > j2) return;  // no segment gives the first point its normal
    const int t = (side == -1) ? ktenl : ktenr;
    const int s = (side == -1) ? kseaml : kseamr;
    const int c = (side == -1) ? kcutl : kcutr;

    auto place = [&](int p, double bx, double by, double alpha, double sx, double sy) {
        const double w = v(i, p, t);
        u(i, p, s) = bx + std::sin(alpha) * (sx * w);
        v(i, p, s) = by + std::cos(alpha) * (sy * w);
        u(i, p, c) = u(i, p, s) + std::sin(alpha) * ((sx * allowance) * mm_to_cm);
        v(i, p, c) = v(i, p, s) + std::cos(alpha) * ((sy * allowance) * mm_to_cm);
    };

    double alpha1 = 0.0, sx1 = 0.0, sy1 = 0.0;
    for (int j = j1; j <= j2; ++j) {
        double alpha, sx, sy;
        normal_of(X2(i, j) - X1(i, j), Y2(i, j) - Y1(i, j), side, alpha, sx, sy);
        if (j == j1) alpha1 = alpha, sx1 = sx, sy1 = sy;
        // Each point but the first moves along the normal of the segment that ends at it.
        place(j + 1, X2(i, j), Y2(i, j), alpha, sx, sy);
    }
    place(j1, X1(i, j1), Y1(i, j1), alpha1, sx1, sy1);
}

void arc3parc(int i, int j, const Table3<double>& u, const Table3<double>& v, double& sagitta,
              int side, std::span<double, 21> xa, std::span<double, 21> ya) {
    if (sagitta < 1e-6) sagitta = 1e-5;
    const double x1 = u(i, j, kseaml), y1 = v(i, j, kseaml);
    const double x2 = u(i, j, kseamr), y2 = v(i, j, kseamr);
    const double chord = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (!(chord > 0.0))
        throw RunError("end arc of panel " + std::to_string(i) + " at point " +
                       std::to_string(j) + ": the two seam lines end at one point, so there is "
                       "no chord to bulge");
    const double c = chord / 2.0;
    const double xm = (x1 + x2) / 2.0, ym = (y1 + y2) / 2.0;
    const double k = (side == -1) ? -1.0 : 1.0;

    // The apex square to the chord; only the radius of the circle through it is used.
    const double phi = (x2 == x1) ? ((y1 - y2) >= 0.0 ? half_pi : -half_pi)
                                  : std::atan((y1 - y2) / (x2 - x1));
    const double xq = xm + k * sagitta * std::sin(phi);
    const double yq = ym + k * sagitta * std::cos(phi);

    // The centre of the circle through P1, Q and P2.
    const double a1 = 2.0 * (xq - x1), b1 = 2.0 * (yq - y1);
    const double c1 = x1 * x1 + y1 * y1 - xq * xq - yq * yq;
    const double a2 = 2.0 * (x2 - xq), b2 = 2.0 * (y2 - yq);
    const double c2 = xq * xq + yq * yq - x2 * x2 - y2 * y2;
    double xc, yc;
    if (a1 != 0.0) {
        yc = (c1 * a2 / a1 - c2) / (b2 - b1 * a2 / a1);
        xc = -(b1 * yc + c1) / a1;
    } else {  // Q straight above P1: eliminate the other way
        yc = -c1 / b1;
        xc = -(b2 * yc + c2) / a2;
    }
    const double rad = std::sqrt((x1 - xc) * (x1 - xc) + (y1 - yc) * (y1 - yc));
    // h: from the chord to the centre, away from the bulge; past a half circle the centre lies
    // on the bulge side and h turns negative.
    const double h2 = rad * rad - c * c;
    double h = std::sqrt(h2 < 0.0 ? 0.0 : h2);  // rounding can take it below zero
    if (sagitta > rad) h = -h;
    double gamma = half_pi;
    if (h > 0.0) gamma = std::atan(c / h);
    if (h < 0.0) gamma = 2.0 * half_pi - std::atan(c / -h);

    // The arc over the chord laid from P1 along +x, then turned onto the chord's direction,
    // its quadrant restored from the signs.
    double beta;
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx == 0.0) {
        beta = dy > 0.0 ? half_pi : -half_pi;
    } else {
        beta = std::atan(dy / dx);
        if (dx < 0.0) beta += 2.0 * half_pi;
    }
    const double cb = std::cos(beta), sb = std::sin(beta);
    for (int p = 1; p <= 21; ++p) {
        const double th = gamma - (2.0 * gamma / 20.0) * (p - 1);
        const double ox = c - rad * std::sin(th);
        const double oy = (-h + rad * std::cos(th)) * k;
        xa[p - 1] = x1 + ox * cb - oy * sb;
        ya[p - 1] = y1 + ox * sb + oy * cb;
    }
}

}  // namespace cpw
