// The planform of the whole wing and its vault on the first sheet, then the 32 sheet frames.
// Wing coordinates, unscaled: x along the span (right half +x), y chordwise from the central
// leading edge; the writers turn y down the sheet.

#include <cmath>

#include "dxf/dxf.hpp"
#include "wing/wing.hpp"

namespace cpw {

namespace {

// The sheet grid: 8 x 4 sheets of 1260 x 890.95 cm times xkf; 890.95 and 840.95 are the
// single-precision values, the frames have always been drawn at them.
const double sheet_h = static_cast<double>(890.95f);
const double frame_h = static_cast<double>(840.95f);
constexpr double sheet_w = 1260;

// A line and its mirror on the other half of the wing.
void line2(Model& m, double x1, double y1, double x2, double y2, int colour) {
    line(m, x1, y1, x2, y2, colour);
    line(m, -x1, y1, -x2, y2, colour);
}

// Row 0 must hold values too: glued_inlets and middle_ribs start at i = 1 and ask for rib i - 1.
double c(const Model& m, int i) { return m.rib(i, chord); }
double xf(const Model& m, int i) { return m.rib(i, xflat); }
double yl(const Model& m, int i) { return m.rib(i, yle); }
double yt(const Model& m, int i) { return m.rib(i, yte); }
// The point at p % of the chord of rib i.
double at_pct(const Model& m, int i, double p) { return yl(m, i) + c(m, i) * p / 100; }

void ribs_and_numbers(Model& m) {
    const double h = m.typm3(9);
    for (int i = 1; i <= m.nribs; ++i) {
        line2(m, xf(m, i), yl(m, i), xf(m, i), yt(m, i), 5);
        // The shift of 11 h goes to the left on both halves, since text is not mirrored: h = 2
        // places both numbers 22 to the left of their rib lines.
        itxt(m, xf(m, i) - h / 10 * 110, yl(m, i) - 15, h, 0, i, 7);
        itxt(m, -xf(m, i) - h / 10 * 110, yl(m, i) - 15, h, 0, i, 7);
    }
}

// Draws each rib's chord turned in plan about the point at rotzpiv % of it, its length unchanged.
// With the leading edge at 0, the trailing edge at 200, a pivot of 50 % and 30 degrees, the front
// end moves 50 outwards to y 13.4 and the rear end 50 inwards to y 186.6.
void plan_rotations(Model& m) {
    for (int i = 1; i <= m.nribs; ++i) {
        if (!(std::fabs(m.rib(i, rotz)) > 0.01)) continue;
        const double r = m.rib(i, rotz) * m.pi / 180;
        const double x = xf(m, i);
        const double yp = yl(m, i) + (yt(m, i) - yl(m, i)) * m.rib(i, rotzpiv) / 100;
        line2(m, x + (yp - yl(m, i)) * std::sin(r), yp - (yp - yl(m, i)) * std::cos(r),
              x - (yt(m, i) - yp) * std::sin(r), yp + (yt(m, i) - yp) * std::cos(r), 2);
    }
}

void edges(Model& m) {
    for (int col : {yle, yte}) {
        const int colour = col == yle ? 1 : 3;
        const Table2<double>& R = m.rib;
        line(m, -xf(m, 1), R(1, col), xf(m, 1), R(1, col), colour);
        for (int i = 1; i <= m.nribs - 1; ++i)
            line2(m, xf(m, i), R(i, col), xf(m, i + 1), R(i + 1, col), colour);
    }
}

// Per-cell vent types: the cell between ribs i-1 and i takes the percentages of rib i.
void glued_inlets(Model& m) {
    for (int i = 1; i <= m.nribs; ++i) {
        const double ini = m.rib(i, ventini), fin = m.rib(i, ventfin);
        const double p1x = xf(m, i - 1), p1y = at_pct(m, i - 1, ini);
        const double p2x = xf(m, i), p2y = at_pct(m, i, ini);
        const double p3x = xf(m, i), p3y = at_pct(m, i, fin);
        const double p4x = xf(m, i - 1), p4y = at_pct(m, i - 1, fin);
        const double a = m.vpar(i, 19), b = m.vpar(i, 20);
        // a and b count from the fin edge: 0 leaves q on p4 or p3, 100 puts it on p1 or p2. With
        // p1y = 4, p4y = 20 and a = 25, q1y = 4 + 16 * 0.75 = 16.
        const double q1x = p1x + (p4x - p1x) * (1 - a / 100), q1y = p1y + (p4y - p1y) * (1 - a / 100);
        const double q2x = p2x + (p3x - p2x) * (1 - b / 100), q2y = p2y + (p3y - p2y) * (1 - b / 100);
        // The sagitta is a percentage of the mean depth of the cell's two sides: 10 % with depths
        // 16 and 20 gives 10 * 36 / 200 = 1.8.
        const double s = m.vpar(i, 18) * ((p4y - p1y) + (p3y - p2y)) / 200;
        const int type = static_cast<int>(m.rib(i, venttype));
        // The cast truncates, so 1.5 would pass for type 1; a type that is not whole draws
        // nothing.
        if (m.rib(i, venttype) != type) continue;

        auto front = [&] { line2(m, p1x, p1y, p2x, p2y, 6); };
        auto back = [&] { line2(m, p3x, p3y, p4x, p4y, 6); };
        auto mouth = [&] { line2(m, q1x, q1y, q2x, q2y, 6); };
        // arcfle raises a flat sagitta in place; the mirror takes the raised one.
        auto arc = [&](int side) {
            double f = s;
            arcfle(m, q1x, q1y, q2x, q2y, f, side, 6);
            arcfle(m, -q1x, q1y, -q2x, q2y, f, side, 6);
        };
        auto oval = [&] {
            double ex[10] = {0, p1x, p2x, p3x, p4x, 0, 0, 0, 0, 0};
            double ey[10] = {0, p1y, p2y, p3y, p4y, 0, 0, 0, 0, 0};
            elliquad(m, ex, ey, a, b);
            double mx[10] = {0, -p1x, -p2x, -p3x, -p4x, 0, 0, 0, 0, 0};
            double my[10] = {0, p1y, p2y, p3y, p4y, 0, 0, 0, 0, 0};
            elliquad(m, mx, my, a, b);
        };
        // Above zero the back edge is drawn, below zero the front edge, and at 0 both. Types 4, 5
        // and 6 of either sign add a straight mouth, an arc or an oval, the arc with its side
        // reversed for -5. Types -2 and -3 add one diagonal each, from p4 to p2 or from p1 to p3.
        switch (type) {
            case 0: back(); front(); break;
            case 1: back(); break;
            case 4: mouth(); back(); break;
            case 5: arc(1); back(); break;
            case 6: back(); oval(); break;
            case -1: front(); break;
            case -2: front(); line2(m, p4x, p4y, p2x, p2y, 6); break;
            case -3: front(); line2(m, p1x, p1y, p3x, p3y, 6); break;
            case -4: mouth(); front(); break;
            case -5: arc(-1); front(); break;
            case -6: front(); oval(); break;
            default: break;
        }
    }
}

// Classic inlets: every cell at rib 1's percentages, open cells in colour 6, closed ones in 9.
void classic_inlets(Model& m) {
    const double ini = m.rib(1, ventini), fin = m.rib(1, ventfin);
    const bool centre_cell = m.xrib1 >= 0.01f;
    const int open1 = static_cast<int>(m.rib(1, ventopen));
    auto central = [&](double p, int colour) {
        const double y = at_pct(m, 1, p);
        line(m, -xf(m, 1), y, xf(m, 1), y, colour);
    };
    auto cell = [&](int i, double p, int colour) {
        line2(m, xf(m, i - 1), at_pct(m, i - 1, p), xf(m, i), at_pct(m, i, p), colour);
    };
    if (centre_cell && open1 == 1) central(ini, 6);
    // The cell between ribs i - 1 and i follows rib i's ventopen. An open cell gets a line at ini
    // here and one at fin in the last loop; a closed one gets the line at ini alone.
    for (int i = 2; i <= m.nribs; ++i) {
        const int open = static_cast<int>(m.rib(i, ventopen));
        if (open == 1) cell(i, ini, 6);
        if (open == 0) cell(i, ini, 9);
    }
    if (open1 == 0) central(ini, 9);
    if (centre_cell && open1 == 1) central(fin, 6);
    for (int i = 2; i <= m.nribs; ++i)
        if (static_cast<int>(m.rib(i, ventopen)) == 1) cell(i, fin, 6);
}

void anchor_ticks(Model& m) {
    for (int i = 1; i <= m.nribs; ++i)
        for (int k = 1, n = anchors_of(m, i); k <= n; ++k) {
            // anchors_of faults a count outside 0 to 6, which keeps k within the six percentage
            // columns starting at anchpct.
            const double y = at_pct(m, i, m.rib(i, anchpct + k - 1));
            line2(m, xf(m, i) - 3, y, xf(m, i) + 3, y, 1);
        }
}

// The brake line ends between rib e and e+1 at the fraction of its row; rib e's attachment
// percentage is taken on both chords.
void brake_points(Model& m) {
    Table2<double>& R = m.rib;
    const int f6 = anchpct + 5;
    const int rows = m.ibplan >= 1 ? m.npaths(m.ibplan) : 0;
    for (int k = 1; k <= rows; ++k) {
        const int e = static_cast<int>(m.brake_pos(k));
        const double f = R(e, f6);
        if (f == 0) continue;
        double px = xf(m, e), py = at_pct(m, e, f);
        m.brake_int(k) = std::trunc(m.brake_pos(k));
        m.brake_frac(k) = m.brake_pos(k) - m.brake_int(k);
        // A position of 7.25 gives e = 7 and a fraction of 0.25, a quarter of the way from rib 7
        // to rib 8. The last rib has no next one, so the point stays on it.
        if (e < m.nribs && m.brake_frac(k) != 0) {
            const double qx = xf(m, e + 1), qy = at_pct(m, e + 1, f);
            px = px + (qx - px) * m.brake_frac(k);
            py = py + (qy - py) * m.brake_frac(k);
        }
        const double r = m.psize * 1.5;
        ellipse(m, px, py, r, r, 0, 1);
        ellipse(m, -px, py, r, r, 0, 1);
    }
    // This needs a pass of its own: a 100 written during the first loop would let a later row on
    // rib e + 1 pass the zero test and be drawn. It changes m.rib itself, so code that reads the
    // column afterwards sees the 100.
    for (int k = 1; k <= rows; ++k) {
        const int e = static_cast<int>(m.brake_pos(k));
        if (e < m.nribs && R(e + 1, f6) == 0 && m.brake_frac(k) != 0) R(e + 1, f6) = 100;
    }
}

// Colour marks of one surface; side +1 draws on the right half, -1 on the left.
struct ColourMarks {
    // n chooses the tables: 1 or more is the number of groups in rib_of, marks_of and pos, while
    // -2 selects the second set, with n4 groups. Other values draw nothing. The tables are held by
    // reference and must outlive the struct.
    int n, n4;
    const Table1<int>& rib_of;
    const Table1<int>& marks_of;
    const Table2<double>& pos;
    const Table1<int>& rib4_of;
    const Table1<int>& marks4_of;
    const Table2<double>& pos1;
    const Table2<double>& pos2;
};

void colour_marks(Model& m, const ColourMarks& cm, double side, int colour) {
    if (cm.n >= 1) {
        for (int g = 1; g <= cm.n; ++g) {
            const int r = cm.rib_of(g);
            for (int k = 1; k <= cm.marks_of(g); ++k) {
                // Marks are stored as a percentage from the trailing edge, so 30 lands at 70 % of
                // the chord. This branch subtracts in single precision, the other in double.
                const float a = 100.0f - static_cast<float>(cm.pos(g, k));
                const double y = at_pct(m, r, a);
                // A tick runs left to right on either half.
                line(m, side * xf(m, r) - 2, y, side * xf(m, r) + 2, y, colour);
            }
        }
    } else if (cm.n == -2) {
        for (int g = 1; g <= cm.n4; ++g) {
            const int r = cm.rib4_of(g);
            for (int k = 1; k <= cm.marks4_of(g); ++k) {
                const double a1 = 100 - cm.pos1(g, k), a2 = 100 - cm.pos2(g, k);
                // For rib 1 the line starts on the centre line, though its y there still comes
                // from the chord of row 0.
                const double x1 = r - 1 == 0 ? 0.0 : xf(m, r - 1);
                line(m, side * x1, at_pct(m, r - 1, a1), side * xf(m, r), at_pct(m, r, a2),
                     colour);
            }
        }
    }
}

void middle_ribs(Model& m) {
    for (int i = 1; i <= m.nribs; ++i) {
        if (!(m.rib(i, midrib) > 1)) continue;
        const double xm = (xf(m, i) + xf(m, i - 1)) / 2;
        const double y2 = (yt(m, i) + yt(m, i - 1)) / 2;
        // The line runs forwards from the mean trailing edge by midrib % of the mean chord: chords
        // of 200 and 180 at 50 % give a length of 95.
        line2(m, xm, y2 - (c(m, i) + c(m, i - 1)) / 2 * m.rib(i, midrib) / 100, xm, y2, 8);
    }
}

void vault(Model& m) {
    const Table2<double>& R = m.rib;
    const double y0 = 380 * m.xkf;
    line(m, -R(1, xvault), R(1, zvault) + y0, R(1, xvault), R(1, zvault) + y0, 5);
    for (int i = 1; i <= m.nribs - 1; ++i)
        line2(m, R(i, xvault), R(i, zvault) + y0, R(i + 1, xvault), R(i + 1, zvault) + y0, 5);
}

void sheet_frames(Model& m) {
    const double k = m.xkf;
    for (int I = 0; I <= 7; ++I)
        for (int J = 0; J <= 3; ++J) {
            // Neighbouring frames share their edges. With k = 1, the first frame spans x -630 to
            // 630 and y -50 to 840.95; the next across starts at 1260 - 630 = 630 and the next row
            // at 890.95 - 50 = 840.95. Changing one of these sizes alone opens gaps or overlaps.
            const double x1 = sheet_w * I * k - 630 * k;
            const double x2 = 630 * k + sheet_w * I * k;
            const double y1 = J * sheet_h * k - 50 * k;
            const double y2 = frame_h * k + J * sheet_h * k;
            line(m, x1, y1, x2, y1, 9);
            line(m, x1, y1, x1, y2, 9);
            line(m, x2, y1, x2, y2, 9);
            line(m, x1, y2, x2, y2, 9);
        }
}

}  // namespace

// This does more than draw: brake_points also stores brake_int, brake_frac and, for some ribs, the
// sixth anchor percentage. A gluevents value other than 0 or 1 leaves the inlets out.
void planform(Model& m) {
    ribs_and_numbers(m);
    plan_rotations(m);
    edges(m);
    if (m.gluevents == 1) glued_inlets(m);
    if (m.gluevents == 0) classic_inlets(m);
    // Has to come before brake_points, which can turn a sixth percentage of 0 into 100 and so
    // would move the sixth tick of a rib with six anchors.
    anchor_ticks(m);
    brake_points(m);
    colour_marks(m,
                 {m.ncol_ext, m.ncol_ext4, m.cole_rib, m.cole_nm, m.xpc1e, m.cole4_rib,
                  m.cole4_nm, m.xpac1e, m.xpac2e},
                 1, 4);
    if (m.wtype != "ss")
        colour_marks(m,
                     {m.ncol_int, m.ncol_int4, m.coli_rib, m.coli_nm, m.xpc1i, m.coli4_rib,
                      m.coli4_nm, m.xpac1i, m.xpac2i},
                     -1, 30);
    middle_ribs(m);
    vault(m);
    sheet_frames(m);
}

}  // namespace cpw
