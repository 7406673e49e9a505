// The V ribs of types 2 and 3: a foot sewn along the lower surface of rib r around an anchor,
// two arms rising to ribs r-1 and r+1, cut as a left and a right piece.

#include <cmath>
#include <string>
#include <vector>

#include "dxf/dxf.hpp"
#include "geometry/geometry.hpp"
#include "internal/internal.hpp"
#include "internal/vh_rows.hpp"
#include "records/precision.hpp"

namespace cpw {

namespace {

const double c03 = static_cast<double>(0.3f);

struct Pt {
    double u, v;
};

// A profile point of rib q drawn on copy 1 or 2 of its rib drawing, and a line between two.
void rib_point(Model& m, int q, int copy, Pt p, int colour) {
    vhrow::rib_mark(m, q, copy, p.u, p.v, colour);
}

void rib_line(Model& m, int q, int copy, Pt a, Pt b, int colour) {
    vhrow::rib_line(m, q, copy, a.u, a.v, b.u, b.v, colour);
}

struct Row {
    int k, r, a;
    bool left, right;     // pieces switched on
    bool right_rib;       // rib r+1 exists
    double w7, w8;
};

Row row_of(const Model& m, int k) {
    Row w;
    w.k = k;
    w.r = static_cast<int>(m.hvr(k, hvrib));
    w.a = static_cast<int>(m.hvr(k, hvanch));
    w.left = m.hvr(k, hvp5) == 1.0;
    w.right = m.hvr(k, hvp6) == 1.0;
    w.w7 = m.hvr(k, hvp7);
    w.w8 = m.hvr(k, hvp8);
    // Past the tip there is no rib: a right arm there can only be left out.
    w.right_rib = w.r + 1 <= m.nribs;
    if (w.right && !w.right_rib) vhrow::need_rib(m, k, w.r + 1, "the right piece of the V rib");
    vhrow::need_rib(m, k, w.r - 1, "the left piece of the V rib");
    return w;
}

void outside(const Model& m, int k, int q, int p, int a, const char* surface) {
    vhrow::fault(m, k, "point " + std::to_string(p) + " of the arm on rib " +
                           std::to_string(q) + " at anchor " + std::to_string(a) + ", " +
                           std::to_string(m.ucnt(q, a, p)) + " cm along the chord, lies "
                           "outside the rib's " + surface + " surface; make the arm shorter");
}

// Type-2 arm line on side rib q of half length l into (ul, vl)(q, a, .).
void arm2(Model& m, const Row& w, int q, double l, Table3<double>& ul, Table3<double>& vl) {
    const int k = w.k, a = w.a;
    m.hvr(k, hvw19) = l;
    vhrow::set_side_u(m, q, a, m.u(q, a, kanch), l, w.w7);
    const bool angled = m.hvr(k, hvp10) != 90.0;
    int p = 0;
    const char* surface = "";
    if (!vhrow::crossing_heights(m, q, a, angled, p, surface)) outside(m, k, q, p, a, surface);
    vhrow::crossing_line(m, k, q, a, l, angled, ul, vl);
}

// Type-3 arm on side rib q: the upper surface from l before to l behind the anchor, resampled
// to 21 points into (ul, vl)(q, a, .).
void arm3(Model& m, const Row& w, int q, double l, Table3<double>& ul, Table3<double>& vl) {
    const int k = w.k, a = w.a;
    vhrow::set_side_u(m, q, a, m.u(q, a, kanch), l, w.w7);
    for (int p : {9, 10, 11}) {
        double v = 0;
        int j = 0;
        if (!upper_at(m, q, m.ucnt(q, a, p), true, v, j)) outside(m, k, q, p, a, "upper");
        m.vcnt(q, a, p) = v;
        m.jcon(q, a, p) = j;
    }
    const int j9 = m.jcon(q, a, 9), j11 = m.jcon(q, a, 11);
    // Point 9, the contour points J9-1 down to J11+1 towards the trailing edge, point 11: the
    // arm's pieces are laid out on this polyline, which runs straight past J11.
    std::vector<double> xs{m.ucnt(q, a, 9)}, ys{m.vcnt(q, a, 9)};
    for (int n = j9 - 1; n >= j11 + 1; --n) {
        xs.push_back(m.u(q, n, kprof));
        ys.push_back(m.v(q, n, kprof));
    }
    xs.push_back(m.ucnt(q, a, 11));
    ys.push_back(m.vcnt(q, a, 11));
    resample_line(m, xs, ys, 21, q, a, ul, vl);
}

// Foot and arms of a V rib placed in 3D into rx1..rz3(r, ., a).
void place_v(Model& m, const Row& w) {
    const int r = w.r, a = w.a;
    place21(m, r - 1, a, m.ucnt1, m.vcnt1);
    vhrow::keep(m, r - 1, m.rx1, m.ry1, m.rz1, r, a);
    place21(m, r, a, m.ucnt2, m.vcnt2);
    vhrow::keep(m, r, m.rx2, m.ry2, m.rz2, r, a);
    if (w.right_rib) {
        place21(m, r + 1, a, m.ucnt3, m.vcnt3);
        vhrow::keep(m, r + 1, m.rx3, m.ry3, m.rz3, r, a);
    }
}

// The strips of the pieces that are cut, laid flat before anything of the row is drawn, so a
// strip that cannot be flattened stops the run with nothing of its row in the drawings. Strips
// of pieces that are not cut are not flattened: nothing reads them.
void flatten(Model& m, const Row& w) {
    if (w.left) {
        stripflat(m, w.r - 1);
        vhrow::need_flat(m, w.k, w.r - 1, "the left piece of the V rib");
    }
    if (w.right) {
        stripflat(m, w.r);
        vhrow::need_flat(m, w.k, w.r, "the right piece of the V rib");
    }
}

// The left (ribs r-1, r) and right (r, r+1) pieces, each when switched on, from their strips
// as flatten left them. Type 2 marks the side-rib edge at both ends and the middle, type 3 at
// both ends only.
void pieces(Model& m, const Row& w, bool middle_end_mark) {
    const int k = w.k, r = w.r, a = w.a;
    const double s = m.sewvrib;
    const double Y = 800 * m.xkf + a * m.hvr_dy;
    if (w.left) {
        const int i = r - 1;
        const double X = 3300 * m.xkf + (r - 1) * m.hvr_dx;
        const PieceMarks pm = piece_marks(m, i);
        piece_ends(m, i, X, Y, 5);
        point(m, pm.e1lx + X, pm.e1ly + Y, 1);
        if (middle_end_mark) point(m, pm.emlx + X, pm.emly + Y, 1);
        point(m, pm.e21lx + X, pm.e21ly + Y, 1);
        piece_number(m, r - 1, pm.mlx, pm.mly, X, Y, pm.alpha, true, 0.5 * w.w8, c03 * s);
        piece_number(m, a, pm.mlx, pm.mly, X, Y, pm.alpha, true, -0.5 * w.w8, c03 * s);
        point(m, pm.mrx + X, pm.mry + Y, 3);
        piece_number(m, r, pm.mrx, pm.mry, X, Y, pm.beta, false, c03 * w.w7, c03 * s);
        allowline(m, k, i, X, Y, 5);
        piece_ribnos(m, k, r - 1, r, X, Y);
        allowline_sides(m, i, 5);
    }
    if (w.right) {
        const int i = r;
        const double X = 3300 * m.xkf + r * m.hvr_dx;
        const PieceMarks pm = piece_marks(m, i);
        piece_ends(m, i, X, Y, 1);
        point(m, pm.mlx + X, pm.mly + Y, 1);
        piece_number(m, r, pm.mlx, pm.mly, X, Y, pm.alpha, true, c03 * w.w7, c03 * s);
        point(m, pm.e1rx + X, pm.e1ry + Y, 1);
        if (middle_end_mark) point(m, pm.emrx + X, pm.emry + Y, 1);
        point(m, pm.e21rx + X, pm.e21ry + Y, 1);
        piece_number(m, r + 1, pm.mrx, pm.mry, X, Y, pm.beta, false, 0.5 * w.w8, c03 * s);
        piece_number(m, a, pm.mrx, pm.mry, X, Y, pm.beta, false, -0.5 * w.w8, c03 * s);
        allowline(m, k, i, X, Y, 1);
        piece_ribnos(m, k, r, r + 1, X, Y);
        allowline_sides(m, i, 1);
    }
}

Pt at(const Model& m, int q, int a, int p) { return {m.ucnt(q, a, p), m.vcnt(q, a, p)}; }

// The foot line on rib r, copy 1.
void foot_line(Model& m, const Row& w) {
    rib_line(m, w.r, 1, at(m, w.r, w.a, 2), at(m, w.r, w.a, 4), 4);
}

}  // namespace

void vrib2(Model& m, int k) {
    const Row w = row_of(m, k);
    const int r = w.r, a = w.a;
    vhrow::foot(m, k, r, a, w.w7);
    elemline(m, r, a, m.ucnt2, m.vcnt2);
    arm2(m, w, r - 1, w.w8 + m.hvr(k, hvw15), m.ucnt1, m.vcnt1);
    if (w.right_rib) arm2(m, w, r + 1, w.w8 + m.hvr(k, hvw17), m.ucnt3, m.vcnt3);
    place_v(m, w);
    flatten(m, w);
    if (w.left) vhrow::rungs(m, m.rx1, m.ry1, m.rz1, r, m.rx2, m.ry2, m.rz2, r, a, 5);
    if (w.right) vhrow::rungs(m, m.rx3, m.ry3, m.rz3, r, m.rx2, m.ry2, m.rz2, r, a, 1);
    pieces(m, w, true);

    // Attachment lines and marks on the rib drawings, profile frame of each side rib.
    const double d = m.dinset;
    auto marks = [&](int q, bool along, int colour) {
        const Pt p6 = at(m, q, a, 6), p8 = at(m, q, a, 8);
        const double g = std::atan((p8.v - p6.v) / (p8.u - p6.u));
        const double nu = -std::sin(g), nv = std::cos(g), tu = std::cos(g), tv = std::sin(g);
        const double e = along ? 2 * d : 0.0;
        const Pt r1{to_single(p6.u + d * nu + e * tu), to_single(p6.v + d * nv + e * tv)};
        const Pt r3{to_single(p8.u + d * nu - e * tu), to_single(p8.v + d * nv - e * tv)};
        const Pt rm{static_cast<double>((static_cast<float>(r1.u) + static_cast<float>(r3.u)) * 0.5f),
                    static_cast<double>((static_cast<float>(r1.v) + static_cast<float>(r3.v)) * 0.5f)};
        for (int copy = 1; copy <= 2; ++copy) rib_line(m, q, copy, p6, p8, colour);
        for (int copy = 1; copy <= 2; ++copy)
            for (const Pt& p : {r1, rm, r3}) rib_point(m, q, copy, p, 1);
    };
    if (w.left) marks(r - 1, true, 1);
    foot_line(m, w);
    if (w.right) marks(r + 1, false, 5);
}

void vrib3(Model& m, int k) {
    const Row w = row_of(m, k);
    const int r = w.r, a = w.a;
    vhrow::foot(m, k, r, a, w.w7);
    elemline(m, r, a, m.ucnt2, m.vcnt2);
    arm3(m, w, r - 1, w.w8 + m.hvr(k, hvw15), m.ucnt1, m.vcnt1);
    if (w.right_rib) arm3(m, w, r + 1, w.w8 + m.hvr(k, hvw16), m.ucnt3, m.vcnt3);
    place_v(m, w);
    flatten(m, w);
    pieces(m, w, false);

    // End ticks across the contour at both ends of an arm, and the arm chord with its marks.
    const double d = m.dinset;
    auto tick = [&](int q, int p, int copy, int first) {
        const int j = m.jcon(q, a, p);
        const double g = std::atan((m.v(q, j - 1, kprof) - m.v(q, j + 1, kprof)) /
                                   (m.u(q, j - 1, kprof) - m.u(q, j + 1, kprof)));
        const double nu = -std::sin(g), nv = std::cos(g);
        const Pt pp = at(m, q, a, p);
        const Pt qq{to_single(pp.u + d * nu), to_single(pp.v + d * nv)};
        rib_point(m, q, copy, qq, first);
        rib_point(m, q, copy, {qq.u - nu, qq.v - nv}, 92);
        rib_point(m, q, copy, {qq.u - 2 * nu, qq.v - 2 * nv}, 92);
    };
    auto chord_marks = [&](int q, bool along) {
        const Pt p9 = at(m, q, a, 9), p11 = at(m, q, a, 11);
        const double g = std::atan((p11.v - p9.v) / (p11.u - p9.u));
        const double nu = -std::sin(g), nv = std::cos(g), tu = std::cos(g), tv = std::sin(g);
        const double e = along ? 2 * d : 0.0;
        rib_point(m, q, 2, {to_single(p9.u + d * nu + e * tu), to_single(p9.v + d * nv + e * tv)}, 3);
        rib_point(m, q, 2, {to_single(p11.u + d * nu - e * tu), to_single(p11.v + d * nv - e * tv)},
                  3);
    };
    auto arm_chord = [&](int q, int copy, int colour) {
        rib_line(m, q, copy, at(m, q, a, 9), at(m, q, a, 11), colour);
    };
    if (w.left) {
        arm_chord(r - 1, 1, 4);
        tick(r - 1, 9, 1, 92);
        tick(r - 1, 9, 2, 2);
        tick(r - 1, 11, 1, 92);
        tick(r - 1, 11, 2, 92);
    }
    foot_line(m, w);
    if (w.right) arm_chord(r + 1, 1, 3);
    if (w.left) {
        arm_chord(r - 1, 2, 4);
        chord_marks(r - 1, true);
    }
    if (w.right) {
        arm_chord(r + 1, 2, 3);
        tick(r + 1, 9, 2, 92);
        tick(r + 1, 9, 1, 92);
        tick(r + 1, 11, 2, 92);
        tick(r + 1, 11, 1, 5);
        chord_marks(r + 1, false);
    }

    if (w.left) vhrow::rungs(m, m.rx2, m.ry2, m.rz2, r, m.rx1, m.ry1, m.rz1, r, a, 4);
    if (w.right) vhrow::rungs(m, m.rx2, m.ry2, m.rz2, r, m.rx3, m.ry3, m.rz3, r, a, 3);
}

}  // namespace cpw
