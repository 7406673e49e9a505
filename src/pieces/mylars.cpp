// mylars: the nose mylar of a rib. The piece follows the contour from A on the upper surface
// round the nose to B on the lower surface and is closed inside the rib by A-E-F-B with both
// inner corners chamfered. Drawn as a piece with the rib number, its inner boundary on the rib,
// and a short mark at each end on the rib's cutting copy.

#include <cmath>

#include "dxf/dxf.hpp"
#include "geometry/geometry.hpp"
#include "pieces/pieces.hpp"
#include "pieces/rod_common.hpp"

namespace cpw {

namespace {

// The six values of a mylar group, % of the rib's chord.
constexpr int myl_upper_end = 1;
constexpr int myl_upper_edge = 2;
constexpr int myl_chamfer_e = 3;
constexpr int myl_lower_end = 4;
constexpr int myl_lower_edge = 5;
constexpr int myl_chamfer_f = 6;

constexpr int contour_colour = 10;
constexpr int inlet_colour = 3;
constexpr int number_colour = 7;
constexpr int end_mark_colour = 2;
// The rib number's dots are 3 cm apart.
constexpr double number_step = 3.0;
// End marks run 0.7 cm along the rib; the design value is a single-precision 0.7.
constexpr double end_mark = static_cast<double>(0.7f);

struct Pt {
    double x, y;
};

// The chamfer across corner c between its edges towards p and q, of the given length: its two
// ends lie at one distance from c. A corner whose edges have no length stays 1 cm wide.
void chamfer(Pt c, Pt p, Pt q, double length_num, Pt& e1, Pt& e2) {
    double d = 1.0;
    interpd(c.x, c.y, p.x, p.y, e1.x, e1.y, d);
    interpd(c.x, c.y, q.x, q.y, e2.x, e2.y, d);
    const double dx = e2.x - e1.x, dy = e2.y - e1.y;
    const float l = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    if (l != 0.0f) {
        d = length_num / static_cast<double>(100.0f * l);
        interpd(c.x, c.y, p.x, p.y, e1.x, e1.y, d);
        interpd(c.x, c.y, q.x, q.y, e2.x, e2.y, d);
    }
}

}  // namespace

void mylars(Model& m, int i, const Table3<double>& u, const Table3<double>& v, double xorig,
            double yorig, const Table2<double>& rib, const Table2<double>& mylar_par,
            const Table2<int>& np, double xkf, std::string_view wtype) {
    const int k = static_cast<int>(rib(i, mylargrp));
    if (k == 0) return;
    const double off_cut = lay_ribscut_shift * xkf;
    const double off_piece = lay_mylars_shift * xkf;

    const double c = rib(i, chord);
    const double xa = c * mylar_par(k, myl_upper_end) / 100.0;
    const double xb = c * mylar_par(k, myl_lower_end) / 100.0;

    // The last segment that passes each test holds the end: A where the upper surface runs
    // towards the nose from a point on or above the chord line, B where the contour runs aft
    // from the inlet's first point on.
    auto pu = [&](int j) { return u(i, j, kprof); };
    auto pv = [&](int j) { return v(i, j, kprof); };
    int ja = 0, jb = 0;
    double ya = 0.0, yb = 0.0;
    for (int j = 1; j <= np(i, np_total) - 1; ++j) {
        if (pu(j) >= xa && xa > pu(j + 1) && pv(j) >= 0.0) {
            ja = j;
            interpola(pu(j + 1), pv(j + 1), pu(j), pv(j), xa, ya);
        }
        if (pu(j) <= xb && xb < pu(j + 1) && j >= np(i, np_inlet1)) {
            jb = j;
            interpola(pu(j + 1), pv(j + 1), pu(j), pv(j), xb, yb);
        }
    }
    const bool pc = wtype == "pc";
    const int in1 = np(i, np_inlet1);
    const int in2 = np(i, np_inlet1) + np(i, np_ninlet) - 1;
    const char* why = ja == 0   ? "upper end not found on the profile"
                      : jb == 0 ? "lower end not found on the profile"
                      : ja >= jb ? "its ends come out of order along the profile"
                      : pc && (ja + 1 > in1 || in2 > jb)
                          ? "the inlet does not lie between its two ends"
                          : nullptr;
    if (why) {
        piece_left_out(m, i, "mylar", k, why);
        return;
    }

    const Pt a{xa, ya};
    const Pt b{xb, yb};
    const Pt e{xa + c * mylar_par(k, myl_upper_edge) / 100.0, ya};
    const Pt f{xb, yb + c * mylar_par(k, myl_lower_edge) / 100.0};

    auto seg = [&](double off, Pt p, Pt q, int colour) {
        line(m, (p.x + xorig) + off, yorig - p.y, (q.x + xorig) + off, yorig - q.y, colour);
    };
    auto pt = [&](int j) { return Pt{pu(j), pv(j)}; };

    // The contour of the piece; a parachute's inlet is crossed by one straight line.
    seg(off_piece, a, pt(ja + 1), contour_colour);
    if (pc) {
        for (int j = ja + 1; j <= in1 - 1; ++j) seg(off_piece, pt(j), pt(j + 1), contour_colour);
        seg(off_piece, pt(in1), pt(in2), inlet_colour);
        for (int j = in2; j <= jb - 1; ++j) seg(off_piece, pt(j), pt(j + 1), contour_colour);
    } else {
        for (int j = ja + 1; j <= jb - 1; ++j) seg(off_piece, pt(j), pt(j + 1), contour_colour);
    }
    seg(off_piece, b, pt(jb), contour_colour);

    // The rib number 1 cm off the middle of E-F, square to it, reading along it. With E on F
    // the line has no direction and the number reads along the normal of the chord.
    const Pt mid{0.5 * (e.x + f.x), 0.5 * (e.y + f.y)};
    const double an = e.x == f.x && e.y == f.y ? m.pi / 2.0 : std::atan((f.y - e.y) / (f.x - e.x));
    const Pt p{mid.x + std::sin(an), mid.y - std::cos(an)};
    romano(m, i, (p.x + xorig) + off_piece, yorig - p.y, an, number_step, number_colour);

    Pt e1, e2, f1, f2;
    chamfer(e, a, f, c * mylar_par(k, myl_chamfer_e), e1, e2);
    chamfer(f, e, b, c * mylar_par(k, myl_chamfer_f), f1, f2);
    for (const double off : {0.0, off_piece}) {
        seg(off, a, e1, contour_colour);
        seg(off, e1, e2, contour_colour);
        seg(off, e2, f1, contour_colour);
        seg(off, f1, f2, contour_colour);
        seg(off, f2, b, contour_colour);
    }

    // The ends of the mylar on the rib's cutting copy: 0.7 cm aft of A, 0.7 cm up from B.
    segment101(m, (a.x + xorig) + off_cut, yorig - a.y, (a.x + end_mark + xorig) + off_cut,
               yorig - a.y, end_mark_colour);
    segment101(m, (b.x + xorig) + off_cut, yorig - b.y, (b.x + xorig) + off_cut,
               yorig - (b.y + end_mark), end_mark_colour);
}

}  // namespace cpw
