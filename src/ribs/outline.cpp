// The first rib pass: every rib's numbers, the partial middle rib of the cell ending at it, its
// outline on the plotter copy and the washin copy, then its holes, rods and mylar.

#include <array>
#include <cmath>

#include "dxf/dxf.hpp"
#include "geometry/geometry.hpp"
#include "ribs/rib_common.hpp"
#include "ribs/ribs.hpp"

namespace cpw {

namespace {

void rib_numbers(Model& m, int i, double x0, double y0) {
    const double h = m.typm3(mark_ribno);
    const double t = h / 7 * 84;
    itxt(m, x0 + 19 - t, y0, h, 0, i, col_text);
    itxt(m, x0 + 19 - t, y0 + lay_washin * m.xkf, h, 0, i, col_text);
    itxt(m, x0 - 16 - t + lay_ribscut * m.xkf, y0, h, 0, i, col_text);
}

// The parachute rib's nose is open: it gets a straight inlet line, and its cutting outline is
// closed one allowance outside that line, met by the outline of both surfaces.
void pc_inlet(Model& m, int i, double x0, double y0) {
    const int b = m.np(i, np_inlet1);
    const int e = b + m.np(i, np_ninlet) - 1;
    auto pu = [&](int j) { return m.u(i, j, kprof); };
    auto pv = [&](int j) { return m.v(i, j, kprof); };
    auto qu = [&](int j) { return m.u(i, j, kribcut); };
    auto qv = [&](int j) { return m.v(i, j, kribcut); };
    const double ywash = y0 + lay_washin * m.xkf;
    const double vd = m.rib(i, vdispl);

    line(m, x0 + pu(b), y0 - pv(b), x0 + pu(e), y0 - pv(e), col_seam);
    line(m, x0 + m.u(i, b, kwash), ywash - m.v(i, b, kwash) - vd, x0 + m.u(i, e, kwash),
         ywash - m.v(i, e, kwash) - vd, col_cut);
    // An inlet of no length has nothing to close.
    if (pu(b) == pu(e) && pv(b) == pv(e)) return;

    const double dy = pv(b) - pv(e);
    const double dx = pu(e) - pu(b);
    const double a = dy == 0 ? 0.0 : std::atan(dy / dx);
    const double s = m.sewrib * rib_mm_to_cm;
    // The allowance line's ends, then where each surface's outline meets it.
    const double ab_u = pu(b) - s * std::sin(a), ab_v = pv(b) - s * std::cos(a);
    const double ae_u = pu(e) - s * std::sin(a), ae_v = pv(e) - s * std::cos(a);
    const std::array<double, 2> xb{ab_u, ae_u}, yb{ab_v, ae_v};
    auto meet = [&](int j1, int j2, double& mu, double& mv) {
        const std::array<double, 2> xa{qu(j1), qu(j2)}, ya{qv(j1), qv(j2)};
        float xs = 0, ys = 0;
        xrxs(xa, ya, xb, yb, xs, ys);
        mu = xs;
        mv = ys;
    };
    double mb_u = 0, mb_v = 0, me_u = 0, me_v = 0;
    meet(b, b - 1, mb_u, mb_v);
    meet(e, e + 1, me_u, me_v);

    if (m.rib(i, thickpct) != 0) {
        auto cut = [&](double ua, double va, double ub, double vb) {
            line(m, x0 + ua, y0 - va, x0 + ub, y0 - vb, col_cut);
        };
        cut(ab_u, ab_v, ae_u, ae_v);
        cut(mb_u, mb_v, qu(b), qv(b));
        cut(mb_u, mb_v, ab_u, ab_v);
        cut(me_u, me_v, ae_u, ae_v);
        cut(me_u, me_v, qu(e), qv(e));
    }
    // The outline keeps the closing between the inlet ends. With five inlet points the
    // allowance line's two ends share the middle one, which takes the far end: the closing
    // still runs along the same line. An inlet of fewer points keeps its outline points, as
    // the closing would overwrite the surfaces' own.
    if (m.np(i, np_ninlet) >= 5) {
        m.u(i, b + 1, kribcut) = mb_u;
        m.v(i, b + 1, kribcut) = mb_v;
        m.u(i, b + 2, kribcut) = ab_u;
        m.v(i, b + 2, kribcut) = ab_v;
        m.u(i, e - 2, kribcut) = ae_u;
        m.v(i, e - 2, kribcut) = ae_v;
        m.u(i, e - 1, kribcut) = me_u;
        m.v(i, e - 1, kribcut) = me_v;
    }
}

void rib_outline(Model& m, int i, double x0, double y0) {
    const int n = m.np(i, np_total);
    const int b = m.np(i, np_inlet1);
    const int e = b + m.np(i, np_ninlet) - 1;
    const double ywash = y0 + lay_washin * m.xkf;
    const double vd = m.rib(i, vdispl);
    auto px = [&](int j) { return x0 + m.u(i, j, kprof); };
    auto py = [&](int j) { return y0 - m.v(i, j, kprof); };
    auto qx = [&](int j) { return x0 + m.u(i, j, kribcut); };
    auto qy = [&](int j) { return y0 - m.v(i, j, kribcut); };
    auto segment = [&](int j) {
        line(m, px(j), py(j), px(j + 1), py(j + 1), col_seam);
        line(m, x0 + m.u(i, j, kwash), ywash - m.v(i, j, kwash) - vd, x0 + m.u(i, j + 1, kwash),
             ywash - m.v(i, j + 1, kwash) - vd, col_cut);
        line(m, qx(j), qy(j), qx(j + 1), qy(j + 1), col_cut);
        line(m, qx(j), qy(j), px(j), py(j), col_join);
    };

    for (int j = 1; j <= b - 1; ++j) segment(j);
    if (m.wtype == "pc") pc_inlet(m, i, x0, y0);
    if (m.wtype == "ds" || m.wtype == "ss")
        for (int j = b; j <= e - 1; ++j) segment(j);
    for (int j = e; j <= n - 1; ++j) segment(j);
    line(m, qx(n), qy(n), px(n), py(n), col_join);
}

}  // namespace

void ribs_first(Model& m) {
    m.ribcol = 0;
    m.ribrow = 0;
    for (int i = 1; i <= m.nribs; ++i) {
        double x0 = 0, y0 = 0;
        rib_place(m, lay_ribs * m.xkf, x0, y0);
        rib_numbers(m, i, x0, y0);
        const double mr = m.rib(i, midrib);
        if (mr > 1 && mr != 100 && m.wtype != "ss") partial_midrib(m, i, x0, y0);
        rib_outline(m, i, x0, y0);
        rib_holes(m, i, x0, y0, col_cut);
        rib_rods_mylars(m, i, x0, y0);
        rib_advance(m, i);
    }
}

}  // namespace cpw
