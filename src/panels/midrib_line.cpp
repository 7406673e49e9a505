// Where a partial middle rib is sewn to a panel: a line along the panel's middle from the
// trailing edge, as long as the rib's contour run, with a mark at each end on both copies.

#include <cmath>

#include "dxf/dxf.hpp"
#include "panels/panel_common.hpp"
#include "records/precision.hpp"

namespace cpw::pan {

namespace {

struct P2 {
    double u, v;
};

P2 middle(const Model& m, int i, int j) {
    return {(m.u(i, j, kseaml) + m.u(i, j, kseamr)) / 2,
            (m.v(i, j, kseaml) + m.v(i, j, kseamr)) / 2};
}

// The fraction along p-q where it crosses the line through a and b; none (-1) when parallel.
double crossing(P2 p, P2 q, P2 a, P2 b) {
    const double du = q.u - p.u, dv = q.v - p.v;
    const double eu = b.u - a.u, ev = b.v - a.v;
    const double den = du * ev - dv * eu;
    if (den == 0) return -1;
    return ((a.u - p.u) * ev - (a.v - p.v) * eu) / den;
}

}  // namespace

void partial_midrib_line(Model& m, int i, bool lower, const Group& grp) {
    const double len = lower ? m.rib(i + 1, mrlenin) : m.rib(i + 1, mrlenex);
    const int jm = lower ? m.np(i, np_total) : 1;
    const int jk = static_cast<int>(lower ? m.mrcutin(i + 1) : m.mrcutex(i + 1));
    if (jk < 1 || jk > m.np(i, np_total)) return;   // the rib phase found no cut
    const P2 mp = middle(m, i, jm), kp = middle(m, i, jk);
    const double du = kp.u - mp.u, dv = kp.v - mp.v;
    const double dk = std::hypot(du, dv);
    if (dk == 0) return;
    // The marks are set off across the line by its direction (from the trailing edge on the
    // upper panel, towards it on the lower one) in its own quadrant, so that they keep to the
    // side of seam line 1 however the line leans off upright.
    const double a = lower ? std::atan2(-dv, -du) : std::atan2(dv, du);
    // Towards the cut whatever the quadrant, rounded as the rib's own cut point is.
    const P2 ep{to_single(mp.u + len * du / dk),
                to_single(mp.v + len * dv / dk)};

    // From the trailing edge the line may cross the panel's cuts: each part goes on its piece.
    const Place at = panel_place(m, i, lower);
    int steps = lower ? grp.low : 0;   // piece_gaps up the sheet of the piece at the start
    struct Cut {
        int c, next;
    };
    Cut cuts[2];
    int ncuts = 0;
    if (!lower) {
        if (grp.up >= 1) cuts[ncuts++] = {grp.c1, 1};
        if (grp.up == 2) cuts[ncuts++] = {grp.c2, 2};
    } else if (grp.low == 1) {
        cuts[ncuts++] = {grp.cl, 0};
    }
    auto y_of = [&](int s) { return at.y - s * m.piece_gap; };
    P2 p = mp;
    const int start = steps;
    for (int k = 0; k < ncuts; ++k) {
        const int c = cuts[k].c;
        const double t = crossing(p, ep, {m.u(i, c, kseaml), m.v(i, c, kseaml)},
                                  {m.u(i, c, kseamr), m.v(i, c, kseamr)});
        if (!(t > 0 && t < 1)) break;
        const P2 x{p.u + t * (ep.u - p.u), p.v + t * (ep.v - p.v)};
        line(m, at.x + p.u, y_of(steps) - p.v, at.x + x.u, y_of(steps) - x.v, 5);
        p = x;
        steps = cuts[k].next;
    }
    line(m, at.x + p.u, y_of(steps) - p.v, at.x + ep.u, y_of(steps) - ep.v, 5);

    double size = m.psize;
    for (auto [q, s] : {std::pair{mp, start}, std::pair{ep, steps}}) {
        double y = y_of(s) - (q.v - m.dinset * std::cos(a));
        pointg(m, at.x + (q.u - m.dinset * std::sin(a)), y, size, 1);
    }
    const double shift = to_single(copy2_shift * m.xkf);
    for (auto [q, s] : {std::pair{mp, start}, std::pair{ep, steps}})
        point(m, at.x + q.u + shift, y_of(s) - q.v, 1);
}

}  // namespace cpw::pan
