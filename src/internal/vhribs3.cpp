// Three-cell VH ribs: sewn along the lower surface of ribs r-1 and r+2 around an anchor and
// crossing ribs r and r+1 on a short straight line inside their profiles, cut as a left, a
// middle and a right cell piece.

#include <cmath>
#include <string>

#include "dxf/dxf.hpp"
#include "internal/internal.hpp"
#include "internal/vh_rows.hpp"
#include "records/precision.hpp"

namespace cpw {

namespace {

const double c02 = static_cast<double>(0.2f);
const double c03 = static_cast<double>(0.3f);

struct Row4 {
    int k, r, a;
    bool left, right;   // the outer cells exist
    double h7, h8;
};

std::string at_rib(int q, int a) {
    return "anchor " + std::to_string(a) + " of rib " + std::to_string(q);
}

[[noreturn]] void outside(const Model& m, const Row4& w, int q, int p, const char* surface) {
    vhrow::fault(m, w.k, "point " + std::to_string(p) + " of the three-cell VH rib at " +
                             at_rib(q, w.a) + ", " + std::to_string(m.ucnt(q, w.a, p)) +
                             " cm along the chord, lies outside the rib's " + surface +
                             " surface; make the rib narrower");
}

// Ribs r-1 and r+2: the stretch sewn on the lower surface, half width h7 + e, into (ul, vl).
void sewn_line(Model& m, const Row4& w, int q, double e, Table3<double>& ul,
               Table3<double>& vl) {
    const int a = w.a;
    const double u3 = m.u(q, a, kanch), h = w.h7 + e;
    if (!(h > 0))
        vhrow::fault(m, w.k, "the stretch sewn on rib " + std::to_string(q) + " has the half "
                             "width " + std::to_string(h) + " cm; it must be more than 0");
    const double u[5] = {u3 - w.h8, u3 - h, u3, u3 + h, u3 + w.h8};
    for (int p = 1; p <= 5; ++p) m.ucnt(q, a, p) = u[p - 1];
    for (int p = 2; p <= 4; ++p) {
        double v = 0;
        int j = 0;
        if (!lower_at(m, q, m.ucnt(q, a, p), v, j)) outside(m, w, q, p, "lower");
        m.vcnt(q, a, p) = v;
        m.jcon(q, a, p) = j;
    }
    const int from[6] = {1, 3, 5, 1, 3, 5};
    for (int p = 6; p <= 11; ++p) {
        m.ucnt(q, a, p) = m.ucnt(q, a, from[p - 6]);
        m.vcnt(q, a, p) = m.vcnt(q, a, from[p - 6]);
    }
    elemline(m, q, a, ul, vl);
}

// Ribs r and r+1: the crossing line at hvp9 % of the profile height, turned to hvp10 degrees
// about its middle unless that is exactly 90, into (ul, vl).
void crossing_line(Model& m, const Row4& w, int q, Table3<double>& ul, Table3<double>& vl) {
    const int k = w.k, a = w.a;
    vhrow::set_side_u(m, q, a, m.u(q, a, kanch), w.h8, w.h7);
    const bool turned = m.hvr(k, hvp10) != 90.0;
    int p = 0;
    const char* surface = "";
    if (!vhrow::crossing_heights(m, q, a, turned, p, surface)) outside(m, w, q, p, surface);
    vhrow::crossing_line(m, w.k, q, a, w.h8, turned, ul, vl);
}

struct Cell {
    int i;        // left rib of the cell
    int colour;
    double f;     // offset of the numbers on the right side from its middle mark
};

// One cell piece of strip i, already flat, at its sheet place.
void cell_piece(Model& m, const Row4& w, const Cell& c) {
    const int k = w.k, i = c.i;
    const double s = m.sewvrib;
    const double X = 3300 * m.xkf + i * m.hvr_dx;
    const double Y = 800 * m.xkf + w.a * m.hvr_dy;
    piece_ends(m, i, X, Y, c.colour);
    const PieceMarks pm = piece_marks(m, i);
    point(m, pm.e1lx + X, pm.e1ly + Y, 1);
    point(m, pm.e21lx + X, pm.e21ly + Y, 1);
    piece_number(m, i, pm.mlx, pm.mly, X, Y, pm.alpha, true, c03 * w.h7, c03 * s);
    point(m, pm.e1rx + X, pm.e1ry + Y, 1);
    point(m, pm.e21rx + X, pm.e21ry + Y, 1);
    piece_number(m, i + 1, pm.mrx, pm.mry, X, Y, pm.beta, false, c.f, c03 * s);
    piece_number(m, w.a, pm.mrx, pm.mry, X, Y, pm.beta, false, -c.f, c03 * s);
    // The cut outline sewvrib outside both sides, its points joined so that it closes on the
    // end lines; each point on the outward normal of its own side.
    allowline(m, k, i, X, Y, c.colour);
    allowline_sides(m, i, c.colour);
    // The outline width at the far end, as the rib numbers are spaced by it.
    const double a20 = std::atan2(std::fabs(m.pl2y(i, 20) - m.pl1y(i, 20)),
                                  std::fabs(m.pl2x(i, 20) - m.pl1x(i, 20)));
    const double b20 = std::atan2(std::fabs(m.pr2y(i, 20) - m.pr1y(i, 20)),
                                  std::fabs(m.pr2x(i, 20) - m.pr1x(i, 20)));
    const double lx = m.pl1x(i, 21) - s * std::sin(a20), ly = m.pl1y(i, 21) - s * std::cos(a20);
    const double rx = m.pr1x(i, 21) + s * std::sin(b20), ry = m.pr1y(i, 21) + s * std::cos(b20);
    m.hvr(k, hvw15) = std::hypot(lx - rx, ly - ry);
    piece_ribnos(m, k, i, i + 1, X, Y);
}

// The single mark at an end p of the crossing line on rib q: dinset off the line, on the side
// of its normal (up for a level line).
void crossing_mark(Model& m, const Row4& w, int q, int p, int colour) {
    const int a = w.a;
    const double du = m.ucnt(q, a, 8) - m.ucnt(q, a, 6), dv = m.vcnt(q, a, 8) - m.vcnt(q, a, 6);
    const double g = du == 0 ? std::copysign(m.pi / 2, dv) : std::atan(dv / du);
    const double d = m.dinset;
    const double pu = to_single(m.ucnt(q, a, p) - d * std::sin(g));
    const double pv = to_single(m.vcnt(q, a, p) + d * std::cos(g));
    for (int copy = 1; copy <= 2; ++copy) vhrow::rib_mark(m, q, copy, pu, pv, colour);
}

void crossing_marks(Model& m, const Row4& w, int q, int first, int second) {
    const int a = w.a;
    for (int copy = 1; copy <= 2; ++copy)
        vhrow::rib_line(m, q, copy, m.ucnt(q, a, 6), m.vcnt(q, a, 6), m.ucnt(q, a, 8),
                        m.vcnt(q, a, 8), 30);
    crossing_mark(m, w, q, 6, first);
    crossing_mark(m, w, q, 8, second);
}

// The chord of the stretch sewn on rib q and a tick across the contour at each end.
void sewn_marks(Model& m, const Row4& w, int q, int colour) {
    const int a = w.a;
    for (int copy = 1; copy <= 2; ++copy)
        vhrow::rib_line(m, q, copy, m.ucnt(q, a, 2), m.vcnt(q, a, 2), m.ucnt(q, a, 4),
                        m.vcnt(q, a, 4), colour);
    for (int p : {2, 4}) {
        const double th = vhrow::contour_angle(m, q, m.jcon(q, a, p));
        for (int copy = 1; copy <= 2; ++copy)
            vhrow::tick(m, q, copy, m.ucnt(q, a, p), m.vcnt(q, a, p), th, -1, 3, 1);
    }
}

}  // namespace

void vhrib4(Model& m, int k) {
    Row4 w;
    w.k = k;
    w.r = static_cast<int>(m.hvr(k, hvrib));
    w.a = static_cast<int>(m.hvr(k, hvanch));
    w.left = m.hvr(k, hvp5) == 1.0;
    w.right = m.hvr(k, hvp6) == 1.0;
    w.h7 = m.hvr(k, hvp7);
    w.h8 = m.hvr(k, hvp8);
    const int r = w.r, a = w.a;
    // Ribs r-1 and r+2 carry only the outer cells.
    const int first = r - 1, last = w.right ? r + 2 : r + 1;
    if (r < 1 || last > m.nribs)
        vhrow::fault(m, k, "a three-cell VH rib on rib " + std::to_string(r) +
                               " spans ribs " + std::to_string(first) + " to " +
                               std::to_string(last) + ", but the half wing has ribs 0 to " +
                               std::to_string(m.nribs));
    if (a < 1 || a > 10)
        vhrow::fault(m, k, "the anchor is " + std::to_string(a) + "; anchors are 1 to 6");
    if (!(w.h7 > 0) || !(w.h8 > 0))
        vhrow::fault(m, k, "the half widths of the three-cell VH rib are " +
                               std::to_string(w.h7) + " and " + std::to_string(w.h8) +
                               " cm; both must be more than 0");
    // Rib 0 mirrors rib 1: with rib 1 on the centre line the left cell would have no width.
    if (w.left && r == 1 && !(m.xrib1 > 0.01f))
        vhrow::fault(m, k, "the left cell of a three-cell VH rib on rib 1 would join rib 1 to "
                           "its own mirror across the centre line; switch it off");

    // The lines in the rib planes, every lookup before anything is drawn; an outer rib's line
    // only where its cell is cut, so that rib need not carry the anchor otherwise.
    if (w.left) sewn_line(m, w, r - 1, m.hvr(k, hvw15), m.ucnt2, m.vcnt2);
    crossing_line(m, w, r, m.ucnt1, m.vcnt1);
    crossing_line(m, w, r + 1, m.ucnt3, m.vcnt3);
    if (w.right) sewn_line(m, w, r + 2, m.hvr(k, hvw16), m.ucnt4, m.vcnt4);

    place21(m, r, a, m.ucnt1, m.vcnt1);
    vhrow::keep(m, r, m.sx1, m.sy1, m.sz1, r, a);
    if (w.left) {
        place21(m, r - 1, a, m.ucnt2, m.vcnt2);
        vhrow::keep(m, r - 1, m.sx2, m.sy2, m.sz2, r - 1, a);
    }
    place21(m, r + 1, a, m.ucnt3, m.vcnt3);
    vhrow::keep(m, r + 1, m.sx3, m.sy3, m.sz3, r + 1, a);
    if (w.right) {
        place21(m, r + 2, a, m.ucnt4, m.vcnt4);
        vhrow::keep(m, r + 2, m.sx4, m.sy4, m.sz4, r + 2, a);
    }

    // The cells that are cut, flat, before any drawing: a strip that cannot be laid flat ends
    // the run with nothing of the row drawn.
    auto flat = [&](int i) {
        stripflat(m, i);
        vhrow::need_flat(m, k, i, "the cell of the three-cell VH rib between ribs " +
                                      std::to_string(i) + " and " + std::to_string(i + 1));
    };
    if (w.left) flat(r - 1);
    if (w.right) flat(r + 1);
    flat(r);

    if (w.left) vhrow::rungs(m, m.sx2, m.sy2, m.sz2, r - 1, m.sx1, m.sy1, m.sz1, r, a, 3);
    vhrow::rungs(m, m.sx1, m.sy1, m.sz1, r, m.sx3, m.sy3, m.sz3, r + 1, a, 2);
    if (w.right) vhrow::rungs(m, m.sx3, m.sy3, m.sz3, r + 1, m.sx4, m.sy4, m.sz4, r + 2, a, 1);

    if (w.left) cell_piece(m, w, {r - 1, 3, 0.5 * w.h8});
    if (w.right) cell_piece(m, w, {r + 1, 1, c02 * w.h8});
    cell_piece(m, w, {r, 30, 0.5 * w.h8});

    // Where the element is sewn, on both copies of the ribs.
    if (w.left) sewn_marks(m, w, r - 1, 3);
    crossing_marks(m, w, r, 1, 30);
    // The middle cell ends on rib r+1's crossing line whether or not the right cell is cut.
    crossing_marks(m, w, r + 1, 30, 1);
    if (w.right) sewn_marks(m, w, r + 2, 1);
}

}  // namespace cpw
