// Vent pieces of types 4, 5, -4 and -5: only the part between the joining end and a cut edge
// across the piece is drawn, the edge placed on each seam line by a percentage of its length
// from the free end; straight for 4 and -4, an arc for 5 and -5.

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "dxf/dxf.hpp"
#include "pieces/pieces.hpp"
#include "pieces/vent_common.hpp"

namespace cpw {

namespace {

struct Pt {
    double u = 0.0;
    double v = 0.0;
};

// Where the cut falls on one seam line: the point, its segment k (points k and k+1) and the
// fraction t along it.
struct CutPoint {
    Pt p;
    int k = 1;
    double t = 0.0;
};

// Length of seam line `kind` over points 1..n, summed the way the point search sums it, so a
// cut at 0 % falls on point n.
double seam_length(const Model& m, int i, int n, int kind) {
    double len = 0.0;
    for (int j = 1; j <= n - 1; ++j) {
        const double du = m.ufa(i, j + 1, kind) - m.ufa(i, j, kind);
        const double dv = m.vfa(i, j + 1, kind) - m.vfa(i, j, kind);
        len = len + std::sqrt(du * du + dv * dv);
    }
    return len;
}

// The point at arc length s from point 1 of seam line `kind`.
CutPoint find_cut(const Model& m, int i, int n, int kind, double s, double len) {
    std::array<double, max_points> us{};
    std::array<double, max_points> vs{};
    for (int j = 1; j <= n; ++j) {
        us[j - 1] = m.ufa(i, j, kind);
        vs[j - 1] = m.vfa(i, j, kind);
    }
    CutPoint c;
    c.p = {us[0], vs[0]};
    // Within the line, always: a percentage outside 0..100 is refused when the design is read.
    s = std::clamp(s, 0.0, len);
    interpoly2d(std::span<const double>(us), std::span<const double>(vs), c.p.u, c.p.v, s, 1, n,
                c.k, c.t);
    if (!std::isfinite(c.t)) {
        // A cut on a segment of no length lies on its point.
        c.t = 0.0;
        c.p = {us[c.k - 1], vs[c.k - 1]};
    }
    return c;
}

// The cut line's counterpart of a cut point: the same segment and fraction.
Pt on_cut_line(const Model& m, int i, int kind, const CutPoint& c) {
    const double u0 = m.ufa(i, c.k, kind);
    const double v0 = m.vfa(i, c.k, kind);
    return {u0 + c.t * (m.ufa(i, c.k + 1, kind) - u0), v0 + c.t * (m.vfa(i, c.k + 1, kind) - v0)};
}

struct CutDrawing {
    Model& m;
    int i;
    int n;
    double xpos;
    double ypos;
    bool upper;   // types 4 and 5: the part from point 1 to the cut is drawn

    void seg(Pt a, Pt b, int colour) const {
        line(m, xpos + a.u, ypos - a.v, xpos + b.u, ypos - b.v, colour);
    }
    Pt at(int j, int kind) const { return {m.ufa(i, j, kind), m.vfa(i, j, kind)}; }

    // The cut edge from a to b, straight or as an arc of sagitta sag on the given side.
    void edge(Pt a, Pt b, bool arc, double& sag, int side, int colour) const {
        if (arc)
            arcfle(m, xpos + a.u, ypos - a.v, xpos + b.u, ypos - b.v, sag, side, colour);
        else
            seg(a, b, colour);
    }

    // The drawn part of line `kind` up to its cut point x on segment k: the partial segment,
    // then the whole segments towards the joining end.
    void part(int kind, Pt x, int k, int colour, int partial_colour) const {
        if (upper) {
            seg(at(k, kind), x, partial_colour);
            for (int j = 1; j <= k - 1; ++j) seg(at(j, kind), at(j + 1, kind), colour);
        } else {
            seg(at(k + 1, kind), x, partial_colour);
            for (int j = k + 1; j <= n - 1; ++j) seg(at(j, kind), at(j + 1, kind), colour);
        }
    }
};

}  // namespace

void vent_cut(Model& m, int i, int nvent, double xpos, double ypos, double sewle, int icopy,
              int ivtype, const Table2<double>& vpar, double size, double inset) {
    const int n = nvent;
    const bool upper = ivtype > 0;
    const bool arc = ivtype == 5 || ivtype == -5;

    const double len9 = seam_length(m, i, n, kind_seam1);
    const double len10 = seam_length(m, i, n, kind_seam2);
    const double s9 = (1 - vpar(i + 1, vp_pct1) / 100) * len9;
    const double s10 = (1 - vpar(i + 1, vp_pct2) / 100) * len10;
    double sag = arc ? (len9 + len10) * (vpar(i + 1, vp_arch) / 100) * 0.5 : 0.0;

    const CutPoint c9 = find_cut(m, i, n, kind_seam1, s9, len9);
    const CutPoint c10 = find_cut(m, i, n, kind_seam2, s10, len10);
    const Pt p9 = c9.p;
    const Pt p10 = c10.p;
    const double cutang = std::fabs(vent_cross_angle(p10.v - p9.v, p10.u - p9.u));

    // The cut edge of the cut outline, one allowance beyond the seam cut towards the free end.
    const double ecut = (upper ? sewle : vpar(i, vp_sewin_le)) * piece_mm_to_cm;
    const double sg = upper ? 1.0 : -1.0;
    const Pt e14{p9.u + sg * ecut * std::sin(cutang), p9.v + sg * ecut * std::cos(cutang)};
    const Pt e15{p10.u + sg * ecut * std::sin(cutang), p10.v + sg * ecut * std::cos(cutang)};
    m.ufa(i, 1, kind_end1) = e14.u;
    m.vfa(i, 1, kind_end1) = e14.v;
    m.ufa(i, 1, kind_end2) = e15.u;
    m.vfa(i, 1, kind_end2) = e15.v;

    const Pt q11 = on_cut_line(m, i, kind_cut1, c9);
    const Pt q12 = on_cut_line(m, i, kind_cut2, c10);
    double xb[2] = {e14.u, e15.u};
    double yb[2] = {e14.v, e15.v};
    if (xb[0] == xb[1] && yb[0] == yb[1]) {
        // Both cut points on one spot: the edge is taken across the piece, along u.
        xb[1] = xb[0] + 1.0;
    }
    const double xa1[2] = {m.ufa(i, c9.k + 1, kind_cut1), m.ufa(i, c9.k, kind_cut1)};
    const double ya1[2] = {m.vfa(i, c9.k + 1, kind_cut1), m.vfa(i, c9.k, kind_cut1)};
    Pt c24 = q11;
    vent_corner(xa1, ya1, xb, yb, c24.u, c24.v);
    const double xa2[2] = {m.ufa(i, c10.k + 1, kind_cut2), m.ufa(i, c10.k, kind_cut2)};
    const double ya2[2] = {m.vfa(i, c10.k + 1, kind_cut2), m.vfa(i, c10.k, kind_cut2)};
    Pt c25 = q12;
    vent_corner(xa2, ya2, xb, yb, c25.u, c25.v);
    m.ufa(i, 1, kind_corner1) = c24.u;
    m.vfa(i, 1, kind_corner1) = c24.v;
    m.ufa(i, 1, kind_corner2) = c25.u;
    m.vfa(i, 1, kind_corner2) = c25.v;

    // The end marks beside the cut points, set off across their seam segments.
    const double a9 = vent_seam_angle(m.vfa(i, c9.k + 1, kind_seam1) - m.vfa(i, c9.k, kind_seam1),
                                      m.ufa(i, c9.k + 1, kind_seam1) - m.ufa(i, c9.k, kind_seam1));
    const double a10 =
        vent_seam_angle(m.vfa(i, c10.k + 1, kind_seam2) - m.vfa(i, c10.k, kind_seam2),
                        m.ufa(i, c10.k + 1, kind_seam2) - m.ufa(i, c10.k, kind_seam2));
    const Pt m9{p9.u - inset * std::sin(a9), p9.v + inset * std::cos(a9)};
    const Pt m10{p10.u + inset * std::sin(a10), p10.v - inset * std::cos(a10)};

    if (icopy != 1 && icopy != 2) return;
    const CutDrawing d{m, i, n, xpos, ypos, upper};
    const int side = ivtype == 5 ? -1 : 1;
    if (icopy == 1) {
        double msize = size;
        for (const Pt& mk : {m9, m10}) {
            double x = xpos + mk.u;
            double y = ypos - mk.v;
            pointg(m, x, y, msize, 4);
        }
        const int e = upper ? 1 : n;   // the joining end
        d.seg(d.at(e, kind_seam1), d.at(e, kind_seam2), 1);
        d.edge(p9, p10, arc, sag, side, 1);
        d.edge(e14, e15, arc, sag, side, 3);
        d.seg(e14, c24, 3);
        d.seg(e15, c25, 3);
        d.seg(c24, q11, 3);
        d.seg(c25, q12, 3);
        d.seg(p9, q11, 3);
        d.seg(p10, q12, 3);
        d.seg(p9, e14, 3);
        d.seg(p10, e15, 3);
        // Copy 1 shows the partial segments of types 4 and 5 apart, in yellow.
        d.part(kind_seam2, p10, c10.k, 1, upper ? 2 : 1);
        d.part(kind_cut2, q12, c10.k, 3, upper ? 2 : 3);
        d.part(kind_seam1, p9, c9.k, 1, upper ? 2 : 1);
        d.part(kind_cut1, q11, c9.k, 3, upper ? 2 : 3);
    } else {
        for (const Pt& mk : {m9, m10}) point(m, xpos + mk.u, ypos - mk.v, 7);
        d.edge(e14, e15, arc, sag, side, 3);
        d.seg(e14, c24, 3);
        d.seg(e15, c25, 3);
        d.seg(c24, q11, 3);
        d.seg(c25, q12, 3);
        d.part(kind_cut2, q12, c10.k, 3, 3);
        d.part(kind_cut1, q11, c9.k, 3, 3);
    }
}

}  // namespace cpw
