// The line anchors on the lower surface of every rib profile, the inlet ends, the contour
// segments that hold each anchor's chord station, and their marks on the rib drawings.

#include <charconv>
#include <cmath>
#include <string>

#include "records/errors.hpp"
#include "dxf/dxf.hpp"
#include "ribs/ribs.hpp"
#include "wing/wing.hpp"
#include "records/precision.hpp"

namespace cpw {

namespace {

// The mark table's inlet sizes are in mm; 0.1 is the single-precision value widened.
const double mm_to_cm = static_cast<double>(0.1f);
constexpr double rib_region = 700;    // x of the rib grid, times xkf
constexpr double cut_copy = 2530;     // the ribs' cutting copy lies this far right, times xkf
constexpr double inlet_tick = 4;      // length of the inlet-end ticks on the plotter copy, cm
constexpr int anchor_colour = 30;
constexpr int inlet_point_7 = 7;      // stage kanch: the inlet start, then the inlet end
constexpr int inlet_point_8 = 8;

std::string pct(double p) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, p);
    return std::string(buf, r.ptr);
}

bool within_single(double a, double x, double b) {
    const float fa = static_cast<float>(a), fx = static_cast<float>(x), fb = static_cast<float>(b);
    return fa <= fx && fx <= fb;
}

// Point k of stage kanch of rib i at chord station x on the profile segment j, j+1.
void on_segment(Model& m, int i, int j, int k, double x) {
    const double u1 = m.u(i, j, kprof), v1 = m.v(i, j, kprof);
    const double u2 = m.u(i, j + 1, kprof), v2 = m.v(i, j + 1, kprof);
    // A point doubled on the contour leaves a segment without slope; its start holds the point.
    const double s = u2 == u1 ? 0.0 : (v2 - v1) / (u2 - u1);
    m.u(i, k, kanch) = x;
    m.v(i, k, kanch) = v1 + s * (x - u1);
}

double station(const Model& m, int i, int k) {
    return m.rib(i, chord) * m.rib(i, anchpct + k - 1) / 100;
}

// The anchor rows of the rib and the brake attachment when it lies inside the chord.
bool drawn(const Model& m, int i, int k, int nanch) {
    const double brake = m.rib(i, anchpct + 5);
    return k <= nanch || (k == 6 && brake > 0 && brake < 100);
}

// Anchors lie on the lower surface from the inlet start to the trailing edge; the last segment
// that holds the station wins. An anchor the rib drawing and the lines need must be found.
void anchors_on_lower(Model& m, int i) {
    const int n = m.np(i, np_total);
    const int nanch = i >= 1 ? anchors_of(m, i) : 0;
    auto u = [&](int j) { return m.u(i, j, kprof); };
    for (int k = 1; k <= max_anchors; ++k) {
        const double x = station(m, i, k);
        bool found = false;
        for (int j = m.np(i, np_inlet1); j <= n - 1; ++j)
            if (within_single(u(j), x, u(j + 1))) {
                on_segment(m, i, j, k, x);
                found = true;
            }
        if (found || i < 1 || !drawn(m, i, k, nanch)) continue;
        const char name[2] = {static_cast<char>('A' + k - 1), '\0'};
        rib_fault(m, i, 3,
                       "rib " + std::to_string(i) + ": anchor " + name + " at " +
                           pct(m.rib(i, anchpct + k - 1)) +
                           " % of the chord is not on the lower surface of the rib, which runs "
                           "from the air-inlet start at " +
                           pct(m.rib(i, ventini)) + " % to the trailing edge at " +
                           pct(u(n) / m.rib(i, chord) * 100) + " %");
    }
}

// The contour points j whose segments hold each anchor's station, upper and lower surface.
void brackets(Model& m, int i) {
    const int n = m.np(i, np_total);
    auto u = [&](int j) { return m.u(i, j, kprof); };
    for (int k = 1; k <= max_anchors; ++k) {
        const double x = station(m, i, k);
        // The scan runs towards the trailing edge: the point nearest it wins.
        for (int j = m.np(i, np_inlet1); j >= 2; --j)
            if (u(j) <= x && x <= u(j - 1)) m.jup(i, k) = j;
        for (int j = 1; j <= n - 1; ++j)
            if (u(j) <= u(j + 1) && u(j) <= x && x <= u(j + 1)) m.jlow(i, k) = j;
    }
}

void inlet_ends(Model& m, int i) {
    const int n = m.np(i, np_total);
    auto u = [&](int j) { return m.u(i, j, kprof); };
    for (int p : {inlet_point_7, inlet_point_8}) {
        const double x = m.rib(i, chord) * m.rib(i, p == inlet_point_7 ? ventini : ventfin) / 100;
        for (int j = m.np(i, np_inlet1) - 1; j <= n - 1; ++j)
            if (u(j) <= x && x <= u(j + 1)) on_segment(m, i, j, p, x);
    }
}

// The three kind-5 marks of an anchor at (xa, ya) on the cutting copy, by the mark style.
void anchor_mark(Model& m, int i, int k, double xa, double ya) {
    const double step = m.typm5(5), inset = m.typm6(5);
    if (m.manchor == 1) {
        for (int n = 0; n <= 2; ++n) point(m, xa, ya + inset - n * step, anchor_colour);
        return;
    }
    if (m.manchor != 2 && m.manchor != 3) return;
    const int n = m.np(i, np_total);
    int jl = static_cast<int>(m.jlow(i, k));
    // A station that rounds just past the trailing edge has no bracket: the last segment holds it.
    if (jl < 2 || jl > n - 1) jl = n - 1;
    auto u = [&](int j) { return m.u(i, j, kprof); };
    auto v = [&](int j) { return m.v(i, j, kprof); };
    const double a = std::atan((v(jl - 1) - v(jl + 1)) / (u(jl - 1) - u(jl + 1)));
    const double x1 = xa + to_single(inset * std::sin(a));
    const double y1 = ya + to_single(inset * std::cos(a));
    if (m.manchor == 3) {
        mtriangle(m, x1, y1, step, a, anchor_colour);
        return;
    }
    point(m, x1, y1, anchor_colour);
    for (int s = 1; s <= 2; ++s) {
        const double d = inset - s * step;
        point(m, xa + d * std::sin(a), ya + d * std::cos(a), anchor_colour);
    }
}

// Tick across the profile at inlet end b, drawn along the angle a, and its kind-4 mark.
void inlet_mark(Model& m, int i, int b, double a, double x0, double y0) {
    const double ub = m.u(i, b, kprof), vb = m.v(i, b, kprof);
    line(m, x0 + ub, y0 - vb, x0 + ub - inlet_tick * std::sin(a),
         y0 - vb - inlet_tick * std::cos(a), 1);
    const double t5 = m.typm5(4) * mm_to_cm, t6 = m.typm6(4) * mm_to_cm;
    const double xc = cut_copy * m.xkf;
    const double x1 = xc + x0 + ub + t6 * std::sin(a), y1 = y0 - vb + t6 * std::cos(a);
    const double x2 = xc + x0 + ub - (t5 - t6) * std::sin(a);
    const double y2 = y0 - vb - (t5 - t6) * std::cos(a);
    if (m.minlet == 1) {
        point(m, x1, y1, 3);
        point(m, x2, y2, 3);
    } else if (m.minlet == 2) {
        linevent(m, x1, y1, x2, y2, 3);
    } else if (m.minlet == 3) {
        segment101(m, x1, y1, x2, y2, 3);
    }
}

void draw_rib(Model& m, int i) {
    double x0 = 0, y0 = 0;
    rib_place(m, rib_region * m.xkf, x0, y0);
    const double xc = cut_copy * m.xkf;
    const int nanch = anchors_of(m, i);
    for (int k = 1; k <= max_anchors; ++k) {
        if (!drawn(m, i, k, nanch)) continue;
        const double ua = m.u(i, k, kanch), va = m.v(i, k, kanch);
        line(m, x0 + ua, y0 - va, x0 + ua, y0, 7);
        anchor_mark(m, i, k, xc + x0 + ua, y0 - va);
    }

    const int n = m.np(i, np_total);
    auto u = [&](int j) { return m.u(i, j, kprof); };
    auto v = [&](int j) { return m.v(i, j, kprof); };
    const int b = m.np(i, np_inlet1);
    const int e = b + m.np(i, np_ninlet) - 1;
    inlet_mark(m, i, b, std::atan((v(b) - v(b - 1)) / (u(b) - u(b - 1))) + m.pi, x0, y0);
    // An inlet that ends on the trailing edge has no point beyond it: its last segment turns.
    const int after = e < n ? e + 1 : e;
    inlet_mark(m, i, e, std::atan((v(after) - v(e - 1)) / (u(after) - u(e - 1))) + m.pi, x0, y0);

    for (int k = 1; k <= m.nextra_pts; ++k)
        point(m, xc + x0 + m.extra_x(k) * m.rib(i, chord) / 100,
              y0 - m.extra_y(k) * m.rib(i, chord) / 100, 5);
    rib_advance(m, i);
}

}  // namespace

void rib_anchors(Model& m) {
    for (int i = 0; i <= m.nribs; ++i) anchors_on_lower(m, i);
    for (int i = 0; i <= m.nribs; ++i) brackets(m, i);
    for (int i = 1; i <= m.nribs; ++i) inlet_ends(m, i);
    m.ribcol = m.ribrow = 0;
    for (int i = 1; i <= m.nribs; ++i) draw_rib(m, i);
}

}  // namespace cpw
