// The second rib pass: the cutting-table copy of every rib, its cutting outline closed at the
// trailing edge, its holes and its dot-coded number, all in one colour for the laser.

#include "dxf/dxf.hpp"
#include "ribs/rib_common.hpp"
#include "ribs/ribs.hpp"

namespace cpw {

void ribs_cut(Model& m) {
    m.ribcol = 0;
    m.ribrow = 0;
    for (int i = 1; i <= m.nribs; ++i) {
        double x0 = 0, y0 = 0;
        rib_place(m, lay_ribscut * m.xkf + lay_ribs * m.xkf, x0, y0);
        const int n = m.np(i, np_total);
        const int b = m.np(i, np_inlet1);
        const int e = b + m.np(i, np_ninlet) - 1;
        auto qx = [&](int j) { return x0 + m.u(i, j, kribcut); };
        auto qy = [&](int j) { return y0 - m.v(i, j, kribcut); };
        auto outline = [&](int j1, int j2) {
            for (int j = j1; j <= j2; ++j) line(m, qx(j), qy(j), qx(j + 1), qy(j + 1), col_seam);
        };

        romano(m, i, x0 + 0.89 * m.rib(i, chord), y0 - 1, 0, m.typm6(mark_ribno) * rib_mm_to_cm,
               col_text);
        if (m.wtype == "ds" || m.wtype == "ss") {
            outline(1, n - 1);
        } else if (m.wtype == "pc") {
            // The open nose is closed straight across, between the outline's inlet ends.
            outline(1, b - 1);
            if (m.rib(i, thickpct) != 0) line(m, qx(b), qy(b), qx(e), qy(e), col_pcinlet);
            outline(e, n - 1);
        }
        line(m, qx(n), qy(n), x0 + m.u(i, n, kprof), y0 - m.v(i, n, kprof), col_seam);
        line(m, qx(1), qy(1), x0 + m.u(i, 1, kprof), y0 - m.v(i, 1, kprof), col_seam);
        rib_holes(m, i, x0, y0, col_seam);
        rib_advance(m, i);
    }
}

}  // namespace cpw
