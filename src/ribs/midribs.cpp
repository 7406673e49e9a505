// Full middle ribs: an unloaded rib sewn into the middle of a cell. Its shape is the inner rib's
// airfoil at the cell's mean chord and thickness, stretched so that its upper and lower runs are
// as long as the panel's middle line they are sewn to; it is drawn for cutting only.

#include <cmath>
#include <string>

#include "dxf/dxf.hpp"
#include "ribs/rib_common.hpp"
#include "ribs/ribs.hpp"
#include "wing/wing.hpp"

namespace cpw {

namespace {

// Single-precision constants of the drawing, widened to double.
const double mm_to_cm = static_cast<double>(0.1f);
const double inlet_start_mark = static_cast<double>(1.8f);   // second inlet-start mark, cm
constexpr double inlet_end_mark = 2;                         // second inlet-end mark, cm
constexpr double midrib_region = 5040;    // right of the rib grid, times xkf
constexpr double rib_region = 700;        // x of the rib grid, times xkf
constexpr double full_midrib = 100;       // midrib of a cell with a full middle rib
constexpr int upper = 1, inlet = 2, lower = 3;   // the three runs of mrlrib, mrlpan, mrldif

// The contour of cell i's middle rib at one stage: points 1..n of row i.
struct Stage {
    Model& m;
    int i;
    int k;
    double& u(int j) { return m.u(i, j, k); }
    double& v(int j) { return m.v(i, j, k); }
    double seg(int j1, int j2) {
        const double du = u(j2) - u(j1), dv = v(j2) - v(j1);
        return std::sqrt(du * du + dv * dv);
    }
    // Length of the segments j1..j2-1.
    double run(int j1, int j2) {
        double s = 0;
        for (int j = j1; j <= j2 - 1; ++j) s += seg(j, j + 1);
        return s;
    }
    double slope_angle(int j1, int j2) { return std::atan((v(j2) - v(j1)) / (u(j2) - u(j1))); }
};

struct Cell {
    int i, n, b, e;   // cell, points, first and last inlet point
};

void shape(Model& m, const Cell& c, double cbar) {
    const Table2<double>& R = m.rib;
    const int i = c.i;
    double ratio = (R(i, thickpct) + R(i - 1, thickpct)) / 2 / R(i - 1, thickpct);
    // A flat inner rib has no thickness to scale: the middle rib keeps its heights.
    if (R(i - 1, thickpct) == 0) ratio = 1;
    for (int j = 1; j <= c.n; ++j) {
        m.u(i, j, kmidrib) = m.u(i - 1, j, kpct) * cbar / 100;
        m.v(i, j, kmidrib) = m.v(i - 1, j, kpct) * ratio * cbar / 100;
        m.u(i, j, kmidribml) = (m.u(i - 1, j, kseaml) + m.u(i - 1, j, kseamr)) / 2;
        m.v(i, j, kmidribml) = (m.v(i - 1, j, kseaml) + m.v(i - 1, j, kseamr)) / 2;
    }
}

void run_lengths(Model& m, const Cell& c, int stage, int column) {
    Stage s{m, c.i, stage};
    m.rib(c.i, column + upper - 1) = s.run(1, c.b);
    m.rib(c.i, column + inlet - 1) = s.run(c.b, c.e);
    m.rib(c.i, column + lower - 1) = s.run(c.e, c.n);
}

// Segment from p to q of the unstretched rib as length, angle off the u axis and quadrant.
struct Step {
    double len, theta, su, sv;
};

Step step(Stage& t, int p, int q, const double pi) {
    const double du = t.u(q) - t.u(p), dv = t.v(q) - t.v(p);
    Step s{std::sqrt(du * du + dv * dv), du == 0 ? pi / 2 : std::fabs(std::atan(dv / du)), 0, 0};
    if (du >= 0 && dv >= 0) s.su = 1, s.sv = 1;
    if (du <= 0 && dv >= 0) s.su = -1, s.sv = 1;
    if (du >= 0 && dv <= 0) s.su = 1, s.sv = -1;
    if (du <= 0 && dv <= 0) s.su = -1, s.sv = -1;
    return s;
}

float stretch_factor(const Model& m, int i, int run) {
    const double rib_len = m.rib(i, mrlrib + run - 1);
    // A run of no length has nothing to stretch.
    if (rib_len == 0) return 1.0f;
    return static_cast<float>(m.rib(i, mrlpan + run - 1) / rib_len);
}

// Each run keeps the direction of every segment and takes the panel's length; the upper run
// grows from the upper trailing edge, the lower run from the lower one.
void stretch(Model& m, const Cell& c) {
    const int i = c.i;
    Stage s{m, i, kmidrib}, t{m, i, kmidribtmp};
    for (int j = 1; j <= c.n; ++j) {
        t.u(j) = s.u(j);
        t.v(j) = s.v(j);
    }
    const float fu = stretch_factor(m, i, upper);
    for (int j = 1; j <= c.b - 1; ++j) {
        const Step d = step(t, j, j + 1, m.pi);
        s.u(j + 1) = s.u(j) + fu * d.len * (d.su * std::cos(d.theta));
        s.v(j + 1) = s.v(j) + fu * d.len * (d.sv * std::sin(d.theta));
    }
    m.rib(i, mrlrib + upper - 1) = s.run(1, c.b);
    const float fl = stretch_factor(m, i, lower);
    for (int j = c.n; j >= c.e + 1; --j) {
        const Step d = step(t, j - 1, j, m.pi);
        s.u(j - 1) = s.u(j) - fl * d.len * (d.su * std::cos(d.theta));
        s.v(j - 1) = s.v(j) - fl * d.len * (d.sv * std::sin(d.theta));
    }
    m.rib(i, mrlrib + lower - 1) = s.run(c.e, c.n);
}

// The inlet follows its two moved ends: straight between them on a parachute, its first
// points on the line to the third point after the start on a double-surface wing.
void straighten_inlet(Model& m, const Cell& c) {
    Stage s{m, c.i, kmidrib};
    const int b = c.b, ninlet = c.e - c.b + 1;
    if (m.wtype == "ds") {
        if (ninlet == 3) {
            s.u(b + 1) = (s.u(b) + s.u(b + 2)) / 2;
            s.v(b + 1) = (s.v(b) + s.v(b + 2)) / 2;
        } else if (ninlet >= 4) {
            s.u(b + 1) = (2 * s.u(b) + s.u(b + 3)) / 3;
            s.v(b + 1) = (2 * s.v(b) + s.v(b + 3)) / 3;
            s.u(b + 2) = (s.u(b) + 2 * s.u(b + 3)) / 3;
            s.v(b + 2) = (s.v(b) + 2 * s.v(b + 3)) / 3;
        }
    } else if (m.wtype == "pc" && ninlet >= 2) {
        const double du = (s.u(c.e) - s.u(b)) / (ninlet - 1);
        const double dv = (s.v(c.e) - s.v(b)) / (ninlet - 1);
        const double ub = s.u(b), vb = s.v(b);
        for (int k = 1; k <= ninlet - 1; ++k) {
            s.u(b + k) = ub + k * du;
            s.v(b + k) = vb + k * dv;
        }
    }
}

// One rib seam allowance outside the middle rib, along the bisector of its two segments.
void cutting_outline(Model& m, const Cell& c) {
    const int i = c.i, n = c.n;
    Stage s{m, i, kmidrib}, q{m, i, kmidribcut};
    const double d = m.sewrib / 10;
    auto up = [&](int j, double a) {
        q.u(j) = s.u(j) - d * std::sin(a);
        q.v(j) = s.v(j) + d * std::cos(a);
    };
    auto down = [&](int j, double a) {
        q.u(j) = s.u(j) + d * std::sin(a);
        q.v(j) = s.v(j) - d * std::cos(a);
    };
    for (int j = 2; j <= n - 1; ++j) {
        double a1 = s.slope_angle(j, j + 1);
        double a0 = s.slope_angle(j - 1, j);
        // A point doubled on the contour leaves a segment without direction: the point then
        // follows its other segment.
        if (std::isnan(a1)) a1 = a0;
        if (std::isnan(a0)) a0 = a1;
        double a = (a0 + a1) / 2;
        if (a1 < 0 && a0 > 0 && j >= c.b) a = a + m.pi;
        if (s.v(j) >= 0) up(j, a);
        if (s.v(j) < 0) down(j, a);
        const bool le = m.u(i, j, kprof) == 0;
        if (le) {
            q.u(j) = s.u(j) - d;
            q.v(j) = s.v(j);
        }
        // As on the rib: a nose running ahead of its leading-edge point turns the mean slope
        // along the surface or into it.
        double bu = 0, bv = 0, mitre = 1;
        if (onto_bisector(m, i, kmidrib, j, le, q.u(j) - s.u(j), q.v(j) - s.v(j), bu, bv, mitre)) {
            q.u(j) = s.u(j) + d * bu;
            q.v(j) = s.v(j) + d * bv;
        }
    }
    if (n < 2) return;
    const double a = s.slope_angle(1, 2);
    if (s.v(1) >= 0) up(1, a);
    else down(1, a);
    const double b = s.slope_angle(n - 1, n);
    if (s.v(n) >= 0) up(n, b);
    if (s.v(n) <= 0) down(n, b);
}

// Where the middle rib of a cell is drawn: its grid place, half a row up.
struct Place {
    double x0, y0, h2;
};

// Regular marks every dmarks from one trailing edge, walking the segments from point first
// towards point last, set off dinset into the seam allowance, off the sewn rib.
void regular_marks(Model& m, const Cell& c, int first, int last, const Place& p) {
    const bool upper_run = last > first;
    long long needed = 0;
    const int count = midrib_mark_count(m, c.i, !upper_run, needed);
    for (int k = 1; k <= count; ++k) {
        double pu = 0, pv = 0;
        if (regular_mark_at(m, c.i, kmidrib, first, last, k, pu, pv))
            point(m, p.x0 + pu, p.y0 - p.h2 - pv, 7);
    }
}

// A middle rib past the limit of marks says so once; the panel's middle line stops with it.
void limit_warning(Model& m, int i) {
    long long up = 0, low = 0;
    midrib_mark_count(m, i, false, up);
    midrib_mark_count(m, i, true, low);
    marks_past_limit(m, "the middle rib of cell " + std::to_string(i), up, low, "run",
                     "it and the panel's middle line");
}

// Two cutting marks across the inlet end j: dinset inside and `second` outside the rib.
void inlet_marks(Model& m, const Cell& c, int j, double a, double second, const Place& p) {
    Stage s{m, c.i, kmidrib};
    const double u = s.u(j), v = s.v(j);
    point(m, p.x0 + u + m.dinset * std::sin(a), p.y0 - v - p.h2 + m.dinset * std::cos(a), 3);
    point(m, p.x0 + u - second * std::sin(a), p.y0 - v - p.h2 - second * std::cos(a), 3);
}

void draw(Model& m, const Cell& c, double cbar, const Place& p) {
    const int i = c.i, n = c.n;
    Stage s{m, i, kmidrib}, q{m, i, kmidribcut};
    auto x = [&](double u) { return p.x0 + u; };
    auto y = [&](double v) { return p.y0 - v - p.h2; };
    for (int j = 1; j <= n - 1; ++j)
        line(m, x(q.u(j)), y(q.v(j)), x(q.u(j + 1)), y(q.v(j + 1)),
             j >= c.b && j < c.e ? 2 : 1);
    line(m, x(q.u(1)), y(q.v(1)), x(s.u(1)), y(s.v(1)), 1);
    line(m, x(q.u(n)), y(q.v(n)), x(s.u(n)), y(s.v(n)), 1);
    romano(m, i, p.x0 + s.u(1) - 20, y(s.v(1)), 0, m.typm6(9) * mm_to_cm, 7);
    itxt(m, x(s.u(1)), y(s.v(1)), 5, 0, i, 7);

    inlet_marks(m, c, c.b, s.slope_angle(c.b - 1, c.b), inlet_start_mark, p);
    // An inlet that ends on the trailing edge has no point beyond it: its last segment turns.
    const int after = c.e < n ? c.e + 1 : c.e;
    inlet_marks(m, c, c.e, s.slope_angle(c.e - 1, after), inlet_end_mark, p);

    regular_marks(m, c, 1, c.b, p);
    regular_marks(m, c, n, c.e, p);
    limit_warning(m, i);

    const int r = m.hole11_rib;
    for (int h = 1; h <= m.hole11_n; ++h)
        ellipse(m, p.x0 + m.hol(r, h, hxpct) * cbar / 100,
                p.y0 - m.hol(r, h, hypct) * cbar / 100 - p.h2, m.hol(r, h, hwidth) * cbar / 100,
                m.hol(r, h, hheight) * cbar / 100, m.hol(r, h, hangle), 1);
}

}  // namespace

void midribs(Model& m) {
    if (m.wtype == "ss") return;
    const Table2<double>& R = m.rib;
    m.ribcol = m.ribrow = 0;
    for (int i = 1; i <= m.nribs; ++i) {
        // Every cell has its place on the grid, drawn or not.
        if (R(i, midrib) != full_midrib) {
            rib_advance(m, i);
            continue;
        }
        // The contour of rib i-1 is walked with rib i's counts; every rib has the same ones.
        const int b = m.np(i, np_inlet1);
        const Cell c{i, m.np(i, np_total), b, b + m.np(i, np_ninlet) - 1};
        const double cbar = (R(i, chord) + R(i - 1, chord)) / 2;
        shape(m, c, cbar);
        run_lengths(m, c, kmidrib, mrlrib);
        run_lengths(m, c, kmidribml, mrlpan);
        stretch(m, c);
        straighten_inlet(m, c);
        for (int k = upper; k <= lower; ++k)
            m.rib(i, mrldif + k - 1) = R(i, mrlrib + k - 1) - R(i, mrlpan + k - 1);
        cutting_outline(m, c);

        Place p{0, 0, static_cast<double>(0.5f * m.ribpitchy)};
        rib_place(m, midrib_region * m.xkf + rib_region * m.xkf, p.x0, p.y0);
        draw(m, c, cbar, p);
        rib_advance(m, i);
    }
}

}  // namespace cpw
