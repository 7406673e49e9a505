// Design-file sections 9 to 11: the line plans, the brake plan and the ramification heights.
// A path row is read twice: its first value (the number of levels) alone, then whole with the
// layout that value and the section's layout probe select.

#include <cmath>
#include <string>
#include <vector>

#include "driver/design_read.hpp"
#include "driver/driver.hpp"
#include "lines/lines.hpp"
#include "records/errors.hpp"

namespace cpw {

namespace {

// Sections 9 and 10 probe their first row: 11 values is the classic layout, 12 or more the
// extended one, which carries a line type per level.
int probe_layout(Reader& r, std::string_view what) {
    int words = probe_words(r, what);
    if (words < 11) {
        r.fail(std::string(what) + " holds " + str(words) +
               " values; a row holds 11 values (classic layout) or 12 and more (extended "
               "layout, with a line type per level)");
    }
    return words >= 12 ? 1 : 0;
}

// Pairs (line number, order) of every level read, the anchor row and, for main plans, the rib.
void check_path(Model& m, int p, int j, bool brake, const std::string& what) {
    Reader& r = m.design;
    for (int l = 1; l <= max_levels; ++l) {
        const int lev = m.mc(p, j, mlev + 2 * (l - 1));
        const int ord = m.mc(p, j, mord + 2 * (l - 1));
        // A line is keyed by its level and order: a pair that names another level would
        // join the line to the wrong part of the cascade.
        if (lev != 0 && lev != l) {
            r.fail(what + ": the pair of level " + str(l) + " is (" + str(lev) + ", " + str(ord) +
                   "); its first number is the level, " + str(l) +
                   ", or 0 where the path has no line at that level");
        }
        check_range(r, ord, 0, max_orders, what + ": the order of level " + str(l),
                    "orders are 1 to 100 (0: no line at that level)");
    }
    const int row = m.mc(p, j, mrow);
    const int rib = m.mc(p, j, mrib);
    check_range(r, row, 1, max_anchors, what + ": the anchor row",
                "anchor rows are 1 to 6 (A to F)");
    if (!brake) check_rib(m, r, rib, what + ": the anchor");
    // Only the rows a rib has in section 3, and F, get a place in 3D: a path to another row
    // would end at the wing's origin.
    const int na = static_cast<int>(m.rib(rib, nanchor));
    if (row != max_anchors && row > na) {
        const std::string rows = na == 0   ? std::string("no anchor rows")
                                 : na == 1 ? std::string("1 anchor row (A)")
                                           : str(na) + " anchor rows (A to " +
                                                 char('A' + na - 1) + ")";
        r.fail(what + ": the anchor row is " + str(row) + " (" + char('A' + row - 1) +
               "), but rib " + str(rib) + " has " + rows +
               " in section 3; a path ends at one of them or at F");
    }
}

// The name of path j of plan p in messages, with its line of the design file.
std::string path_named(const Model& m, int p, int j) {
    return path_name(m, p, j) + " (line " + str(m.mc_line(p, j)) + ")";
}

// A line is keyed by (plan, level, order): the path rows naming one line must follow one
// another and hang it from one line, and a path's top line reaches that path's anchor alone.
// Otherwise one key stands for two lines: one is listed at the other's length, an anchor goes
// without a line, and the loads no longer add up. Row j is checked against the rows above it.
void check_shared_lines(Model& m, int p, int j, const std::string& what) {
    Reader& r = m.design;
    const int nlev = m.mc(p, j, mnlev);
    for (int l = 1; l <= nlev && l <= max_levels; ++l) {
        const int lev = m.mc(p, j, mlev + 2 * (l - 1)), ord = m.mc(p, j, mord + 2 * (l - 1));
        if (lev == 0 || ord == 0) {
            r.fail(what + ": it has " + str(nlev) + " line levels but no line at level " +
                   str(l) + " (its pair is " + str(lev) + " " + str(ord) +
                   "); every level up to the path's own needs a line, the top one reaching the "
                   "anchor");
        }
    }
    for (int l = 1; l <= nlev && l <= 4; ++l) {
        const int c = mlev + 2 * (l - 1);
        const int lev = m.mc(p, j, c), ord = m.mc(p, j, c + 1);
        int k = j - 1;
        while (k >= 1 && !(m.mc(p, k, c) == lev && m.mc(p, k, c + 1) == ord)) --k;
        if (k == 0) continue;
        const std::string line = "line " + str(lev) + " " + str(ord);
        const std::string other = path_named(m, p, k);
        if (k < j - 1) {
            r.fail(what + ": " + line + " is also on " + other +
                   ", with other paths between them; the paths that share a line follow one "
                   "another");
        }
        const int klev = m.mc(p, k, mnlev);
        if (l == nlev || l == klev) {
            const int top = l == nlev ? j : k;
            const int row = m.mc(p, top, mrow);
            const std::string anchor =
                p == m.ibplan ? std::string("its attachment")
                              : std::string("anchor ") + char('A' + row - 1) + " of rib " +
                                    str(m.mc(p, top, mrib));
            r.fail(what + ": " + line + " is also on " + other + ", but it is the top line of " +
                   (top == j ? std::string("this path") : "that path") + ", reaching " +
                   anchor + "; every path ends in a top line of its own");
        }
        if (l >= 2 && (m.mc(p, k, c - 2) != m.mc(p, j, c - 2) ||
                       m.mc(p, k, c - 1) != m.mc(p, j, c - 1))) {
            r.fail(what + ": " + line + " hangs from line " + str(m.mc(p, j, c - 2)) + " " +
                   str(m.mc(p, j, c - 1)) + " here but from line " + str(m.mc(p, k, c - 2)) +
                   " " + str(m.mc(p, k, c - 1)) + " on " + other +
                   "; a line hangs from one line only");
        }
    }
}

void read_path(Model& m, int p, int j, int layout) {
    Reader& r = m.design;
    const std::string what = "path " + str(j) + " of plan " + str(p);
    int lev = 0;
    r.read({&lev}, what + ": its number of line levels");
    r.back(1);
    m.mc_line(p, j) = r.line();

    std::vector<Target> t{&m.mc(p, j, mnlev)};
    int pairs = 4;
    std::string label;
    if (layout == 0) {
        check_range(r, lev, 1, 5, what + ": the number of line levels",
                    "a classic path row has 1 to 5 levels");
        if (lev == 5) pairs = 5;
        need_values(r, 3 + 2 * pairs, what);
    } else {
        check_range(r, lev, 2, 4, what + ": the number of line levels",
                    "a path row with line types has 2 to 4 levels");
        need_values(r, 12 + lev, what);
    }
    for (int c = mlev; c < mlev + 2 * pairs; ++c) t.push_back(&m.mc(p, j, c));
    t.push_back(&m.mc(p, j, mrow));
    t.push_back(&m.mc(p, j, mrib));
    if (layout == 1) {
        t.push_back(Text{&label, 50});
        for (int l = 1; l <= lev; ++l) t.push_back(&m.mc(p, j, mtype + l - 1));
    }
    r.read(t, what + (layout == 0 ? " (integers)" : " (integers, a label, the line types)"));

    if (pairs == 4) {
        m.mc(p, j, mlev + 8) = 0;
        m.mc(p, j, mord + 8) = 0;
    }
    if (layout == 0) {
        for (int l = 1; l <= lev; ++l) m.mc(p, j, mtype + l - 1) = l;
    } else {
        for (int l = lev + 1; l <= 4; ++l) m.mc(p, j, mtype + l - 1) = 0;
    }
    check_path(m, p, j, false, what);
    check_shared_lines(m, p, j, what);
}

void section9(Model& m) {
    Reader& r = m.design;
    begin_section(m, 9, 3);
    r.read({&m.lines_mode}, "the weighting of the line centroids (0 to 3)");
    const double lm = m.lines_mode;
    if (!(lm == 0.0 || lm == 1.0 || lm == 2.0 || lm == 3.0)) {
        r.fail("the weighting of the line centroids is " + str(lm) +
               "; expected 0 (mean), 1 (chord), 2 (chord and load weight) or 3 (anchor load)");
    }
    r.read({&m.nplans}, "the number of line plans");
    check_range(r, m.nplans, 1, max_plans - 1, "the number of line plans",
                "at least 1 and at most 9 line plans besides the brake plan");

    const int start = r.line();
    int n1 = 0;
    r.read({&n1}, "the number of paths of plan 1");
    check_range(r, n1, 1, max_paths, "the number of paths of plan 1",
                "at least 1 and at most 100 paths per plan");
    m.linesext = probe_layout(r, "the first path of plan 1");
    r.back(r.line() - start);

    for (int p = 1; p <= m.nplans; ++p) {
        r.read({&m.npaths(p)}, "the number of paths of plan " + str(p) + "");
        check_range(r, m.npaths(p), 0, max_paths, "the number of paths of plan " + str(p),
                    "at most 100 paths per plan");
        for (int j = 1; j <= m.npaths(p); ++j) read_path(m, p, j, m.linesext);
    }
    section_read(m, "09-Lines read");
}

void read_brake_row(Model& m, int j) {
    Reader& r = m.design;
    const int p = m.ibplan;
    const std::string what = "brake path " + str(j);
    int lev = 0;
    r.read({&lev}, what + ": its number of line levels");
    r.back(1);
    m.mc_line(p, j) = r.line();
    if (m.brakesext == 0) {
        check_range(r, lev, 1, 4, what + ": the number of line levels",
                    "a classic brake row has 1 to 4 levels");
        need_values(r, 11, what);
    } else {
        check_range(r, lev, 2, 4, what + ": the number of line levels",
                    "a brake row with line types has 2 to 4 levels");
        need_values(r, 12 + lev, what);
    }
    std::vector<Target> t{&m.mc(p, j, mnlev)};
    for (int c = mlev; c < mlev + 8; ++c) t.push_back(&m.mc(p, j, c));
    t.push_back(&m.mc(p, j, mrow));
    t.push_back(&m.brake_pos(j));
    std::string label;
    if (m.brakesext == 1) {
        t.push_back(Text{&label, 50});
        for (int l = 1; l <= lev; ++l) t.push_back(&m.mc(p, j, mtype + l - 1));
    }
    r.read(t, what + (m.brakesext == 0 ? " (10 integers and the attachment rib)"
                                        : " (10 integers, the attachment rib, a label, the "
                                          "line types)"));
    if (m.brakesext == 0) {
        for (int l = 1; l <= lev; ++l) m.mc(p, j, mtype + l - 1) = l;
    }
    const double pos = m.brake_pos(j);
    if (!(pos >= 1.0 && pos < m.nribs + 1.0)) {
        r.fail(what + ": the attachment rib is " + str(pos) +
               "; expected a rib number with a fraction, from 1 to below " + str(m.nribs + 1));
    }
    m.brake_int(j) = std::trunc(pos);
    m.brake_frac(j) = pos - m.brake_int(j);
    m.mc(p, j, mrib) = static_cast<int>(pos);
    check_path(m, p, j, true, what);
    check_shared_lines(m, p, j, what);
}

void section10(Model& m) {
    Reader& r = m.design;
    begin_section(m, 10, 3);
    r.read({&m.brake_length}, "the brake line length in cm");
    check_positive(r, m.brake_length, max_cm, "the brake line length in cm");
    m.brake_length *= m.wscale;
    m.ibplan = m.nplans + 1;
    int& n = m.npaths(m.ibplan);
    r.read({&n}, "the number of brake paths");
    check_range(r, n, 0, max_paths, "the number of brake paths", "at most 100 brake paths");
    m.brakesext = 0;
    if (n > 0) m.brakesext = probe_layout(r, "the first brake path");
    for (int j = 1; j <= n; ++j) read_brake_row(m, j);
    r.skip();
    r.read({&m.brake_x(1), &m.brake_x(2), &m.brake_x(3), &m.brake_x(4), &m.brake_x(5)},
           "the five span positions of the brake law in % of the half span");
    for (int k = 2; k <= 5; ++k) {
        if (!(m.brake_x(k) > m.brake_x(k - 1))) {
            r.fail("the span positions of the brake law must increase: position " + str(k) +
                   " is " + str(m.brake_x(k)) + " after " + str(m.brake_x(k - 1)));
        }
    }
    r.read({&m.brake_y(1), &m.brake_y(2), &m.brake_y(3), &m.brake_y(4), &m.brake_y(5)},
           "the five heights of the brake law in cm");
    for (int k = 1; k <= 5; ++k)
        check_real(r, m.brake_y(k), -max_cm, max_cm, "a height of the brake law in cm");
    for (int k = 1; k <= 5; ++k) m.brake_y(k) *= m.wscale;
    section_read(m, "10-Brakes read");
}

// The branch nodes of 3- and 4-level paths sit the ramification distances below the anchors'
// targets, stepped down from the riser tops: a distance longer than the line height puts a node
// below the karabiners. Only rows that some path uses are held to it.
void ramifications_below_wing(Model& m, const int (&row_line)[5]) {
    bool used[5] = {};
    for (int p = 1; p <= m.nplans + 1; ++p) {
        const bool brake = p == m.ibplan;
        for (int j = 1; j <= m.npaths(p); ++j) {
            const int nlev = m.mc(p, j, 1);
            if (nlev == 3 || nlev == 4) used[(brake ? 2 : 0) + nlev - 2] = true;
        }
    }
    const char* rows[5] = {"", "3-level lines", "4-level lines", "3-level brakes",
                           "4-level brakes"};
    for (int k = 1; k <= 4; ++k) {
        if (!used[k]) continue;
        for (int h = 1; h <= (k % 2 == 0 ? 2 : 1); ++h) {
            const double d = h == 1 ? m.ram_h1(k) : m.ram_h2(k);
            if (!(d > m.line_height)) continue;
            throw RunError(m.design.name(), row_line[k], m.design.section,
                           std::string("the ") + (h == 1 ? "first" : "second") +
                               " ramification distance of " + rows[k] + ", " + str(d) +
                               " cm, is longer than the line height " + str(m.line_height) +
                               " cm (section 8, line " + str(m.line_height_line) +
                               "), so its node would lie below the karabiners; one of the two "
                               "must change (both in cm as scaled by the wing scale)");
        }
    }
}

void section11(Model& m) {
    Reader& r = m.design;
    begin_section(m, 11, 3);
    // Each row is checked on its own line.
    auto heights = [&](int k) {
        for (double h : {m.ram_lev(k), m.ram_h1(k), m.ram_h2(k)})
            check_real(r, h, -max_cm, max_cm, "a ramification height in cm");
    };
    int row_line[5] = {};
    r.read({&m.ram_lev(1), &m.ram_h1(1)}, "the ramification of 3-level lines (two reals)");
    row_line[1] = r.last_line();
    heights(1);
    r.read({&m.ram_lev(2), &m.ram_h1(2), &m.ram_h2(2)},
           "the ramifications of 4-level lines (three reals)");
    row_line[2] = r.last_line();
    heights(2);
    r.read({&m.ram_lev(3), &m.ram_h1(3)}, "the ramification of 3-level brakes (two reals)");
    row_line[3] = r.last_line();
    heights(3);
    r.read({&m.ram_lev(4), &m.ram_h1(4), &m.ram_h2(4)},
           "the ramifications of 4-level brakes (three reals)");
    row_line[4] = r.last_line();
    heights(4);
    for (int k = 1; k <= 4; ++k) {
        m.ram_lev(k) *= m.wscale;
        m.ram_h1(k) *= m.wscale;
        m.ram_h2(k) *= m.wscale;
    }
    ramifications_below_wing(m, row_line);
    section_read(m, "11-Ramifications read");
}

}  // namespace

void read_sections_9_11(Model& m) {
    section9(m);
    section10(m);
    section11(m);
}

}  // namespace cpw
