// The partial middle rib of a cell: the rear part of the inner rib's profile, cut square to the
// chord at midrib % of its chord from the trailing edge, with its allowance and cut line.

#include <cmath>
#include <string>

#include "records/errors.hpp"
#include "dxf/dxf.hpp"
#include "ribs/rib_common.hpp"
#include "ribs/ribs.hpp"

namespace cpw {

namespace {

[[noreturn]] void uncut(const Model& m, int i, const char* surface) {
    rib_fault(m, i, 2,
                   "rib " + std::to_string(i) + ": the partial middle rib of " +
                       std::to_string(m.rib(i, midrib)) + " % of the chord does not end on the " +
                       surface + " surface of rib " + std::to_string(i - 1) +
                       "; give a middle-rib length that ends on both surfaces, behind the inlet");
}

}  // namespace

void partial_midrib(Model& m, int i, double x0, double y0) {
    const int r = i - 1;   // the rib the piece is cut from
    // The scan walks rib r's own contour, so it takes rib r's point counts.
    const int n = m.np(r, np_total);
    const int b = m.np(r, np_inlet1);
    auto pu = [&](int j) { return m.u(r, j, kprof); };
    auto pv = [&](int j) { return m.v(r, j, kprof); };
    auto d = [&](int j) { return pu(1) - pu(j); };
    const double len = to_single(m.rib(r, chord) * m.rib(i, midrib) / 100);
    const double s = m.sewrib * rib_mm_to_cm;
    const double h2 = static_cast<double>(0.5f * m.ribpitchy);
    const double cut = lay_ribscut * m.xkf;

    // Upper cut: the last segment from the trailing edge towards the nose that holds it.
    int jc = 0;
    double kx = 0, ky = 0;
    for (int j = 1; j <= b - 1; ++j) {
        if (d(j) < len && len <= d(j + 1)) {
            jc = j;
            m.mrcutex(i) = j;
            const double rest = len - d(j);
            m.rib(i, mrrest) = rest;
            kx = to_single(pu(j) - rest);
            ky = to_single(pv(j) - (pv(j) - pv(j + 1)) * rest / (pu(j) - pu(j + 1)));
        }
    }
    if (jc == 0) uncut(m, i, "upper");
    // Lower cut: the same from the lower trailing edge.
    int jl = 0;
    double lx = 0, ly = 0;
    for (int j = n; j >= b; --j) {
        if (d(j) < len && len <= d(j - 1)) {
            jl = j;
            m.mrcutin(i) = j;
            const double rest = len - d(j);
            m.rib(i, mrrest) = rest;
            lx = to_single(pu(j) - rest);
            ly = to_single(pv(j) - (pv(j) - pv(j - 1)) * rest / (pu(j) - pu(j - 1)));
        }
    }
    if (jl == 0) uncut(m, i, "lower");

    // A rib point (u, v) on the sheet, half a row above the rib's place; c shifts it onto the
    // cutting copy.
    auto X = [&](double u, double c) { return c + x0 + u; };
    auto Y = [&](double v) { return y0 - v - h2; };
    auto piece = [&](double ua, double va, double ub, double vb, int colour, double c) {
        line(m, X(ua, c), Y(va), X(ub, c), Y(vb), colour);
    };
    auto qu = [&](int j) { return m.u(r, j, kribcut); };
    auto qv = [&](int j) { return m.v(r, j, kribcut); };
    auto stretch = [&](int j, int k) {
        piece(pu(j), pv(j), pu(k), pv(k), col_seam, 0);
        piece(qu(j), qv(j), qu(k), qv(k), col_cut, 0);
        piece(qu(j), qv(j), qu(k), qv(k), col_seam, cut);
        piece(qu(j), qv(j), pu(j), pv(j), col_join, 0);
    };
    // The allowance corner beside the cut point, joined to the outline and to the cut point.
    auto corner = [&](int j, double ox, double oy, double px, double py) {
        piece(qu(j), qv(j), ox, oy, col_cut, 0);
        piece(qu(j), qv(j), ox, oy, col_seam, cut);
        piece(ox, oy, px, py, col_join, 0);
        piece(ox, oy, px, py, col_seam, cut);
    };

    double& lex = m.rib(i, mrlenex);
    lex = 0;
    for (int j = 1; j <= jc - 1; ++j) {
        stretch(j, j + 1);
        lex = lex + span_of(pu(j), pv(j), pu(j + 1), pv(j + 1));
    }
    piece(qu(1), qv(1), pu(1), pv(1), col_seam, cut);
    // 0.35 is a single-precision value, as the number has always been placed.
    itxt(m, x0 + pu(1) - static_cast<double>(0.35f) * lex - 30, y0 - pv(1) - h2 + 1, 3.0, 0, i,
         col_text);
    piece(pu(jc), pv(jc), kx, ky, col_seam, 0);
    const double a = std::atan(-(pv(jc) - pv(jc + 1)) / (pu(jc) - pu(jc + 1)));
    const double ox = to_single(kx + s * std::sin(a));
    const double oy = to_single(ky + s * std::cos(a));
    corner(jc, ox, oy, kx, ky);
    // The run is measured to the allowance corner beside the cut point.
    lex = lex + span_of(pu(jc), pv(jc), ox, oy);

    double& lin = m.rib(i, mrlenin);
    lin = 0;
    for (int j = n; j >= jl + 1; --j) {
        stretch(j, j - 1);
        lin = lin + span_of(pu(j), pv(j), pu(j - 1), pv(j - 1));
    }
    piece(qu(n), qv(n), pu(n), pv(n), col_seam, cut);
    piece(pu(jl), pv(jl), lx, ly, col_seam, 0);
    const double a2 = std::atan((pv(jl) - pv(jl - 1)) / (pu(jl) - pu(jl - 1)));
    const double ox2 = to_single(lx + s * std::sin(a2));
    const double oy2 = to_single(ly - s * std::cos(a2));
    corner(jl, ox2, oy2, lx, ly);
    lin = lin + span_of(pu(jl), pv(jl), ox2, oy2);

    piece(kx, ky, lx, ly, col_seam, 0);
    piece(kx, ky, lx, ly, col_seam, cut);
    const float mx = (static_cast<float>(kx) + static_cast<float>(lx)) / 2.0f;
    const float my = (static_cast<float>(ky) + static_cast<float>(ly)) / 2.0f;
    romano(m, i, cut + x0 + mx + 1, y0 - h2 - my + 2, 0, m.typm6(mark_ribno) * rib_mm_to_cm,
           col_text);
}

}  // namespace cpw
