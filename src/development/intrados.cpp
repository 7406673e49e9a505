// Lower-surface edges: skin tension, seam and cut lines from the front end (the last inlet
// point) to the trailing edge, the stretch of the seams next to the inlet, and the panel store.

#include <algorithm>
#include <string>
#include <vector>

#include "development/development.hpp"
#include "development/seams.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

using dev::dist2d;
using dev::line_length;

// The section-5 law along one lower edge of length len, columns 3 and 4 of the table: the
// positions count from the rear end, so row 6 gives the breakpoint nearest the front end.
void tension6(Model& m, int i, int k, double len, const char* edge) {
    const dev::Range c = dev::range(m, i);
    dev::tension6(m, i, k, len, 3, 4, m.rib(i, wpanin), c.jf, c.je,
                  std::string("lower surface, ") + edge);
}

std::string rib_seam(int r, const char* which) {
    return std::string(which) + " lower seam along rib " + std::to_string(r);
}

// The rear end of a seam's fitting zone: the last station whose running length from the front
// end, itself included, stays below the zone's share of the seam.
int zone_end(const Model& m, int p, int k, double len, const std::string& seam) {
    const dev::Range c = dev::range(m, p);
    const double z = m.skin_tension(3, 3) * len / 100.0;
    double run = 0.0;
    int ze = 0;
    for (int j = c.jf; j <= c.je - 1; ++j) {
        run += dist2d(m.u(p, j, k), m.v(p, j, k), m.u(p, j + 1, k), m.v(p, j + 1, k));
        if (run < z) ze = j;
    }
    if (ze <= c.jf)
        dev::fault(p, dev::skin_row(m, 3),
                   seam + ": the fitting zone, " + std::to_string(m.skin_tension(3, 3)) +
                       " % of the seam (row 3 of the skin-tension table, section 5), holds "
                       "no whole segment next to the inlet");
    return ze;
}

// Stretches a seam's zone, stations jf..k1-1, so that its length grows by `added`; the rebuild
// runs from the zone's rear point k1, which stays, towards the front end.
void stretch_zone(Model& m, int p, int k, int k1, double added, const std::string& seam) {
    const int jf = dev::range(m, p).jf;
    float z = 0.0f;
    for (int j = jf; j <= k1 - 1; ++j)
        z = static_cast<float>(static_cast<double>(z) + dist2d(m.u(p, j, k), m.v(p, j, k),
                                                               m.u(p, j + 1, k), m.v(p, j + 1, k)));
    const float s = dev::stretch_factor(p, dev::skin_row(m, 3), added, z, seam);
    dev::rebuild_zone(m.u, m.v, p, k, k1, jf, static_cast<double>(s), 0.0);
}

void widths_at_front(Model& m, int i0, int col) {
    for (int i = i0; i <= m.nribs - 1; ++i) {
        const int jf = dev::range(m, i).jf;
        m.rib(i, col) = dist2d(m.u(i, jf, kseaml), m.v(i, jf, kseaml), m.u(i, jf, kseamr),
                               m.v(i, jf, kseamr));
    }
}

// The stretch of the lower seams next to the inlet and the width restoration at the front
// end; the cut lines stay where the skin tension put them.
void stretch(Model& m, int i0) {
    const int nr = m.nribs;
    for (int i = 1; i <= nr; ++i) {
        const dev::Range c = dev::range(m, i);
        m.rib(i, linpl) =
            i - 1 >= i0 ? line_length(m.u, m.v, i - 1, kseamr, c.jf, c.je - 1) : 0.0;
        m.rib(i, linrib) = line_length(m.u, m.v, i, kprof, c.jf, c.je - 1);
        m.rib(i, linpr) = i <= nr - 1 ? line_length(m.u, m.v, i, kseaml, c.jf, c.je - 1) : 0.0;
    }
    if (i0 == 1) m.rib(1, linpl) = m.rib(1, linpr);  // panel 1 mirrored
    m.rib(0, linpl) = m.rib(1, linpr);
    m.rib(0, linrib) = m.rib(1, linrib);
    m.rib(0, linpr) = m.rib(1, linpl);
    for (int i = 0; i <= nr; ++i) {
        m.rib(i, fitinl) = m.ndifscale * (m.rib(i, linrib) - m.rib(i, linpl));
        m.rib(i, fitinr) = m.ndifscale * (m.rib(i, linrib) - m.rib(i, linpr));
    }

    std::vector<int> zl(nr + 1, 0), zr(nr + 1, 0);
    for (int i = i0 + 1; i <= nr; ++i)
        zl[i] = zone_end(m, i - 1, kseamr, m.rib(i, linpl), rib_seam(i, "right"));
    for (int i = i0; i <= nr - 1; ++i) {
        const int r = (i == 0 && nr - 1 >= 1) ? 1 : i;
        zr[i] = zone_end(m, r, kseaml, m.rib(r, linpr), rib_seam(i, "left"));
    }

    for (int i = i0 + 1; i <= nr; ++i)
        stretch_zone(m, i - 1, kseamr, zl[i], m.rib(i, fitinl), rib_seam(i, "right"));
    for (int i = i0; i <= nr - 1; ++i) {
        stretch_zone(m, i, kseaml, zr[i], m.rib(i, fitinr), rib_seam(i, "left"));
        const int jf = dev::range(m, i).jf;
        m.u(i, jf - 1, kseaml) = 2.0 * m.u(i, jf, kseaml) - m.u(i, jf + 1, kseaml);
        m.v(i, jf - 1, kseaml) = 2.0 * m.v(i, jf, kseaml) - m.v(i, jf + 1, kseaml);
    }

    // Width restoration at the front end; the first two panels keep theirs.
    widths_at_front(m, i0, lewin);
    for (int pass = 1; pass <= 5; ++pass) {
        for (int i = std::max(2, i0); i <= nr - 1; ++i) {
            const int jf = dev::range(m, i).jf;
            // On the lower surface the turn is taken off each segment's angle.
            const double turn =
                dev::width_turn(m.u, m.v, i, dev::skin_row(m, 3), zr[i], jf, m.rib(i, lewin),
                                m.rib(i, lewin0), rib_seam(i, "left"));
            dev::restore_width(m.u, m.v, i, zr[i], jf, -turn, m.rib(i, lewin), m.rib(i, lewin0));
        }
        widths_at_front(m, i0, lewin);
    }
}

}  // namespace

void intrados_edges(Model& m) {
    const int nr = m.nribs, i0 = dev::first_panel(m);
    if (nr - 1 < i0) return;
    const bool law31 = m.skinnew_on == 1;

    if (law31) {
        // Breakpoints of every rib's law along its own lower surface, front end first; the
        // right edge of a panel takes those of the rib at its right.
        for (int i = i0; i <= nr; ++i)
            dev::breakpoints31(m, i, i, m.rib(i, lenin), 3, 4, m.rib(i, wpanin));
    }
    for (int i = i0; i <= nr - 1; ++i) {
        const dev::Range c = dev::range(m, i);
        dev::arcs(m, i, ktenl, m.pl1x, m.pl1y, m.pl2x, m.pl2y, c.jf, c.je - 1);
        dev::arcs(m, i, ktenr, m.pr1x, m.pr1y, m.pr2x, m.pr2y, c.jf, c.je - 1);
        if (!law31) {
            tension6(m, i, ktenl, m.rib(i, lenin), "left edge");
            tension6(m, i, ktenr, m.rib(i + 1, lenin), "right edge");
        } else {
            // A point on no segment keeps the width it has: the inlet's at the front end.
            for (int j = c.jf; j <= c.je; ++j) {
                double w = m.v(i, j, ktenl);
                dev::law_points(m, i, i, m.skinnew_np(i), m.xsobnew, m.ysobnew, i, m.u(i, j, ktenl),
                                w, "lower surface, left edge");
                m.v(i, j, ktenl) = w;
                w = m.v(i, j, ktenr);
                dev::law_points(m, i, i + 1, m.skinnew_np(i + 1), m.xsobnew, m.ysobnew, i + 1,
                                m.u(i, j, ktenr), w, "lower surface, right edge");
                m.v(i, j, ktenr) = w;
            }
        }
        // Each seam point on the outward normal of the side that arrives at it.
        puntslat(i, m.pl1x, m.pl1y, m.pl2x, m.pl2y, c.jf, c.je - 1, m.u, m.v, m.sewin_lat, -1);
        puntslat(i, m.pr1x, m.pr1y, m.pr2x, m.pr2y, c.jf, c.je - 1, m.u, m.v, m.sewin_lat, 1);
    }
    widths_at_front(m, i0, lewin0);

    if (m.ndif == 1000) stretch(m, i0);
    widths_at_front(m, i0, lewin);

    for (int i = i0; i <= nr - 1; ++i) {
        const dev::Range c = dev::range(m, i);
        dev::store_panel(m, i, c.jf, c.je, m.ufi, m.vfi);
    }
}

}  // namespace cpw
