// Regular marks on the ribs: a mark every dmarks along the profile from each trailing edge, on
// the plotter copy and the cutting copy, as many as the panel sides sewn to the rib carry.

#include <cmath>
#include <limits>
#include <string>

#include "dxf/dxf.hpp"
#include "ribs/rib_common.hpp"
#include "ribs/ribs.hpp"

namespace cpw {

namespace {

// A mark closer to the far end of its line than this (cm) counts as past it: the rib and the
// panels measure their lines with sums of their own, which differ by roundings.
constexpr double end_tolerance = 1e-6;

// Colours of the regular marks.
constexpr int col_te_mark = 4;    // the drawn mark at the upper trailing edge
constexpr int col_drawn = 3;      // the drawn marks of the plotter copy
constexpr int col_cutmark = 7;    // the cutting marks

double seg_len(const Model& m, int i, int stage, int j1, int j2) {
    return span_of(m.u(i, j1, stage), m.v(i, j1, stage), m.u(i, j2, stage), m.v(i, j2, stage));
}

// The length of points from..to of a stage of row i, summed from `from` as the marks walk it.
double run_length(const Model& m, int i, int stage, int from, int to) {
    const int dir = to >= from ? 1 : -1;
    double s = 0;
    for (int j = from; j != to; j += dir) s += seg_len(m, i, stage, j, j + dir);
    return s;
}

// The upper run of row i is 1..b, the lower run n..e (from the lower trailing edge).
void run_ends(const Model& m, int i, int surface, int& from, int& to) {
    const int b = m.np(i, np_inlet1);
    if (surface == 1) {
        from = 1;
        to = b;
    } else {
        from = m.np(i, np_total);
        to = b + m.np(i, np_ninlet) - 1;
    }
}

// Whether rib i carries regular marks on the surface.
bool rib_marked(const Model& m, int i, int surface) {
    if (i == m.nribs && flat_tip(m)) return false;
    return surface == 1 || m.wtype == "ds" || m.wtype == "pc";
}

// The panels of the run: i0..nribs-1, i0 = 1 when rib 1 lies on the centre line; lower panels
// on every wing but a single skin.
bool panel_drawn(const Model& m, int p, int surface) {
    if (m.shaping3d != 1 || (surface == 2 && m.wtype == "ss")) return false;
    const int i0 = static_cast<float>(m.xrib1) < 0.01f ? 1 : 0;
    return p >= i0 && p <= m.nribs - 1;
}

// One regular mark of rib i at (u, v) on the plotter and cutting copies.
void rib_mark(Model& m, double x0, double y0, double u, double v) {
    double y = y0 - v;
    pointg(m, x0 + u, y, m.psize, col_drawn);
    point(m, lay_ribscut * m.xkf + x0 + u, y0 - v, col_cutmark);
}

// The marks of one surface of rib i at (x0, y0): the k-th at k * dmarks along the profile from
// its trailing edge, set off dinset into the seam allowance.
void surface_marks(Model& m, int i, int surface, double x0, double y0) {
    int from = 0, to = 0;
    run_ends(m, i, surface, from, to);
    const int count = m.nregmarks(i, surface);
    for (int k = 1; k <= count; ++k) {
        double qu = 0, qv = 0;
        if (regular_mark_at(m, i, kprof, from, to, k, qu, qv)) rib_mark(m, x0, y0, qu, qv);
    }
}

}  // namespace

bool regular_mark_at(const Model& m, int i, int stage, int from, int to, int k, double& qu,
                     double& qv) {
    const int dir = to >= from ? 1 : -1;
    auto u = [&](int j) { return m.u(i, j, stage); };
    auto v = [&](int j) { return m.v(i, j, stage); };
    const double d = static_cast<double>(static_cast<float>(k)) * m.dmarks;
    double before = 0;
    for (int j = from; j != to; j += dir) {
        const double len = seg_len(m, i, stage, j, j + dir);
        const double after = before + len;
        if (before <= d && d < after) {
            const double t = (d - before) / len;
            qu = u(j) + t * (u(j + dir) - u(j));
            qv = v(j) + t * (v(j + dir) - v(j));
            // Both runs take the slope of their segment read from the lower index.
            const int lo = dir > 0 ? j : j - 1;
            const double a = std::atan((v(lo + 1) - v(lo)) / (u(lo + 1) - u(lo)));
            // The slope has lost which way the segment runs; the upper run walked forward has
            // its outside on the right, so a segment running aft (ahead of the leading-edge
            // point on a cambered nose, or past it onto the lower surface) turns the offset
            // round. Telling the side by the height of the mark alone put the marks of such a
            // nose inside the profile.
            const bool turned = dir < 0 || u(lo + 1) - u(lo) >= 0;
            if (turned) {
                qu = qu + m.dinset * std::sin(a);
                qv = qv - m.dinset * std::cos(a);
            } else {
                qu = qu - m.dinset * std::sin(a);
                qv = qv + m.dinset * std::cos(a);
            }
            return true;
        }
        before = after;
    }
    return false;
}

bool flat_tip(const Model& m) {
    const int n = m.nribs;
    float sum = 0;
    for (int j = 1; j <= m.np(n, np_total); ++j)
        sum += static_cast<float>(std::fabs(m.v(n, j, kprof)));
    return sum == 0;
}

int marks_along(double len, double dmarks, long long& needed) {
    needed = 0;
    const double room = len - end_tolerance;
    if (!(dmarks > 0) || !(room > 0)) return 0;
    const double q = room / dmarks;
    if (q >= 1e7) {
        // Far past the limit the count is what a designer reads, not the last mark's place.
        needed = q >= 9e18 ? std::numeric_limits<long long>::max() : static_cast<long long>(q);
    } else {
        // The k-th mark lies at k (in single precision) times dmarks.
        auto fits = [&](int k) {
            return static_cast<double>(static_cast<float>(k)) * dmarks < room;
        };
        int k = static_cast<int>(q);
        while (k > 0 && !fits(k)) --k;
        while (fits(k + 1)) ++k;
        needed = k;
    }
    return needed < max_marks_seam ? static_cast<int>(needed) : max_marks_seam;
}

int regular_mark_count(const Model& m, int i, int surface, long long& needed) {
    double len = std::numeric_limits<double>::infinity();
    auto take = [&](int row, int stage) {
        int from = 0, to = 0;
        run_ends(m, row, surface, from, to);
        const double l = run_length(m, row, stage, from, to);
        if (l < len) len = l;
    };
    if (rib_marked(m, i, surface)) take(i, kprof);
    // Rib i is sewn to side 1 of panel i and side 2 of panel i-1; off the centre line rib 1
    // is also sewn to side 1 of the centre panel, whose other side is rib 1 of the other half.
    if (panel_drawn(m, i, surface)) take(i, kseaml);
    if (panel_drawn(m, i - 1, surface)) take(i - 1, kseamr);
    if (i == 1 && panel_drawn(m, 0, surface)) take(0, kseaml);
    needed = 0;
    if (len == std::numeric_limits<double>::infinity()) return 0;
    return marks_along(len, m.dmarks, needed);
}

int midrib_mark_count(const Model& m, int i, bool lower, long long& needed) {
    // Both lines are walked from their trailing edge, the lower run from point n down to e.
    int from = 0, to = 0;
    run_ends(m, i, lower ? 2 : 1, from, to);
    const double len0 = run_length(m, i, kmidrib, from, to);
    const double len1 = run_length(m, i, kmidribml, from, to);
    return marks_along(len0 < len1 ? len0 : len1, m.dmarks, needed);
}

void regular_mark_counts(Model& m) {
    long long needed = 0;
    for (int i = 1; i <= m.nribs; ++i)
        for (int s = 1; s <= 2; ++s) m.nregmarks(i, s) = regular_mark_count(m, i, s, needed);
    for (int s = 1; s <= 2; ++s) m.nregmarks(0, s) = m.nregmarks(1, s);
}

void rib_marks(Model& m) {
    regular_mark_counts(m);
    const int last = flat_tip(m) ? m.nribs - 1 : m.nribs;
    m.ribcol = m.ribrow = 0;
    for (int i = 1; i <= last; ++i) {
        double x0 = 0, y0 = 0;
        rib_place(m, lay_ribs * m.xkf, x0, y0);
        double y = y0 - m.v(i, 1, kprof);
        pointg(m, x0 + m.u(i, 1, kprof), y, m.psize, col_te_mark);
        surface_marks(m, i, 1, x0, y0);
        if (m.wtype == "ds" || m.wtype == "pc") surface_marks(m, i, 2, x0, y0);
        rib_advance(m, i);
    }
    // A rib past the limit says so once; its panels stop where it does.
    for (int i = 1; i <= m.nribs; ++i) {
        long long up = 0, low = 0;
        regular_mark_count(m, i, 1, up);
        regular_mark_count(m, i, 2, low);
        marks_past_limit(m, "rib " + std::to_string(i), up, low, "surface",
                         "it and the panel sides sewn to it");
    }
}

void marks_past_limit(Model& m, const std::string& who, long long up, long long low,
                      const std::string& run, const std::string& carriers) {
    if (up <= max_marks_seam && low <= max_marks_seam) return;
    std::string what;
    if (up > max_marks_seam) what = std::to_string(up) + " regular marks on its upper " + run;
    if (low > max_marks_seam)
        what += (what.empty() ? std::to_string(low) + " regular marks"
                              : " and " + std::to_string(low)) +
                " on its lower " + run;
    m.console.free({"WARNING: " + who + " would need " + what + "; " + carriers +
                    " carry the first " + std::to_string(max_marks_seam) + " (the limit of " +
                    std::to_string(max_marks_seam) + " regular marks per seam line)"});
}

}  // namespace cpw
