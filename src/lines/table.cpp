// The table of distinct line segments: consecutive path rows of a plan that share a pair at a
// level share that line.

#include <string>

#include "lines/line_common.hpp"

namespace cpw::lines {

// Guards what group_lines relies on: no path deeper than the 4 levels it walks, and a pair's first
// number equal to the level it stands at.
void check_paths(const Model& m, int p) {
    for (int j = 1; j <= m.npaths(p); ++j) {
        const int nlev = m.mc(p, j, mnlev);
        if (nlev > 4)
            plan_fault(m, p, j,
                       "it has " + std::to_string(nlev) +
                           " line levels; the line table holds paths of at most 4 levels");
        // Runs to max_levels rather than nlev so that a line named beyond the path's own levels is
        // caught: with nlev = 2, a pair 3 1 at level 3 is refused, while 0 0 there is skipped.
        for (int l = 1; l <= max_levels; ++l) {
            const int a = pair_level(m, p, j, l), o = pair_order(m, p, j, l);
            if (a == 0 || o == 0) continue;
            const std::string line = std::to_string(a) + " " + std::to_string(o);
            if (l > nlev)
                plan_fault(m, p, j,
                           "it has " + std::to_string(nlev) + " line levels but names line " +
                               line + " at level " + std::to_string(l) +
                               "; write 0 0 for the levels beyond its own");
            if (a != l)
                plan_fault(m, p, j,
                           "its pair at level " + std::to_string(l) + " names line " + line +
                               "; the first number of a pair is its level");
        }
    }
}

// Appends the lines of plan p after the count rows already in corda and returns the new count,
// which can be passed on for the next plan. Orders 1, 1, 1, 2, 2 at level 1 of paths 1 to 5 give
// two rows: cnpath 3 with cpath 3, then cnpath 2 with cpath 5. A pair that comes back after a gap
// starts another row.
int group_lines(Model& m, int p, int count) {
    const int n = m.npaths(p);
    for (int l = 1; l <= 4; ++l) {
        for (int j = 1; j <= n;) {
            const int a = pair_level(m, p, j, l), o = pair_order(m, p, j, l);
            if (a == 0 || o == 0) {
                ++j;
                continue;
            }
            int r = j;
            while (r < n && pair_level(m, p, r + 1, l) == a && pair_order(m, p, r + 1, l) == o)
                ++r;
            // Tested before the increment, because max_lines is the last row corda has.
            if (count == max_lines)
                plan_fault(m, p, r,
                           "the plans give more than " + std::to_string(max_lines) +
                               " line segments, the most the line table holds");
            const int k = ++count;
            m.corda(k, cplan) = p;
            m.corda(k, clev) = a;
            m.corda(k, cord) = o;
            m.corda(k, cnpath) = r - j + 1;
            m.corda(k, cnlev) = m.mc(p, r, mnlev);
            m.corda(k, crow) = m.mc(p, r, mrow);
            m.corda(k, crib) = m.mc(p, r, mrib);
            m.corda(k, cpath) = r;
            // The type moves between columns counted by level: for a = 3, column 33 of mc goes to
            // column 33 of corda.
            m.corda(k, ctyplev + a) = m.mc(p, r, mtype + a - 1);
            j = r + 1;
        }
    }
    return count;
}

// Both ends of the range are included and the first match wins. Rows count from 1, so 0 is free to
// mean not found.
int find_line(const Model& m, int p, int level, int order, int first, int last) {
    for (int k = first; k <= last; ++k)
        if (m.corda(k, cplan) == p && m.corda(k, clev) == level && m.corda(k, cord) == order)
            return k;
    return 0;
}

// Needs a level of at least 2, as it reads the pair one level up. Where matching paths disagree on
// the upper line, the last one decides.
int parent_order(const Model& m, int p, int level, int order) {
    int up = 0;
    for (int j = 1; j <= m.npaths(p); ++j)
        if (pair_level(m, p, j, level) == level && pair_order(m, p, j, level) == order)
            up = pair_level(m, p, j, level - 1) == 0 ? 0 : pair_order(m, p, j, level - 1);
    return up;
}

// Here level and order name the upper line, not line k itself; order 0 is what parent_order gives
// when there is none.
P3 parent_end(const Model& m, int k, int level, int order, int first, int last) {
    const int p = m.corda(k, cplan);
    if (find_line(m, p, level, order, first, last) == 0) {
        const std::string self =
            std::to_string(m.corda(k, clev)) + " " + std::to_string(m.corda(k, cord));
        if (order == 0)
            plan_fault(m, p, m.corda(k, cpath),
                       "it names line " + self + " but no line at level " +
                           std::to_string(level) + " to hang it from");
        plan_fault(m, p, m.corda(k, cpath),
                   "line " + self + " hangs from line " + std::to_string(level) + " " +
                       std::to_string(order) + ", which its plan does not have");
    }
    return node2(m, p, level, order);
}

}  // namespace cpw::lines

namespace cpw {

std::string path_name(const Model& m, int p, int j) {
    return p == m.ibplan ? "brake path " + std::to_string(j)
                         : "path " + std::to_string(j) + " of plan " + std::to_string(p);
}

}  // namespace cpw
