#pragma once
// A small wing set up directly in a Model: a few ribs of one NACA 2415 section, tapered, in an
// arc (rising and inclined outwards), placed in 3D by xyzt, with the air inlet split at 2 % and
// 9 % of the chord on the lower surface. Enough to develop real, curved, tapered panels.

#include <cmath>
#include <vector>

#include "development/development.hpp"
#include "model/model.hpp"
#include "geometry/geometry.hpp"

namespace cpw::testing {

struct WingShape {
    int nribs = 4;
    bool on_centre = true;   // rib 1 on the centre line (panel 0 has no width)
    int per_side = 30;       // contour stations per surface
    double taper = 6.0;      // chord loss, cm times the square of the rib's step from rib 1
};

// The NACA 2415 contour, chord 1, from the upper trailing edge over the leading edge (0, 0) to
// the lower trailing edge, with points of its own at 2 % and 9 % on the lower surface.
struct Section {
    std::vector<double> u, v;
    int inlet1 = 0, inlet2 = 0;  // indices (from 1) of the inlet ends
};

inline Section naca2415(int n) {
    constexpr double pi = 3.141592653589793;
    const auto camber = [](double x) {
        const double mm = 0.02, p = 0.4;
        return x < p ? mm / (p * p) * (2 * p * x - x * x)
                     : mm / ((1 - p) * (1 - p)) * ((1 - 2 * p) + 2 * p * x - x * x);
    };
    const auto half = [](double x) {
        return 5 * 0.15 *
               (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
                0.1036 * x * x * x * x);
    };
    Section s;
    for (int k = n; k >= 0; --k) {
        const double x = (1 - std::cos(pi * k / n)) / 2;
        s.u.push_back(x);
        s.v.push_back(camber(x) + half(x));
    }
    std::vector<double> low;
    for (int k = 1; k <= n; ++k) low.push_back((1 - std::cos(pi * k / n)) / 2);
    for (double e : {0.02, 0.09}) {
        std::size_t q = 0;
        while (low[q] < e) ++q;
        if (std::fabs(low[q] - e) < 1e-9) continue;
        low.insert(low.begin() + static_cast<long>(q), e);
    }
    for (double x : low) {
        s.u.push_back(x);
        s.v.push_back(camber(x) - half(x));
        if (std::fabs(x - 0.02) < 1e-12) s.inlet1 = static_cast<int>(s.u.size());
        if (std::fabs(x - 0.09) < 1e-12) s.inlet2 = static_cast<int>(s.u.size());
    }
    return s;
}

// Fills m with the wing: rib table, counts, stages 1-3, the wing frame, rib 0 and the mirrored
// row, and the design values the development reads (the example design's skin tension, the
// stretch method with ndifscale 1, 10 mm lateral allowances).
inline void make_wing(Model& m, const WingShape& w = {}) {
    const Section s = naca2415(w.per_side);
    const int n = static_cast<int>(s.u.size());
    m.nribs = w.nribs;
    m.ncells = 2 * w.nribs - (w.on_centre ? 2 : 1);
    const double x0 = w.on_centre ? 0.0 : 13.66;
    m.xrib1 = static_cast<double>(static_cast<float>(x0));
    for (int i = 1; i <= w.nribs + 1; ++i) {
        const double k = i - 1;
        m.rib(i, xflat) = x0 + 27.32 * k;
        m.rib(i, chord) = 265.0 - w.taper * k * k;
        m.rib(i, yle) = 0.3 * k * k;
        m.rib(i, xvault) = x0 + 26.5 * k;
        m.rib(i, zvault) = 0.9 * k * k;
        m.rib(i, beta) = 3.3 * k;
        m.rib(i, washin) = -0.5 * k;
        m.rib(i, washpiv) = 25.0;
        m.rib(i, rotzpiv) = 50.0;
        m.rib(i, ventini) = 2.0;
        m.rib(i, ventfin) = 9.0;
        m.rib(i, venttype) = 1.0;
        m.np(i, np_total) = n;
        m.np(i, np_inlet1) = s.inlet1;
        m.np(i, np_ninlet) = s.inlet2 - s.inlet1 + 1;
        m.np(i, np_nlower) = n - s.inlet2 + 1;
        for (int j = 1; j <= n; ++j) {
            const double c = m.rib(i, chord);
            m.u(i, j, kfile) = s.u[j - 1];
            m.v(i, j, kfile) = s.v[j - 1];
            m.u(i, j, kpct) = 100 * s.u[j - 1];
            m.v(i, j, kpct) = 100 * s.v[j - 1];
            m.u(i, j, kprof) = c * s.u[j - 1];
            m.v(i, j, kprof) = c * s.v[j - 1];
            if (s.u[j - 1] == 0.0) m.np(i, np_le) = j;
            m.u_aux(i, j, kain) = m.u(i, j, kprof);
            m.v_aux(i, j, kain) = m.v(i, j, kprof);
            m.w_aux(i, j, kain) = 0.0;
            xyzt(i, j, m.u, m.v, m.w, m.rib, m.np, m.u_aux, m.v_aux, m.w_aux);
            m.x(i, j) = m.w_aux(i, j, kawing);
            m.y(i, j) = m.u_aux(i, j, kawing);
            m.z(i, j) = m.v_aux(i, j, kawing);
        }
    }
    for (int c = 1; c <= 6; ++c) m.np(0, c) = m.np(1, c);
    for (int j = 1; j <= n; ++j) {
        for (int k = kfile; k <= kprof; ++k) {
            m.u(0, j, k) = m.u(1, j, k);
            m.v(0, j, k) = m.v(1, j, k);
        }
        m.x(0, j) = -m.x(1, j);
        m.y(0, j) = m.y(1, j);
        m.z(0, j) = m.z(1, j);
        m.xmir(j) = -m.x(1, j);
        m.ymir(j) = m.y(1, j);
        m.zmir(j) = m.z(1, j);
    }

    const double law[6][4] = {{0.0, 0.30, 0.0, 0.20},   {5.0, 0.60, 5.0, 0.30},
                              {15.0, 0.60, 15.0, 0.30}, {30.0, 0.45, 30.0, 0.20},
                              {60.0, 0.30, 60.0, 0.10}, {100.0, 0.00, 100.0, 0.00}};
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 4; ++c) m.skin_tension(r, c) = law[r - 1][c - 1];
    m.ndif = 1000;
    m.ndifscale = 1.0;
    m.sewex_lat = 10.0;
    m.sewin_lat = 10.0;
    m.skinnew_on = 0;
}

// Gives every rib r = 0..nribs+1 the same section-31 law (rows of four values).
inline void per_rib_law(Model& m, const std::vector<std::vector<double>>& rows) {
    m.skinnew_on = 1;
    for (int r = 0; r <= m.nribs + 1; ++r) {
        m.skinnew_np(r) = static_cast<int>(rows.size());
        for (std::size_t p = 0; p < rows.size(); ++p)
            for (int c = 1; c <= 4; ++c) m.skinnew(r, static_cast<int>(p) + 1, c) = rows[p][c - 1];
    }
}

inline void develop(Model& m) {
    panel_development(m);
    panel_coefficients(m);
}

}  // namespace cpw::testing
