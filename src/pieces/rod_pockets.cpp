// pjoncs: the pocket of a type-1 nylon rod. On the rib: two rod lines with their end marks and
// the pocket outline; on the rib's cutting copy the end marks; in the rod region the pocket
// piece with the rib number. loffset moves the rod curve outward or inward of the airfoil.

#include <array>
#include <cmath>
#include <numbers>

#include "pieces/pieces.hpp"
#include "pieces/pocket_common.hpp"

namespace cpw {

namespace {

// Colour of the pocket outline, on the rib and as a piece.
constexpr int pocket_colour = 30;

constexpr std::size_t half = pocket_half;

constexpr double quarter_turn = std::numbers::pi / 2.0;

}  // namespace

void loffset(std::span<double> x, std::span<double> y, int n, double d) {
    const RodLine r{x, y, n};
    const double s = pocket_mm_to_cm * d;
    for (int j = 1; j <= n; ++j) {
        // The direction: the first segment, the mean of the two segments, or the chord over
        // the last two segments; coincident points are passed over.
        const int b = r.before(j);
        const int f = r.after(j);
        bool has_angle = true;
        double a = 0.0;
        if (j == 1) {
            has_angle = f <= n;
            if (has_angle) a = r.slope_angle(1, f);
        } else if (j < n) {
            if (b >= 1 && f <= n) {
                a = 0.5 * (r.slope_angle(j, f) + r.slope_angle(b, j));
                // A point foremost (or aftmost) of its neighbours turns the curve through the
                // upright, where the two arctangents lie half a turn apart: their mean then
                // runs across the curve. A cambered nose has such a point ahead of the
                // leading-edge point; its offset went along the curve instead of across it.
                const double back = r.px(b) - r.px(j), ahead = r.px(f) - r.px(j);
                if ((back > 0.0 && ahead > 0.0) || (back < 0.0 && ahead < 0.0))
                    a = a < 0.0 ? a + quarter_turn : a - quarter_turn;
            } else if (f <= n)
                a = r.slope_angle(j, f);
            else if (b >= 1)
                a = r.slope_angle(b, j);
            else
                has_angle = false;
        } else {
            int q = n - 2;
            while (q >= 1 && r.same(q, n)) --q;
            if (q < 1) q = b;
            has_angle = q >= 1;
            if (has_angle) a = r.slope_angle(q, n);
        }

        const double xj = r.px(j), yj = r.py(j);
        double xo = xj, yo = yj;
        if (xj == 0.0) {
            // The nose point moves straight forward.
            xo = xj - s;
        } else if (!has_angle) {
            // A point with no other point to take a direction from stays where it is.
        } else if (yj < 0.0 || (j > 1 && b >= 1 && xj > r.px(b))) {
            xo = xj + s * std::sin(a);
            yo = yj - s * std::cos(a);
        } else {
            xo = xj - s * std::sin(a);
            yo = yj + s * std::cos(a);
        }
        x[half + static_cast<std::size_t>(j - 1)] = xo;
        y[half + static_cast<std::size_t>(j - 1)] = yo;
    }
}

void pjoncs(Model& m, int i, const Table3<double>& xjonc, int n, const Table2<double>& offsets,
            double x0, double y0, Table2<double>& rib, double xkf) {
    const int g = static_cast<int>(rib(i, joncgrp));
    const double c1 = offsets(g, 1), c2 = offsets(g, 2), c3 = offsets(g, 3), c4 = offsets(g, 4);

    PocketWork x{}, y{};
    // A rod left out by joncs has no points: nothing to draw, length 0.
    if (!load_rod(m, xjonc, i, n, rib, x, y)) return;
    const Origin on_rib{x0, y0};
    const Origin on_cut{x0 + lay_ribscut_shift * xkf, y0};
    const Origin on_rods{x0 + lay_rods_shift * xkf, y0};
    const std::size_t first = half;
    const std::size_t last = half + static_cast<std::size_t>(n - 1);

    // The two rod lines, each with a cutting mark at both ends on both copies of the rib.
    for (const double d : {-c1, -(c1 + c3)}) {
        loffset(x, y, n, d);
        rod_line(m, x, y, n, on_rib, on_cut);
    }

    // The pocket's long edges on the rib and as a piece, then its two end closings.
    std::array<double, 2> px{}, py{}, qx{}, qy{};
    int edge = 0;
    for (const double d : {c2 - c1, -(c1 + c3 + c4)}) {
        loffset(x, y, n, d);
        pocket_edge(m, x, y, n, on_rib, pocket_colour, on_rods, pocket_colour);
        px[static_cast<std::size_t>(edge)] = x[first];
        py[static_cast<std::size_t>(edge)] = y[first];
        qx[static_cast<std::size_t>(edge)] = x[last];
        qy[static_cast<std::size_t>(edge)] = y[last];
        ++edge;
    }
    for (const Origin o : {on_rib, on_rods}) {
        line(m, o.x0 + px[0], o.y0 - py[0], o.x0 + px[1], o.y0 - py[1], pocket_colour);
        line(m, o.x0 + qx[1], o.y0 - qy[1], o.x0 + qx[0], o.y0 - qy[0], pocket_colour);
    }

    rod_number(m, i, x, y, n, on_rods.x0, y0, pocket_colour);
}

}  // namespace cpw
