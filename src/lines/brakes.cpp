// The brake lines: one more plan after the main ones, hanging from the top of the last plan's
// riser and reaching the trailing edge between two ribs; and the brake distribution diagram.

#include <string>
#include <vector>

#include "records/records.hpp"
#include "dxf/dxf.hpp"
#include "lines/line_common.hpp"
#include "lines/lines.hpp"

namespace cpw {

namespace {

using namespace lines;

// Each brake row's attachment on the trailing edge, at its fraction between its rib and the
// next one, every row from the points as the line table left them so that rows sharing a rib
// or on neighbouring ribs keep their own places. Point 6 of a row's rib takes its attachment
// (the last row on a rib wins).
std::vector<P3> attachments(Model& m, int p) {
    const int n = m.npaths(p);
    std::vector<P3> p6(static_cast<std::size_t>(m.nribs) + 2);
    for (int i = 0; i <= m.nribs + 1; ++i) p6[static_cast<std::size_t>(i)] = anchor(m, i, 6);
    std::vector<P3> att(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j <= n; ++j) {
        const int e = m.mc(p, j, mrib);
        if (e >= m.nribs) continue;
        const double f = m.brake_frac(j);
        const P3 a = p6[static_cast<std::size_t>(e)], b = p6[static_cast<std::size_t>(e) + 1];
        set_anchor(m, e, 6, (1 - f) * a + f * b);
    }
    for (int j = 1; j <= n; ++j) {
        const int e = m.mc(p, j, mrib), row = m.mc(p, j, mrow);
        P3& t = att[static_cast<std::size_t>(j)];
        if (row != 6 || e >= m.nribs) {
            t = anchor(m, e, row);
            continue;
        }
        const double f = m.brake_frac(j);
        t = (1 - f) * p6[static_cast<std::size_t>(e)] + f * p6[static_cast<std::size_t>(e) + 1];
    }
    return att;
}

void targets(Model& m, int p, const std::vector<P3>& att) {
    for (int k = m.nlmain + 1; k <= m.nltot; ++k) {
        P3 sum;
        for (int j = 1; j <= m.npaths(p); ++j)
            if (serves(m, p, j, m.corda(k, clev), m.corda(k, cord)))
                sum = sum + att[static_cast<std::size_t>(j)];
        const double c = m.corda(k, cnpath);
        m.xseg(k, 3) = sum.x / c;
        m.yseg(k, 3) = sum.y / c;
        m.zseg(k, 3) = sum.z / c;
    }
}

void ends(Model& m, int p, const std::vector<P3>& att) {
    const int first = m.nlmain + 1, last = m.nltot;
    for (int level = 1; level <= 4; ++level) {
        for (int k = first; k <= last; ++k) {
            if (m.corda(k, clev) != level) continue;
            const int o = m.corda(k, cord), nlev = m.corda(k, cnlev);
            const P3 t = target(m, k);
            if (level == 1) {
                if (find_line(m, m.nplans, 1, 1, 1, m.nlmain) == 0)
                    plan_fault(m, p, m.corda(k, cpath),
                               "the brake lines hang from the top of riser 1 1 of plan " +
                                   std::to_string(m.nplans) + ", which that plan does not have");
                const P3 e = node2(m, m.nplans, 1, 1);
                set_ends(m, k, e, step_towards(e, t, m.brake_length));
                continue;
            }
            const P3 e = parent_end(m, k, level - 1, parent_order(m, p, level, o), first, last);
            const double d = static_cast<float>(dist(t, e));
            P3 upper = att[static_cast<std::size_t>(m.corda(k, cpath))];
            if (level == 2 && nlev == 3) upper = step_towards(e, t, d - m.ram_h1(3));
            if (level == 2 && nlev == 4) upper = step_towards(e, t, d - m.ram_h1(4));
            if (level == 3 && nlev == 4) upper = step_towards(e, t, m.ram_h1(4) - m.ram_h2(4));
            set_ends(m, k, e, upper);
        }
    }
}

void distribution(Model& m) {
    const double x0 = 2150 * m.xkf, y0 = 2800 * m.xkf;
    const double span = m.rib(m.nribs, xflat);
    const float s = static_cast<float>(span / 100);
    txt(m, x0, y0 - 100 * m.xkf, 10, 0, "BRAKE_DISTRIBUTION", 7);
    txt(m, x0, y0 - 80 * m.xkf, 10, 0, "CENTER", 7);
    txt(m, x0 + static_cast<float>(100 * s), y0 - 80 * m.xkf, 10, 0, "WING_TIP", 7);
    line(m, x0, y0, x0 + span, y0, 4);
    for (int k = 1; k <= 5; ++k) {
        const double x = x0 + m.brake_x(k) * s;
        line(m, x, y0, x, y0 - m.brake_y(k), 1);
        txt(m, x - 20, y0 + 30 * m.xkf, 10, 0, format("(F6.2)", {m.brake_x(k)}), 7);
        txt(m, x - 20, y0 - 50 * m.xkf, 10, 0, format("(F6.2)", {m.brake_y(k)}), 7);
    }
    for (int k = 1; k <= 4; ++k)
        line(m, x0 + m.brake_x(k) * s, y0 - m.brake_y(k), x0 + m.brake_x(k + 1) * s,
             y0 - m.brake_y(k + 1), m.color2d(6));
}

}  // namespace

void brake_lines(Model& m) {
    const int p = m.ibplan;
    check_paths(m, p);
    m.nltot = group_lines(m, p, m.nlmain);
    // Classic brake rows carry no line types: the brake line itself is of the brake type.
    if (m.brakesext == 0 && m.nltot > m.nlmain) m.corda(m.nlmain + 1, ctyplev + 1) = 6;
    const std::vector<P3> att = attachments(m, p);
    targets(m, p, att);
    ends(m, p, att);
    const double x0 = 1100 * m.xkf + 1260 * m.xkf * m.nplans;
    const double y0 = static_cast<double>(2690.95f) * m.xkf;
    for (int k = m.nlmain + 1; k <= m.nltot; ++k) {
        const int l = m.corda(k, clev), o = m.corda(k, cord);
        m.llen(k) = dist(node2(m, p, l, o), node1(m, p, l, o));
        m.lelas(k) = 0;
        m.llene(k) = m.llen(k);
        draw_cascade_line(m, k, x0, y0, m.color2d(6));
    }
    distribution(m);
}

}  // namespace cpw
