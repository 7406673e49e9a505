// The main lines: their table, the anchors they serve, their loads, their target points and
// both ends of each, found level by level from the karabiner up to the anchors.

#include <cmath>
#include <string>

#include "lines/line_common.hpp"
#include "lines/lines.hpp"

namespace cpw {

namespace lines {
namespace {

// The target of a line is the weighted mean of the anchors it serves; every anchor adds its
// load to the line's. Weights are summed as they are, so the weights of a line's anchors add up
// to its divisor.
void targets(Model& m) {
    const Table2<double>& R = m.rib;
    const double mode = m.lines_mode;
    for (int k = 1; k <= m.nlmain; ++k) {
        const int p = m.corda(k, cplan), l = m.corda(k, clev), o = m.corda(k, cord);
        P3 sum;
        double weights = 0, load = 0;
        for (int j = 1; j <= m.npaths(p); ++j) {
            if (!serves(m, p, j, l, o)) continue;
            const int rb = m.mc(p, j, mrib), rw = m.mc(p, j, mrow);
            const P3 a = anchor(m, rb, rw);
            const double w = m.anchload(rb, rw);
            if (mode == 0) {
                sum = sum + a;
            } else if (mode == 1) {
                sum = sum + R(rb, chord) * a;
                weights += R(rb, chord);
            } else if (mode == 2) {
                sum = sum + P3{a.x * R(rb, chord) * R(rb, loadw), a.y * R(rb, chord) * R(rb, loadw),
                               a.z * R(rb, chord) * R(rb, loadw)};
                weights += R(rb, chord) * R(rb, loadw);
            } else if (mode == 3) {
                sum = sum + w * a;
            }
            load += w;
        }
        m.corda(k, cchord) = static_cast<int>(weights);
        m.lload(k) = load;
        double div = 0;
        if (mode == 0) div = static_cast<float>(m.corda(k, cnpath));
        if (mode == 1 || mode == 2) div = weights;
        if (mode == 3) div = load;
        if (div == 0) {
            const char* why =
                mode == 1 ? "by chord (weighting 1), but the chords of its anchors' ribs add up "
                            "to 0"
                : mode == 2 ? "by chord and load weight (weighting 2), but its anchors' ribs "
                              "all have load weight 0 in section 2"
                            : "by their loads (weighting 3), but its anchors carry no load: "
                              "their ribs have load weight 0 in section 2, or the load of "
                              "section 18 is 0";
            plan_fault(m, p, m.corda(k, cpath),
                       "line " + std::to_string(l) + " " + std::to_string(o) +
                           " weighs its anchors " + why + ", so it has no target point");
        }
        m.xseg(k, 3) = sum.x / div;
        m.yseg(k, 3) = sum.y / div;
        m.zseg(k, 3) = sum.z / div;
    }
}

void ends(Model& m) {
    const P3 karab{m.xkarab, m.ykarab, m.zkarab};
    for (int level = 1; level <= 4; ++level) {
        for (int k = 1; k <= m.nlmain; ++k) {
            if (m.corda(k, clev) != level) continue;
            const int p = m.corda(k, cplan), o = m.corda(k, cord), nlev = m.corda(k, cnlev);
            const P3 t = target(m, k);
            const P3 top = anchor(m, m.corda(k, crib), m.corda(k, crow));
            if (level == 1) {
                set_ends(m, k, karab, step_towards(karab, t, m.riser_plan(p)));
                continue;
            }
            const int up = level == 2 ? 1 : parent_order(m, p, level, o);
            const P3 e = parent_end(m, k, level - 1, up, 1, m.nlmain);
            const double d = static_cast<float>(dist(t, e));
            P3 upper = top;
            if (level == 2 && nlev == 3) upper = step_towards(e, t, d - m.ram_h1(1));
            if (level == 2 && nlev == 4) upper = step_towards(e, t, d - m.ram_h1(2));
            if (level == 3 && nlev == 4) upper = step_towards(e, t, m.ram_h1(2) - m.ram_h2(2));
            set_ends(m, k, e, upper);
        }
    }
}

// Single skin: the angle of each top line from the vertical, less its rib's inclination.
void ss_angles(Model& m) {
    for (int k = 1; k <= m.nlmain; ++k) {
        const int p = m.corda(k, cplan), l = m.corda(k, clev), o = m.corda(k, cord);
        if (l != m.corda(k, cnlev) || l < 2) continue;
        const P3 a = node1(m, p, l, o), b = node2(m, p, l, o);
        m.ldang(p, l, o) =
            180 / m.pi * std::atan((b.x - a.x) / (a.z - b.z)) - m.rib(m.corda(k, crib), beta);
    }
}

}  // namespace
}  // namespace lines

void line_table(Model& m) {
    using namespace lines;
    m.nlmain = 0;
    for (int p = 1; p <= m.nplans; ++p) {
        check_paths(m, p);
        m.nlmain = group_lines(m, p, m.nlmain);
    }
    anchors3d(m);
    brake_heights(m);
    if (m.wtype == "ss") ss_anchors(m);
    anchor_loads(m);
    targets(m);
    ends(m);
    if (m.wtype == "ss") ss_angles(m);
}

}  // namespace cpw
