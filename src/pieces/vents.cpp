// drwvent: the vent piece of a panel, its inlet span turned onto the panel piece it joins and
// closed at both ends, then drawn by vent type; and the strip of types 1, 6, -1 and -6.

#include <cmath>
#include <span>
#include <string>

#include "records/errors.hpp"
#include "dxf/dxf.hpp"
#include "pieces/pieces.hpp"
#include "pieces/vent_common.hpp"

namespace cpw {

namespace {

bool drawn_type(int t) {
    switch (t) {
        case 1: case 6: case -1: case -6: case -2: case -3: case 4: case 5: case -4: case -5:
            return true;
        default:
            return false;
    }
}

// The span, kinds 9-12 of points 1..n, turned by ang and moved to (u0, v0) from ufb/vfb.
void place_span(Model& m, int i, int n, double ang, double u0, double v0) {
    const double c = std::cos(ang);
    const double s = std::sin(ang);
    for (int j = 1; j <= n; ++j)
        for (int k = kind_seam1; k <= kind_cut2; ++k) {
            m.ufa(i, j, k) = m.ufb(i, j, k) * c - m.vfb(i, j, k) * s + u0;
            m.vfa(i, j, k) = m.ufb(i, j, k) * s + m.vfb(i, j, k) * c + v0;
        }
}

// Point j of kinds 9-12 replaced by the four (u, v) pairs of vpar from column c on: the joining
// end takes the panel's own ends, whatever the rotation gives.
void join_end(Model& m, int i, int j, const Table2<double>& vpar, int c) {
    for (int k = kind_seam1; k <= kind_cut2; ++k, c += 2) {
        m.ufa(i, j, k) = vpar(i, c);
        m.vfa(i, j, k) = vpar(i, c + 1);
    }
}

// Positive types: the vent piece joins the upper-surface piece at its point 1. Only u is moved
// to the span's first cross line; the turn is that of the panel's cross line at the inlet.
void prepare_upper(Model& m, int i, int mpt, int n, const Table3<double>& uf,
                   const Table3<double>& vf, const Table3<double>& ufv, const Table3<double>& vfv,
                   const Table2<double>& vpar) {
    const double u0 = (uf(i, mpt, kind_seam1) + uf(i, mpt, kind_seam2)) / 2;
    const double v0 = (vf(i, mpt, kind_seam1) + vf(i, mpt, kind_seam2)) / 2;
    const double um = (ufv(i, 1, kind_seam1) + ufv(i, 1, kind_seam2)) / 2;
    const double ventang = vent_cross_angle(vf(i, mpt, kind_seam2) - vf(i, mpt, kind_seam1),
                                            uf(i, mpt, kind_seam2) - uf(i, mpt, kind_seam1));
    for (int j = 1; j <= n; ++j)
        for (int k = kind_seam1; k <= kind_cut2; ++k) {
            m.ufb(i, j, k) = ufv(i, j, k) - um;
            m.vfb(i, j, k) = vfv(i, j, k);
        }
    place_span(m, i, n, ventang, u0, v0);
    join_end(m, i, 1, vpar, vp_up_seam1);
}

// Negative types: the vent piece joins the lower-surface piece at its last point.
void prepare_lower(Model& m, int i, int n, const Table3<double>& ufv, const Table3<double>& vfv,
                   const Table2<double>& vpar) {
    const VentFrame f = lower_vent_frame(i, n, ufv, vfv, vpar);
    for (int j = 1; j <= n; ++j)
        for (int k = kind_seam1; k <= kind_cut2; ++k) {
            m.ufb(i, j, k) = ufv(i, j, k) - f.ur;
            m.vfb(i, j, k) = vfv(i, j, k) - f.vr;
        }
    place_span(m, i, n, f.ang, f.uo, f.vo);
    join_end(m, i, n, vpar, vp_low_seam1);
}

}  // namespace

VentFrame lower_vent_frame(int i, int n, const Table3<double>& ufv, const Table3<double>& vfv,
                           const Table2<double>& vpar) {
    VentFrame f{};
    f.ur = (ufv(i, n, kind_seam1) + ufv(i, n, kind_seam2)) / 2;
    f.vr = (vfv(i, n, kind_seam1) + vfv(i, n, kind_seam2)) / 2;
    const double a = vent_cross_angle(vfv(i, n, kind_seam2) - vfv(i, n, kind_seam1),
                                      ufv(i, n, kind_seam2) - ufv(i, n, kind_seam1));
    // A panel whose first cross line had no direction left no angle: lay the span on unturned.
    const double panel_ang = std::isfinite(vpar(i, vp_low_angle)) ? vpar(i, vp_low_angle) : a;
    f.ang = panel_ang - a;
    f.uo = (vpar(i, vp_low_seam1) + vpar(i, vp_low_seam1 + 2)) / 2;
    f.vo = (vpar(i, vp_low_seam1 + 1) + vpar(i, vp_low_seam1 + 3)) / 2;
    return f;
}

void drwvent(Model& m, int i, const Table2<int>& np, const Table3<double>& uf,
             const Table3<double>& vf, const Table3<double>& ufv, const Table3<double>& vfv,
             double xpos, double ypos, double sewlat, double sewle, double sewte, double /*xkf*/,
             int icopy, int ivtype, Table2<double>& vpar) {
    if (ivtype == 0) return;
    const int first = np(i, np_inlet1);
    const int nvent = (first + np(i, np_ninlet) - 1) - first + 1;
    // The ends and their marks need the neighbour of each end point: a span of one point has
    // no piece to cut.
    if (nvent < 2 || first < 1) {
        if (icopy == 1 && drawn_type(ivtype))
            m.console.free({"WARNING: vent of the cell on rib " + std::to_string(i + 1) +
                            " not drawn: its inlet span has " + std::to_string(nvent) +
                            " point(s), a vent piece needs two or more"});
        return;
    }
    if (first + nvent - 1 > max_points)
        rib_fault(m, i, 2, "vent of the cell on rib " + std::to_string(i + 1) +
                       ": its inlet span ends at point " + std::to_string(first + nvent - 1) +
                       ", past the " + std::to_string(max_points) + " points of a rib");
    const double inset = vpar(i, vp_inset);
    const double size = vpar(i, vp_size);

    if (ivtype > 0) {
        prepare_upper(m, i, first, nvent, uf, vf, ufv, vfv, vpar);
        extpoints(i, m.ufa, m.vfa, nvent, sewlat, sewle, sewte, 1);
    } else {
        prepare_lower(m, i, nvent, ufv, vfv, vpar);
        extpoints(i, m.ufa, m.vfa, nvent, vpar(i, vp_sewin_lat), vpar(i, vp_sewin_te),
                  vpar(i, vp_sewin_le), 1);
    }

    switch (ivtype) {
        case 1: case 6: case -1: case -6:
            vent_strip(m, i, nvent, xpos, ypos, icopy, ivtype, vpar);
            break;
        case -2: case -3:
            vent_triangle(m, i, nvent, xpos, ypos, icopy, ivtype, vpar);
            break;
        case 4: case 5: case -4: case -5:
            vent_cut(m, i, nvent, xpos, ypos, sewle, icopy, ivtype, vpar, size, inset);
            break;
        default:
            break;
    }
}

void vent_strip(Model& m, int i, int nvent, double xpos, double ypos, int icopy, int ivtype,
                Table2<double>& vpar) {
    if (icopy != 1 && icopy != 2) return;
    const PieceOutline p{m, i, m.ufa, m.vfa, nvent, xpos, ypos};
    const int f = ivtype > 0 ? nvent : 1;   // the free end
    const int jend = f;
    prinfpv(m, i, jend, jend, m.ufa, m.vfa, xpos, ypos, vpar(i, vp_size), vpar(i, vp_inset), icopy,
            ivtype);
    if (icopy == 1) {
        p.seam_closing(1);
        p.seam_closing(nvent);
        p.seg(kind_corner1, f, kind_corner2, f, 3);
        p.seg(kind_corner1, f, kind_cut1, f, 3);
        p.seg(kind_corner2, f, kind_cut2, f, 3);
        p.seg(kind_seam1, f, kind_cut1, f, 3);
        p.seg(kind_seam2, f, kind_cut2, f, 3);
        p.seg(kind_end1, f, kind_seam1, f, 3);
        // At the free end of a negative type the allowance line of side 2 starts at the cut
        // corner when that lies at the smaller u.
        const int k15 =
            ivtype < 0 && m.ufa(i, 1, kind_corner2) < m.ufa(i, 1, kind_end2) ? kind_corner2
                                                                             : kind_end2;
        p.seg(k15, f, kind_seam2, f, 3);
        p.sides({kind_seam1, kind_seam2, kind_cut1, kind_cut2});
    } else {
        p.seg(kind_corner1, f, kind_corner2, f, 3);
        p.seg(kind_corner1, f, kind_cut1, f, 3);
        p.seg(kind_corner2, f, kind_cut2, f, 3);
        p.sides({kind_cut1, kind_cut2});
    }
    if (ivtype == 6 || ivtype == -6) {
        // The opening inside the quadrilateral of the four seam-line ends.
        double x[101] = {};
        double y[101] = {};
        const int corner_pt[] = {1, 1, nvent, nvent};
        const int corner_kind[] = {kind_seam1, kind_seam2, kind_seam2, kind_seam1};
        for (int c = 0; c < 4; ++c) {
            x[c + 1] = xpos + m.ufa(i, corner_pt[c], corner_kind[c]);
            y[c + 1] = ypos - m.vfa(i, corner_pt[c], corner_kind[c]);
        }
        const double pa = vpar(i + 1, vp_pct1);
        const double pb = vpar(i + 1, vp_pct2);
        elliquad(m, std::span<double>(x), std::span<double>(y), pa, pb);
    }
}

}  // namespace cpw
