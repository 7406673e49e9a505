#pragma once
// Checking a seam line against the skin-tension width asked for at every point of its edge.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "model/model.hpp"
#include "measure.hpp"

namespace cpw::testing {

// The skin-tension width a law asks for at a point, in % of the panel width, from the point's
// position in % of its edge counted from the far end (the inlet on the upper surface, the
// trailing edge on the lower); none where the test does not pin it down.
using Asked = std::function<std::optional<double>(double pos)>;

struct Edge {
    int side;         // -1 left (rib i), +1 right (rib i+1)
    int first, last;  // points of the surface
    double len;       // the edge's 3D length
    double wpanel;    // the panel width the law scales by
    int kept = 0;     // leading points that keep the inlet's width
};

// Each seam point lies off its developed edge point square to the side that arrives at it (the
// first point: to the side that leaves it), outwards, by the asked width and by nothing else.
inline void expect_widths(const Model& m, int i, const Edge& e, const Asked& asked) {
    const auto& x1 = e.side < 0 ? m.pl1x : m.pr1x;
    const auto& y1 = e.side < 0 ? m.pl1y : m.pr1y;
    const auto& x2 = e.side < 0 ? m.pl2x : m.pr2x;
    const auto& y2 = e.side < 0 ? m.pl2y : m.pr2y;
    const int seam = e.side < 0 ? kseaml : kseamr;
    double s = 0.0;
    int pinned = 0;
    for (int j = e.first; j <= e.last; ++j) {
        SCOPED_TRACE("point " + std::to_string(j));
        const int st = j == e.first ? e.first : j - 1;
        if (j > e.first) s += dist(x1(i, st), y1(i, st), x2(i, st), y2(i, st));
        const double ex = j == e.first ? x1(i, st) : x2(i, st);
        const double ey = j == e.first ? y1(i, st) : y2(i, st);
        const double dx = m.u(i, j, seam) - ex, dy = m.v(i, j, seam) - ey;
        const double tx = x2(i, st) - x1(i, st), ty = y2(i, st) - y1(i, st);
        const double tl = std::hypot(tx, ty);
        EXPECT_NEAR((dx * tx + dy * ty) / tl, 0.0, 1e-12);         // square to the side
        EXPECT_GE(e.side * (dx * ty - dy * tx), -1e-12);           // outwards
        const std::optional<double> pct = asked(100.0 * (1.0 - s / e.len));
        if (!pct || j < e.first + e.kept) continue;
        ++pinned;
        EXPECT_NEAR(std::hypot(dx, dy), *pct * e.wpanel / 100.0, 1e-9);
    }
    EXPECT_GT(pinned, 3);
}

}  // namespace cpw::testing
