// Shared pieces of the panel development: ranges, lengths, normals, skin-tension laws, zones.

#include "development/seams.hpp"

#include <cmath>
#include <vector>

#include "records/errors.hpp"

namespace cpw::dev {

namespace {

constexpr double half_pi = 1.5707963267948966;

}  // namespace

int first_panel(const Model& m) { return static_cast<float>(m.xrib1) < 0.01f ? 1 : 0; }

Range range(const Model& m, int i) {
    const int jv = m.np(i, np_inlet1);
    const int jf = jv + m.np(i, np_ninlet) - 1;
    return {jv, jf, m.np(i, np_total)};
}

Blame rib_row(const Model& m, int r) { return {2, rib_row_line(m, r, 2)}; }

Blame skin_row(const Model& m, int k) { return {5, k >= 1 && k <= 6 ? m.skin_line(k) : 0}; }

Blame ndif_row(const Model& m) { return {5, m.ndif_line}; }

void fault(int i, Blame b, const std::string& what) {
    design_fault(b.line, b.section,
                 "panel development: panel " + std::to_string(i) + " (between ribs " +
                     std::to_string(i) + " and " + std::to_string(i + 1) + "): " + what);
}

double dist2d(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double line_length(const Table3<double>& u, const Table3<double>& v, int i, int k, int j1,
                   int j2) {
    double s = 0.0;
    for (int j = j1; j <= j2; ++j) s += dist2d(u(i, j, k), v(i, j, k), u(i, j + 1, k), v(i, j + 1, k));
    return s;
}

double edge_length(const Table2<double>& x1, const Table2<double>& y1, const Table2<double>& x2,
                   const Table2<double>& y2, int i, int j1, int j2) {
    double s = 0.0;
    for (int j = j1; j <= j2; ++j) s += dist2d(x1(i, j), y1(i, j), x2(i, j), y2(i, j));
    return s;
}

void outward_of(int, double dx, double dy, int side, double& nx, double& ny, bool& ok) {
    const double len = std::sqrt(dx * dx + dy * dy);
    ok = len > 0.0;
    if (!ok) return;
    nx = side * dy / len;
    ny = -side * dx / len;
}

double on_line(int i, Blame b, double x1, double y1, double x2, double y2, double x,
               const std::string& what) {
    if (x1 == x2) {
        if (y1 == y2) return y1;
        fault(i, b, what);
    }
    const double k = (y2 - y1) / (x2 - x1);
    return x * k + (y2 - x2 * k);
}

double law6(const Model& m, int i, const double* s, const double* w, double arc,
            const std::string& edge) {
    // The pair is chosen by where the point lies; outside the first and last breakpoints the
    // end lines run on. Between s[2] and s[5] some pair always holds the point, in order or not.
    int k = 1;
    for (int q = 2; q <= 4; ++q)
        if (s[q] < arc && arc <= s[q + 1]) k = q;
    if (arc > s[5]) k = 5;
    return on_line(i, skin_row(m, 7 - k), s[k], w[k], s[k + 1], w[k + 1], arc,
                   edge + ": rows " + std::to_string(7 - k) + " and " + std::to_string(6 - k) +
                       " of the skin-tension table (section 5) give the same chord position " +
                       "with different widths, so the width between them is undefined");
}

bool law_points(const Model& m, int i, int r, int n, const Table2<double>& xs,
                const Table2<double>& ws, int row, double arc, double& width,
                const std::string& edge) {
    // The breakpoints carry a single-precision tolerance of one part in a thousand at the far
    // end of each segment; a point on two segments takes the later one.
    constexpr double tol = static_cast<double>(1.001f);
    int hit = 0;
    for (int k = 1; k <= n - 1; ++k)
        if (xs(row, k) <= arc && arc <= tol * xs(row, k + 1)) hit = k;
    if (hit == 0) return false;
    // Breakpoint q is point n - q + 1 of the rib's law: the message names the later row.
    const int p = n - hit + 1;
    const bool known = r >= m.skinnew_line.lo() && r <= m.skinnew_line.hi() && p >= 1 &&
                       p <= max_skin_points;
    const Blame b{31, known ? m.skinnew_line(r, p) : 0};
    width = on_line(i, b, xs(row, hit), ws(row, hit), xs(row, hit + 1), ws(row, hit + 1), arc,
                    edge + ": points " + std::to_string(n - hit + 1) + " and " +
                        std::to_string(n - hit) + " of the skin-tension law of rib " +
                        std::to_string(r) + " (section 31) give the same chord position " +
                        "with different widths, so the width between them is undefined");
    return true;
}

void arcs(Model& m, int i, int k, const Table2<double>& x1, const Table2<double>& y1,
          const Table2<double>& x2, const Table2<double>& y2, int j1, int j2) {
    m.u(i, j1, k) = 0.0;
    for (int j = j1; j <= j2; ++j)
        m.u(i, j + 1, k) = m.u(i, j, k) + dist2d(x1(i, j), y1(i, j), x2(i, j), y2(i, j));
}

void tension6(Model& m, int i, int k, double len, int scol, int wcol, double width, int j1,
              int j2, const std::string& edge) {
    const Table2<double>& t = m.skin_tension;
    double s[7], w[7];
    for (int q = 1; q <= 6; ++q) {
        s[q] = len * (100.0 - t(7 - q, scol)) / 100.0;
        w[q] = t(7 - q, wcol) * width / 100.0;
    }
    m.v(i, j1, k) = w[1];
    for (int j = j1 + 1; j <= j2; ++j) m.v(i, j, k) = law6(m, i, s, w, m.u(i, j, k), edge);
}

void breakpoints31(Model& m, int row, int r, double len, int scol, int wcol, double width) {
    const int n = m.skinnew_np(r);
    for (int q = 1; q <= n; ++q) {
        m.xsobnew(row, q) = len * (100.0 - m.skinnew(r, n - q + 1, scol)) / 100.0;
        m.ysobnew(row, q) = m.skinnew(r, n - q + 1, wcol) * width / 100.0;
    }
}

void store_panel(Model& m, int i, int j1, int j2, Table3<double>& su, Table3<double>& sv) {
    for (int k = kseaml; k <= kcutr; ++k)
        for (int j = j1; j <= j2; ++j) {
            su(i, j - j1 + 1, k) = m.uf(i, j - j1 + 1, k) = m.u(i, j, k);
            sv(i, j - j1 + 1, k) = m.vf(i, j - j1 + 1, k) = m.v(i, j, k);
        }
}

void rebuild_zone(Table3<double>& u, Table3<double>& v, int i, int k, int from, int to,
                  double scale, double turn) {
    if (from == to) return;
    const int step = to > from ? 1 : -1;
    const int n = (to - from) * step;
    std::vector<double> len(n), cx(n), cy(n);
    for (int q = 0; q < n; ++q) {
        const int p = from + q * step;
        const double du = u(i, p + step, k) - u(i, p, k);
        const double dv = v(i, p + step, k) - v(i, p, k);
        len[q] = std::sqrt(du * du + dv * dv);
        // The segment's direction as an angle from the u axis and a pair of signs; a later
        // pattern wins on a tie.
        // The turn changes that angle, so it turns each segment by its quadrant: away from
        // the u axis for a positive turn, whichever way the segment runs.
        const double a = ((du == 0.0) ? half_pi : std::fabs(std::atan(dv / du))) + turn;
        double sx = 1.0, sy = 1.0;
        if (dv >= 0.0 && du >= 0.0) sx = 1.0, sy = 1.0;
        if (dv >= 0.0 && du <= 0.0) sx = -1.0, sy = 1.0;
        if (dv <= 0.0 && du >= 0.0) sx = 1.0, sy = -1.0;
        if (dv <= 0.0 && du <= 0.0) sx = -1.0, sy = -1.0;
        cx[q] = sx * std::cos(a);
        cy[q] = sy * std::sin(a);
    }
    for (int q = 0; q < n; ++q) {
        const int p = from + q * step;
        u(i, p + step, k) = u(i, p, k) + scale * len[q] * cx[q];
        v(i, p + step, k) = v(i, p, k) + scale * len[q] * cy[q];
    }
}

void cut_from_seam(Table3<double>& u, Table3<double>& v, int i, Blame b, int side, int first,
                   int j1, int j2, double d) {
    const int s = side < 0 ? kseaml : kseamr;
    const int c = side < 0 ? kcutl : kcutr;
    const auto seg = [&](int a, double& dx, double& dy) {
        dx = u(i, a + 1, s) - u(i, a, s);
        dy = v(i, a + 1, s) - v(i, a, s);
    };
    for (int j = j1; j <= j2; ++j) {
        const int a = j > first ? j - 1 : first;  // segment a -> a+1 sets point j's normal
        double nx, ny;
        outward(i, b, seg, a, first, j2 - 1 > a ? j2 - 1 : a, side, nx, ny);
        u(i, j, c) = u(i, j, s) + d * nx;
        v(i, j, c) = v(i, j, s) + d * ny;
    }
}

float stretch_factor(int i, Blame b, double added, float z, const std::string& seam) {
    if (!(z > 0.0f))
        fault(i, b, seam + ": the fitting zone next to the inlet has no length, so it cannot be "
                        "stretched (check the zone share of the skin-tension table, row 3)");
    const float sum = static_cast<float>(added + static_cast<double>(z));
    return sum / z;
}

double width_turn(const Table3<double>& u, const Table3<double>& v, int i, Blame b, int f,
                  int e, double width, double width0, const std::string& seam) {
    const float dw = static_cast<float>(width - width0);
    if (std::fabs(dw) < 0.01f) return 0.0;
    const double cx = u(i, e, kseaml) - u(i, f, kseaml);
    const double cy = v(i, e, kseaml) - v(i, f, kseaml);
    const double chord = std::sqrt(cx * cx + cy * cy);
    const double ratio = static_cast<double>(dw) / chord;
    if (!(std::fabs(ratio) <= 1.0))
        fault(i, b, seam + ": the width at the inlet changed by " + std::to_string(dw) +
                     " cm in the fitting, more than the chord of the fitting zone (" +
                     std::to_string(chord) + " cm) can turn back (arcsin out of range)");
    return static_cast<double>(static_cast<float>(std::fabs(std::asin(ratio))));
}

void restore_width(Table3<double>& u, Table3<double>& v, int i, int f, int e, double turn,
                   double width, double width0) {
    if (turn == 0.0 || f == e) return;
    const int step = e > f ? 1 : -1;
    std::vector<double> su, sv;
    for (int p = f; p != e + step; p += step) {
        su.push_back(u(i, p, kseaml));
        sv.push_back(v(i, p, kseaml));
    }
    const auto width_at_e = [&] {
        return dist2d(u(i, e, kseaml), v(i, e, kseaml), u(i, e, kseamr), v(i, e, kseamr));
    };
    rebuild_zone(u, v, i, kseaml, f, e, 1.0, turn);
    // Where the panel's edges run so that this turn widens a panel grown too wide (or narrows
    // one grown too narrow), as with widths of skin tension below zero, each pass would double
    // the error: the turn goes the other way.
    if ((width_at_e() - width) * (width - width0) > 0.0) {
        std::size_t q = 0;
        for (int p = f; p != e + step; p += step, ++q) {
            u(i, p, kseaml) = su[q];
            v(i, p, kseaml) = sv[q];
        }
        rebuild_zone(u, v, i, kseaml, f, e, 1.0, -turn);
    }
}

}  // namespace cpw::dev
