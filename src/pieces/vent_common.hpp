#pragma once
// Shared by the vent routines: the drawing branches of drwvent and the guards that keep a
// degenerate vent piece from turning into coordinates that are not numbers.

#include <cmath>
#include <numbers>

#include "geometry/geometry.hpp"
#include "pieces/piece_common.hpp"

namespace cpw {

// Angle of a cross line or edge, atan(dv/du). Two ends on one spot give no direction: the edge
// is then taken across the piece, along u, the way the cross lines of a panel run.
inline double vent_cross_angle(double dv, double du) {
    if (du == 0.0 && dv == 0.0) return 0.0;
    return std::atan(dv / du);
}

// |atan(dv/du)| of a seam-line segment, the direction of a mark set off beside it. A segment of
// no length is taken along v, the way the seam lines of a panel run.
inline double vent_seam_angle(double dv, double du) {
    if (du == 0.0 && dv == 0.0) return std::numbers::pi / 2.0;
    return std::fabs(std::atan(dv / du));
}

// Where line A (through two points) meets line B, in single precision widened. Lines that do
// not meet leave the corner on (uo, vo) as given, a point of the cut line, so the cut outline
// stays closed.
inline void vent_corner(const double (&xa)[2], const double (&ya)[2], const double (&xb)[2],
                        const double (&yb)[2], double& uo, double& vo) {
    float xs = 0.0f;
    float ys = 0.0f;
    xrxs(xa, ya, xb, yb, xs, ys);
    if (std::isfinite(xs) && std::isfinite(ys)) {
        uo = static_cast<double>(xs);
        vo = static_cast<double>(ys);
    }
}

// How a negative vent type lays the inlet span of panel i, points 1..n of its store, onto the
// lower-surface panel it joins: a span point p is drawn at turn(ang)(p - (ur, vr)) + (uo, vo),
// the span's last cross line onto the panel's first one.
struct VentFrame {
    double ur, vr;   // mid-point of the span's last cross line
    double ang;      // ventang
    double uo, vo;   // mid-point of the panel's first cross line
};
VentFrame lower_vent_frame(int i, int n, const Table3<double>& ufv, const Table3<double>& vfv,
                           const Table2<double>& vpar);

// The drawing branches, after the preparation has left the vent piece of panel i in m.ufa/m.vfa.
// Strip of types 1, 6, -1, -6.
void vent_strip(Model& m, int i, int nvent, double xpos, double ypos, int icopy, int ivtype,
                Table2<double>& vpar);
// Triangle of types -2 and -3.
void vent_triangle(Model& m, int i, int nvent, double xpos, double ypos, int icopy, int ivtype,
                   Table2<double>& vpar);
// Piece cut across, types 4, 5, -4, -5; sewle (mm) is the cut-edge allowance of 4 and 5, size
// and inset the mark size and inset taken on entry.
void vent_cut(Model& m, int i, int nvent, double xpos, double ypos, double sewle, int icopy,
              int ivtype, const Table2<double>& vpar, double size, double inset);

}  // namespace cpw
