// Design-file section 12: the rows of H, V and VH ribs, diagonal ribs and type-6 V-ribs.
// A row's length depends on its type, so the rows are read twice: ten values each, then, after
// stepping back to the first row, twelve for the type-6 rows and ten for the others. Widths
// given in cm follow the wing scale; the percent types 11 to 16 are turned into cm of their
// ribs' chords and renumbered 1 to 6.

#include <cmath>
#include <vector>

#include "driver/design_read.hpp"
#include "driver/driver.hpp"
#include "records/errors.hpp"

namespace cpw {

namespace {

// The integer part of a rib or anchor field, kept out of int overflow for absurd values.
long whole_part(double v) {
    if (!(std::fabs(v) < 1e9)) return -1000000000L;
    return static_cast<long>(std::trunc(v));
}

void check_anchor(Reader& r, double v, const std::string& what) {
    check_range(r, whole_part(v), 1, max_anchors, what, "anchors are 1 to 6 (A to F)");
}

void diagonal_row(Model& m, int j, long rib_r);

// A height given as % of the way from the lower to the upper surface: outside 0 to 100 the line
// leaves the profile.
void check_in_profile(Reader& r, double pct, const std::string& what) {
    if (pct >= 0 && pct <= 100) return;
    r.fail(what + " is " + str(pct) + " % of the way from the lower to the upper surface; "
           "expected 0 to 100, inside the profile");
}

// A type-6 line runs from its start towards the nose to its end towards the tail: what is
// wrong with its extents e1, e2 on `rib`, or nothing.
std::string line_extents(double e1, double e2, const std::string& rib) {
    if (e1 >= 0 && e2 >= 0 && e1 + e2 > 0) return "";
    return "the line on the " + rib + " reaches " + str(e1) + " towards the leading edge and " +
           str(e2) + " towards the trailing edge; neither may be negative and the line must "
           "have a length";
}

// The type and the ribs and anchors a row names, as read.
void check_row(Model& m, int j) {
    Reader& r = m.design;
    const std::string what = "row " + str(j);
    const double type = m.hvr(j, hvtype);
    const bool known = is_whole(type) && ((type >= 1 && type <= 6) || (type >= 11 && type <= 16));
    if (!known) {
        r.fail(what + " has type " + str(type) +
               "; the types are 1 to 6, and 11 to 16 for widths in % of chord");
    }
    const int base = static_cast<int>(type) % 10;
    const long rib_r = whole_part(m.hvr(j, hvrib));
    switch (base) {
        case 1:
            // An H rib may start on rib 0, the mirror of rib 1, across the centre cell.
            check_range(r, rib_r, 0, m.nribs, what + ": the first rib",
                        "expected 0 to " + str(m.nribs) + " (nribs)");
            check_anchor(r, m.hvr(j, hvanch), what + ": the anchor on the first rib");
            check_rib(m, r, whole_part(m.hvr(j, hvp5)), what + ": the second rib");
            check_anchor(r, m.hvr(j, hvp6), what + ": the anchor on the second rib");
            break;
        case 4: {
            // The element crosses ribs r and r+1 and is sewn to rib r-1 and rib r+2 where its
            // outer cells are cut, each around the same anchor.
            const bool left = m.hvr(j, hvp5) == 1.0, right = m.hvr(j, hvp6) == 1.0;
            const long last = right ? m.nribs - 2 : m.nribs - 1;
            check_range(r, rib_r, 1, last, what + ": the rib of a three-cell VH rib",
                        right ? "ribs r-1 to r+2 must exist, so r is 1 to " + str(last)
                              : "ribs r-1 to r+1 must exist, so r is 1 to " + str(last));
            check_anchor(r, m.hvr(j, hvanch), what + ": the anchor");
            const long a = whole_part(m.hvr(j, hvanch));
            for (long q = left ? rib_r - 1 : rib_r; q <= (right ? rib_r + 2 : rib_r + 1); ++q) {
                const long na = static_cast<long>(m.rib(static_cast<int>(q), nanchor));
                if (a > na)
                    r.fail(what + ": the anchor of the three-cell VH rib is " + str(a) +
                           ", but rib " + str(q) + " has " + str(na) + " anchor rows in "
                           "section 3");
            }
            if (!(m.hvr(j, hvp7) > 0) || !(m.hvr(j, hvp8) > 0))
                r.fail(what + ": the half widths of the three-cell VH rib are " +
                       str(m.hvr(j, hvp7)) + " and " + str(m.hvr(j, hvp8)) +
                       "; both must be more than 0");
            check_in_profile(r, m.hvr(j, hvp9), what + ": the height of the crossing line");
            break;
        }
        case 6: {
            check_rib(m, r, rib_r, what + ": the first rib");
            check_rib(m, r, whole_part(m.hvr(j, hvp8)), what + ": the second rib");
            const std::string bad = line_extents(m.hvr(j, hvp6), m.hvr(j, hvp7), "first rib");
            if (!bad.empty()) r.fail(what + ": " + bad);
            check_in_profile(r, m.hvr(j, hvp5), what + ": the height of the line on the first rib");
            check_in_profile(r, m.hvr(j, hvp10),
                             what + ": the height of the line on the second rib");
            // Columns 11 and 12 are checked once the whole row is read.
            break;
        }
        case 5:
            diagonal_row(m, j, rib_r);
            break;
        default:
            check_rib(m, r, rib_r, what + ": the centre rib");
            check_anchor(r, m.hvr(j, hvanch), what + ": the anchor");
            break;
    }
}

// A strip of no width or an arm of no length cannot be cut: its sides would meet and its
// outline has no direction.
void check_length(Reader& r, double v, const std::string& what) {
    if (v > 0) return;
    r.fail(what + " is " + str(v) + "; it must be more than 0");
}

// The anchor the row is sewn to on rib q must be one of the rib's own (section 3): past them
// the anchor store holds other points, such as the brake attachment.
void check_anchor_of(const Model& m, Reader& r, long a, long q, const std::string& what) {
    if (q < 0 || q > m.nribs) return;   // a rib past the tip is reported where it is used
    const long n = static_cast<long>(m.rib(static_cast<int>(q), nanchor));
    if (a <= n) return;
    const std::string letters =
        n >= 1 ? std::string(" (A to ") + static_cast<char>('A' + n - 1) + ")" : std::string();
    r.fail(what + " is " + str(a) + ", but rib " + str(q) + " has " + str(n) + " anchor" +
           (n == 1 ? "" : "s") + letters + " in section 3");
}

// The sizes of an H or V rib row and the anchors on the ribs it is sewn to.
void check_hv_row(Model& m, int j) {
    Reader& r = m.design;
    const std::string what = "row " + str(j);
    const int base = static_cast<int>(m.hvr(j, hvtype)) % 10;
    if (base < 1 || base > 3) return;
    const long rib_r = whole_part(m.hvr(j, hvrib)), a = whole_part(m.hvr(j, hvanch));
    if (base == 1) {
        // The strip is laid flat between the lines of two neighbouring ribs.
        const long r2 = whole_part(m.hvr(j, hvp5));
        if (r2 != rib_r + 1)
            r.fail(what + ": an H rib joins rib " + str(rib_r) + " to the next rib " +
                   str(rib_r + 1) + "; the row names rib " + str(r2));
        check_length(r, m.hvr(j, hvp7), what + ": the half width of the H rib");
        check_anchor_of(m, r, a, rib_r, what + ": the anchor on the first rib");
        check_anchor_of(m, r, whole_part(m.hvr(j, hvp6)), whole_part(m.hvr(j, hvp5)),
                        what + ": the anchor on the second rib");
        return;
    }
    check_length(r, m.hvr(j, hvp7), what + ": the half width of the V rib's foot");
    check_length(r, m.hvr(j, hvp8), what + ": the half length of the V rib's arms");
    check_anchor_of(m, r, a, rib_r, what + ": the anchor");
    // The side ribs carry the arm of a piece that is cut.
    if (m.hvr(j, hvp5) == 1.0) check_anchor_of(m, r, a, rib_r - 1, what + ": the anchor");
    if (m.hvr(j, hvp6) == 1.0) check_anchor_of(m, r, a, rib_r + 1, what + ": the anchor");
}

// A diagonal rib row: a centre rib with a rib either side, all three with the anchor count of
// the centre rib, and an anchor of the centre rib.
void diagonal_row(Model& m, int j, long rib_r) {
    Reader& r = m.design;
    const std::string what = "row " + str(j) + " (diagonal rib)";
    check_range(r, rib_r, 1, m.nribs - 1, what + ": the centre rib",
                "the diagonal runs from rib r-1 to rib r+1, so r is 1 to " + str(m.nribs - 1));
    const int c = static_cast<int>(rib_r);
    if (c == 1 && !(m.xrib1 > 0.01f))
        r.fail(what + ": rib 1 lies on the centre line, so there is no cell left of it; the "
               "centre rib is 2 to " + str(m.nribs - 1));
    const int na = static_cast<int>(m.rib(c, nanchor));
    check_range(r, whole_part(m.hvr(j, hvanch)), 1, na, what + ": the anchor",
                "rib " + str(c) + " has " + str(na) + " anchors");
    for (int q : {c - 1, c + 1}) {
        const int nq = static_cast<int>(m.rib(q, nanchor));
        if (nq != na)
            r.fail(what + ": rib " + str(q) + " has " + str(nq) + " anchors and rib " + str(c) +
                   " has " + str(na) + "; the diagonal ends at the last anchor of all three "
                   "ribs, so they need the same anchor count");
    }
    // 0 to 100: a cut between the tabs reaching that far towards the far edge; 100 to 200: an
    // elliptic hole, which at 200 reaches the far edge.
    const double depth = m.hvr(j, hvp9);
    if (!(depth >= 0 && depth <= 200))
        r.fail(what + ": the opening depth is " + str(depth) + " %; expected 0 to 100 for a cut "
               "between the anchors, up to 200 for a hole");
    if (!(m.hvr(j, hvp10) > 0))
        r.fail(what + ": the tab half width around an anchor is " + str(m.hvr(j, hvp10)) +
               "; it must be more than 0");
}

// A diagonal is a start row (anchor 1) and a later end row (the last anchor) of one centre
// rib; with a single anchor one row is both.
void diagonal_pairs(Model& m) {
    for (int j = 1; j <= m.nhvr; ++j) {
        if (static_cast<int>(m.hvr(j, hvtype)) % 10 != 5) continue;
        const int c = static_cast<int>(m.hvr(j, hvrib));
        const int a = static_cast<int>(m.hvr(j, hvanch));
        const int na = static_cast<int>(m.rib(c, nanchor));
        if (na == 1 || (a != 1 && a != na)) continue;
        const bool start = a == 1;
        bool paired = false;
        for (int k = start ? j + 1 : j - 1; k >= 1 && k <= m.nhvr && !paired; k += start ? 1 : -1)
            paired = static_cast<int>(m.hvr(k, hvtype)) % 10 == 5 &&
                     static_cast<int>(m.hvr(k, hvrib)) == c &&
                     static_cast<int>(m.hvr(k, hvanch)) == (start ? na : 1);
        if (paired) continue;
        const std::string msg =
            start ? "row " + str(j) + " starts a diagonal rib on rib " + str(c) +
                        " at anchor 1, and no later row of type 5 on rib " + str(c) +
                        " ends it at anchor " + str(na)
                  : "row " + str(j) + " ends a diagonal rib on rib " + str(c) + " at anchor " +
                        str(na) + ", and no earlier row of type 5 on rib " + str(c) +
                        " starts it at anchor 1";
        throw RunError(m.design.name(), m.hvr_line(j), m.design.section, msg);
    }
}

// The line of a type-6 row on its second rib, columns 11 and 12, as the second pass reads them.
void check_second_line(Model& m, int j) {
    const std::string bad = line_extents(m.hvr(j, hvp11), m.hvr(j, hvp12), "second rib");
    if (!bad.empty()) m.design.fail("row " + str(j) + ": " + bad);
}

void read_row(Model& m, int j, int n) {
    std::vector<Target> t;
    for (int c = 1; c <= n; ++c) t.push_back(&m.hvr(j, c));
    m.design.read(t, "row " + str(j) + " (" + str(n) + " reals)");
}

bool type6(double type) { return type == 6.0 || type == 16.0; }

// Widths in cm given for the unscaled wing follow the wing scale.
void scale_row(Model& m, int j) {
    const double s = m.wscale;
    const double type = m.hvr(j, hvtype);
    if (type == 1.0) {
        m.hvr(j, hvp7) *= s;
    } else if (type == 2.0 || type == 4.0 || (type == 3.0 && m.hvr(j, hvp9) != 1.0)) {
        m.hvr(j, hvp7) *= s;
        m.hvr(j, hvp8) *= s;
    } else if (type == 5.0) {
        m.hvr(j, hvp10) *= s;
    } else if (type == 6.0) {
        m.hvr(j, hvp6) *= s;
        m.hvr(j, hvp7) *= s;
        m.hvr(j, hvp11) *= s;
        m.hvr(j, hvp12) *= s;
    }
}

// A type-3 row with hvp9 = 1 gives its widths in % of the chords of the ribs it is sewn to.
void type3_percent(Model& m, int j) {
    if (!(m.hvr(j, hvtype) == 3.0 && m.hvr(j, hvp9) == 1.0)) return;
    const int r = static_cast<int>(m.hvr(j, hvrib));
    auto c = [&](int k) { return m.rib(k, chord); };
    m.hvr(j, hvp7) = m.hvr(j, hvp7) / 100 * c(r);
    const double left = m.hvr(j, hvp5), right = m.hvr(j, hvp6);
    if (left == 1.0 && right == 0.0) m.hvr(j, hvp8) = m.hvr(j, hvp8) / 100 * c(r - 1);
    else if (left == 0.0 && right == 1.0) m.hvr(j, hvp8) = m.hvr(j, hvp8) / 100 * c(r + 1);
    else if (left == 1.0 && right == 1.0) m.hvr(j, hvp8) = m.hvr(j, hvp8) / 100 * c(r);
}

// The percent types 11 to 16 into cm of their ribs' chords, renumbered 1 to 6.
void percent_row(Model& m, int j) {
    auto h = [&](int col) -> double& { return m.hvr(j, col); };
    auto c = [&](int k) { return m.rib(k, chord); };
    const int r = static_cast<int>(h(hvrib));
    const double type = h(hvtype);
    if (type == 11.0) {
        h(hvw17) = h(hvp7);
        h(hvp7) = h(hvw17) / 100 * c(r);
        h(hvw20) = h(hvw17) / 100 * c(static_cast<int>(h(hvp5))) - h(hvp7);
        h(hvtype) = 1.0;
    } else if (type == 12.0) {
        h(hvw17) = h(hvp7);
        h(hvw18) = h(hvp8);
        h(hvp7) = h(hvw17) / 100 * c(r);
        h(hvp8) = h(hvw18) / 100 * c(r);
        h(hvw15) = h(hvw18) / 100 * c(r - 1) - h(hvp8);
        h(hvw17) = h(hvw18) / 100 * c(r + 1) - h(hvp8);
        h(hvtype) = 2.0;
    } else if (type == 13.0) {
        h(hvw17) = h(hvp7);
        h(hvw18) = h(hvp8);
        h(hvp7) = h(hvw17) / 100 * c(r);
        h(hvp8) = h(hvw18) / 100 * c(r);
        h(hvw15) = h(hvw18) / 100 * c(r - 1) - h(hvp8);
        h(hvw16) = h(hvw18) / 100 * c(r + 1) - h(hvp8);
        h(hvtype) = 3.0;
    } else if (type == 14.0) {
        // Both side widths come from the column-7 percentage.
        h(hvw17) = h(hvp7);
        h(hvw18) = h(hvp8);
        h(hvp7) = h(hvp7) / 100 * c(r);
        h(hvp8) = h(hvp8) / 100 * c(r);
        h(hvw15) = h(hvw17) / 100 * c(r - 1) - h(hvp7);
        h(hvw16) = h(hvw17) / 100 * c(r + 2) - h(hvp7);
        h(hvtype) = 4.0;
    } else if (type == 15.0) {
        h(hvp10) = h(hvp10) / 100 * c(r);
        h(hvtype) = 5.0;
    } else if (type == 16.0) {
        const int b = static_cast<int>(h(hvp8));
        h(hvp6) = h(hvp6) / 100 * c(r);
        h(hvp7) = h(hvp7) / 100 * c(r);
        h(hvp11) = h(hvp11) / 100 * c(b);
        h(hvp12) = h(hvp12) / 100 * c(b);
        h(hvtype) = 6.0;
    }
}

}  // namespace

void read_section_12(Model& m) {
    Reader& r = m.design;
    begin_section(m, 12, 3);
    r.read({&m.nhvr}, "the number of H, V and VH rib rows");
    check_range(r, m.nhvr, 0, max_hvr_rows, "the number of H, V and VH rib rows",
                "at most 200 rows");
    r.read({&m.hvr_dx, &m.hvr_dy}, "the sheet steps of the pieces (two reals)");
    m.hvr_dx *= m.xkf;
    m.hvr_dy *= m.xkf;

    if (m.nhvr != 0) {
        // First pass: ten values of every row, each row on its own line, since the second
        // pass steps back over them.
        const int start = r.line();
        for (int j = 1; j <= m.nhvr; ++j) {
            const std::string what = "row " + str(j);
            const int words = probe_words(r, what);
            if (words < 10) {
                r.fail(what + " holds " + str(words) + " values; a row holds 10 values, 12 for "
                       "types 6 and 16");
            }
            read_row(m, j, 10);
            m.hvr_line(j) = r.line() - 1;
            check_row(m, j);
            check_hv_row(m, j);
            if (type6(m.hvr(j, hvtype)) && words < 12) {
                r.fail(what + " of type " + str(m.hvr(j, hvtype)) + " holds " + str(words) +
                       " values; a type-6 row holds 12");
            }
        }
        r.back(r.line() - start);
        for (int j = 1; j <= m.nhvr; ++j) {
            read_row(m, j, type6(m.hvr(j, hvtype)) ? 12 : 10);
            if (type6(m.hvr(j, hvtype))) check_second_line(m, j);
        }
        diagonal_pairs(m);

        for (int j = 1; j <= m.nhvr; ++j) {
            for (int c = hvw15; c <= hvw20; ++c) m.hvr(j, c) = 0.0;
        }
        for (int j = 1; j <= m.nhvr; ++j) type3_percent(m, j);
        for (int j = 1; j <= m.nhvr; ++j) scale_row(m, j);
        for (int j = 1; j <= m.nhvr; ++j) percent_row(m, j);
    }
    section_read(m, "12-H V VH ribs read");
}

}  // namespace cpw
