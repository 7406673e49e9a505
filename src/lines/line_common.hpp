#pragma once
// What the line phases share: 3D points, the pairs of a path row, the nodes of a line, the step
// from a node towards a target, and the messages that stop a run on a line plan.

#include <cmath>
#include <cstdio>
#include <string>

#include "records/errors.hpp"
#include "lines/lines.hpp"
#include "model/model.hpp"

namespace cpw::lines {

struct P3 {
    double x = 0, y = 0, z = 0;
};

inline P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline P3 operator*(double s, P3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double dist(P3 a, P3 b) {
    const P3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Anchor k of rib i in the wing frame (stage kan3d, or kan3d0 for the single-skin copy).
inline P3 anchor(const Model& m, int i, int k, int stage = kan3d) {
    return {m.u(i, k, stage), m.v(i, k, stage), m.w(i, k, stage)};
}
inline void set_anchor(Model& m, int i, int k, P3 p, int stage = kan3d) {
    m.u(i, k, stage) = p.x;
    m.v(i, k, stage) = p.y;
    m.w(i, k, stage) = p.z;
}

// The pair (line number, order) of path j of plan p at level l (1..5).
inline int pair_level(const Model& m, int p, int j, int l) { return m.mc(p, j, mlev + 2 * (l - 1)); }
inline int pair_order(const Model& m, int p, int j, int l) { return m.mc(p, j, mord + 2 * (l - 1)); }

// Whether path j of plan p runs through line (level, order): its pair at some level is that one.
inline bool serves(const Model& m, int p, int j, int level, int order) {
    for (int l = 1; l <= 4; ++l)
        if (pair_level(m, p, j, l) == level && pair_order(m, p, j, l) == order) return true;
    return false;
}

inline P3 node1(const Model& m, int p, int l, int o) {
    return {m.xnod1(p, l, o), m.ynod1(p, l, o), m.znod1(p, l, o)};
}
inline P3 node2(const Model& m, int p, int l, int o) {
    return {m.xnod2(p, l, o), m.ynod2(p, l, o), m.znod2(p, l, o)};
}
inline P3 target(const Model& m, int line) {
    return {m.xseg(line, 3), m.yseg(line, 3), m.zseg(line, 3)};
}

// Both ends of line `line` into columns 1 and 2 of xseg..zseg and into its nodes.
inline void set_ends(Model& m, int line, P3 lower, P3 upper) {
    const int p = m.corda(line, cplan), l = m.corda(line, clev), o = m.corda(line, cord);
    m.xseg(line, 1) = lower.x;
    m.yseg(line, 1) = lower.y;
    m.zseg(line, 1) = lower.z;
    m.xseg(line, 2) = upper.x;
    m.yseg(line, 2) = upper.y;
    m.zseg(line, 2) = upper.z;
    m.xnod1(p, l, o) = lower.x;
    m.ynod1(p, l, o) = lower.y;
    m.znod1(p, l, o) = lower.z;
    m.xnod2(p, l, o) = upper.x;
    m.ynod2(p, l, o) = upper.y;
    m.znod2(p, l, o) = upper.z;
}

// The node a whole number of cm from e towards t: the integer part of d along the unit vector.
// A target on the node itself gives the node.
inline P3 step_towards(P3 e, P3 t, double d) {
    const double len = dist(t, e);
    if (len == 0) return e;
    const P3 u = (1 / len) * (t - e);
    const double ul = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
    const double n = std::trunc(d / ul);
    return e + n * u;
}

inline std::string num(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// A fault of path j of plan p, pointing at its row of the design file.
[[noreturn]] inline void plan_fault(const Model& m, int p, int j, const std::string& what) {
    const bool brake = p == m.ibplan;
    throw RunError("canopywrights.txt", j >= 1 ? m.mc_line(p, j) : 0,
                   brake ? "section 10 (brakes)" : "section 9 (line plans)",
                   path_name(m, p, j) + ": " + what);
}

// Stops the run on a path row the line table cannot take: more than 4 levels, a pair beyond
// the path's own levels, or a pair whose line number is not its level.
void check_paths(const Model& m, int p);
// Appends the lines of plan p to corda after row `count`: at each level 1 to 4, every run of
// consecutive path rows with the same pair is one line, defined by the run's last row.
// Returns the new count.
int group_lines(Model& m, int p, int count);
// The row of corda among first..last holding line (p, level, order); 0 when there is none.
int find_line(const Model& m, int p, int level, int order, int first, int last);
// The order at level `level` - 1 of the last path row of plan p whose pair at `level` is
// (level, order): the line it hangs from.
int parent_order(const Model& m, int p, int level, int order);

// The upper end of line (plan of k, level, order), the line that line k hangs from, searched
// among corda rows first..last; stops the run when the plan has no such line.
P3 parent_end(const Model& m, int k, int level, int order, int first, int last);

// Draws line k of a cascade as a front view from (x0, y0): span across, height downwards, in
// `colour`, or, when lines are coloured by type, in its type's colour (ctype and lcolor set).
void draw_cascade_line(Model& m, int k, double x0, double y0, int colour);

// Anchors in the wing frame, the brake law's heights, the single-skin move and the loads.
void anchors3d(Model& m);
void brake_heights(Model& m);
void ss_anchors(Model& m);
void anchor_loads(Model& m);

}  // namespace cpw::lines
