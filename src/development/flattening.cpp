// Cell flattening: each panel laid out flat in three runs of its own (upper surface, air inlet,
// lower surface) by the strip construction of the geometry toolkit.

#include <string>

#include "development/development.hpp"
#include "development/seams.hpp"
#include "records/errors.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

std::string counts_of(const Model& m, int r) {
    return std::to_string(m.np(r, np_total)) + " points, inlet from point " +
           std::to_string(m.np(r, np_inlet1)) + " over " + std::to_string(m.np(r, np_ninlet)) +
           " points";
}

// A panel pairs point j of its left rib with point j of its right rib over ranges taken from
// the left rib, so both need one split of the same number of points.
void check_counts(const Model& m, int i0) {
    for (int r = i0; r <= m.nribs; ++r) {
        const dev::Range c = dev::range(m, r);
        if (c.je < 3 || c.jv < 2 || m.np(r, np_ninlet) < 1 || c.jf >= c.je)
            rib_fault(m, r, 2, "panel development: rib " + std::to_string(r) + " has " +
                           counts_of(m, r) +
                           "; a panel needs an upper surface, an air inlet and a lower surface "
                           "on every rib (check its airfoil file and inlet positions)");
    }
    for (int r = i0; r < m.nribs; ++r)
        for (int c : {np_total, np_inlet1, np_ninlet})
            if (m.np(r, c) != m.np(r + 1, c))
                rib_fault(m, r + 1, 2, "panel development: rib " + std::to_string(r) + " has " +
                               counts_of(m, r) + " but rib " + std::to_string(r + 1) + " has " +
                               counts_of(m, r + 1) +
                               "; a panel joins its two ribs point by point, so neighbouring "
                               "ribs need airfoils of the same number of points split the same "
                               "way at the air inlet");
}

// One run of panel i over stations j1..j2: the two contour rows copied, renumbered from 1, into
// the work rows, laid flat, and the stations copied back to their places in row i.
void develop_run(Model& m, int i, int j1, int j2) {
    const int n = j2 - j1 + 1;
    for (int k = 1; k <= n + 1; ++k) {
        const int j = j1 + k - 1;
        // The centre panel's left edge is rib 1 mirrored to the other half.
        m.dev_x(0, k) = i == 0 ? m.xmir(j) : m.x(i, j);
        m.dev_y(0, k) = i == 0 ? m.ymir(j) : m.y(i, j);
        m.dev_z(0, k) = i == 0 ? m.zmir(j) : m.z(i, j);
        m.dev_x(1, k) = m.x(i + 1, j);
        m.dev_y(1, k) = m.y(i + 1, j);
        m.dev_z(1, k) = m.z(i + 1, j);
    }
    for (int k = 1; k <= n; ++k) {
        const double dx = m.dev_x(1, k) - m.dev_x(0, k);
        const double dy = m.dev_y(1, k) - m.dev_y(0, k);
        const double dz = m.dev_z(1, k) - m.dev_z(0, k);
        if (!(dx * dx + dy * dy + dz * dz > 0.0))
            dev::fault(i, {1, m.rib_line(i + 1, 1)},
                       "its two ribs meet at point " + std::to_string(j1 + k - 1) +
                           ", so the cell has no width there and cannot be laid flat" +
                           (i == 0 ? std::string(" (rib 1 on the centre line needs its "
                                                 "planform position below 0.01 cm)")
                                   : std::string()));
    }
    flatt(0, n, m.dev_x, m.dev_y, m.dev_z, m.dev_pl1x, m.dev_pl1y, m.dev_pl2x, m.dev_pl2y,
          m.dev_pr1x, m.dev_pr1y, m.dev_pr2x, m.dev_pr2y);
    for (int k = 1; k <= n; ++k) {
        const int j = j1 + k - 1;
        m.pl1x(i, j) = m.dev_pl1x(0, k);
        m.pl1y(i, j) = m.dev_pl1y(0, k);
        m.pl2x(i, j) = m.dev_pl2x(0, k);
        m.pl2y(i, j) = m.dev_pl2y(0, k);
        m.pr1x(i, j) = m.dev_pr1x(0, k);
        m.pr1y(i, j) = m.dev_pr1y(0, k);
        m.pr2x(i, j) = m.dev_pr2x(0, k);
        m.pr2y(i, j) = m.dev_pr2y(0, k);
    }
}

}  // namespace

void cell_flattening(Model& m) {
    const int i0 = dev::first_panel(m);
    check_counts(m, i0);
    for (int i = i0; i <= m.nribs - 1; ++i) {
        const dev::Range c = dev::range(m, i);
        develop_run(m, i, 1, c.jv - 1);
        develop_run(m, i, c.jf, c.je - 1);
        // The inlet run ends on the first lower-surface quadrilateral, developed as its
        // continuation; the lower run's own version waits here until the inlet is done.
        m.lowfirst(i, 1) = m.pl1x(i, c.jf);
        m.lowfirst(i, 2) = m.pl1y(i, c.jf);
        m.lowfirst(i, 3) = m.pl2x(i, c.jf);
        m.lowfirst(i, 4) = m.pl2y(i, c.jf);
        m.lowfirst(i, 5) = m.pr1x(i, c.jf);
        m.lowfirst(i, 6) = m.pr1y(i, c.jf);
        m.lowfirst(i, 7) = m.pr2x(i, c.jf);
        m.lowfirst(i, 8) = m.pr2y(i, c.jf);
        develop_run(m, i, c.jv, c.jf);
    }
}

}  // namespace cpw
