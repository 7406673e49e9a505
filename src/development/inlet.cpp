// Air-inlet zone: the inlet span of every panel gets seam and cut lines of its own, with a skin
// tension running linearly from the upper surface's front-end width to the lower surface's.
// The point stages are shared with both surfaces, so they are saved and given back.

#include <string>

#include "development/development.hpp"
#include "development/seams.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

using dev::dist2d;

struct Law {
    double w0;   // width at the inlet start (arc 0)
    double w1;   // width at the far end
    double len;  // the far end's arc length
};

// Widths of a per-rib law at the front ends of the two surfaces: its first upper-surface point
// and its last lower-surface point; a rib without a law has no tension.
double front_upper(const Model& m, int r) {
    return m.skinnew_np(r) >= 1 ? m.skinnew(r, 1, 2) : 0.0;
}
double front_lower(const Model& m, int r) {
    const int n = m.skinnew_np(r);
    return n >= 1 ? m.skinnew(r, n, 4) : 0.0;
}

double width_on(int i, dev::Blame b, const Law& law, double arc) {
    return dev::on_line(i, b, 0.0, law.w0, law.len, law.w1, arc, "the air inlet has no length");
}

void need_length(const Model& m, int i, int r, double len) {
    if (!(len > 0.0))
        dev::fault(i, dev::rib_row(m, r), "the air inlet of rib " + std::to_string(r) +
                          " has no length (its inlet start and end, ventini and ventfin of "
                          "section 2, fall on one point), so the inlet's skin tension has no "
                          "span to run along");
}

}  // namespace

void inlet_zone(Model& m) {
    const int nr = m.nribs, i0 = dev::first_panel(m);
    if (nr - 1 < i0) return;

    for (int i = i0; i <= nr - 1; ++i) {
        const int je = dev::range(m, i).je;
        for (int k = kseaml; k <= kcutr; ++k)
            for (int j = 1; j <= je; ++j) {
                m.usalvat(i, j, k) = m.u(i, j, k);
                m.vsalvat(i, j, k) = m.v(i, j, k);
            }
    }

    const bool law31 = m.skinnew_on == 1;
    const Table2<double>& t = m.skin_tension;
    for (int i = i0; i <= nr - 1; ++i) {
        const dev::Range c = dev::range(m, i);
        const double wex = m.rib(i, wpanex), win = m.rib(i, wpanin);
        // Open inlets of the per-rib law are sewn with the upper surface's allowance.
        const double allowance =
            (m.rib(i + 1, venttype) >= 1 && law31) ? m.sewex_lat : m.sewin_lat;
        Law left, right;
        if (!law31) {
            left = {t(1, 2) * wex / 100.0, t(6, 4) * win / 100.0, m.rib(i, lenvent)};
            right = left;
        } else {
            left = {front_upper(m, i) * wex / 100.0, front_lower(m, i) * win / 100.0,
                    m.rib(i, lenvent)};
            right = {front_upper(m, i + 1) * wex / 100.0, front_lower(m, i + 1) * win / 100.0,
                     m.rib(i + 1, lenvent)};
        }
        const int rl = i, rr = law31 ? i + 1 : i;   // the ribs whose inlets the laws span
        need_length(m, i, rl, left.len);
        need_length(m, i, rr, right.len);

        // Left edge: widths at points jv..jf+1; each seam point is its station's start moved
        // along the outward normal of the side that leaves it.
        m.u(i, c.jv, ktenl) = 0.0;
        m.v(i, c.jv, ktenl) = left.w0;
        for (int j = c.jv; j <= c.jf; ++j) {
            m.u(i, j + 1, ktenl) =
                m.u(i, j, ktenl) + dist2d(m.pl1x(i, j), m.pl1y(i, j), m.pl2x(i, j), m.pl2y(i, j));
            double w = width_on(i, dev::rib_row(m, rl), left, m.u(i, j + 1, ktenl));
            if (w <= static_cast<double>(0.001f)) w = 0.0;
            m.v(i, j + 1, ktenl) = w;
        }
        const auto side = [&](int j, double& dx, double& dy) {
            dx = m.pl2x(i, j) - m.pl1x(i, j);
            dy = m.pl2y(i, j) - m.pl1y(i, j);
        };
        for (int j = c.jv; j <= c.jf; ++j) {
            double nx, ny;
            dev::outward(i, dev::rib_row(m, i), side, j, c.jv, c.jf, -1, nx, ny);
            const double w = m.v(i, j, ktenl);
            m.u(i, j, kseaml) = m.pl1x(i, j) + w * nx;
            m.v(i, j, kseaml) = m.pl1y(i, j) + w * ny;
            m.u(i, j, kcutl) = m.u(i, j, kseaml) + allowance * dev::mm_to_cm * nx;
            m.v(i, j, kcutl) = m.v(i, j, kseaml) + allowance * dev::mm_to_cm * ny;
        }

        // Right edge: seam points on the normals of the sides that arrive at them.
        m.u(i, c.jv, ktenr) = 0.0;
        m.v(i, c.jv, ktenr) = right.w0;
        for (int j = c.jv; j <= c.jf - 1; ++j) {
            m.u(i, j + 1, ktenr) =
                m.u(i, j, ktenr) + dist2d(m.pr1x(i, j), m.pr1y(i, j), m.pr2x(i, j), m.pr2y(i, j));
            m.v(i, j + 1, ktenr) = width_on(i, dev::rib_row(m, rr), right, m.u(i, j + 1, ktenr));
        }
        puntslat(i, m.pr1x, m.pr1y, m.pr2x, m.pr2y, c.jv, c.jf - 1, m.u, m.v, allowance, 1);
    }

    for (int i = i0; i <= nr - 1; ++i) {
        const dev::Range c = dev::range(m, i);
        dev::store_panel(m, i, c.jv, c.jf, m.ufv, m.vfv);
        for (int k = kseaml; k <= kcutr; ++k)
            for (int j = 1; j <= c.je; ++j) {
                m.u(i, j, k) = m.usalvat(i, j, k);
                m.v(i, j, k) = m.vsalvat(i, j, k);
            }
        // The lower run finds its own first quadrilateral again.
        m.pl1x(i, c.jf) = m.lowfirst(i, 1);
        m.pl1y(i, c.jf) = m.lowfirst(i, 2);
        m.pl2x(i, c.jf) = m.lowfirst(i, 3);
        m.pl2y(i, c.jf) = m.lowfirst(i, 4);
        m.pr1x(i, c.jf) = m.lowfirst(i, 5);
        m.pr1y(i, c.jf) = m.lowfirst(i, 6);
        m.pr2x(i, c.jf) = m.lowfirst(i, 7);
        m.pr2y(i, c.jf) = m.lowfirst(i, 8);
    }
}

}  // namespace cpw
