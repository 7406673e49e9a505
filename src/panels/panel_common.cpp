// The panel places, a cell's 3D-shaping cuts, the current piece and the both-copies calls.

#include <string>

#include "records/errors.hpp"
#include "panels/panel_common.hpp"
#include "panels/panels.hpp"
#include "pieces/pieces.hpp"

namespace cpw {

// Derives the origins, cut groups and point ranges that place a panel's pieces, and draws each
// piece twice, the second time shifted along x. outline and cut_arc work on the current piece in
// m.uf and m.vf, so load_piece has to fill row i first. vent_piece instead takes a whole panel
// store.
int first_drawn_panel(const Model& m) { return static_cast<float>(m.xrib1) < 0.01f ? 1 : 0; }

namespace pan {

Place panel_place(const Model& m, int i, bool lower) {
    const double row = lower ? m.sgnin : m.sgnex;
    // The row factor is subtracted, so 0 keeps y at ypan0 * xkf and -1 moves it up to (ypan0 +
    // 890.95) * xkf.
    return {panels_x * m.xkf + m.pattern_x(i), m.ypan0 * m.xkf - m.xkf * row * sheet_height};
}

Group group_of(const Model& m, int c) {
    Group grp;
    grp.g = static_cast<int>(m.rib(c, shapegrp));
    // The range is tested before the number indexes the shape tables.
    if (grp.g < 0 || grp.g > max_shape_groups)
        rib_fault(m, c, 29,
                  "rib " + std::to_string(c) + " is in group " + std::to_string(grp.g) +
                      ", outside 1 to " + std::to_string(max_shape_groups));
    if (grp.g == 0) return grp;
    grp.up = m.ishape_up(grp.g);
    grp.low = m.ishape_low(grp.g);
    // Cut points are copied whatever the counts, so test up before using c1 or c2.
    grp.c1 = m.iupp(1, 3, grp.g);
    grp.c2 = m.iupp(2, 3, grp.g);
    grp.cl = m.ilow(1, 3, grp.g);
    return grp;
}

Contour contour_of(const Model& m, int i) {
    const int b = m.np(i, np_inlet1);
    // Both ends are inclusive: b = 40 with 5 inlet points gives e = 44.
    return {b, b + m.np(i, np_ninlet) - 1, m.np(i, np_total)};
}

int load_piece(Model& m, const Table3<double>& us, const Table3<double>& vs, int i, int first,
               int last) {
    for (int j = first; j <= last; ++j)
        for (int k = kind_seam1; k <= kind_cut2; ++k) {
            // Points 30 to 50 become 1 to 21. Later points keep their old values, so loops must
            // stop at the returned count.
            m.uf(i, j - first + 1, k) = us(i, j, k);
            m.vf(i, j - first + 1, k) = vs(i, j, k);
        }
    return last - first + 1;
}

bool has_partial_midrib(const Model& m, int i) {
    const double mr = m.rib(i + 1, midrib);
    return mr > 1 && mr != 100 && m.wtype != "ss";
}

bool vent_on_upper(const Model& m, int ivtype) {
    return m.gluevents == 1 && (ivtype == 1 || ivtype == 4 || ivtype == 5 || ivtype == 6);
}

bool vent_on_lower(const Model& m, int ivtype) {
    // Types 0, 2 and 3 open neither panel.
    return m.gluevents == 1 && ivtype <= -1 && ivtype >= -6;
}

void outline(Model& m, int i, int n, Place p, int mode) {
    dpanelcc(m, i, m.uf, m.vf, n, p.x, p.y, mode);
    dpanelcc(m, i, m.uf, m.vf, n, p.x + copy2_shift * m.xkf, p.y, mode + 4);
}

void cut_arc(Model& m, int i, int j, double& sag, int side, Place p, double sewlat) {
    // arc3p may replace a near-zero sag with 1e-5 in place, so copy 2 reuses that value.
    arc3p(m, i, j, m.uf, m.vf, sag, side, p.x, p.y, 1, sewlat);
    arc3p(m, i, j, m.uf, m.vf, sag, side, p.x + copy2_shift * m.xkf, p.y, 2, sewlat);
}

void vent_piece(Model& m, int i, const Table3<double>& us, const Table3<double>& vs, Place p,
                double sewlat, double sewle, double sewte, int ivtype) {
    drwvent(m, i, m.np, us, vs, m.ufv, m.vfv, p.x, p.y, sewlat, sewle, sewte, m.xkf, 1, ivtype,
            m.vpar);
    drwvent(m, i, m.np, us, vs, m.ufv, m.vfv, p.x + copy2_shift * m.xkf, p.y, sewlat, sewle,
            sewte, m.xkf, 2, ivtype, m.vpar);
}

}  // namespace pan

}  // namespace cpw
