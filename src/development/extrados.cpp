// Upper-surface edges: rib lengths and panel widths from the strips, then the skin tension that
// moves each long edge of a panel outwards into its seam line, and the cut line beyond it.

#include "development/development.hpp"
#include "development/seams.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

using dev::dist2d;
using dev::edge_length;

// The section-5 law along one upper edge of length len, columns 1 and 2 of the table, from
// point 1.
void tension6(Model& m, int i, int k, double len, const char* edge) {
    dev::tension6(m, i, k, len, 1, 2, m.rib(i, wpanex), 1, dev::range(m, i).jv,
                  std::string("upper surface, ") + edge);
}

// The section-31 law of rib r along one upper edge of length len: breakpoints taken in reverse
// so that they run from point 1 towards the inlet; a point on no segment has no tension.
void tension31(Model& m, int i, int k, int r, double len, const char* edge) {
    const int n = m.skinnew_np(r);
    dev::breakpoints31(m, i, r, len, 1, 2, m.rib(i, wpanex));
    const int jv = dev::range(m, i).jv;
    for (int j = 1; j <= jv; ++j) {
        double w = 0.0;
        if (!dev::law_points(m, i, r, n, m.xsobnew, m.ysobnew, i, m.u(i, j, k), w,
                             std::string("upper surface, ") + edge))
            w = 0.0;
        m.v(i, j, k) = w;
    }
}

}  // namespace

void extrados_edges(Model& m) {
    const int nr = m.nribs, i0 = dev::first_panel(m);
    if (nr - 1 < i0) return;

    // Every strip side has the 3D length of the rib segment it develops, so these are the
    // ribs' own lengths. The tip rib is measured on the right edge of the last panel.
    {
        const dev::Range c = dev::range(m, nr);
        const int p = nr - 1;
        m.rib(nr, lenex) = edge_length(m.pr1x, m.pr1y, m.pr2x, m.pr2y, p, 1, c.jv - 1);
        m.rib(nr, lenin) = edge_length(m.pr1x, m.pr1y, m.pr2x, m.pr2y, p, c.jf, c.je - 1);
        m.rib(nr, lenvent) = edge_length(m.pr1x, m.pr1y, m.pr2x, m.pr2y, p, c.jv, c.jf - 1);
    }
    for (int i = i0; i <= nr - 1; ++i) {
        const dev::Range c = dev::range(m, i);
        m.rib(i, lenex) = edge_length(m.pl1x, m.pl1y, m.pl2x, m.pl2y, i, 1, c.jv - 1);
        m.rib(i, lenin) = edge_length(m.pl1x, m.pl1y, m.pl2x, m.pl2y, i, c.jf, c.je - 1);
        m.rib(i, lenvent) = edge_length(m.pl1x, m.pl1y, m.pl2x, m.pl2y, i, c.jv, c.jf - 1);
    }
    if (i0 == 1)  // rib 0 is rib 1 mirrored
        for (int col : {lenex, lenin, lenvent}) m.rib(0, col) = m.rib(1, col);

    // Widths at the middle of each surface: the rung there is the 3D distance of the ribs.
    for (int i = i0; i <= nr; ++i) {
        const int p = i < nr ? i : nr - 1;
        const dev::Range c = dev::range(m, i);
        const int mex = c.jv / 2, min = (c.je + c.jf) / 2;
        m.rib(i, wpanex) = dist2d(m.pl1x(p, mex), m.pl1y(p, mex), m.pr1x(p, mex), m.pr1y(p, mex));
        m.rib(i, wpanin) = dist2d(m.pl1x(p, min), m.pl1y(p, min), m.pr1x(p, min), m.pr1y(p, min));
    }

    const bool law31 = m.skinnew_on == 1;
    for (int i = i0; i <= nr - 1; ++i) {
        const int jv = dev::range(m, i).jv;
        dev::arcs(m, i, ktenl, m.pl1x, m.pl1y, m.pl2x, m.pl2y, 1, jv - 1);
        dev::arcs(m, i, ktenr, m.pr1x, m.pr1y, m.pr2x, m.pr2y, 1, jv - 1);
        if (!law31) {
            tension6(m, i, ktenl, m.rib(i, lenex), "left edge");
            tension6(m, i, ktenr, m.rib(i + 1, lenex), "right edge");
            puntslat(i, m.pl1x, m.pl1y, m.pl2x, m.pl2y, 1, jv - 1, m.u, m.v, m.sewex_lat, -1);
            puntslat(i, m.pr1x, m.pr1y, m.pr2x, m.pr2y, 1, jv - 1, m.u, m.v, m.sewex_lat, 1);
        } else {
            tension31(m, i, ktenl, i, m.rib(i, lenex), "left edge");
            tension31(m, i, ktenr, i + 1, m.rib(i + 1, lenex), "right edge");
            // One station further: point jv+1 lies on the inlet run's first quadrilateral,
            // with no tension.
            m.v(i, jv + 1, ktenl) = 0.0;
            m.v(i, jv + 1, ktenr) = 0.0;
            puntslat(i, m.pl1x, m.pl1y, m.pl2x, m.pl2y, 1, jv, m.u, m.v, m.sewex_lat, -1);
            puntslat(i, m.pr1x, m.pr1y, m.pr2x, m.pr2y, 1, jv, m.u, m.v, m.sewex_lat, 1);
        }
    }

    for (int i = i0; i <= nr - 1; ++i) {
        const int jv = dev::range(m, i).jv;
        m.rib(i, lewex0) = dist2d(m.u(i, jv, kseaml), m.v(i, jv, kseaml), m.u(i, jv, kseamr),
                                  m.v(i, jv, kseamr));
    }
}

}  // namespace cpw
