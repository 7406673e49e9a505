// joncs: the centre line of a type-1 nylon rod on a rib. It follows the profile from its rear
// end on the upper surface round the nose to its rear end on the lower surface, and near each
// rear end it leaves the profile and bends inward by the group's end deflection.

#include <array>
#include <cmath>

#include "geometry/geometry.hpp"
#include "pieces/pieces.hpp"
#include "pieces/rod_common.hpp"
#include "records/precision.hpp"

namespace cpw {

namespace {

// Values of a surface's rod row: deflection start and rear end (% of chord), end deflection
// (% of chord, inward), exponent of the deflection law.
constexpr int rod_start = 1;
constexpr int rod_end = 2;
constexpr int rod_deflection = 3;
constexpr int rod_exponent = 4;

// Where a rod point lies on the contour: the segment j (points j, j + 1) and its height there.
struct Hit {
    int j = 0;
    double y = 0.0;
};

}  // namespace

void joncs(Model& m, int i, const Table3<double>& u, const Table3<double>& v,
           const Table2<double>& rib, const Table2<double>& xintra, const Table2<double>& xextra,
           Table3<double>& xjonc, int& njonc, std::string_view wtype, const Table2<int>& np) {
    const int k = static_cast<int>(rib(i, joncgrp));
    if (k == 0) return;

    const double c = rib(i, chord);
    const double xe1 = c * xextra(k, rod_start) / 100.0;
    const double xe2 = c * xextra(k, rod_end) / 100.0;
    const double xi1 = c * xintra(k, rod_start) / 100.0;
    const double xi2 = c * xintra(k, rod_end) / 100.0;

    // A single-skin rib is open behind its inlet: only the contour up to the point after the
    // inlet is searched, and a lower rod ending further aft runs on along the last segment.
    const bool single_skin = wtype == "ss";
    const int a = np(i, np_inlet1) + np(i, np_ninlet);
    const int nseg = single_skin ? a - 1 : np(i, np_total) - 1;
    const bool extended = single_skin && xintra(k, rod_end) > rib(i, ventfin) && a >= 3;
    double ya_ext = 0.0;
    if (extended)
        interpola(u(i, a - 2, kprof), v(i, a - 2, kprof), u(i, a - 1, kprof), v(i, a - 1, kprof),
                  xi2, ya_ext);
    auto pu = [&](int j) { return extended && j == a ? xi2 : u(i, j, kprof); };
    auto pv = [&](int j) { return extended && j == a ? ya_ext : v(i, j, kprof); };

    if (!(xe1 < xe2)) {
        piece_left_out(m, i, "rod", k, "upper deflection start not ahead of the upper rear end");
        njonc = 0;
        return;
    }
    if (!(xi1 < xi2)) {
        piece_left_out(m, i, "rod", k, "lower deflection start not ahead of the lower rear end");
        njonc = 0;
        return;
    }

    // The last segment that passes a test holds that rod point. The surface is told by the
    // height of the segment's first point; the height of the rod point is kept in single
    // precision, as the rods have always been cut.
    Hit e2, e1, i1, i2;
    for (int j = 1; j <= nseg; ++j) {
        const double uj = pu(j), vj = pv(j), un = pu(j + 1), vn = pv(j + 1);
        double y = 0.0;
        if (uj >= xe2 && xe2 > un && vj >= 0.0) {
            interpola(un, vn, uj, vj, xe2, y);
            e2 = {j, to_single(y)};
        }
        if (uj >= xe1 && xe1 > un && vj >= 0.0) {
            interpola(un, vn, uj, vj, xe1, y);
            e1 = {j, to_single(y)};
        }
        if (uj <= xi1 && xi1 < un && vj < 0.0) {
            interpola(uj, vj, un, vn, xi1, y);
            i1 = {j, to_single(y)};
        }
        if (uj <= xi2 && xi2 <= un && vj < 0.0) {
            // A segment standing upright at the rear end puts the end on its first point.
            if (uj == un)
                y = vj;
            else
                interpola(uj, vj, un, vn, xi2, y);
            i2 = {j, to_single(y)};
        }
    }

    const char* missing = e2.j == 0   ? "upper rear end not found on the profile"
                          : e1.j == 0 ? "upper deflection start not found on the profile"
                          : i1.j == 0 ? "lower deflection start not found on the profile"
                          : i2.j == 0 ? "lower rear end not found on the profile"
                                      : nullptr;
    if (missing) {
        piece_left_out(m, i, "rod", k, missing);
        njonc = 0;
        return;
    }
    if (!(e2.j <= e1.j && e1.j <= i1.j && i1.j <= i2.j)) {
        piece_left_out(m, i, "rod", k, "its ends come out of order along the profile");
        njonc = 0;
        return;
    }

    const int n = i2.j - e2.j + 4;
    check_rod_points(m, i, n);
    std::array<double, max_points + 1> x{}, y{};
    int p = 0;
    auto put = [&](double px, double py) {
        ++p;
        x[static_cast<std::size_t>(p)] = px;
        y[static_cast<std::size_t>(p)] = py;
    };
    auto run = [&](int from, int to) {
        for (int j = from; j <= to; ++j) put(pu(j), pv(j));
    };
    put(xe2, e2.y);
    run(e2.j + 1, e1.j);
    put(xe1, e1.y);
    const int pe1 = p;
    run(e1.j + 1, i1.j);
    put(xi1, i1.y);
    const int pi1 = p;
    run(i1.j + 1, i2.j);
    put(xi2, i2.y);

    // Each end part leaves the profile at its deflection start and reaches the end deflection,
    // inward, at its rear end; the nose between keeps the profile.
    const double de = (c * xextra(k, rod_deflection) / 100.0) /
                      std::pow(xe2 - xe1, xextra(k, rod_exponent));
    for (int q = 1; q <= pe1; ++q) {
        const std::size_t s = static_cast<std::size_t>(q);
        y[s] = y[s] - std::pow(x[s] - xe1, xextra(k, rod_exponent)) * de;
    }
    const double di = (c * xintra(k, rod_deflection) / 100.0) /
                      std::pow(xi2 - xi1, xintra(k, rod_exponent));
    for (int q = pi1; q <= n; ++q) {
        const std::size_t s = static_cast<std::size_t>(q);
        y[s] = y[s] + std::pow(x[s] - xi1, xintra(k, rod_exponent)) * di;
    }

    for (int q = 1; q <= n; ++q) {
        const std::size_t s = static_cast<std::size_t>(q);
        xjonc(i, q, 1) = x[s];
        xjonc(i, q, 2) = y[s];
        xjonc(i, q, 3) = x[s];
        xjonc(i, q, 4) = y[s];
    }
    njonc = n;
}

}  // namespace cpw
