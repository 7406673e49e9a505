// Type-6 V-ribs: a strip joining a short line on rib r to a short line on rib b, each line at
// a chord position and a height of its own rib, cut as one piece.

#include <algorithm>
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

const double c01 = static_cast<double>(0.1f);
const double c02 = static_cast<double>(0.2f);
const double c03 = static_cast<double>(0.3f);

// The sheet rows of the drawing grid, times xkf: one every 890.95 (single precision), its frame
// from 50 before the row's start to 840.95 (single precision) after it.
const double sheet_h = static_cast<double>(890.95f);
constexpr double sheet_before = 50;
const double sheet_after = static_cast<double>(840.95f);
// Mark kind of the section-12 piece numbers; its typm3 is the height of the rib numbers.
constexpr int mark_hvr = 10;
// A piece set apart from another stays this far clear of it, cm.
constexpr double piece_clear = 1.0;

// Where the piece of row k on rib r stands down the sheet: by the mean chord position of its
// two lines.
double piece_y(const Model& m, int k, int r) {
    return static_cast<double>(1790.85f) * m.xkf +
           (m.hvr(k, hvanch) + m.hvr(k, hvp9)) * 0.5 * m.rib(r, chord) * 3 / 100;
}

// The second row on rib r stands clear of the first, whose outline is the one last drawn for
// strip r and whose rib numbers stand 10 above its place. Both pieces start at the same x, so
// the second moves down or up the sheet by the least that clears the first, keeping to the
// first one's sheet where it can. Y is its own place, returned when nothing overlaps.
double clear_of_first(const Model& m, int k, int r, double Y) {
    const double h = m.typm3(mark_hvr), sw = m.sewvrib;
    // The new piece about its place: its rib numbers and its strip, with the allowance.
    double lo = -10 - h, hi = -10;
    for (int j = 1; j <= 21; ++j)
        for (const double y : {m.pl1y(r, j), m.pr1y(r, j)}) {
            lo = std::min(lo, y - sw);
            hi = std::max(hi, y + sw);
        }
    const double y1 = piece_y(m, k - 1, r);
    double lo1 = y1 - 10 - h, hi1 = y1 - 10;
    for (int j = 1; j <= 21; ++j)
        for (const double y : {m.lvcy(r, j), m.rvcy(r, j)}) {
            lo1 = std::min(lo1, y);
            hi1 = std::max(hi1, y);
        }
    if (Y + lo >= hi1 + piece_clear || Y + hi <= lo1 - piece_clear) return Y;
    const double down = hi1 + piece_clear - lo, up = lo1 - piece_clear - hi;
    const double row = sheet_h * m.xkf;
    const double top = std::floor((y1 + sheet_before * m.xkf) / row) * row - sheet_before * m.xkf;
    const double bottom = top + (sheet_before + sheet_after) * m.xkf;
    auto on_sheet = [&](double y) { return y + lo >= top && y + hi <= bottom; };
    const double nearer = down - Y <= Y - up ? down : up;
    const double other = nearer == down ? up : down;
    return on_sheet(nearer) || !on_sheet(other) ? nearer : other;
}

// The line of one rib: its rib, chord position (%), height (%) and extents (cm).
struct Side {
    int rib;
    double pos, height, lead, trail;
};

[[noreturn]] void outside(const Model& m, int k, int q, int s, int p, const char* surface) {
    vhrow::fault(m, k, "point " + std::to_string(p) + " of the V-rib line on rib " +
                           std::to_string(q) + ", " + std::to_string(m.ucnt(q, s, p)) +
                           " cm along the chord, lies outside the rib's " + surface +
                           " surface; move or shorten the line");
}

// Characteristic points and lookups of the line on rib q, slot s; the 21 points into
// (ul, vl)(q, s, .).
void side_line(Model& m, int k, const Side& d, int s, Table3<double>& ul, Table3<double>& vl) {
    const int q = d.rib;
    auto U = [&](int p) -> double& { return m.ucnt(q, s, p); };
    auto V = [&](int p) -> double& { return m.vcnt(q, s, p); };
    auto J = [&](int p) -> int& { return m.jcon(q, s, p); };
    const double u3 = m.rib(q, chord) * d.pos / 100;
    U(2) = u3 - d.lead;
    U(3) = u3;
    U(4) = u3 + d.trail;
    U(6) = U(9) = U(2);
    U(7) = U(10) = u3;
    U(8) = U(11) = U(4);
    const bool lower = d.height != 100.0, upper = d.height != 0.0;
    for (int p : {2, 3, 4}) {
        double v = 0;
        int j = 0;
        if (lower_at(m, q, U(p), v, j)) {
            V(p) = v;
            J(p) = j;
        } else if (lower && p != 3) {
            outside(m, k, q, s, p, "lower");
        }
    }
    for (int p : {9, 10, 11}) {
        double v = 0;
        int j = 0;
        if (upper_at(m, q, U(p), true, v, j)) {
            V(p) = v;
            J(p) = j;
        } else if (upper && p != 10) {
            outside(m, k, q, s, p, "upper");
        }
    }
    V(6) = V(2) + (V(9) - V(2)) * d.height / 100;
    V(8) = V(4) + (V(11) - V(4)) * d.height / 100;

    if (d.height != 0.0 && d.height != 100.0) {
        line21(U(6), V(6), U(8), V(8), q, s, ul, vl);
        return;
    }
    // Along the surface: the line's first end, the contour points between its ends but the
    // last one before the far end, its far end.
    // A contour point a hair from the line's end would take a share of the resampled points
    // of its own and leave coincident points on the line: such a point is left out.
    constexpr double hair = 1e-3;   // cm
    std::vector<double> xs, ys;
    auto add = [&](double x, double y) {
        if (!xs.empty() && std::hypot(x - xs.back(), y - ys.back()) < hair) return;
        xs.push_back(x);
        ys.push_back(y);
    };
    auto end_at = [&](double x, double y) {
        if (xs.size() > 1 && std::hypot(x - xs.back(), y - ys.back()) < hair) {
            xs.pop_back();
            ys.pop_back();
        }
        xs.push_back(x);
        ys.push_back(y);
    };
    if (d.height == 0.0) {
        add(U(2), V(2));
        for (int n = J(2) + 1; n <= J(4) - 1; ++n) add(m.u(q, n, kprof), m.v(q, n, kprof));
        end_at(U(4), V(4));
    } else {
        add(U(9), V(9));
        for (int n = J(9) - 1; n >= J(11) + 1; --n) add(m.u(q, n, kprof), m.v(q, n, kprof));
        end_at(U(11), V(11));
    }
    resample_line(m, xs, ys, 21, q, s, ul, vl);
}

// Where the strip is sewn on rib q: the reference line and cutting marks at its ends, by the
// line's height on that rib, on both copies.
void side_marks(Model& m, const Side& d, int s, int colour) {
    const int q = d.rib;
    auto U = [&](int p) { return m.ucnt(q, s, p); };
    auto V = [&](int p) { return m.vcnt(q, s, p); };
    auto both_lines = [&](int p1, int p2) {
        for (int copy = 1; copy <= 2; ++copy)
            vhrow::rib_line(m, q, copy, U(p1), V(p1), U(p2), V(p2), colour);
    };
    if (d.height == 0.0 || d.height == 100.0) {
        const bool low = d.height == 0.0;
        const int p1 = low ? 2 : 9, p2 = low ? 4 : 11;
        both_lines(p1, p2);
        for (int p : {p1, p2}) {
            const double th = vhrow::contour_angle(m, q, m.jcon(q, s, p));
            for (int copy = 1; copy <= 2; ++copy)
                vhrow::tick(m, q, copy, U(p), V(p), th, low ? -1 : 1, colour, colour);
        }
    } else if (d.height > 0.0 && d.height < 100.0) {
        both_lines(6, 8);
        const double du = U(8) - U(6), dv = V(8) - V(6);
        const double g = du == 0 ? std::copysign(m.pi / 2, dv) : std::atan(dv / du);
        const double dd = m.dinset;
        const double p6u = to_single(U(6) - dd * std::sin(g)), p6v = to_single(V(6) + dd * std::cos(g));
        const double p8u = to_single(U(8) - dd * std::sin(g)), p8v = to_single(V(8) + dd * std::cos(g));
        const double mu = static_cast<double>((static_cast<float>(p6u) + static_cast<float>(p8u)) * 0.5f);
        const double mv = static_cast<double>((static_cast<float>(p6v) + static_cast<float>(p8v)) * 0.5f);
        for (int copy = 1; copy <= 2; ++copy) {
            vhrow::rib_mark(m, q, copy, p6u, p6v, colour);
            vhrow::rib_mark(m, q, copy, mu, mv, colour);
            vhrow::rib_mark(m, q, copy, p8u, p8v, colour);
        }
    }
}

}  // namespace

void vrib6(Model& m, int k) {
    const int r = static_cast<int>(m.hvr(k, hvrib));
    const int b = static_cast<int>(m.hvr(k, hvp8));
    for (int q : {r, b})
        if (q < 1 || q > m.nribs)
            vhrow::fault(m, k, "the V-rib would be sewn to rib " + std::to_string(q) +
                                   "; the half wing has ribs 1 to " + std::to_string(m.nribs));
    const Side sr{r, m.hvr(k, hvanch), m.hvr(k, hvp5), m.hvr(k, hvp6), m.hvr(k, hvp7)};
    const Side sb{b, m.hvr(k, hvp9), m.hvr(k, hvp10), m.hvr(k, hvp11), m.hvr(k, hvp12)};
    for (const Side& d : {sr, sb})
        if (!(d.lead >= 0 && d.trail >= 0 && d.lead + d.trail > 0))
            vhrow::fault(m, k, "the line on rib " + std::to_string(d.rib) + " reaches " +
                                   std::to_string(d.lead) + " cm towards the leading edge and " +
                                   std::to_string(d.trail) + " cm towards the trailing edge; "
                                   "neither may be negative and the line must have a length");
    // A second row in a row on the same rib keeps its lines apart from the first.
    const int s = k >= 2 && m.hvr(k - 1, hvtype) == 6.0 &&
                          static_cast<int>(m.hvr(k - 1, hvrib)) == r
                      ? 2
                      : 1;

    side_line(m, k, sr, s, m.ucnt2, m.vcnt2);
    side_line(m, k, sb, s, m.ucnt3, m.vcnt3);
    place21(m, r, s, m.ucnt2, m.vcnt2);
    vhrow::keep(m, r, m.rx2, m.ry2, m.rz2, r, s);
    place21(m, b, s, m.ucnt3, m.vcnt3);
    vhrow::keep(m, b, m.rx3, m.ry3, m.rz3, r, s);

    // The strip is laid flat between the two lines whatever rib b is: rows r and r+1 of the
    // work rows take them.
    for (int j = 1; j <= 21; ++j) {
        m.rx(r, j) = m.rx2(r, j, s);
        m.ry(r, j) = m.ry2(r, j, s);
        m.rz(r, j) = m.rz2(r, j, s);
        m.rx(r + 1, j) = m.rx3(r, j, s);
        m.ry(r + 1, j) = m.ry3(r, j, s);
        m.rz(r + 1, j) = m.rz3(r, j, s);
    }
    stripflat(m, r);
    vhrow::need_flat(m, k, r, "the V-rib from rib " + std::to_string(r) + " to rib " +
                                  std::to_string(b));

    const double sw = m.sewvrib;
    const double X = 5820 * m.xkf + r * m.hvr_dx;
    const double Y = s == 2 ? clear_of_first(m, k, r, piece_y(m, k, r)) : piece_y(m, k, r);
    piece_ends(m, r, X, Y, 1);
    const PieceMarks pm = piece_marks(m, r);
    point(m, pm.e1lx + X, pm.e1ly + Y, 1);
    point(m, pm.e21lx + X, pm.e21ly + Y, 1);
    piece_number(m, r, pm.mlx, pm.mly, X, Y, pm.alpha, true, c03 * m.hvr(k, hvp7), c03 * sw);
    point(m, pm.e1rx + X, pm.e1ry + Y, 1);
    point(m, pm.e21rx + X, pm.e21ry + Y, 1);
    const double f = c02 * m.hvr(k, hvp8);
    piece_number(m, b, pm.mrx, pm.mry, X, Y, pm.beta, false, f, c03 * sw);
    piece_number(m, static_cast<int>(m.hvr(k, hvanch) * c01), pm.mrx, pm.mry, X, Y, pm.beta,
                 false, -f, c03 * sw);
    allowline(m, k, r, X, Y, 1);
    piece_ribnos(m, k, r, b, X, Y);
    allowline_sides(m, r, 1);

    side_marks(m, sr, s, 1);
    side_marks(m, sb, s, 4);

    const int colour = r * 0.5 - static_cast<int>(r * 0.5) != 0 ? 4 : 30;
    vhrow::rungs(m, m.rx2, m.ry2, m.rz2, r, m.rx3, m.ry3, m.rz3, r, s, colour);
}

}  // namespace cpw
