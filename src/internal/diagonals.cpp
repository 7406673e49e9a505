// Full diagonal ribs (section-12 type 5): a wall sewn along the lower surface of a centre rib r
// from its first to its last anchor, rising forwards and aft to the upper surface of ribs r-1
// and r+1. A start row (anchor 1) keeps the start points, the end row (last anchor) builds the
// three 121-point edge lines, their 3D images, the two flat pieces and the marks on the ribs.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dxf/dxf.hpp"
#include "geometry/geometry.hpp"
#include "internal/internal.hpp"
#include "internal/vh_rows.hpp"
#include "records/errors.hpp"
#include "records/precision.hpp"

namespace cpw {

namespace {

constexpr int n5 = diag_points;
constexpr int mark_hvr = 10;   // mark kind of the section-12 numbers
constexpr int number_colour = 7;
constexpr int rib_mark_colour = 6;
constexpr int anchor_colour = 30;
constexpr int cut_colour = 3;
const double f01 = static_cast<double>(0.1f);
const double f02 = static_cast<double>(0.2f);
const double f08 = static_cast<double>(0.8f);
const double f16 = static_cast<double>(1.6f);

[[noreturn]] void fault(const Model& m, int k, const std::string& what) {
    throw RunError(m.design.name(), m.hvr_line(k), "section 12 (H, V and VH ribs)",
                   "row " + std::to_string(k) + " (diagonal rib): " + what);
}

std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// The angle of a slope dv/du by the one-argument arctangent; a vertical line gives +-pi/2.
double slope_angle(double dv, double du) {
    if (du == 0.0) return dv >= 0 ? std::acos(0.0) : -std::acos(0.0);
    return std::atan(dv / du);
}

struct Poly {
    std::vector<double> u, v;
    // Points that repeat the last one would give a segment of no length and no direction.
    void add(double a, double b) {
        if (!u.empty() && std::fabs(a - u.back()) < 1e-9 && std::fabs(b - v.back()) < 1e-9)
            return;
        u.push_back(a);
        v.push_back(b);
    }
};

// The polyline resampled to the 121 points of an edge line (ul, vl)(i, a, .).
void resample(Model& m, const Poly& p, int i, int a, Table3<double>& ul, Table3<double>& vl) {
    resample_line(m, p.u, p.v, n5, i, a, ul, vl);
}

// Centre rib r: S at anchor 1 minus w (start row), E at the last anchor plus w (end row), and
// on the end row the lower-surface line from S to E.
void centre_rib(Model& m, int k, int r, int a, double w) {
    const double x3 = m.u(r, a, kanch);
    m.ucnt(r, a, 3) = x3;
    m.ucnt(r, a, 2) = x3 - w;
    m.ucnt(r, a, 4) = x3 + w;
    const bool start = a == 1;
    const bool end = a == static_cast<int>(m.rib(r, nanchor));
    for (int p = 2; p <= 4; ++p) {
        double v = 0;
        int j = 0;
        const bool needed = (p == 2 && start) || (p == 4 && end);
        if (lower_at(m, r, m.ucnt(r, a, p), v, j)) {
            m.vcnt(r, a, p) = v;
            m.jcon(r, a, p) = j;
        } else if (needed) {
            fault(m, k, "the tab around anchor " + std::to_string(a) + " of rib " +
                            std::to_string(r) + " reaches " + num(m.ucnt(r, a, p)) +
                            " cm along the chord, outside the rib's lower surface; make the tab "
                            "half width smaller");
        }
    }
    if (start) {
        m.u5s(r) = m.ucnt(r, 1, 2);
        m.v5s(r) = m.vcnt(r, 1, 2);
        m.jcon2(r) = m.jcon(r, 1, 2);
    }
    if (!end) return;
    const int j4 = m.jcon(r, a, 4);
    m.u5e(r) = m.ucnt(r, a, 4);
    m.v5e(r) = m.vcnt(r, a, 4);
    m.jcon4(r) = j4;
    auto U = [&](int n) { return m.u(r, n, kprof); };
    auto V = [&](int n) { return m.v(r, n, kprof); };
    double len = std::hypot(U(j4 + 1) - m.u5e(r), V(j4 + 1) - m.v5e(r));
    for (int n = j4 + 1; n < m.np(r, np_total); ++n)
        len += std::hypot(U(n + 1) - U(n), V(n + 1) - V(n));
    m.rib(r, v5len2) = len;

    // S, the contour points after it, E; the contour point just before E is left out, so the
    // line runs straight over that last corner, and the pieces are laid out on this line.
    const int j2 = m.jcon2(r);
    if (j4 < j2)
        fault(m, k, "the end of the diagonal on rib " + std::to_string(r) +
                        " lies forward of its start; the start row must name anchor 1");
    Poly p;
    p.add(m.u5s(r), m.v5s(r));
    for (int n = j2 + 1; n <= j4 - 1; ++n) p.add(U(n), V(n));
    p.add(m.u5e(r), m.v5e(r));
    if (p.u.size() < 2) fault(m, k, "the diagonal has no length on rib " + std::to_string(r));
    resample(m, p, r, a, m.ucnt2, m.vcnt2);
}

// Where the line through (x0, y0) with slope dy/dx (per unit of u) first meets the upper
// surface of rib i, searching the upper segments from..np(i,2); the last accepted segment wins.
bool upper_cross(const Model& m, int i, int from, double x0, double y0, double dx, double dy,
                 double& xs, double& ys, int& js) {
    bool found = false;
    for (int j = std::max(from, 1); j <= m.np(i, np_inlet1) && j < m.np(i, np_total); ++j) {
        const double u1 = m.u(i, j, kprof), u2 = m.u(i, j + 1, kprof);
        const double ua[2] = {u1, u2}, va[2] = {m.v(i, j, kprof), m.v(i, j + 1, kprof)};
        const double ub[2] = {x0, x0 + dx}, vb[2] = {y0, y0 + dy};
        float x = 0, y = 0;
        // The segment goes first: the crossing's height is then taken on the rib contour,
        // which stays exact for a steep end line.
        xrxs(ua, va, ub, vb, x, y);
        const double xd = static_cast<double>(x);
        // An end line rises on its own side of its foot; its other half is no end line.
        const bool ahead = dx == 0.0 || (xd - x0) * dx >= 0;
        if (u1 >= xd && xd > u2 && va[1] >= 0 && ahead) {
            xs = xd;
            ys = static_cast<double>(y);
            js = j + 1;
            found = true;
        }
    }
    return found;
}

// Where the end line from (x0, y0) at `angle` degrees from rib i's lower surface, leaning forward
// (sense -1) or aft (+1), meets the upper surface, searched from segment `from`; a line that
// meets it nowhere stops the row.
void end_line(const Model& m, int k, int i, int from, double x0, double y0, int sense,
              double angle, const char* which, double& xs, double& ys, int& js) {
    const double al = angle * (m.pi / 180);
    const bool found = std::cos(al) == 0.0 || std::fabs(std::tan(al)) > 1e6
                           ? upper_cross(m, i, from, x0, y0, 0, 1, xs, ys, js)
                           : upper_cross(m, i, from, x0, y0, sense, std::tan(al), xs, ys, js);
    if (!found)
        fault(m, k, std::string("the ") + which + " end line at " + num(angle) + " deg from rib " +
                        std::to_string(i) + "'s lower surface meets its upper surface "
                        "nowhere above the chord; give an angle below 90 deg that reaches it");
}

// Side rib i: the characteristic points at anchor a, SI on the start row (the forward line at
// alpha from point 2), EI on the end row (the aft line at beta from point 4) and the upper-
// surface line from SI to EI.
void side_rib(Model& m, int k, int i, int a, double w, Table3<double>& ul, Table3<double>& vl) {
    const double x3 = m.u(i, a, kanch);
    const double us[11] = {x3 - w, x3 - w, x3, x3 + w, x3 + w, x3 - w,
                           x3,     x3 + w, x3 - w, x3, x3 + w};
    for (int p = 1; p <= 11; ++p) m.ucnt(i, a, p) = us[p - 1];
    const bool start = a == 1;
    const bool end = a == static_cast<int>(m.rib(i, nanchor));
    for (int p = 2; p <= 4; ++p) {
        double v = 0;
        int j = 0;
        const bool needed = (p == 2 && start) || (p == 4 && end);
        if (lower_at(m, i, m.ucnt(i, a, p), v, j)) m.vcnt(i, a, p) = v;
        else if (needed)
            fault(m, k, "the diagonal's end on rib " + std::to_string(i) + " at " +
                            num(m.ucnt(i, a, p)) + " cm along the chord lies outside the rib's "
                            "lower surface; make the tab half width smaller");
    }
    for (int p = 9; p <= 11; ++p) {
        double v = 0;
        int j = 0;
        if (upper_at(m, i, m.ucnt(i, a, p), true, v, j)) {
            m.vcnt(i, a, p) = v;
            m.jcon(i, a, p) = j;
        }
    }
    if (start) {
        // The upper segment over the start point is searched too: a steep line meets it there.
        end_line(m, k, i, m.jcon(i, 1, 10) - 1, m.ucnt(i, 1, 2), m.vcnt(i, 1, 2), -1,
                 m.hvr(k, hvp7), "forward", m.u5si(i), m.v5si(i), m.jcon9(i));
    }
    if (!end) return;
    end_line(m, k, i, 1, m.ucnt(i, a, 4), m.vcnt(i, a, 4), 1, m.hvr(k, hvp8), "aft", m.u5ei(i),
             m.v5ei(i), m.jcon11(i));
    const double x = m.u5ei(i), y = m.v5ei(i);
    const int j = m.jcon11(i);
    auto U = [&](int n) { return m.u(i, n, kprof); };
    auto V = [&](int n) { return m.v(i, n, kprof); };
    double len = std::hypot(x - U(j - 1), y - V(j - 1));
    for (int n = 1; n < j - 1; ++n) len += std::hypot(U(n + 1) - U(n), V(n + 1) - V(n));
    m.rib(i, v5lens) = len;

    // SI, the contour points aft of it, EI; like the centre line, straight over the last
    // corner before EI.
    const int j9 = m.jcon9(i), j11 = m.jcon11(i);
    if (j9 < j11)
        fault(m, k, "on rib " + std::to_string(i) + " the forward end line meets the upper "
                        "surface aft of the aft end line; make the angles smaller");
    Poly p;
    p.add(m.u5si(i), m.v5si(i));
    for (int n = j9 - 1; n >= j11 + 1; --n) p.add(U(n), V(n));
    p.add(m.u5ei(i), m.v5ei(i));
    if (p.u.size() < 2) fault(m, k, "the diagonal has no length on rib " + std::to_string(i));
    resample(m, p, i, a, ul, vl);
}

// The 121-point line (ul, vl)(i, a, .) of rib i placed in the wing frame into rx, ry, rz(i, .)
// and kept under (r, a) in (xs, ys, zs).
void place(Model& m, int i, int a, int r, const Table3<double>& ul, const Table3<double>& vl,
           Table3<double>& xs, Table3<double>& ys, Table3<double>& zs) {
    place_line(m, i, a, n5, ul, vl);
    vhrow::keep(m, i, xs, ys, zs, r, a, n5);
}

struct P2 {
    double x = 0, y = 0;
};

// One flat piece in its own frame: the seam lines L (left) and R (right), 121 points each.
struct Piece {
    std::vector<P2> L, R;
    double theta = 0;
};

// Flattens the strip between rows i and i+1 of rx, ry, rz and turns it so that the chord of R
// is vertical; dy is added to every y. The strip tables get the turned points.
Piece flat_piece(Model& m, int i, double dy_shift, bool shift) {
    flatt(i, n5 - 1, m.rx, m.ry, m.rz, m.pl1x, m.pl1y, m.pl2x, m.pl2y, m.pr1x, m.pr1y, m.pr2x,
          m.pr2y);
    // The last step's far rung closes the strip, both sides at their 3D lengths.
    m.pl1x(i, n5) = m.pl2x(i, n5 - 1);
    m.pl1y(i, n5) = m.pl2y(i, n5 - 1);
    m.pr1x(i, n5) = m.pr2x(i, n5 - 1);
    m.pr1y(i, n5) = m.pr2y(i, n5 - 1);
    m.pl2x(i, n5) = m.pl1x(i, n5);
    m.pl2y(i, n5) = m.pl1y(i, n5);
    m.pr2x(i, n5) = m.pr1x(i, n5);
    m.pr2y(i, n5) = m.pr1y(i, n5);
    Piece p;
    const double dx = m.pr1x(i, n5) - m.pr1x(i, 1), dyr = m.pr1y(i, n5) - m.pr1y(i, 1);
    if (dx == 0.0 && dyr == 0.0)
        throw RunError("flattening diagonal strip " + std::to_string(i) +
                       ": its right edge has no length");
    double th = dyr == 0.0 ? (dx > 0 ? std::acos(0.0) : -std::acos(0.0)) : std::atan(dx / dyr);
    th = (th * 180 / m.pi) * m.pi / 180;
    p.theta = th;
    const double c = to_single(std::cos(th)), s = std::sin(th);
    const double sh = shift ? dy_shift : 0.0;
    auto turn = [&](double& x, double& y) {
        const double nx = c * x - s * y, ny = s * x + c * y + sh;
        x = nx;
        y = ny;
    };
    for (int j = 1; j <= n5; ++j) {
        turn(m.pl1x(i, j), m.pl1y(i, j));
        turn(m.pl2x(i, j), m.pl2y(i, j));
        turn(m.pr1x(i, j), m.pr1y(i, j));
        turn(m.pr2x(i, j), m.pr2y(i, j));
        p.L.push_back({m.pl1x(i, j), m.pl1y(i, j)});
        p.R.push_back({m.pr1x(i, j), m.pr1y(i, j)});
    }
    return p;
}

double dist(P2 a, P2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

double edge_length(const std::vector<P2>& e) {
    double s = 0;
    for (std::size_t j = 1; j < e.size(); ++j) s += dist(e[j - 1], e[j]);
    return s;
}

// The point at length t from the aft end (point 121) of edge e, walking segments (j-1, j) from
// j = 121 down to `last`; phi = the segment's edge angle. False when no segment holds t.
bool walk(const std::vector<P2>& e, double t, int last, P2& q, double& phi) {
    auto P = [&](int j) { return e[static_cast<std::size_t>(j - 1)]; };
    double s0 = 0;
    bool found = false;
    for (int j = n5; j >= last; --j) {
        const double seg = dist(P(j), P(j - 1));
        const double s1 = to_single(s0 + seg);
        if (s0 <= t && t < s1 && seg > 0) {
            const P2 a = P(j), b = P(j - 1);
            q = {a.x - (t - s0) * (a.x - b.x) / seg, a.y - (t - s0) * (a.y - b.y) / seg};
            phi = edgeangle(a.x, a.y, b.x, b.y);
            found = true;
        }
        s0 = s1;
    }
    return found;
}

// Height interpolation on edge e: the segment j with y(j) <= h < y(j+1); false when none.
bool at_height(const std::vector<P2>& e, double h, P2& q, int& js) {
    bool found = false;
    for (std::size_t j = 0; j + 1 < e.size(); ++j) {
        const P2 a = e[j], b = e[j + 1];
        if (a.y <= h && h < b.y) {
            q = {a.x + (b.x - a.x) * (h - a.y) / (b.y - a.y), h};
            js = static_cast<int>(j) + 1;
            found = true;
        }
    }
    return found;
}

// A line from the seam-line point q of edge e to the point at the same place along the
// allowance outline (ox, oy)(i, .) beside it.
void join_outline(Model& m, const std::vector<P2>& e, const Table2<double>& ox,
                  const Table2<double>& oy, int i, P2 q, double X, double Y, int colour) {
    int best = 1;
    double bf = 0, bd = 1e300;
    for (int j = 1; j < n5; ++j) {
        const P2 a = e[static_cast<std::size_t>(j - 1)], b = e[static_cast<std::size_t>(j)];
        const double l2 = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
        if (!(l2 > 0)) continue;
        double f = ((q.x - a.x) * (b.x - a.x) + (q.y - a.y) * (b.y - a.y)) / l2;
        f = std::fmin(1.0, std::fmax(0.0, f));
        const double d = std::hypot(a.x + f * (b.x - a.x) - q.x, a.y + f * (b.y - a.y) - q.y);
        if (d < bd) {
            bd = d;
            best = j;
            bf = f;
        }
    }
    const double x = ox(i, best) + bf * (ox(i, best + 1) - ox(i, best));
    const double y = oy(i, best) + bf * (oy(i, best + 1) - oy(i, best));
    line(m, q.x + X, q.y + Y, x, y, colour);
}

struct Side {
    bool left;           // the left piece (ribs r-1, r); else the right (r, r+1)
    int colour;
    double X, Y;         // origin on the sheet
};

// Seam lines, end lines, allowance outline, numbers, marks, openings of one piece.
void draw_piece(Model& m, int k, int r, int a, const Piece& p, const Side& sd, int i) {
    const double X = sd.X, Y = sd.Y;
    const int col = sd.colour;
    const std::vector<P2>&L = p.L, &R = p.R;
    auto Lj = [&](int j) { return L[static_cast<std::size_t>(j - 1)]; };
    auto Rj = [&](int j) { return R[static_cast<std::size_t>(j - 1)]; };
    auto seg = [&](P2 u, P2 v) { line(m, u.x + X, u.y + Y, v.x + X, v.y + Y, col); };
    for (int j = 1; j < n5; ++j) {
        seg(Lj(j), Lj(j + 1));
        seg(Rj(j), Rj(j + 1));
    }
    seg(Lj(1), Rj(1));
    seg(Lj(n5), Rj(n5));
    if (sd.left) {
        m.diag_w1 = to_single(dist(Lj(1), Rj(1)));
        m.diag_w1_set = true;
    }

    // The cut outline sewrib outside both seam lines.
    const double s = m.sewrib * f01;
    double al = 0, be = 0;
    for (int j = 1; j <= n5; ++j) {
        if (j < n5) {
            al = edgeangle(Lj(j).x, Lj(j).y, Lj(j + 1).x, Lj(j + 1).y);
            be = edgeangle(Rj(j).x, Rj(j).y, Rj(j + 1).x, Rj(j + 1).y);
        } else {
            al = to_single(al);
            be = to_single(be);
        }
        m.lvcx(i, j) = Lj(j).x + X - s * std::sin(al);
        m.lvcy(i, j) = Lj(j).y + Y - s * std::cos(al);
        m.rvcx(i, j) = Rj(j).x + X + s * std::sin(be);
        m.rvcy(i, j) = Rj(j).y + Y + s * std::cos(be);
    }
    for (int j = 1; j < n5; ++j) {
        line(m, m.lvcx(i, j), m.lvcy(i, j), m.lvcx(i, j + 1), m.lvcy(i, j + 1), col);
        line(m, m.rvcx(i, j), m.rvcy(i, j), m.rvcx(i, j + 1), m.rvcy(i, j + 1), col);
    }
    line(m, m.lvcx(i, 1), m.lvcy(i, 1), Lj(1).x + X, Lj(1).y + Y, col);
    line(m, m.rvcx(i, 1), m.rvcy(i, 1), Rj(1).x + X, Rj(1).y + Y, col);
    line(m, m.lvcx(i, n5), m.lvcy(i, n5), Lj(n5).x + X, Lj(n5).y + Y, col);
    line(m, m.rvcx(i, n5), m.rvcy(i, n5), Rj(n5).x + X, Rj(n5).y + Y, col);
    const double lenL = edge_length(L), lenR = edge_length(R);
    m.hvr(k, hvw15) = std::hypot(m.lvcx(i, 1) - m.rvcx(i, 1), m.lvcy(i, 1) - m.rvcy(i, 1));

    // Rib numbers above the piece, piece numbers along the forward end.
    const int nl = sd.left ? r - 1 : r, nr = sd.left ? r : r + 1;
    piece_ribnos(m, k, nl, nr, X, Y);
    const double g = edgeangle(Lj(1).x, Lj(1).y, Rj(1).x, Rj(1).y);
    const double off = (sd.left ? -1.0 : 1.0) * f02 * m.sewrib;
    const double step = m.typm6(mark_hvr) * f01;
    const P2 n1{to_single(f08 * Lj(1).x + f02 * Rj(1).x + off * std::sin(g)),
                to_single(f08 * Lj(1).y + f02 * Rj(1).y + off * std::cos(g))};
    const P2 n2{to_single(f02 * Lj(1).x + f08 * Rj(1).x + off * std::sin(g)),
                to_single(f02 * Lj(1).y + f08 * Rj(1).y + off * std::cos(g))};
    romano(m, nl, n1.x + X, n1.y + Y, g, step, number_colour);
    romano(m, nr, n2.x + X, n2.y + Y, g, step, number_colour);

    // The far edge runs on a side rib's upper surface, the anchor edge on rib r's lower one.
    const std::vector<P2>& far = sd.left ? L : R;
    const std::vector<P2>& anc = sd.left ? R : L;
    const double lenfar = sd.left ? lenL : lenR, lenanc = sd.left ? lenR : lenL;
    const double basefar = m.rib(sd.left ? r - 1 : r + 1, v5lens);
    const double baseanc = m.rib(r, v5len2);
    const double d = m.dinset;
    // Marks sit dinset outside the seam line, in the allowance.
    const double sfar = sd.left ? -1.0 : 1.0, sanc = -sfar;
    auto moved = [&](P2 q, double phi, double sg) {
        return P2{to_single(q.x + sg * d * std::sin(phi)), to_single(q.y - sg * d * std::cos(phi))};
    };
    auto regular = [&](const std::vector<P2>& e, double base, double len, double sg) {
        for (int n = 1; n <= max_marks_seam; ++n) {
            const double dd = to_single(n * m.dmarks);
            if (!(base <= dd && dd <= base + len)) continue;
            P2 q;
            double phi = 0;
            if (walk(e, dd - base, 3, q, phi)) {
                const P2 w = moved(q, phi, sg);
                point(m, w.x + X, w.y + Y, cut_colour);
            }
        }
    };
    regular(far, basefar, lenfar, sfar);
    regular(anc, baseanc, lenanc, sanc);

    // Anchor marks, and the anchor points for the openings. The whole edge is searched, the
    // first segment too: anchor 1 lies within the tab width of the edge's forward end.
    const int na = static_cast<int>(m.rib(r, nanchor));
    std::vector<P2> A(static_cast<std::size_t>(na) + 1);
    for (int n = 1; n <= na; ++n) {
        double t = m.rib(r, anchs + n - 1) - baseanc;
        // The resampled edge is a shade shorter than the contour it follows.
        t = std::fmin(std::fmax(t, 0.0), lenanc * (1 - 1e-9));
        P2 q = anc.back();
        double phi = 0;
        walk(anc, t, 2, q, phi);
        A[static_cast<std::size_t>(n)] = q;
        const P2 w = moved(q, phi, sanc);
        const double dir = sd.left ? -1.0 : 1.0;
        for (int c = 0; c <= 2; ++c) point(m, w.x + dir * c + X, w.y + Y, anchor_colour);
    }

    // Openings between consecutive anchors: a parabolic cut from the tab end after anchor n
    // to the tab end before anchor n+1, or an elliptic hole.
    const double w = m.hvr(k, hvp10), depth_pct = m.hvr(k, hvp9);
    for (int n = 1; n < na; ++n) {
        const P2 a1 = A[static_cast<std::size_t>(n)], a2 = A[static_cast<std::size_t>(n + 1)];
        const P2 M{(a1.x + a2.x) / 2, (a1.y + a2.y) / 2};
        P2 F, T;
        int jf = 0, jt = 0;
        const double y0 = a1.y + w;
        // Tabs that meet leave no opening between them.
        if (!(y0 < M.y)) continue;
        if (!at_height(far, M.y, F, jf) || !at_height(anc, y0, T, jt)) continue;
        const double gap = to_single(sd.left ? M.x - F.x : F.x - M.x);
        const double depth = to_single(gap * depth_pct / 100);
        const double apex = sd.left ? M.x - depth : M.x + depth;
        const double cpar = (T.x - apex) / ((y0 - M.y) * (y0 - M.y));
        auto xp = [&](double y) { return cpar * (y - M.y) * (y - M.y) + apex; };
        // Q: where the parabola meets the anchor edge again, before anchor n+1; both run along
        // y, so the crossing of each chord with each edge segment is found in y.
        auto Aj = [&](int j) { return anc[static_cast<std::size_t>(j - 1)]; };
        P2 Q;
        bool qfound = false;
        for (int j = 1; j < n5; ++j) {
            const P2 e1 = Aj(j), e2 = Aj(j + 1);
            if (!(M.y <= e1.y && e1.y < a2.y) || !(e2.y > e1.y)) continue;
            const double g1 = xp(e1.y) - e1.x, g2 = xp(e2.y) - e2.x;
            if (g1 == g2) continue;
            const double tq = g1 / (g1 - g2);
            if (tq >= 0 && tq < 1) {
                Q = {e1.x + tq * (e2.x - e1.x), e1.y + tq * (e2.y - e1.y)};
                qfound = true;
            }
        }
        if (!qfound) {
            int jq = 0;
            if (!at_height(anc, 2 * M.y - y0, Q, jq)) continue;
        }
        int jstart = 0, jend = 0;
        for (int j = 1; j < n5; ++j) {
            if (Aj(j).y <= y0 && y0 < Aj(j + 1).y) jstart = j + 1;
            if (Aj(j).y <= Q.y && Q.y < Aj(j + 1).y) jend = j;
        }
        if (depth_pct <= 100) {
            auto pt = [&](int j) { return P2{to_single(xp(Aj(j).y)), Aj(j).y}; };
            if (jstart == 0 || jend == 0 || jend < jstart) {
                seg(T, Q);
            } else {
                seg(T, pt(jstart));
                for (int j = jstart; j < jend; ++j) seg(pt(j), pt(j + 1));
                seg(pt(jend), Q);
            }
            // The cut leaves the allowance outline at both tab ends, so the cloth between the
            // tabs comes away as one closed piece.
            join_outline(m, anc, sd.left ? m.rvcx : m.lvcx, sd.left ? m.rvcy : m.lvcy, i, T, X,
                         Y, col);
            join_outline(m, anc, sd.left ? m.rvcx : m.lvcx, sd.left ? m.rvcy : m.lvcy, i, Q, X,
                         Y, col);
        } else {
            const double cx = (M.x + F.x) / 2, cy = M.y;
            const double hx = (sd.left ? M.x - F.x : F.x - M.x) *
                              (1 - (depth_pct - 100) * 2 / 100) * 0.5;
            const double hy = (Q.y - y0 - 2 * w) * 0.5;
            if (!(std::fabs(hx) > 1e-4 && hy > 1e-4)) continue;
            // A closed curve: the last step returns to the first point.
            const double dt = 2 * m.pi / 100;
            for (int s2 = 0; s2 < 100; ++s2) {
                const double t1 = s2 * dt, t2 = s2 == 99 ? 0.0 : (s2 + 1) * dt;
                line(m, cx + hx * std::cos(t1) + X, cy + hy * std::sin(t1) + Y,
                     cx + hx * std::cos(t2) + X, cy + hy * std::sin(t2) + Y, col);
            }
        }
    }

    // 3D rungs from the centre rib's edge to the side rib's, and their mirror.
    const Table3<double>& xs = sd.left ? m.rx1 : m.rx3;
    const Table3<double>& ys = sd.left ? m.ry1 : m.ry3;
    const Table3<double>& zs = sd.left ? m.rz1 : m.rz3;
    vhrow::rungs(m, m.rx2, m.ry2, m.rz2, r, xs, ys, zs, r, a, col, n5);
}

void pieces(Model& m, int k, int r, int a) {
    const bool left = m.hvr(k, hvp5) == 1.0, right = m.hvr(k, hvp6) == 1.0;
    const double X = 5820 * m.xkf + f16 * m.hvr_dx * (r - 1) - 150;
    const double Y = 800 * m.xkf + a * m.hvr_dy - 500;
    const Piece pl = flat_piece(m, r - 1, 0.0, false);
    if (left) draw_piece(m, k, r, a, pl, {true, 5, X, Y}, r - 1);
    // Before any left piece is drawn the right piece sits by this row's own left strip.
    const double w1 =
        m.diag_w1_set ? m.diag_w1 : to_single(dist(pl.L.front(), pl.R.front()));
    const double dy = to_single(w1 * std::sin(pl.theta));
    const Piece pr = flat_piece(m, r, dy, true);
    if (right)
        draw_piece(m, k, r, a, pr, {false, 1, X + to_single(1.5 * w1), Y}, r);
}

// The mark triple along the direction of an end line at (u, v) of rib q, both copies.
void rib_marks(Model& m, int q, double u0, double v0, double cu, double cv) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    rib_origin(m, q, 1, x1, y1);
    rib_origin(m, q, 2, x2, y2);
    for (int n = 1; n <= 3; ++n) {
        const double f = m.dinset + 1 - n;
        const double u = to_single(u0 + f * cu), v = to_single(v0 + f * cv);
        double y = y1 - v, size = m.psize;
        pointg(m, x1 + u, y, size, rib_mark_colour);
        point(m, x2 + u, y2 - v, rib_mark_colour);
    }
}

// Forward and aft end-line angles of side rib q.
double fwd_angle(const Model& m, int q) {
    return -slope_angle(m.v5si(q) - m.vcnt(q, 1, 2), m.u5si(q) - m.ucnt(q, 1, 2));
}
double aft_angle(const Model& m, int q, int a) {
    return slope_angle(m.v5ei(q) - m.vcnt(q, a, 4), m.u5ei(q) - m.ucnt(q, a, 4));
}

// Where the diagonal is sewn: triples at S and E on the centre rib, and on each side rib whose
// piece is drawn the two end lines and triples at SI and EI.
void marks(Model& m, int k, int r, int a) {
    const double th = fwd_angle(m, r - 1), ph = aft_angle(m, r - 1, a);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    rib_origin(m, r, 1, x1, y1);
    rib_origin(m, r, 2, x2, y2);
    for (int n = 1; n <= 3; ++n) {
        const double f = m.dinset + 1 - n;
        const P2 s{to_single(m.u5s(r) + f * std::cos(th)), to_single(m.v5s(r) - f * std::sin(th))};
        const P2 e{to_single(m.u5e(r) - f * std::cos(ph)), to_single(m.v5e(r) - f * std::sin(ph))};
        for (const P2& p : {s, e}) {
            double y = y1 - p.y, size = m.psize;
            pointg(m, x1 + p.x, y, size, rib_mark_colour);
            point(m, x2 + p.x, y2 - p.y, rib_mark_colour);
        }
    }
    auto side = [&](int q, int colour) {
        vhrow::rib_line(m, q, 1, m.u5si(q), m.v5si(q), m.ucnt(q, 1, 2), m.vcnt(q, 1, 2), colour);
        vhrow::rib_line(m, q, 1, m.u5ei(q), m.v5ei(q), m.ucnt(q, a, 4), m.vcnt(q, a, 4), colour);
        const double t = fwd_angle(m, q), p = aft_angle(m, q, a);
        rib_marks(m, q, m.u5si(q), m.v5si(q), -std::cos(t), std::sin(t));
        rib_marks(m, q, m.u5ei(q), m.v5ei(q), std::cos(p), std::sin(p));
    };
    if (m.hvr(k, hvp5) == 1.0) side(r - 1, 5);
    if (m.hvr(k, hvp6) == 1.0) side(r + 1, 1);
}

}  // namespace

void diag5(Model& m, int k) {
    const int r = static_cast<int>(m.hvr(k, hvrib));
    const int a = static_cast<int>(m.hvr(k, hvanch));
    const double w = m.hvr(k, hvp10);
    if (r < 1 || r + 1 > m.nribs)
        fault(m, k, "the diagonal runs from rib r-1 to rib r+1, so the centre rib is 1 to " +
                        std::to_string(m.nribs - 1) + "; the row names rib " + std::to_string(r));
    const int na = static_cast<int>(m.rib(r, nanchor));
    if (a < 1 || a > na)
        fault(m, k, "anchor " + std::to_string(a) + " of rib " + std::to_string(r) +
                        ", which has " + std::to_string(na) + " anchors");
    if (!(w > 0)) fault(m, k, "the tab half width is " + num(w) + " cm; it must be more than 0");

    centre_rib(m, k, r, a, w);
    side_rib(m, k, r - 1, a, w, m.ucnt1, m.vcnt1);
    side_rib(m, k, r + 1, a, w, m.ucnt3, m.vcnt3);
    if (a != na || a != static_cast<int>(m.rib(r - 1, nanchor))) return;

    place(m, r - 1, a, r, m.ucnt1, m.vcnt1, m.rx1, m.ry1, m.rz1);
    place(m, r, a, r, m.ucnt2, m.vcnt2, m.rx2, m.ry2, m.rz2);
    place(m, r + 1, a, r, m.ucnt3, m.vcnt3, m.rx3, m.ry3, m.rz3);
    if (a == static_cast<int>(m.rib(r + 1, nanchor))) pieces(m, k, r, a);
    marks(m, k, r, a);
}

}  // namespace cpw
