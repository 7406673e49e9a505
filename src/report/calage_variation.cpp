// Report section 7: how the risers and the calage change when the central rib turns in its own
// plane under the speed system or the trimmers, and the calage chart on sheet 2-1.

#include <cmath>
#include <string>
#include <vector>

#include "records/fitted.hpp"
#include "records/errors.hpp"
#include "dxf/dxf.hpp"
#include "geometry/geometry.hpp"
#include "report/report.hpp"

namespace cpw {

namespace {

constexpr int max_steps = 99;   // angle steps of one series

// The pivot of a rotation: the last riser (series a and d) or the first (b and c).
enum class Pivot { last, first };

struct Series {
    std::vector<double> angle;                // degrees, one per row
    std::vector<std::vector<double>> l0, l1;  // riser lengths before and after, per row
    std::vector<double> calage;               // % of the central chord
};

// The central rib's plane: riser attachments along the chord (cm from the nose), the karabiner
// (pk, hk) below, z towards the pilot.
struct Plane {
    int n = 0;
    double x[7] = {};
    double c1 = 0, pk = 0, hk = 0;
};

Plane central_plane(const Model& m) {
    Plane p;
    p.n = m.calvar_nr;
    p.c1 = m.rib(1, chord);
    for (int j = 1; j <= p.n; ++j) p.x[j] = m.calvar_pos(j) * p.c1 / 100;
    p.pk = p.c1 * m.calage_pct / 100;
    p.hk = m.line_height + m.riser_length;
    return p;
}

int checked_steps(const Model& m, int steps, const char* what) {
    if (steps < 0 || steps > max_steps)
        design_fault(m.value_line(28), 28,
                     std::string("the ") + what + " steps are " + std::to_string(steps) +
                         "; expected 0 to 99 (the tables hold at most 99 steps)");
    return steps;
}

// One series over angles 0, step, ... max; with no steps only the rib at rest.
Series simulate(const Plane& p, double max, int steps, Pivot pivot, double pi) {
    Series s;
    const double step = steps > 0 ? max / steps : 0.0;
    const double p1 = p.x[1], pn = p.x[p.n];
    for (int i = 1; i <= steps + 1; ++i) {
        const double alpha = (i - 1) * step;
        const double a = alpha * pi / 180;
        const double c = std::cos(a), sn = std::sin(a), t = std::tan(a);
        std::vector<double> r0(static_cast<std::size_t>(p.n) + 1, 0.0), r1 = r0;
        for (int j = 1; j <= p.n; ++j) {
            const double l0 = std::sqrt((p.pk - p.x[j]) * (p.pk - p.x[j]) + p.hk * p.hk);
            double rx, rz;
            if (pivot == Pivot::last) {
                const double dj = pn - p.x[j];
                rx = pn - dj * c;
                rz = dj * sn;
            } else {
                const double ej = p.x[j] - p1;
                rx = p1 + ej * c;
                rz = ej * sn;
            }
            const double l1 = std::sqrt((p.pk - rx) * (p.pk - rx) + (p.hk - rz) * (p.hk - rz));
            r0[static_cast<std::size_t>(j)] = l0;
            r1[static_cast<std::size_t>(j)] = l1;
        }
        // The turned chord line against the pilot's line through the karabiner.
        double xa[2], za[2];
        if (pivot == Pivot::last) {
            const double d1 = pn - p1;
            xa[0] = pn, za[0] = 0, xa[1] = pn - d1 * c, za[1] = -d1 * sn;
        } else {
            const double en = pn - p1;
            xa[0] = p1, za[0] = 0, xa[1] = p1 + en * c, za[1] = en * sn;
        }
        const double xb[2] = {p.pk, p.pk + 100 * t};
        const double zb[2] = {p.hk, p.hk - 100};
        float xi = static_cast<float>(p.pk), zi = 0.0f;
        if (alpha != 0) xrxs(xa, za, xb, zb, xi, zi);
        double ex, ez;
        if (pivot == Pivot::last) {
            const double pnf = static_cast<float>(pn);
            ex = pnf * (1 - c);
            ez = -pnf * sn;
        } else {
            ex = p1 * (1 - c);
            ez = -p1 * sn;
        }
        const double dx = xi - ex, dz = zi - ez;
        s.angle.push_back(alpha);
        s.l0.push_back(std::move(r0));
        s.l1.push_back(std::move(r1));
        s.calage.push_back(std::sqrt(dx * dx + dz * dz) * 100 / p.c1);
    }
    return s;
}

// shorten: the columns show L0 - L1 (series a and d), else L1 - L0.
void table(Model& m, const Plane& p, const Series& s, const char* heading, bool shorten,
           bool first_series) {
    static const char* const title[] = {"", "A", "B", "C", "D"};
    RecordFile& f = m.report;
    f.free({});
    f.free({heading});
    f.free({std::string(43, '-')});
    std::vector<Item> h = {"i", "alpha"};
    for (int j = 1; j <= p.n; ++j) h.push_back(title[j]);
    h.push_back("Calage");
    std::string row;
    if (p.n == 2) {
        f.write("(A2,2x,A6,2x,A6,2x,A6,2x,A6)", h);
        row = "(I2,2x,F6.2,2x,F6.2,2x,F6.2,2x,F6.2)";
    } else if (p.n == 3) {
        f.write("(A2,2x,A6,2x,A6,2x,A6,2x,A6,2x,A6)", h);
        row = "(I2,2x,F6.2,2x,F6.2,2x,F6.2,2x,F6.2,2x,F6.2,2x,A6)";
    } else {
        f.write("(A2,2x,A6,2x,A6,2x,A6,2x,A6,2x,A6,2x,A6)", h);
        // The first series prints its calage one column narrower.
        row = first_series ? "(I2,2x,F6.2,2x,F6.2,2x,F6.2,2x,F6.2,2x,F6.2,2x,F5.2,2x, A6)"
                           : "(I2,2x,F6.2,2x,F6.2,2x,F6.2,2x,F6.2,2x,F6.2,2x,F6.2,2x, A6)";
    }
    for (std::size_t i = 0; i < s.angle.size(); ++i) {
        std::vector<Item> v = {static_cast<int>(i) + 1, s.angle[i]};
        for (int j = 1; j <= p.n; ++j) {
            const auto k = static_cast<std::size_t>(j);
            v.push_back(shorten ? s.l0[i][k] - s.l1[i][k] : s.l1[i][k] - s.l0[i][k]);
        }
        v.push_back(s.calage[i]);
        f.write(row, v);
    }
}

// The calage against the riser change: the speed curve from series a (riser 1), the trimmer
// curve from series c (the last riser).
void chart(Model& m, const Plane& p, const Series& a, const Series& c) {
    const double s = m.xkf;
    const double x0 = -400 * s, y0 = 900 * s + 600 * s;
    const float sxf = static_cast<float>(2 * s);
    const double sx = sxf, sy = sxf;
    const double w = 100.0f * sxf, h = 100.0f * sxf;
    line(m, x0, y0, x0 + w, y0, 7);
    line(m, x0, y0, x0, y0 - h, 7);
    line(m, x0 + w, y0, x0 + w, y0 - h, 7);
    line(m, x0, y0 - h, x0 + w, y0 - h, 7);
    for (int k = 1; k <= 9; ++k) {
        const double gx = static_cast<float>(10 * k) * sxf;
        line(m, x0 + gx, y0, x0 + gx, y0 - h, 8);
    }
    for (int k = 1; k <= 19; ++k) {
        const double gy = static_cast<float>(5 * k) * sxf;
        line(m, x0, y0 - gy, x0 + w, y0 - gy, 9);
    }
    txt(m, x0 + w / 2 - 10, y0 + 25, 8, 0, "Calage %", 7);
    txt(m, x0 - 10, y0 + 12, 8, 0, "0 %", 7);
    txt(m, x0 + sx * m.calage_pct - 10, y0 + 12, 8, 0, format_fitted("(F5.2)", {m.calage_pct}, {0}), 7);
    txt(m, x0 + w, y0 + 12, 8, 0, "100 %", 7);
    txt(m, x0 - 20, y0 - 20, 8, 90, "Speed system (cm)", 1);
    txt(m, x0 - 10, y0, 8, 0, "0", 1);
    txt(m, x0 - 10, y0 - h, 8, 0, "20", 1);
    txt(m, x0 + w + 20, y0 - 20, 8, 90, "Trimer system (cm)", 5);
    txt(m, x0 + w + 10, y0, 8, 0, "0", 5);
    txt(m, x0 + w + 10, y0 - h, 8, 0, "20", 5);
    for (std::size_t i = 0; i + 1 < a.calage.size(); ++i)
        line(m, x0 + a.calage[i] * sx, y0 + 5 * sy * (a.l0[i][1] - a.l1[i][1]), x0 + a.calage[i + 1] * sx,
             y0 + 5 * sy * (a.l0[i + 1][1] - a.l1[i + 1][1]), 1);
    const auto n = static_cast<std::size_t>(p.n);
    for (std::size_t i = 0; i + 1 < c.calage.size(); ++i)
        line(m, x0 + c.calage[i] * sx, y0 - 5 * sy * (c.l0[i][n] - c.l1[i][n]), x0 + c.calage[i + 1] * sx,
             y0 - 5 * sy * (c.l0[i + 1][n] - c.l1[i + 1][n]), 5);
}

}  // namespace

void report_calage_variation(Model& m) {
    const int speed = checked_steps(m, m.speed_steps, "speed-system");
    const int trim = checked_steps(m, m.trim_steps, "trimmer");
    const Plane p = central_plane(m);
    RecordFile& f = m.report;
    f.free({});
    f.free({"7. CALAGE AND RISERS VARIATIONS WITH ANGLE"});
    if (p.n < 1 || p.n > 6) return;   // no riser to turn about
    const Series a = simulate(p, m.speed_max, speed, Pivot::last, m.pi);
    const Series b = simulate(p, m.speed_max, speed, Pivot::first, m.pi);
    const Series c = simulate(p, m.trim_max, trim, Pivot::first, m.pi);
    const Series d = simulate(p, m.trim_max, trim, Pivot::last, m.pi);
    if (p.n >= 2 && p.n <= 4) {
        table(m, p, a, "a) Speed system pivot in last riser:", true, true);
        table(m, p, b, "b) Speed system pivot in first riser:", false, false);
        table(m, p, c, "c) Trimer system pivot in first riser:", false, false);
        table(m, p, d,
              p.n == 2 ? "d) Trimer system pivost in last riser:"
                       : "d) Trimer system pivot in last riser:",
              true, false);
    }
    chart(m, p, a, c);
}

}  // namespace cpw
