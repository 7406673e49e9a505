// The first rib pass: every rib's numbers, the partial middle rib of the cell ending at it, its
// outline on the plotter copy and the washin copy, then its holes, rods and mylar.

#include <array>
#include <cmath>
#include <string>

#include "driver/errors.hpp"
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
// rebuilt one allowance outside that line, met by the outline of both surfaces.
void pc_inlet(Model& m, int i, double x0, double y0) {
    const int b = m.np(i, np_inlet1);
    const int e = b + m.np(i, np_ninlet) - 1;
    // Four outline points between the inlet ends are rewritten: fewer would overwrite the
    // outline of the surfaces.
    if (m.np(i, np_ninlet) < 6)
        throw RunError("canopywrights.txt", 0, "section 2 (airfoils)",
                       "rib " + std::to_string(i) + ": a parachute's air inlet needs at least 6 "
                       "airfoil points, first and last included, to close its cutting "
                       "outline; it has " + std::to_string(m.np(i, np_ninlet)) +
                       ": widen the inlet or give the airfoil more points in the nose");
    auto pu = [&](int j) { return m.u(i, j, kprof); };
    auto pv = [&](int j) { return m.v(i, j, kprof); };
    Table3<double>& qu = m.u;
    Table3<double>& qv = m.v;
    const double ywash = y0 + lay_washin * m.xkf;
    const double vd = m.rib(i, vdispl);

    line(m, x0 + pu(b), y0 - pv(b), x0 + pu(e), y0 - pv(e), col_seam);
    line(m, x0 + m.u(i, b, kwash), ywash - m.v(i, b, kwash) - vd, x0 + m.u(i, e, kwash),
         ywash - m.v(i, e, kwash) - vd, col_cut);

    const double dy = pv(b) - pv(e);
    const double dx = pu(e) - pu(b);
    const double a = dy == 0 ? 0.0 : std::atan(dy / dx);
    const double s = m.sewrib * rib_mm_to_cm;
    qu(i, b + 2, kribcut) = pu(b) - s * std::sin(a);
    qv(i, b + 2, kribcut) = pv(b) - s * std::cos(a);
    qu(i, e - 2, kribcut) = pu(e) - s * std::sin(a);
    qv(i, e - 2, kribcut) = pv(e) - s * std::cos(a);

    auto Q = [&](int j) { return std::array<double, 2>{qu(i, j, kribcut), qv(i, j, kribcut)}; };
    auto qline = [&](int j1, int j2) {
        line(m, x0 + qu(i, j1, kribcut), y0 - qv(i, j1, kribcut), x0 + qu(i, j2, kribcut),
             y0 - qv(i, j2, kribcut), col_cut);
    };
    const bool thick = m.rib(i, thickpct) != 0;
    if (thick) qline(b + 2, e - 2);

    // Where each surface's outline meets the line one allowance outside the inlet.
    auto meet = [&](int j1, int j2, int k) {
        const std::array<double, 2> xa{Q(j1)[0], Q(j2)[0]}, ya{Q(j1)[1], Q(j2)[1]};
        const std::array<double, 2> xb{Q(b + 2)[0], Q(e - 2)[0]}, yb{Q(b + 2)[1], Q(e - 2)[1]};
        float xs = 0, ys = 0;
        xrxs(xa, ya, xb, yb, xs, ys);
        qu(i, k, kribcut) = xs;
        qv(i, k, kribcut) = ys;
    };
    meet(b, b - 1, b + 1);
    if (thick) {
        qline(b + 1, b);
        qline(b + 1, b + 2);
    }
    meet(e, e + 1, e - 1);
    if (thick) {
        qline(e - 1, e - 2);
        qline(e - 1, e);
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
