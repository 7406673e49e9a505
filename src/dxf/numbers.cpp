// Dot-coded numbers: a ten is a square of four dots, a five a triangle of three, a unit one
// dot. Every dot is a cutting mark, so the number takes the cutting-mark shape of mark kind 1.

#include <algorithm>
#include <cmath>

#include "dxf/dxf.hpp"

namespace cpw {

namespace {

// Mark kind of the panel numbers in the mark-type table.
constexpr int mark_panel = 8;
// Copy 2 of a panel lies this many sheet units (times xkf) right of copy 1.
constexpr double copy2_shift = 2520.0;
// The dot spacing is given in mm and turned into cm with a single-precision 0.1.
constexpr double mm_to_cm_single = static_cast<double>(0.1f);
// The distance from the edge is turned into cm with a double 0.1.
constexpr double mm_to_cm_double = 0.1;
constexpr double half_pi = 1.5707963267948966;
// pi as single precision, used to turn a reading direction around.
constexpr double pi_single = static_cast<double>(3.14159265358979323846f);
// Panel numbers are drawn in white/black.
constexpr int number_colour = 7;

}  // namespace

void romano(Model& m, int n, double x0, double y0, double angle, double step, int colour) {
    if (n <= 0) return;
    // The counts come from single-precision divisions; exact for every number a drawing uses.
    const float fn = static_cast<float>(n);
    const int tens = static_cast<int>(fn / 10.0f);
    const float rest = fn - 10.0f * static_cast<float>(tens);
    const int fives = static_cast<int>(rest / 5.0f);
    const int units = n - 10 * tens - 5 * fives;

    const double c = std::cos(angle);
    const double sn = std::sin(angle);
    const double d = step;
    // Side dots lie d to the right of the baseline, seen along the reading direction.
    const double nx = d * sn;
    const double ny = d * c;
    auto dot = [&](double s, bool side) {
        double x = x0 + s * c;
        double y = y0 - s * sn;
        if (side) {
            x = x + nx;
            y = y + ny;
        }
        point(m, x, y, colour);
    };

    double s = 0.0;
    for (int k = 0; k < tens; ++k) {
        dot(s, false);
        dot(s, true);
        dot(s + d, false);
        dot(s + d, true);
        s = s + 2.0 * d;
    }
    for (int k = 0; k < fives; ++k) {
        dot(s, false);
        dot(s + d / 2.0, true);
        dot(s + d, false);
        s = s + 2.0 * d;
    }
    for (int k = 0; k < units; ++k) {
        dot(s, false);
        s = s + d;
    }
}

void romanop(Model& m, int n, int dir, double x1, double y1, double x2, double y2,
             double /*extra*/, double xpos, double ypos, double scale) {
    // Coincident end points give an edge without direction: read along the sheet x axis.
    const double a = (x1 == x2 && y1 == y2) ? 0.0 : std::atan((y2 - y1) / (x2 - x1));
    const double theta = dir == 1 ? -a : pi_single - a;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double len = m.typm2(mark_panel) * std::sqrt(dx * dx + dy * dy);
    const double h = mm_to_cm_double * m.typm3(mark_panel);
    const double r = std::sqrt(h * h + len * len);
    const double phi = theta + half_pi;
    const double px = r * std::cos(theta) - h * std::cos(phi);
    const double py = -r * std::sin(theta) + h * std::sin(phi);
    const double sx = xpos + x1 + px;
    const double sy = ypos + y1 + py;
    const double d = mm_to_cm_single * m.typm6(mark_panel);
    romano(m, n + 1, sx, sy, theta, d, number_colour);
    romano(m, n + 1, sx + copy2_shift * scale, sy, theta, d, number_colour);
}

void romanoparc(Model& m, int i, int dir, int k, const Table3<double>& ustore,
                const Table3<double>& vstore, double& s, int side, double x0, double y0,
                double /*extra*/, double scale) {
    // The sign of the height turns the side before a vanishing height is replaced.
    double sigma = side;
    if (s < 0.0) sigma = -sigma;
    if (std::abs(s) < 1e-6) s = 1e-5;

    const double x1 = ustore(i, k, kind_seam1);
    const double y1 = vstore(i, k, kind_seam1);
    const double x2 = ustore(i, k, kind_seam2);
    const double y2 = vstore(i, k, kind_seam2);
    const double mx = 0.5 * (x1 + x2);
    const double my = 0.5 * (y1 + y2);
    const double cx = x2 - x1;
    const double cy = y2 - y1;
    const double half = std::sqrt(cx * cx + cy * cy) / 2.0;

    // Radius of the circle through both ends and the apex, from the apex as a third point.
    const double beta = std::atan((y1 - y2) / (x2 - x1));
    const double ax = mx + sigma * s * std::sin(beta);
    const double ay = my + sigma * s * std::cos(beta);
    const double a1 = 2.0 * (ax - x1);
    const double b1 = 2.0 * (ay - y1);
    const double c1 = x1 * x1 - ax * ax + y1 * y1 - ay * ay;
    const double a2 = 2.0 * (x2 - ax);
    const double b2 = 2.0 * (y2 - ay);
    const double c2 = ax * ax - x2 * x2 + ay * ay - y2 * y2;
    const double zy = (c1 * a2 / a1 - c2) / (b2 - b1 * a2 / a1);
    const double zx = -(b1 * zy + c1) / a1;
    double radius = std::sqrt((x1 - zx) * (x1 - zx) + (y1 - zy) * (y1 - zy));
    // The three-point form loses its centre when the apex lies straight above or below P1
    // (a1 near 0) or the ends coincide; the sagitta gives the same circle without that flaw.
    const double sag = std::abs(s);
    const double radius_sag = (half * half + sag * sag) / (2.0 * sag);
    if (!std::isfinite(radius) || std::abs(radius - radius_sag) > 1e-9 * radius_sag)
        radius = radius_sag;

    // Chord direction. A chord that does not run towards larger x takes the full-quadrant
    // angle, so the arc always runs from P1 to P2.
    const double gamma =
        cx >= 0.01 ? std::atan((y1 - y2) / (x1 - x2)) : std::atan2(cy, cx);
    const double cg = std::cos(gamma);
    const double sg = std::sin(gamma);

    const double w = std::sqrt(std::max(0.0, radius * radius - half * half));
    const double psi = std::atan(half / w);
    double qx[21];
    double qy[21];
    for (int q = 0; q <= 20; ++q) {
        const double t = psi - q * (2.0 * psi / 20.0);
        const double ex = half - radius * std::sin(t);
        const double ey = radius * std::cos(t) - w;
        const int j = dir == 1 ? q : 20 - q;
        qx[j] = x1 + ex * cg - sigma * ey * sg;
        qy[j] = y1 + ex * sg + sigma * ey * cg;
    }

    double seg[20];
    double arc = 0.0;
    for (int j = 0; j < 20; ++j) {
        const double dx = qx[j + 1] - qx[j];
        const double dy = qy[j + 1] - qy[j];
        seg[j] = std::sqrt(dx * dx + dy * dy);
        arc = arc + seg[j];
    }
    // The number begins at the last arc point within the fraction of the arc length; before
    // the first segment ends, it begins at the counting end.
    const double target = m.typm2(mark_panel) * arc;
    int j1 = 0;
    double run = 0.0;
    for (int j = 0; j < 20; ++j) {
        run = run + seg[j];
        if (run <= target) j1 = j;
    }
    int j2 = j1 + 2;
    if (j1 > 18) j2 = 20;
    if (j2 == 20) j1 = 18;

    // Reading direction: along the arc away from the counting end, the number h to its right.
    const double h = mm_to_cm_double * m.typm3(mark_panel);
    const double dxa = qx[j2] - qx[j1];
    const double dya = qy[j2] - qy[j1];
    double theta;
    double sx;
    double sy;
    if (dir == 1 && dxa > 0.0) {
        theta = std::atan(dya / dxa);
        const double phi = theta + half_pi;
        sx = qx[j1] - h * std::cos(phi);
        sy = qy[j1] - h * std::sin(phi);
    } else if (dir != 1 && dxa < 0.0) {
        theta = std::atan(dya / dxa);
        const double phi = theta + half_pi;
        sx = qx[j1] + h * std::cos(phi);
        sy = qy[j1] + h * std::sin(phi);
        theta = theta + pi_single;
    } else {
        // Arc running up or down the sheet, or against the usual way: full-quadrant angle.
        theta = std::atan2(dya, dxa);
        const double phi = theta + half_pi;
        sx = qx[j1] - h * std::cos(phi);
        sy = qy[j1] - h * std::sin(phi);
    }

    const double d = mm_to_cm_single * m.typm6(mark_panel);
    romano(m, i + 1, x0 + sx, y0 - sy, theta, d, number_colour);
    romano(m, i + 1, x0 + sx + copy2_shift * scale, y0 - sy, theta, d, number_colour);
}

}  // namespace cpw
