// Single-skin attachment tabs: a triangle of cloth hanging below the skin at each top line of a
// 3- or 4-level path, turned about its top edge into the line's direction; the line is tied to
// its apex.

#include <algorithm>
#include <cmath>

#include "dxf/dxf.hpp"
#include "lines/line_common.hpp"
#include "lines/lines.hpp"

namespace cpw {

namespace {

using lines::P3;

struct F3 {
    float x = 0, y = 0, z = 0;
};

// The unit vector of d, held in single precision as the tab's geometry is.
F3 unit(P3 d, float len) {
    return {static_cast<float>(d.x / len), static_cast<float>(d.y / len),
            static_cast<float>(d.z / len)};
}

float length(P3 d) { return static_cast<float>(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z)); }

void draw(Model& m, P3 a, P3 b, int colour) { line3d(m, a.x, a.y, a.z, b.x, b.y, b.z, colour); }

// The apex of line k's tab with top edge p1-p2 and the anchor a below the skin, drawing the
// tab's edges on the way.
P3 apex(Model& m, int k, P3 p1, P3 p2, P3 a) {
    const int p = m.corda(k, cplan), l = m.corda(k, clev), o = m.corda(k, cord);
    draw(m, p1, p2, 1);
    draw(m, p1, a, 1);
    draw(m, p2, a, 1);

    const float d12 = length(p1 - p2), d1a = length(p1 - a);
    // A tab without area (its anchor on the top edge) is the anchor itself.
    if (d12 == 0 || d1a == 0) return a;
    const F3 e = unit(p1 - p2, d12), f = unit(p1 - a, d1a);
    const float t = static_cast<float>(
        (static_cast<double>(e.x) * e.x + static_cast<double>(e.y) * e.y +
         static_cast<double>(e.z) * e.z) *
        d1a * (static_cast<double>(e.x) * f.x + static_cast<double>(e.y) * f.y +
               static_cast<double>(e.z) * f.z));
    const P3 foot{p1.x - t * e.x, p1.y - t * e.y, p1.z - t * e.z};
    draw(m, foot, a, 7);

    const float dfa = length(a - foot);
    if (dfa == 0) return a;
    const F3 h = unit(a - foot, dfa);
    const P3 u = p2 - p1, v = a - p1;
    const P3 nrm{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const float nl = length(nrm);
    if (nl == 0) return a;
    const F3 q = unit(nrm, nl);
    const double ang = m.ldang(p, l, o) * m.pi / 180;
    const float s = static_cast<float>(dfa * std::sin(ang));
    const float c = static_cast<float>(dfa * std::cos(ang));
    return {foot.x + q.x * s + q.z * c, foot.y + e.x * s - e.z * c, foot.z + h.x * s + h.z * c};
}

}  // namespace

void sstabs(Model& m) {
    if (m.wtype != "ss") return;
    const int tip = m.nribs;
    float height = 0;
    for (int j = 1; j <= m.np(tip, np_total); ++j)
        height = static_cast<float>(height + std::fabs(m.v(tip, j, kprof)));
    for (int k = 1; k <= m.nlmain; ++k) {
        const int l = m.corda(k, clev);
        if (l != m.corda(k, cnlev) || (l != 3 && l != 4)) continue;
        const int r = m.corda(k, crib), a_row = m.corda(k, crow);
        if (r == tip && height == 0) continue;
        // An anchor that no upper-surface segment holds stayed on the rib: it has no tab.
        if (m.jup(r, a_row) < 2) continue;
        // The top edge spans three contour points each side of the anchor's upper segment, cut
        // short at the contour's ends.
        const int n = static_cast<int>(m.jup(r, a_row));
        const int j1 = std::max(1, n - 3), j2 = std::min(m.np(r, np_total), n + 3);
        const P3 p1{m.x(r, j1), m.y(r, j1), m.z(r, j1)};
        const P3 p2{m.x(r, j2), m.y(r, j2), m.z(r, j2)};
        const P3 a = lines::anchor(m, r, a_row, kan3d0);
        P3 t = apex(m, k, p1, p2, a);
        if (m.rib(r, midrib) == 0) t = lines::anchor(m, r, a_row);
        if (!(a_row == 1 && m.ssflag != 0)) {
            draw(m, a, t, 1);
            draw(m, p1, t, 2);
            draw(m, p2, t, 2);
        }
        lines::set_anchor(m, r, a_row, t);
        if (m.ssflag == 1 && a_row == 1) lines::set_anchor(m, r, a_row, a);
    }
}

}  // namespace cpw
