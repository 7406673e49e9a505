// extpoints: the end-allowance points and cut corners that close the two ends of a piece.

#include <cmath>

#include "geometry/geometry.hpp"
#include "pieces/piece_common.hpp"
#include "pieces/pieces.hpp"

namespace cpw {

namespace {

// Angle of the end line at point j. Where the two seam lines meet in a point the end line has no
// direction of its own, so it takes that of the cut-line ends; with those together too, along u.
double end_angle(int i, const Table3<double>& uf, const Table3<double>& vf, int j) {
    double du = uf(i, j, kind_seam2) - uf(i, j, kind_seam1);
    double dv = vf(i, j, kind_seam2) - vf(i, j, kind_seam1);
    if (du == 0.0 && dv == 0.0) {
        du = uf(i, j, kind_cut2) - uf(i, j, kind_cut1);
        dv = vf(i, j, kind_cut2) - vf(i, j, kind_cut1);
        if (du == 0.0 && dv == 0.0) return 0.0;
    }
    return std::atan(dv / du);
}

// Corner of cut line kcut at end j: the end-allowance line through kinds 14 and 15 (of angle a)
// meets the cut line through points ja and jb, extended. Where they do not meet (parallel
// lines), the corner stays on the end of the cut line, which keeps the cut outline closed.
void corner(int i, Table3<double>& uf, Table3<double>& vf, int j, int ja, int jb, int kcut,
            int kcorner, double a) {
    double xa[2] = {uf(i, j, kind_end1), uf(i, j, kind_end2)};
    double ya[2] = {vf(i, j, kind_end1), vf(i, j, kind_end2)};
    if (xa[0] == xa[1] && ya[0] == ya[1]) {
        // A pointed end: the end-allowance line is the one point, drawn along the end angle.
        xa[1] = xa[0] + std::cos(a);
        ya[1] = ya[0] + std::sin(a);
    }
    const double xb[2] = {uf(i, ja, kcut), uf(i, jb, kcut)};
    const double yb[2] = {vf(i, ja, kcut), vf(i, jb, kcut)};
    float xo = 0.0f;
    float yo = 0.0f;
    xrxs(xa, ya, xb, yb, xo, yo);
    if (std::isfinite(xo) && std::isfinite(yo)) {
        uf(i, j, kcorner) = static_cast<double>(xo);
        vf(i, j, kcorner) = static_cast<double>(yo);
    } else {
        uf(i, j, kcorner) = uf(i, j, kcut);
        vf(i, j, kcorner) = vf(i, j, kcut);
    }
}

}  // namespace

void extpoints(int i, Table3<double>& uf, Table3<double>& vf, int n, double /*sewlat*/,
               double sewlast, double sewfirst, int /*method*/) {
    // A piece of one point has no cut segment of its own; its corners then sit on the
    // end-allowance line straight across from the cut-line ends.
    const int before_last = n >= 2 ? n - 1 : n;
    const int after_first = n >= 2 ? 2 : 1;

    // Last end: the allowance lies beyond the end line, towards larger v.
    const double a = end_angle(i, uf, vf, n);
    const double d = sewlast * piece_mm_to_cm;
    uf(i, n, kind_end1) = uf(i, n, kind_seam1) - d * std::sin(a);
    vf(i, n, kind_end1) = vf(i, n, kind_seam1) + d * std::cos(a);
    uf(i, n, kind_end2) = uf(i, n, kind_seam2) - d * std::sin(a);
    vf(i, n, kind_end2) = vf(i, n, kind_seam2) + d * std::cos(a);
    corner(i, uf, vf, n, before_last, n, kind_cut1, kind_corner1, a);
    corner(i, uf, vf, n, before_last, n, kind_cut2, kind_corner2, a);

    // First end: towards smaller v.
    const double a1 = end_angle(i, uf, vf, 1);
    const double d1 = sewfirst * piece_mm_to_cm;
    uf(i, 1, kind_end1) = uf(i, 1, kind_seam1) + d1 * std::sin(a1);
    vf(i, 1, kind_end1) = vf(i, 1, kind_seam1) - d1 * std::cos(a1);
    uf(i, 1, kind_end2) = uf(i, 1, kind_seam2) + d1 * std::sin(a1);
    vf(i, 1, kind_end2) = vf(i, 1, kind_seam2) - d1 * std::cos(a1);
    corner(i, uf, vf, 1, 1, after_first, kind_cut1, kind_corner1, a1);
    corner(i, uf, vf, 1, 1, after_first, kind_cut2, kind_corner2, a1);
}

}  // namespace cpw
