// Shared steps of the three-cell VH ribs and the type-6 V-ribs.

#include "internal/vh_rows.hpp"

#include <cmath>

#include "dxf/dxf.hpp"
#include "internal/internal.hpp"
#include "records/errors.hpp"
#include "records/precision.hpp"

namespace cpw::vhrow {

void fault(const Model& m, int k, const std::string& what) {
    const int line = k >= 1 && k <= m.hvr_line.hi() ? m.hvr_line(k) : 0;
    throw RunError(m.design.name(), line, "section 12 (H, V and VH ribs)",
                   "row " + std::to_string(k) + ": " + what);
}

// hrib1 calls this after moving the right side, so the narrowed piece is what gets tested. A NaN
// fails the comparisons and an infinite length fails isfinite.
void need_flat(const Model& m, int k, int i, const std::string& what) {
    for (int j = 1; j <= 20; ++j) {
        const double l = std::hypot(m.pl2x(i, j) - m.pl1x(i, j), m.pl2y(i, j) - m.pl1y(i, j));
        const double r = std::hypot(m.pr2x(i, j) - m.pr1x(i, j), m.pr2y(i, j) - m.pr1y(i, j));
        const double w = std::hypot(m.pr1x(i, j) - m.pl1x(i, j), m.pr1y(i, j) - m.pl1y(i, j));
        if (l > 0 && r > 0 && w > 0 && std::isfinite(l + r + w)) continue;
        fault(m, k, what + " cannot be laid flat: at its point " + std::to_string(j) +
                        (w > 0 ? " a side has no length" : " its two sides meet") +
                        "; make its lines longer or move them apart");
    }
}

// Point j needs a neighbour on both sides, since the slope is taken across them. Neighbours (30,
// 4) and (10, 2) give atan(0.1). Vertical neighbours give plus or minus pi/2, coincident ones 0.
double contour_angle(const Model& m, int i, int j) {
    const double du = m.u(i, j - 1, kprof) - m.u(i, j + 1, kprof);
    const double dv = m.v(i, j - 1, kprof) - m.v(i, j + 1, kprof);
    if (du == 0) return dv == 0 ? 0.0 : std::copysign(m.pi / 2, dv);
    return std::atan(dv / du);
}

void rib_mark(Model& m, int q, int copy, double u, double v, int colour) {
    double x0 = 0, y0 = 0;
    rib_origin(m, q, copy, x0, y0);
    // Height v is subtracted because sheet y grows downwards.
    point(m, x0 + u, y0 - v, colour);
}

void rib_line(Model& m, int q, int copy, double ua, double va, double ub, double vb,
              int colour) {
    double x0 = 0, y0 = 0;
    rib_origin(m, q, copy, x0, y0);
    line(m, x0 + ua, y0 - va, x0 + ub, y0 - vb, colour);
}

void tick(Model& m, int q, int copy, double u, double v, double theta, int out, int first,
          int rest) {
    const double d = m.dinset, s = std::sin(theta), c = std::cos(theta);
    // The profile's normal at the point, outward of the surface the point lies on.
    const double pu = to_single(u - out * d * s), pv = to_single(v + out * d * c);
    double x0 = 0, y0 = 0;
    rib_origin(m, q, copy, x0, y0);
    const double x = x0 + pu, y = y0 - pv;
    // For theta = 0, out = 1 and dinset 0.2 the three points lie at heights v + 0.2, v - 0.8 and v
    // - 1.8. The steps are one drawing unit whatever dinset is.
    point(m, x, y, first);
    // On the sheet y grows downwards: the inward steps follow the profile's inward normal.
    point(m, x + out * s, y + out * c, rest);
    point(m, x + 2 * out * s, y + 2 * out * c, rest);
}

void rungs(Model& m, const Table3<double>& xa, const Table3<double>& ya,
           const Table3<double>& za, int ra, const Table3<double>& xb,
           const Table3<double>& yb, const Table3<double>& zb, int rb, int a, int colour,
           int n) {
    for (int j = 1; j <= n; ++j) {
        line3d(m, xa(ra, j, a), ya(ra, j, a), za(ra, j, a), xb(rb, j, a), yb(rb, j, a),
               zb(rb, j, a), colour);
        // The same rung with x negated at both ends, for the other half of the wing.
        line3d(m, -xa(ra, j, a), ya(ra, j, a), za(ra, j, a), -xb(rb, j, a), yb(rb, j, a),
               zb(rb, j, a), colour);
    }
}

void keep(Model& m, int q, Table3<double>& x, Table3<double>& y, Table3<double>& z, int r,
          int a, int n) {
    for (int j = 1; j <= n; ++j) {
        // Copies the row before another line placed on rib q overwrites it. The store row r may
        // differ from q, and the point index comes before the anchor here, unlike in the ul and vl
        // tables.
        x(r, j, a) = m.rx(q, j);
        y(r, j, a) = m.ry(q, j);
        z(r, j, a) = m.rz(q, j);
    }
}

// With u3 = 50, l = 10 and w = 4, points 1 to 5 are 40, 46, 50, 54, 60. Points 6 to 8 and 9 to 11
// each repeat 40, 50, 60.
void set_side_u(Model& m, int q, int a, double u3, double l, double w) {
    const double u[5] = {u3 - l, u3 - w, u3, u3 + w, u3 + l};
    for (int p = 1; p <= 5; ++p) m.ucnt(q, a, p) = u[p - 1];
    const int from[6] = {1, 3, 5, 1, 3, 5};
    for (int p = 6; p <= 11; ++p) m.ucnt(q, a, p) = m.ucnt(q, a, from[p - 6]);
}

bool crossing_heights(Model& m, int q, int a, bool turned, int& p, const char*& surface) {
    int j = 0;
    for (int n : {1, 3, 5}) {
        double v = 0;
        if (lower_at(m, q, m.ucnt(q, a, n), v, j)) {
            // With turned set, an end point off the surface is tolerated and its vcnt keeps the
            // old value. The middle point must be found, as crossing_line derives an angled line
            // from it alone.
            m.vcnt(q, a, n) = v;
        } else if (n == 3 || !turned) {
            p = n;
            surface = "lower";
            return false;
        }
    }
    for (int n : {9, 10, 11}) {
        double v = 0;
        if (upper_at(m, q, m.ucnt(q, a, n), false, v, j)) {
            m.vcnt(q, a, n) = v;
        } else if (n == 10 || !turned) {
            p = n;
            surface = "upper";
            return false;
        }
    }
    return true;
}

void crossing_line(Model& m, int k, int q, int a, double l, bool angled, Table3<double>& ul,
                   Table3<double>& vl) {
    const double f = m.hvr(k, hvp9) / 100;
    auto U = [&](int p) -> double& { return m.ucnt(q, a, p); };
    auto V = [&](int p) -> double& { return m.vcnt(q, a, p); };
    // A share f of the way from lower to upper surface: heights -2 and 8 at 30 percent give 1.
    V(6) = V(1) + (V(9) - V(1)) * f;
    V(7) = V(3) + (V(10) - V(3)) * f;
    V(8) = V(5) + (V(11) - V(5)) * f;
    if (angled) {
        const double phi = m.hvr(k, hvp10) * m.pi / 180;
        // V(7) must be set by now. With l = 10 and phi = 30 degrees the ends move about 8.66 along
        // the chord and 5 in height, replacing the positions from set_side_u.
        U(6) = U(7) - l * std::cos(phi);
        U(8) = U(7) + l * std::cos(phi);
        V(6) = V(7) - l * std::sin(phi);
        V(8) = V(7) + l * std::sin(phi);
    }
    line21(U(6), V(6), U(8), V(8), q, a, ul, vl);
}

}  // namespace cpw::vhrow
