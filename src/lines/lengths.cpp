// Line lengths between their nodes, the elastic elongation each line takes under its load, the
// length to make it, and the cascade of every plan drawn as a front view.

#include <cmath>

#include "dxf/dxf.hpp"
#include "lines/line_common.hpp"
#include "lines/lines.hpp"

namespace cpw {

namespace lines {

void draw_cascade_line(Model& m, int k, double x0, double y0, int colour) {
    const int p = m.corda(k, cplan), l = m.corda(k, clev), o = m.corda(k, cord);
    if (m.icoltype == 1) {
        m.corda(k, ctype) = m.corda(k, ctyplev + l);
        m.lcolor(k) = static_cast<int>(m.ltcol(m.corda(k, ctype)));
        colour = m.lcolor(k);
    } else if (m.icoltype != 0) {
        return;
    }
    line(m, m.xnod1(p, l, o) + x0, m.znod1(p, l, o) + y0, m.xnod2(p, l, o) + x0,
         m.znod2(p, l, o) + y0, colour);
}

}  // namespace lines

void line_lengths(Model& m) {
    using namespace lines;
    const bool ss = m.wtype == "ss";
    for (int k = 1; k <= m.nlmain; ++k) {
        const int p = m.corda(k, cplan), l = m.corda(k, clev), o = m.corda(k, cord);
        P3 top = node2(m, p, l, o);
        // A single skin's top lines run to the anchor the tab left.
        if (ss && l == m.corda(k, cnlev) && l >= 2) {
            top = anchor(m, m.corda(k, crib), m.corda(k, crow));
            set_ends(m, k, node1(m, p, l, o), top);
        }
        m.llen(k) = dist(top, node1(m, p, l, o));
    }
    for (int k = 1; k <= m.nlmain; ++k) {
        const int p = m.corda(k, cplan), l = m.corda(k, clev);
        // The load in kg over 10 is daN; the risers are not corrected.
        m.lelas(k) = l == 1 ? 0.0 : m.llen(k) * (m.lload(k) / 10) * m.elcoef(p, l) / 100;
        m.llene(k) = m.llen(k) - m.lelas(k);
    }
    for (int k = 1; k <= m.nlmain; ++k) {
        const int p = m.corda(k, cplan);
        const double x0 = 1100 * m.xkf + 1260 * m.xkf * static_cast<float>(p - 1);
        draw_cascade_line(m, k, x0, 1800 * m.xkf, m.color2d(p));
    }
}

}  // namespace cpw
