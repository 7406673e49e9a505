// Colour marks of sections 15 and 16: where the cloth colour changes on a rib, a cross on the two
// seam lines sewn to that rib (seam line 1 of the panel to its right, seam line 2 of the panel
// to its left), at the mark's contour length from the trailing edge, on the plotter copy only.

#include <algorithm>
#include <cmath>
#include <string>

#include "dxf/dxf.hpp"
#include "panels/panel_common.hpp"
#include "panels/panels.hpp"

namespace cpw {

namespace {

// A mark found on a rib's airfoil (stage kpct): the contour point js it follows from the trailing
// edge, the contour length to the mark and the part of it beyond js, in % of chord, and the mark
// itself on the airfoil.
struct ColourMark {
    int js = 0;
    double len = 0.0, inc = 0.0;
    double x = 0.0, y = 0.0;
};

// Arms of the cross, cm each way on the sheet.
constexpr double arm = 3.0;

void cross(Model& m, double x, double y) {
    line(m, x - arm, y, x + arm, y, 7);
    line(m, x, y + arm, x, y - arm, 7);
}

double seg_len(const Model& m, int r, int j1, int j2) {
    const double du = m.u(r, j1, kpct) - m.u(r, j2, kpct);
    const double dv = m.v(r, j1, kpct) - m.v(r, j2, kpct);
    return std::sqrt(du * du + dv * dv);
}

// The point at pct % of chord from the trailing edge on the airfoil segment ja-jb, on the line
// through them with slope and intercept in single precision; its distance from js goes to inc.
void place_on_segment(const Model& m, int r, int ja, int jb, int js, double pct, ColourMark& k) {
    const float s = static_cast<float>((m.v(r, jb, kpct) - m.v(r, ja, kpct)) /
                                       (m.u(r, jb, kpct) - m.u(r, ja, kpct)));
    const float t =
        static_cast<float>(m.v(r, ja, kpct) - static_cast<double>(s) * m.u(r, ja, kpct));
    k.x = 100 - pct;
    k.y = static_cast<double>(s) * k.x + static_cast<double>(t);
    k.inc = std::hypot(k.x - m.u(r, js, kpct), k.y - m.v(r, js, kpct));
    k.len += k.inc;
}

// Upper surface: js the last point of 1..b-1 with the mark on segment js-js+1.
bool upper_mark(const Model& m, int r, double pct, ColourMark& k) {
    const int b = m.np(r, np_inlet1);
    for (int j = 1; j <= b - 1; ++j)
        if (100 - m.u(r, j, kpct) <= pct && pct < 100 - m.u(r, j + 1, kpct)) k.js = j;
    if (k.js == 0) return false;
    for (int j = 1; j < k.js; ++j) k.len += seg_len(m, r, j, j + 1);
    place_on_segment(m, r, k.js, k.js + 1, k.js, pct, k);
    return true;
}

// Lower surface, from its trailing edge n down to the last inlet point e: js the last point met
// with the mark on segment js-1..js.
bool lower_mark(const Model& m, int r, double pct, ColourMark& k) {
    const int n = m.np(r, np_total);
    const int e = m.np(r, np_inlet1) + m.np(r, np_ninlet) - 1;
    for (int j = n; j >= e + 1; --j)
        if (100 - m.u(r, j, kpct) <= pct && pct < 100 - m.u(r, j - 1, kpct)) k.js = j;
    if (k.js == 0) return false;
    for (int j = n; j > k.js; --j) k.len += seg_len(m, r, j, j - 1);
    place_on_segment(m, r, k.js - 1, k.js, k.js, pct, k);
    return true;
}

// The cross on seam stage k of panel p at dist cm from contour point js towards point jn, in
// the row of the piece that holds segment js-jn.
void cross_on_seam(Model& m, int p, int k, int js, int jn, double dist, bool lower) {
    const double du = m.u(p, jn, k) - m.u(p, js, k);
    const double dv = m.v(p, jn, k) - m.v(p, js, k);
    const double l = std::hypot(du, dv);
    const double f = l > 0 ? dist / l : 0.0;
    const double u = m.u(p, js, k) + f * du;
    const double v = m.v(p, js, k) + f * dv;

    const pan::Group grp = pan::group_of(m, p + 1);
    const int lo = std::min(js, jn);
    int up_steps = 0;   // piece_gaps up the sheet of the piece holding the segment
    if (!lower) {
        if (grp.up >= 1 && lo >= grp.c1) up_steps = 1;
        if (grp.up == 2 && lo >= grp.c2) up_steps = 2;
    } else if (grp.low == 1 && lo >= grp.cl) {
        up_steps = 1;
    }
    const pan::Place at = pan::panel_place(m, p, lower);
    cross(m, at.x + u, at.y - up_steps * m.piece_gap - v);
}

void left_out(Model& m, const char* surface, int g, int k, int r) {
    m.console.free({"WARNING: colour mark " + std::to_string(k) + " of " + surface +
                    " group " + std::to_string(g) + " on rib " + std::to_string(r) +
                    " does not lie on the " + surface + " between its trailing edge and the "
                    "air inlet: not drawn on the panels"});
}

}  // namespace

void colour_marks(Model& m) {
    if (m.shaping3d != 1) return;
    const int first = first_drawn_panel(m);
    const int last = m.nribs - 1;

    for (int g = 1; g <= m.ncol_ext; ++g) {
        const int r = m.cole_rib(g);
        for (int k = 1; k <= m.cole_nm(g); ++k) {
            if (m.xpc2e(g, k) != 0) continue;
            ColourMark mk;
            if (!upper_mark(m, r, m.xpc1e(g, k), mk)) {
                left_out(m, "upper surface", g, k, r);
                continue;
            }
            // The mark's length along rib r, in cm, on both seams sewn to it.
            const double d = mk.inc * m.rib(r, chord) / 100;
            if (r <= last) cross_on_seam(m, r, kseaml, mk.js, mk.js + 1, d, false);
            if (r - 1 >= first) cross_on_seam(m, r - 1, kseamr, mk.js, mk.js + 1, d, false);
        }
    }

    if (m.wtype == "ss") return;
    for (int g = 1; g <= m.ncol_int; ++g) {
        const int r = m.coli_rib(g);
        for (int k = 1; k <= m.coli_nm(g); ++k) {
            if (m.xpc2i(g, k) != 0) continue;
            ColourMark mk;
            if (!lower_mark(m, r, m.xpc1i(g, k), mk)) {
                left_out(m, "lower surface", g, k, r);
                continue;
            }
            const double d = mk.inc * m.rib(r, chord) / 100;
            if (r <= last) cross_on_seam(m, r, kseaml, mk.js, mk.js - 1, d, true);
            if (r - 1 >= first) cross_on_seam(m, r - 1, kseamr, mk.js, mk.js - 1, d, true);
        }
    }
}

}  // namespace cpw
