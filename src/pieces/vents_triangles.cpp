// The triangular vent pieces of types -2 and -3: one side drawn whole, the other reduced to its
// point on the joining end, closed by a diagonal seam from that point to point 1 of the whole side.

#include <cmath>

#include "dxf/dxf.hpp"
#include "pieces/pieces.hpp"
#include "pieces/vent_common.hpp"

namespace cpw {

void vent_triangle(Model& m, int i, int nvent, double xpos, double ypos, int icopy, int ivtype,
                   Table2<double>& vpar) {
    Table3<double>& u = m.ufa;
    Table3<double>& v = m.vfa;
    const int n = nvent;
    // ja on seam line 9, jb on seam line 10: the two ends of the diagonal.
    const int ja = ivtype == -2 ? n : 1;
    const int jb = ivtype == -2 ? 1 : n;
    // The neighbour on the piece of each diagonal end, along its cut line.
    const int ja_next = ja == n ? n - 1 : 2;
    const int jb_next = jb == n ? n - 1 : 2;

    // The diagonal's cut line, one allowance off the diagonal towards smaller v.
    const double d = vpar(i, vp_sewin_le) * piece_mm_to_cm;
    const double t = vent_cross_angle(v(i, ja, kind_seam1) - v(i, jb, kind_seam2),
                                      u(i, jb, kind_seam2) - u(i, ja, kind_seam1));
    u(i, 1, kind_end1) = u(i, ja, kind_seam1) - d * std::sin(t);
    v(i, 1, kind_end1) = v(i, ja, kind_seam1) - d * std::cos(t);
    u(i, 1, kind_end2) = u(i, jb, kind_seam2) - d * std::sin(t);
    v(i, 1, kind_end2) = v(i, jb, kind_seam2) - d * std::cos(t);

    double xb[2] = {u(i, 1, kind_end1), u(i, 1, kind_end2)};
    double yb[2] = {v(i, 1, kind_end1), v(i, 1, kind_end2)};
    if (xb[0] == xb[1] && yb[0] == yb[1]) {
        // The diagonal's ends on one spot: its cut line is that point along the diagonal's angle.
        xb[1] = xb[0] + std::cos(t);
        yb[1] = yb[0] - std::sin(t);
    }
    const double xa1[2] = {u(i, ja, kind_cut1), u(i, ja_next, kind_cut1)};
    const double ya1[2] = {v(i, ja, kind_cut1), v(i, ja_next, kind_cut1)};
    u(i, 1, kind_corner1) = u(i, ja, kind_cut1);
    v(i, 1, kind_corner1) = v(i, ja, kind_cut1);
    vent_corner(xa1, ya1, xb, yb, u(i, 1, kind_corner1), v(i, 1, kind_corner1));
    const double xa2[2] = {u(i, jb, kind_cut2), u(i, jb_next, kind_cut2)};
    const double ya2[2] = {v(i, jb, kind_cut2), v(i, jb_next, kind_cut2)};
    u(i, 1, kind_corner2) = u(i, jb, kind_cut2);
    v(i, 1, kind_corner2) = v(i, jb, kind_cut2);
    vent_corner(xa2, ya2, xb, yb, u(i, 1, kind_corner2), v(i, 1, kind_corner2));

    if (icopy != 1 && icopy != 2) return;
    const PieceOutline p{m, i, u, v, n, xpos, ypos};
    const int seam = ivtype == -2 ? kind_seam2 : kind_seam1;   // the side drawn whole
    const int cut = ivtype == -2 ? kind_cut2 : kind_cut1;
    prinfpv(m, i, ja, jb, u, v, xpos, ypos, vpar(i, vp_size), vpar(i, vp_inset), icopy, ivtype);
    if (icopy == 1) {
        p.seam_closing(n);
        p.seg(kind_seam1, ja, kind_seam2, jb, 1);
        p.seg(kind_corner1, 1, kind_corner2, 1, 3);
        p.seg(kind_corner1, 1, kind_cut1, ja, 3);
        p.seg(kind_corner2, 1, kind_cut2, jb, 3);
        p.seg(kind_seam1, ja, kind_cut1, ja, 3);
        p.seg(kind_seam2, jb, kind_cut2, jb, 3);
        p.seg(kind_end1, 1, kind_seam1, ja, 3);
        // The allowance line of side 2 starts at whichever of its end and the corner lies at
        // the smaller u.
        const double u15 = u(i, 1, kind_end2);
        const double u25 = u(i, 1, kind_corner2);
        const bool from_corner = ivtype == -2 ? u25 < u15 : !(u15 < u25);
        p.seg(from_corner ? kind_corner2 : kind_end2, 1, kind_seam2, jb, 3);
        p.sides({seam, cut});
    } else {
        p.seg(kind_corner1, 1, kind_corner2, 1, 3);
        p.seg(kind_corner1, 1, kind_cut1, ja, 3);
        p.seg(kind_corner2, 1, kind_cut2, jb, 3);
        p.sides({cut});
    }
}

}  // namespace cpw
