// The steps every section-12 piece goes through: lookups on a rib contour, the element line,
// its 3D image, the flat strip, its allowance outline, marks and numbers.

#include <cmath>
#include <string>

#include "records/errors.hpp"
#include "dxf/dxf.hpp"
#include "geometry/geometry.hpp"
#include "internal/internal.hpp"
#include "ribs/ribs.hpp"
#include "records/precision.hpp"

namespace cpw {

namespace {

// Turns a strip between two rib lines into a flat, drawn cloth piece. A line of chord positions
// and heights is built in a table, placed in the wing frame as row i of rx, ry, rz, and flattened
// with row i+1 into the pl and pr points. Outline, marks and numbers are then computed from those
// flat points. All stages share the Model, so each one needs the previous one done for the same i,
// and placing another line on a rib overwrites its row.
constexpr int rungs = 21;
constexpr int mark_hvr = 10;          // mark kind of the section-12 piece numbers
constexpr int number_colour = 7;
// Mark sizes are in mm; the dot step of a number uses the single-precision 0.1.
constexpr double mm_to_cm = static_cast<double>(0.1f);

double dist3(const Model& m, int ia, int ja, int ib, int jb) {
    const double dx = m.rx(ib, jb) - m.rx(ia, ja);
    const double dy = m.ry(ib, jb) - m.ry(ia, ja);
    const double dz = m.rz(ib, jb) - m.rz(ia, ja);
    return std::sqrt((dx * dx + dy * dy) + dz * dz);
}

// Outward normals of a left and a right side, and the direction back along a side.
double nlx(double a) { return -std::sin(a); }
// At angle pi/2 the left normal is (-1, 0) and the direction along the side is (0, -1). A right
// side uses the left normal with its sign turned.
double nly(double a) { return -std::cos(a); }
double tx(double a) { return std::cos(a); }
double ty(double a) { return -std::sin(a); }

}  // namespace

// The scan does not stop at the first hit. At a contour point shared by two segments of rising u
// the later one wins, so x = u(s+1) gives j = s+1. Segments whose u falls are passed over.
bool lower_at(const Model& m, int i, double x, double& v, int& j) {
    bool found = false;
    for (int s = m.np(i, np_inlet1); s < m.np(i, np_total); ++s) {
        const double u1 = m.u(i, s, kprof), u2 = m.u(i, s + 1, kprof);
        if (!(u1 <= x && x <= u2)) continue;
        // A vertical segment holds only its own chord position: its first point.
        const double v1 = m.v(i, s, kprof), v2 = m.v(i, s + 1, kprof);
        if (u2 == u1) {
            v = v1;
        } else {
            // From (10, 2) to (20, 4) the slope is 0.2 and the intercept 0, so x = 15 gives v = 3.
            const double k = (v2 - v1) / (u2 - u1);
            v = (v1 - k * u1) + k * x;
        }
        j = s;
        found = true;
    }
    return found;
}

// Here u falls along the segments. With u = 30, 20, 10 and x = 20, the inclusive test hits
// segments 1 and 2 and keeps j = 2 as a segment. The strict test hits only segment 1 and returns j
// = 2 as the contour point at its far end.
bool upper_at(const Model& m, int i, double x, bool strict, double& v, int& j) {
    bool found = false;
    for (int s = 1; s <= m.np(i, np_inlet1) && s < m.np(i, np_total); ++s) {
        const double u1 = m.u(i, s, kprof), u2 = m.u(i, s + 1, kprof);
        const bool in = strict ? (u1 > x && x >= u2) : (u1 >= x && x >= u2);
        if (!in) continue;
        const double v1 = m.v(i, s, kprof), v2 = m.v(i, s + 1, kprof);
        // Only the inclusive test gets here with a vertical segment, since u1 > x >= u2 cannot
        // hold when both are equal.
        if (u2 == u1) {
            v = v1;
        } else {
            const double k = (v2 - v1) / (u2 - u1);
            v = (v1 - k * u1) + k * x;
        }
        j = strict ? s + 1 : s;
        found = true;
    }
    return found;
}

// Needs points 2 and 4 of ucnt, vcnt and jcon filled beforehand, as vhrow::foot does. The 21
// points are evenly spaced in chord position, not along the contour, so steep parts get longer
// steps.
void elemline(Model& m, int i, int a, Table3<double>& ul, Table3<double>& vl) {
    const double u2 = m.ucnt(i, a, 2), u4 = m.ucnt(i, a, 4);
    const double v2 = m.vcnt(i, a, 2), v4 = m.vcnt(i, a, 4);
    const int j2 = m.jcon(i, a, 2), j4 = m.jcon(i, a, 4);
    auto U = [&](int n) { return m.u(i, n, kprof); };
    auto V = [&](int n) { return m.v(i, n, kprof); };
    const double step = (u4 - u2) / 20;
    // The offset is rounded to single precision after each step. Point 1 is exactly u2, but point
    // 21 meets u4 only to within that rounding; a double here would shift the drawn coordinates
    // slightly.
    float s = 0.0f;
    for (int j = 1; j <= rungs; ++j) {
        const double uj = u2 + static_cast<double>(s);
        s = static_cast<float>(static_cast<double>(s) + step);
        // The line through two points; coincident chord positions keep the first height.
        double k = 0.0, c = v2;
        auto through = [&](double xa, double ya, double xb, double yb) {
            if (xb == xa) {
                k = 0.0;
                c = ya;
            } else {
                k = (yb - ya) / (xb - xa);
                c = ya - k * xa;
            }
        };
        // With j2 = 40 and j4 = 43, positions up to U(41) use the line from point 2, those up to
        // U(43) the contour segments, and the rest the line to point 4. When j2 = j4 both points
        // share one segment, and the first and last cases give that same line.
        if (uj <= U(j2 + 1)) through(u2, v2, U(j2 + 1), V(j2 + 1));
        if (U(j2 + 1) <= uj && uj <= U(j4)) {
            for (int n = j2 + 1; n <= j4 - 1; ++n)
                if (U(n) <= uj && uj <= U(n + 1)) through(U(n), V(n), U(n + 1), V(n + 1));
        }
        if (uj > U(j4)) through(U(j4), V(j4), u4, v4);
        ul(i, a, j) = uj;
        vl(i, a, j) = k * uj + c;
    }
}

// As in elemline, the offsets accumulate in single precision: the start is exact and the end is
// met to within rounding.
void line21(double ua, double va, double ub, double vb, int i, int a, Table3<double>& ul,
            Table3<double>& vl) {
    const double du = (ub - ua) / 20, dv = (vb - va) / 20;
    float s = 0.0f, t = 0.0f;
    for (int j = 1; j <= rungs; ++j) {
        ul(i, a, j) = ua + static_cast<double>(s);
        vl(i, a, j) = va + static_cast<double>(t);
        s = static_cast<float>(static_cast<double>(s) + du);
        t = static_cast<float>(static_cast<double>(t) + dv);
    }
}

void resample_line(Model& m, const std::vector<double>& xs, const std::vector<double>& ys, int n,
                   int i, int a, Table3<double>& ul, Table3<double>& vl) {
    std::vector<double> xo(static_cast<std::size_t>(n)), yo(static_cast<std::size_t>(n));
    // Only the length of xs is passed on, so ys must hold as many points. The vectors count from
    // 0, the tables from 1.
    vredis(xs, ys, xo, yo, static_cast<int>(xs.size()), n, m.vredis_x, m.vredis_y);
    for (int j = 1; j <= n; ++j) {
        ul(i, a, j) = xo[static_cast<std::size_t>(j - 1)];
        vl(i, a, j) = yo[static_cast<std::size_t>(j - 1)];
    }
}

void place_line(Model& m, int i, int a, int n, const Table3<double>& ul,
                const Table3<double>& vl) {
    for (int j = 1; j <= n; ++j) {
        // The row is overwritten by the next line placed on rib i, so a caller needing the 3D
        // points later must copy them first, as hrib1 does into hx2 and hx3.
        m.ru(i, j) = ul(i, a, j);
        m.rv(i, j) = vl(i, a, j) - m.rib(i, vdispl);
        m.u_aux(i, j, kain) = m.ru(i, j);
        m.v_aux(i, j, kain) = m.rv(i, j);
        m.w_aux(i, j, kain) = 0.0;
        xyzt(i, j, m.u, m.v, m.w, m.rib, m.np, m.u_aux, m.v_aux, m.w_aux);
        // The axes change places here: wing x comes from w, y from u and z from v.
        m.rx(i, j) = m.w_aux(i, j, kawing);
        m.ry(i, j) = m.u_aux(i, j, kawing);
        m.rz(i, j) = m.v_aux(i, j, kawing);
    }
}

void place21(Model& m, int i, int a, const Table3<double>& ul, const Table3<double>& vl) {
    place_line(m, i, a, rungs, ul, vl);
}

void stripflat(Model& m, int i) {
    flatt(i, rungs - 1, m.rx, m.ry, m.rz, m.pl1x, m.pl1y, m.pl2x, m.pl2y, m.pr1x, m.pr1y,
          m.pr2x, m.pr2y);
    // Written as a negated comparison so that a NaN distance fails too. need_flat checks widths at
    // rungs 1 to 20 only, which leaves rung 21 to this test. hvribs adds the row to the message.
    if (!(dist3(m, i, rungs, i + 1, rungs) > 0.0))
        throw RunError("flattening the strip between element lines " + std::to_string(i) +
                       " and " + std::to_string(i + 1) + ": at its last point the two lines "
                       "meet, so the piece has no width there; check the section-12 row");
    // Rung 21 is the last step's far rung: the end line then meets both sides' last points,
    // so the cut outline closes, and both sides keep their 3D lengths.
    m.pl1x(i, rungs) = m.pl2x(i, rungs - 1);
    m.pl1y(i, rungs) = m.pl2y(i, rungs - 1);
    m.pr1x(i, rungs) = m.pr2x(i, rungs - 1);
    m.pr1y(i, rungs) = m.pr2y(i, rungs - 1);
}

// P and Q must differ: equal points give 0/0 and a NaN angle, which is why hrib1 runs need_flat
// before the marks and the outline. A vertical side divides by zero to an infinity and comes out
// as pi/2.
double edgeangle(double px, double py, double qx, double qy) {
    double a = -std::atan((py - qy) / (px - qx));
    // A side of slope 1 gives -pi/4, folded to 3pi/4. Swapping P and Q gives the same angle, so
    // the sense of the side is lost.
    if (a < 0) a = a + std::acos(-1.0);
    return a;
}

PieceMarks piece_marks(const Model& m, int i) {
    PieceMarks k;
    const double d = m.dinset;
    // One angle for the whole side, from its first to its last point, unlike allowline, which
    // takes one per segment.
    k.alpha = edgeangle(m.pl1x(i, 1), m.pl1y(i, 1), m.pl2x(i, 20), m.pl2y(i, 20));
    k.beta = edgeangle(m.pr1x(i, 1), m.pr1y(i, 1), m.pr2x(i, 20), m.pr2y(i, 20));
    const double a = k.alpha, b = k.beta;
    k.mlx = to_single(0.5 * (m.pl1x(i, 1) + m.pl2x(i, 20)) + d * nlx(a));
    k.mly = to_single(0.5 * (m.pl1y(i, 1) + m.pl2y(i, 20)) + d * nly(a));
    k.mrx = to_single(0.5 * (m.pr1x(i, 1) + m.pr2x(i, 20)) - d * nlx(b));
    k.mry = to_single(0.5 * (m.pr1y(i, 1) + m.pr2y(i, 20)) - d * nly(b));
    k.e1lx = to_single(m.pl1x(i, 1) + d * nlx(a) - 2 * d * tx(a));
    k.e1ly = to_single(m.pl1y(i, 1) + d * nly(a) - 2 * d * ty(a));
    k.e21lx = to_single(m.pl1x(i, 21) + d * nlx(a) + 2 * d * tx(a));
    k.e21ly = to_single(m.pl1y(i, 21) + d * nly(a) + 2 * d * ty(a));
    // The shifts of 2d along the side cancel in this average, so it falls where mlx does. The
    // intermediate rounding can still make the two differ in the last digits.
    k.emlx = to_single(to_single(k.e1lx + k.e21lx) * 0.5);
    k.emly = to_single(to_single(k.e1ly + k.e21ly) * 0.5);
    k.e1rx = to_single(m.pr1x(i, 1) - d * nlx(b) - 2 * d * tx(b));
    k.e1ry = to_single(m.pr1y(i, 1) - d * nly(b) - 2 * d * ty(b));
    k.e21rx = to_single(m.pr1x(i, 21) - d * nlx(b) + 2 * d * tx(b));
    k.e21ry = to_single(m.pr1y(i, 21) - d * nly(b) + 2 * d * ty(b));
    k.emrx = to_single(to_single(k.e1rx + k.e21rx) * 0.5);
    k.emry = to_single(to_single(k.e1ry + k.e21ry) * 0.5);
    return k;
}

void piece_ends(Model& m, int i, double X, double Y, int colour) {
    line(m, m.pl1x(i, 1) + X, m.pl1y(i, 1) + Y, m.pr1x(i, 1) + X, m.pr1y(i, 1) + Y, colour);
    line(m, m.pl1x(i, rungs) + X, m.pl1y(i, rungs) + Y, m.pr1x(i, rungs) + X,
         m.pr1y(i, rungs) + Y, colour);
}

void allowline(Model& m, int k, int i, double X, double Y, int colour) {
    const double s = m.sewvrib;
    double a = 0, b = 0;
    for (int j = 1; j <= 20; ++j) {
        a = edgeangle(m.pl1x(i, j), m.pl1y(i, j), m.pl2x(i, j), m.pl2y(i, j));
        b = edgeangle(m.pr1x(i, j), m.pr1y(i, j), m.pr2x(i, j), m.pr2y(i, j));
        // X and Y are already added in lvc and rvc, so allowline_sides must not add them again.
        // Each outline point takes the normal of the segment that starts there.
        m.lvcx(i, j) = m.pl1x(i, j) + X + s * nlx(a);
        m.lvcy(i, j) = m.pl1y(i, j) + Y + s * nly(a);
        m.rvcx(i, j) = m.pr1x(i, j) + X - s * nlx(b);
        m.rvcy(i, j) = m.pr1y(i, j) + Y - s * nly(b);
        if (j == 1) {
            line(m, m.lvcx(i, 1), m.lvcy(i, 1), m.pl1x(i, 1) + X, m.pl1y(i, 1) + Y, colour);
            line(m, m.rvcx(i, 1), m.rvcy(i, 1), m.pr1x(i, 1) + X, m.pr1y(i, 1) + Y, colour);
        }
    }
    // The far end closes at the last far points, with the last segment's normals.
    m.lvcx(i, rungs) = m.pl2x(i, 20) + X + s * nlx(a);
    m.lvcy(i, rungs) = m.pl2y(i, 20) + Y + s * nly(a);
    m.rvcx(i, rungs) = m.pr2x(i, 20) + X - s * nlx(b);
    m.rvcy(i, rungs) = m.pr2y(i, 20) + Y - s * nly(b);
    line(m, m.lvcx(i, rungs), m.lvcy(i, rungs), m.pl2x(i, 20) + X, m.pl2y(i, 20) + Y, colour);
    line(m, m.rvcx(i, rungs), m.rvcy(i, rungs), m.pr2x(i, 20) + X, m.pr2y(i, 20) + Y, colour);
    // The width includes both allowances: parallel upright sides 20 apart with s = 1 give 22.
    // piece_ribnos reads it to place the right-hand number, so allowline has to run first.
    const double wx = m.lvcx(i, 1) - m.rvcx(i, 1), wy = m.lvcy(i, 1) - m.rvcy(i, 1);
    m.hvr(k, hvw15) = std::sqrt(wx * wx + wy * wy);
}

void allowline_sides(Model& m, int i, int colour) {
    for (int j = 1; j <= 20; ++j)
        line(m, m.lvcx(i, j), m.lvcy(i, j), m.lvcx(i, j + 1), m.lvcy(i, j + 1), colour);
    for (int j = 1; j <= 20; ++j)
        line(m, m.rvcx(i, j), m.rvcy(i, j), m.rvcx(i, j + 1), m.rvcy(i, j + 1), colour);
}

void piece_number(Model& m, int n, double mx, double my, double X, double Y, double angle,
                  bool left, double ct, double cn) {
    const double sg = left ? 1.0 : -1.0;
    // With angle pi/2, left true, ct = 2 and cn = 1, the number starts 1 to the left of the mark
    // and 2 lower in y.
    const double x = mx + X + ct * tx(angle) + cn * sg * nlx(angle);
    const double y = my + Y + ct * ty(angle) + cn * sg * nly(angle);
    romano(m, n, x, y, angle, m.typm6(mark_hvr) * mm_to_cm, number_colour);
}

void piece_ribnos(Model& m, int k, int left, int right, double X, double Y) {
    const double h = m.typm3(mark_hvr);
    // The last term is 12 text heights, so larger digits start further left.
    const double x = X - m.hvr_dx + 83 * m.xkf - (h / 10) * 120;
    const double y = Y - 10;
    itxt(m, x, y, h, 0.0, left, number_colour);
    itxt(m, x + m.hvr(k, hvw15), y, h, 0.0, right, number_colour);
}

void rib_origin(Model& m, int q, int copy, double& x0, double& y0) {
    // Rib 0 is rib 1 seen from the other half of the wing: its marks go on rib 1's drawing.
    if (q == 0) q = 1;
    // The rib grid's own place routine, on rib q's place; the grid cursor is left as it was.
    const int col = m.ribcol, row = m.ribrow;
    rib_advance(m, q - 1);
    rib_place(m, 700 * m.xkf, x0, y0);
    m.ribcol = col;
    m.ribrow = row;
    // Any copy value other than 2 gives the origin of the first copy.
    if (copy == 2) x0 += 2530 * m.xkf;
}

}  // namespace cpw
