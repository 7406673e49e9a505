// The middle airfoil of every cell and the same airfoil ballooned by the cloth between its ribs,
// in the cell frame, on their own rib grid, with the cut positions of the 3D shaping.

#include <cmath>

#include "dxf/dxf.hpp"
#include "panels/panel_common.hpp"
#include "panels/panels.hpp"
#include "ribs/ribs.hpp"

namespace cpw {

namespace {

// The middle airfoils' region starts this far along x, times xkf: a rib-grid region of its own.
constexpr double shaped_x = 7560.0;
constexpr double grid_x = 700.0;

// A point of stage k (kmidloc or kcrestloc) of cell i on the sheet: v along, w up.
struct CellPlot {
    Model& m;
    int i;
    double x0, y0;
    double x(int j, int k) const { return x0 + m.v(i, j, k); }
    double y(int j, int k) const { return y0 - m.w(i, j, k); }
    void seg(int j1, int j2, int k, int colour) const {
        line(m, x(j1, k), y(j1, k), x(j2, k), y(j2, k), colour);
    }
    // A 4 cm tick at point j, square to the chord between points ja and jb of the middle airfoil.
    void tick(int j, int ja, int jb) const {
        const double a = std::atan((m.w(i, jb, kmidloc) - m.w(i, ja, kmidloc)) /
                                   (m.v(i, jb, kmidloc) - m.v(i, ja, kmidloc))) +
                         m.pi;
        line(m, x(j, kmidloc), y(j, kmidloc), x(j, kmidloc) - 4 * std::sin(a),
             y(j, kmidloc) - 4 * std::cos(a), 1);
    }
    // A cut position: the middle point j joined to its ballooned point.
    void cut(int j, int colour) const {
        line(m, x(j, kmidloc), y(j, kmidloc), x(j, kcrestloc), y(j, kcrestloc), colour);
    }
};

}  // namespace

void middle_airfoils(Model& m) {
    const bool single_skin = m.wtype == "ss";
    // Number spacing and text height of the rib numbers, mark kind 9; the spacing is in mm and
    // the design turns it into cm with a single-precision 0.1.
    const double step = m.typm6(9) * static_cast<double>(0.1f);
    const double text_h = m.typm3(9);
    m.ribcol = 0;
    m.ribrow = 0;
    for (int i = 1; i <= m.nribs; ++i) {
        double x0, y0;
        rib_place(m, shaped_x * m.xkf + grid_x * m.xkf, x0, y0);
        const CellPlot p{m, i, x0, y0};
        const pan::Contour c = pan::contour_of(m, i);

        if (c.b >= 2) p.tick(c.b, c.b - 1, c.b);
        if (c.e >= 2 && c.e < c.n) p.tick(c.e, c.e - 1, c.e + 1);
        romano(m, i, x0 + 0.89 * m.rib(i, chord), y0 - 1, 0.0, step, 4);
        itxt(m, x0 - 16 - text_h / 7 * 84, y0, text_h, 0.0, i, 7);

        auto airfoils = [&](int j1, int j2) {
            for (int j = j1; j <= j2; ++j) {
                p.seg(j, j + 1, kmidloc, 7);
                p.seg(j, j + 1, kcrestloc, 4);
            }
        };
        if (!single_skin) {
            airfoils(1, c.n - 1);
        } else {
            airfoils(1, c.b - 1);
            // A single skin with an open inlet on this cell has its inlet cloth too.
            if (m.rib(i, venttype) == 1) airfoils(c.b - 1, c.e - 1);
        }

        rib_advance(m, i);

        const pan::Group grp = pan::group_of(m, i);
        if (grp.up == 1 || grp.up == 2) {
            p.cut(m.iupp(1, 2, grp.g), 3);
            p.cut(grp.c1, 6);
        }
        if (grp.up == 2) p.cut(grp.c2, 2);
        if (!single_skin && grp.low == 1) {
            p.cut(m.ilow(1, 2, grp.g), 32);
            p.cut(grp.cl, 5);
        }
    }
}

}  // namespace cpw
