// pjoncs2: the pocket of a type-2 nylon rod: two rod lines either side of the rod with their end
// marks and the pocket outline on the rib, the end marks on its cutting copy, the pocket piece
// with the rib number in the rod region. loffset2 moves a polyline square to its segments.

#include <array>
#include <cmath>

#include "pieces/pieces.hpp"
#include "pieces/pocket_common.hpp"

namespace cpw {

namespace {

constexpr int rib_outline_colour = 30;
constexpr int piece_colour = 10;
// Turns a segment's direction round; the single-precision pi widened to double.
constexpr double pi_single = static_cast<double>(3.14159265358979323846f);

constexpr std::size_t half = pocket_half;

}  // namespace

void loffset2(std::span<double> x, std::span<double> y, int n, double d) {
    const RodLine r{x, y, n};
    for (int k = 1; k <= n; ++k) {
        // The segment that starts at the point, the last one for the last point; coincident
        // points are passed over.
        int a = k, b = r.after(k);
        if (k == n || b > n) {
            a = r.before(k);
            b = k;
        }
        double xo = r.px(k), yo = r.py(k);
        if (a >= 1) {
            double theta = r.slope_angle(a, b);
            if (r.px(b) >= r.px(a)) theta = theta - pi_single;
            xo = r.px(k) - pocket_mm_to_cm * d * std::sin(theta);
            yo = r.py(k) + pocket_mm_to_cm * d * std::cos(theta);
        }
        x[half + static_cast<std::size_t>(k - 1)] = xo;
        y[half + static_cast<std::size_t>(k - 1)] = yo;
    }
}

void pjoncs2(Model& m, int i, const Table3<double>& xjonc2, int n, const Table2<double>& pocket,
             double x0, double y0, Table2<double>& rib, double xkf) {
    const int g = static_cast<int>(rib(i, joncgrp));
    const double c2 = pocket(g, 2), c3 = pocket(g, 3), c4 = pocket(g, 4);

    PocketWork x{}, y{};
    // A rod left out by joncs2 has no points: nothing to draw, length 0.
    if (!load_rod(m, xjonc2, i, n, rib, x, y)) return;
    const Origin on_rib{x0, y0};
    const Origin on_cut{x0 + lay_ribscut_shift * xkf, y0};
    const Origin on_rods{x0 + lay_rods_shift * xkf, y0};
    const std::size_t first = half;
    const std::size_t last = half + static_cast<std::size_t>(n - 1);

    // The rod lines, left and right of the rod, each with its four end marks.
    for (const double d : {-c3 / 2.0, c3 / 2.0}) {
        loffset2(x, y, n, d);
        rod_line(m, x, y, n, on_rib, on_cut);
    }

    // The long edges of the pocket, on the rib and as a piece, then the two closings.
    std::array<double, 2> sx{}, sy{}, ex{}, ey{};
    int edge = 0;
    for (const double d : {-c3 / 2.0 - c2, c4 + c3 / 2.0}) {
        loffset2(x, y, n, d);
        pocket_edge(m, x, y, n, on_rib, rib_outline_colour, on_rods, piece_colour);
        const std::size_t e = static_cast<std::size_t>(edge);
        sx[e] = x[first];
        sy[e] = y[first];
        ex[e] = x[last];
        ey[e] = y[last];
        ++edge;
    }
    const struct {
        Origin o;
        int colour;
    } places[] = {{on_rib, rib_outline_colour}, {on_rods, piece_colour}};
    for (const auto& p : places)
        line(m, p.o.x0 + sx[0], p.o.y0 - sy[0], p.o.x0 + sx[1], p.o.y0 - sy[1], p.colour);
    for (const auto& p : places)
        line(m, p.o.x0 + ex[1], p.o.y0 - ey[1], p.o.x0 + ex[0], p.o.y0 - ey[0], p.colour);

    // The rib number reads toward larger x.
    rod_number(m, i, x, y, n, on_rods.x0, y0, piece_colour);
}

}  // namespace cpw
