#pragma once
// Shared by the two rod pocket routines: the work polylines, the places a pocket is drawn, the
// rod lines with their end marks, the long edges of the pocket and the rib number on its piece.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "dxf/dxf.hpp"
#include "pieces/rod_common.hpp"

namespace cpw {

// Colours of the rod lines and their end marks.
constexpr int rod_line_colour = 150;
constexpr int rod_mark_colour = 160;
// Above this dot step (mm) the pocket piece carries the rib number.
constexpr double number_step_min = 0.01;

// Work polylines: the rod curve in the first half, an offset line in the second.
constexpr std::size_t pocket_half = static_cast<std::size_t>(max_points);
using PocketWork = std::array<double, 2 * max_points>;

// Where a copy of the pocket is drawn.
struct Origin {
    double x0, y0;
};

// Copies rod i's n points into the first half of the work polylines and stores the rod's length
// along them; a rod left out has no points, length 0 and nothing to draw (false).
inline bool load_rod(const Model& m, const Table3<double>& xj, int i, int n, Table2<double>& rib,
                     PocketWork& x, PocketWork& y) {
    rib(i, jonclen) = 0.0;
    if (n < 2) return false;
    check_rod_points(m, i, n);
    for (int j = 1; j <= n - 1; ++j) {
        const double dx = xj(i, j + 1, 1) - xj(i, j, 1);
        const double dy = xj(i, j + 1, 2) - xj(i, j, 2);
        rib(i, jonclen) = rib(i, jonclen) + std::sqrt(dx * dx + dy * dy);
    }
    for (int j = 1; j <= n; ++j) {
        x[static_cast<std::size_t>(j - 1)] = xj(i, j, 1);
        y[static_cast<std::size_t>(j - 1)] = xj(i, j, 2);
    }
    return true;
}

// The offset line in the second half as a rod line on the rib, with a cutting mark at both
// ends on the rib and on its cutting copy.
inline void rod_line(Model& m, const PocketWork& x, const PocketWork& y, int n, Origin on_rib,
                     Origin on_cut) {
    const std::size_t first = pocket_half;
    const std::size_t last = pocket_half + static_cast<std::size_t>(n - 1);
    for (std::size_t a = first; a < last; ++a)
        line(m, on_rib.x0 + x[a], on_rib.y0 - y[a], on_rib.x0 + x[a + 1], on_rib.y0 - y[a + 1],
             rod_line_colour);
    for (const Origin o : {on_rib, on_cut})
        for (const std::size_t e : {first, last})
            point(m, o.x0 + x[e], o.y0 - y[e], rod_mark_colour);
}

// The offset line in the second half as a long edge of the pocket, segment by segment on the
// rib and on the pocket piece.
inline void pocket_edge(Model& m, const PocketWork& x, const PocketWork& y, int n, Origin on_rib,
                        int rib_colour, Origin on_rods, int piece_colour) {
    const std::size_t last = pocket_half + static_cast<std::size_t>(n - 1);
    for (std::size_t a = pocket_half; a < last; ++a) {
        line(m, on_rib.x0 + x[a], on_rib.y0 - y[a], on_rib.x0 + x[a + 1], on_rib.y0 - y[a + 1],
             rib_colour);
        line(m, on_rods.x0 + x[a], on_rods.y0 - y[a], on_rods.x0 + x[a + 1],
             on_rods.y0 - y[a + 1], piece_colour);
    }
}

// The rib number runs along the rod a quarter of the way from its upper end, on the pocket
// piece at x_rods; a short rod still starts it on its second point.
inline void rod_number(Model& m, int i, const PocketWork& x, const PocketWork& y, int n,
                       double x_rods, double y0, int colour) {
    if (m.typm5(mark_rib_number) > number_step_min) {
        const int k = std::max(static_cast<int>(0.25 * n), 2);
        const RodLine r{x, y, n};
        const int b = r.before(k);
        const int f = r.after(k);
        const double a = b >= 1 ? r.slope_angle(b, k) : f <= n ? r.slope_angle(k, f) : 0.0;
        romano(m, i, x_rods + r.px(k), y0 - r.py(k), a,
               number_mm_to_cm * m.typm5(mark_rib_number), colour);
    }
}

}  // namespace cpw
