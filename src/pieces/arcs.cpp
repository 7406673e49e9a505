// arc3p: closes a piece end at a 3D-shaping cut with a seam arc, the cut arc outside it and the
// corners where the cut arc meets the lateral cut lines.

#include <cmath>

#include "geometry/geometry.hpp"
#include "pieces/piece_common.hpp"
#include "pieces/pieces.hpp"

namespace cpw {

namespace {

constexpr int arc_segments = 20;

struct ArcPoints {
    double u[arc_segments + 1];
    double v[arc_segments + 1];
};

// Radius of the circle through P1, S and P2. Returns false when the three points give no circle.
bool circle_radius(double u1, double v1, double us, double vs, double u2, double v2, double& r) {
    const double a1 = 2.0 * (us - u1);
    const double b1 = 2.0 * (vs - v1);
    const double c1 = u1 * u1 - us * us + v1 * v1 - vs * vs;
    const double a2 = 2.0 * (u2 - us);
    const double b2 = 2.0 * (v2 - vs);
    const double c2 = us * us - u2 * u2 + vs * vs - v2 * v2;
    double uo = 0.0;
    double vo = 0.0;
    if (a1 != 0.0) {
        vo = (c1 * a2 / a1 - c2) / (b2 - b1 * a2 / a1);
        uo = -(vo * b1 + c1) / a1;
    } else {
        // S straight across from P1 in u: the same two bisectors, solved without dividing by a1.
        const double det = a1 * b2 - a2 * b1;
        if (det == 0.0) return false;
        uo = (b1 * c2 - b2 * c1) / det;
        vo = (a2 * c1 - a1 * c2) / det;
    }
    r = std::sqrt((u1 - uo) * (u1 - uo) + (v1 - vo) * (v1 - vo));
    return std::isfinite(r);
}

// Both arcs of radius rho: in the chord frame the chord runs from P1 along +u with the centre
// h below it; each point is flipped by w and turned by theta about P1.
void place_arc(ArcPoints& p, double u1, double v1, double c, double h, double phi, double rho,
               double w, double theta) {
    const double step = (phi + phi) / arc_segments;
    for (int k = 0; k <= arc_segments; ++k) {
        const double ak = phi - k * step;
        const double x = u1 + c - rho * std::sin(ak);
        const double y = v1 - h + rho * std::cos(ak);
        const double du = x - u1;
        const double dv = w * (y - v1);
        p.u[k] = u1 + du * std::cos(theta) - dv * std::sin(theta);
        p.v[k] = v1 + du * std::sin(theta) + dv * std::cos(theta);
    }
}

// The same end closed straight: the seam along the chord, the cut offset beside it.
void place_straight(ArcPoints& p, double u1, double v1, double u2, double v2, double offset,
                    double theta) {
    for (int k = 0; k <= arc_segments; ++k) {
        const double t = static_cast<double>(k) / arc_segments;
        p.u[k] = u1 + t * (u2 - u1) - offset * std::sin(theta);
        p.v[k] = v1 + t * (v2 - v1) + offset * std::cos(theta);
    }
}

void draw_arc(Model& m, const ArcPoints& p, double xpos, double ypos, int colour) {
    for (int k = 1; k <= arc_segments; ++k)
        line(m, xpos + p.u[k - 1], ypos - p.v[k - 1], xpos + p.u[k], ypos - p.v[k], colour);
}

// The corner where the cut arc's end chord (points ka, kb) meets cut line `kcut` through points
// j and jn, with its closing lines; copy 1 also ties the seam end (us, vs) to it.
void arc_corner(Model& m, const ArcPoints& cut, int ka, int kb, int i, int j, int jn, int kcut,
                const Table3<double>& uf, const Table3<double>& vf, double us, double vs,
                double xpos, double ypos, bool copy1) {
    const double xa[2] = {cut.u[ka], cut.u[kb]};
    const double ya[2] = {cut.v[ka], cut.v[kb]};
    const double xb[2] = {uf(i, j, kcut), uf(i, jn, kcut)};
    const double yb[2] = {vf(i, j, kcut), vf(i, jn, kcut)};
    float xo = 0.0f;
    float yo = 0.0f;
    xrxs(xa, ya, xb, yb, xo, yo);
    // Lines that do not meet give no corner; its lines are left out rather than drawn to nowhere.
    const bool met = std::isfinite(xo) && std::isfinite(yo);
    const double ux = xpos + static_cast<double>(xo);
    const double uy = ypos - static_cast<double>(yo);
    const double cx = xpos + uf(i, j, kcut);
    const double cy = ypos - vf(i, j, kcut);
    const double ax = xpos + cut.u[ka];
    const double ay = ypos - cut.v[ka];
    if (met) {
        line(m, cx, cy, ux, uy, 3);
        line(m, ax, ay, ux, uy, 3);
    }
    if (copy1) {
        const double sx = xpos + us;
        const double sy = ypos - vs;
        if (met) line(m, sx, sy, ux, uy, 3);
        line(m, sx, sy, cx, cy, 3);
        line(m, sx, sy, ax, ay, 3);
    }
}

}  // namespace

void arc3p(Model& m, int i, int j, const Table3<double>& uf, const Table3<double>& vf,
           double& sag, int iside, double xpos, double ypos, int icopy, double sewlat) {
    // The middle point must never lie on the chord.
    if (std::fabs(sag) < 1e-6) sag = 1e-5;
    const double s = sag < 0.0 ? -1.0 : 1.0;
    const double w = iside * s;

    const double u1 = uf(i, j, kind_seam1);
    const double v1 = vf(i, j, kind_seam1);
    const double u2 = uf(i, j, kind_seam2);
    const double v2 = vf(i, j, kind_seam2);

    const double um = 0.5 * (u1 + u2);
    const double vm = 0.5 * (v1 + v2);
    const double c = 0.5 * std::sqrt((u1 - u2) * (u1 - u2) + (v1 - v2) * (v1 - v2));

    const double alpha = std::atan((v1 - v2) / (u2 - u1));
    double us = 0.0;
    double vs = 0.0;
    if (w == 1.0) {
        us = um + sag * std::sin(alpha);
        vs = vm + sag * std::cos(alpha);
    } else {
        us = um - sag * std::sin(alpha);
        vs = vm - sag * std::cos(alpha);
    }

    // The chord direction from P1 to P2; a chord across u (or running back) needs both
    // differences to tell its direction.
    const double theta = u2 - u1 >= 0.01 ? std::atan((v1 - v2) / (u1 - u2))
                                         : std::atan2(v2 - v1, u2 - u1);

    // The cut lies sewlat/10 outside the seam along every radius.
    const double grow = 0.1 * s * sewlat;
    ArcPoints seam;
    ArcPoints cut;
    double r = 0.0;
    bool arc = c > 0.0 && circle_radius(u1, v1, us, vs, u2, v2, r);
    if (arc) {
        // A real circle through both chord ends has r >= c; a difference below zero is rounding.
        const double hh = r * r - c * c;
        const double h = hh > 0.0 ? std::sqrt(hh) : 0.0;
        const double phi = std::atan(c / h);
        place_arc(seam, u1, v1, c, h, phi, r, w, theta);
        place_arc(cut, u1, v1, c, h, phi, r + grow, w, theta);
        arc = std::isfinite(phi);
    }
    if (!arc) {
        place_straight(seam, u1, v1, u2, v2, 0.0, theta);
        place_straight(cut, u1, v1, u2, v2, iside * 0.1 * sewlat, theta);
    }

    const bool copy1 = icopy != 2;
    if (copy1) draw_arc(m, seam, xpos, ypos, 1);
    draw_arc(m, cut, xpos, ypos, 3);

    const int jn = iside == 1 ? j - 1 : j + 1;
    arc_corner(m, cut, 0, 1, i, j, jn, kind_cut1, uf, vf, u1, v1, xpos, ypos, copy1);
    arc_corner(m, cut, arc_segments, arc_segments - 1, i, j, jn, kind_cut2, uf, vf, u2, v2, xpos,
               ypos, copy1);
}

}  // namespace cpw
