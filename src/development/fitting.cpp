// Upper-surface fitting: the two seam lines sewn along a rib made to fit each other or the rib
// near the inlet, then the finished panels copied into their store.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "development/development.hpp"
#include "development/seams.hpp"

namespace cpw {

namespace {

using dev::dist2d;
using dev::line_length;

double seam_dist(const Model& m, int i, int j, int ka, int kb) {
    return dist2d(m.u(i, j, ka), m.v(i, j, ka), m.u(i, j, kb), m.v(i, j, kb));
}

void widths_at_inlet(Model& m, int i0) {
    for (int i = i0; i <= m.nribs - 1; ++i)
        m.rib(i, lewex) = seam_dist(m, i, dev::range(m, i).jv, kseaml, kseamr);
}

std::string rib_seam(int r, const char* which) {
    return std::string(which) + " upper seam along rib " + std::to_string(r);
}

// Leading-edge adjustment: over the last ndif segments before the inlet, the right seam of the
// panel left of each inner rib is bent so that it grows by the difference of the two seams sewn
// along that rib there, scaled by ndifscale. The seams are compared, not the cut lines: near the
// nose the developed edges turn, and the allowance outside them lengthens one panel's cut line
// and shortens the other's by far more than any mismatch of the seams.
void le_adjustment(Model& m, int i0) {
    const int nr = m.nribs, nd = m.ndif;
    // The design value is a single-precision 0.01 widened to double.
    if (m.ndifscale == 0.0) m.ndifscale = static_cast<double>(0.01f);

    for (int i = i0; i <= nr - 1; ++i) {
        const int jv = dev::range(m, i).jv;
        if (nd < 0 || nd > jv - 1)
            dev::fault(i, dev::ndif_row(m),
                       "the leading-edge adjustment over ndif = " + std::to_string(nd) +
                           " segments (section 5) needs 0 to " + std::to_string(jv - 1) +
                           " segments, the upper surface's count before the inlet");
    }
    for (int i = i0; i <= nr - 1; ++i) {
        if (i == 0) continue;
        const int jv = dev::range(m, i).jv;
        double l = 0.0, r = 0.0;
        for (int j = jv - nd; j <= jv - 1; ++j) {
            l += dist2d(m.u(i, j, kseaml), m.v(i, j, kseaml), m.u(i, j + 1, kseaml),
                        m.v(i, j + 1, kseaml));
            if (i - 1 >= i0)
                r += dist2d(m.u(i - 1, j, kseamr), m.v(i - 1, j, kseamr),
                            m.u(i - 1, j + 1, kseamr), m.v(i - 1, j + 1, kseamr));
        }
        // With rib 1 on the centre line the panel at its left is panel 1 mirrored.
        if (i - 1 < i0) r = l;
        m.rib(i, adjlenl) = l;
        m.rib(i, adjlenr) = r;
        m.rib(i, adjdif) = m.ndifscale * (l - r);
    }

    for (int i = i0 + 1; i <= nr - 1; ++i) {
        const int p = i - 1;
        const int jj = m.np(p, np_inlet1), kk = m.np(i, np_inlet1);
        const double d = m.rib(i, adjdif);
        const double x9 = m.u(p, jj, kseaml), y9 = m.v(p, jj, kseaml);
        const double x10 = m.u(p, jj, kseamr), y10 = m.v(p, jj, kseamr);
        const int j0 = jj - nd;
        const double rr = dist2d(m.u(p, j0, kseamr), m.v(p, j0, kseamr), x10, y10);
        m.rib(i, adjblend) = rr;
        if (d == 0.0) continue;  // the seams fit already

        const double w = dist2d(x9, y9, x10, y10);
        const double ratio = d / (2.0 * w);
        if (!(std::fabs(ratio) <= 1.0))
            dev::fault(p, dev::ndif_row(m),
                       "the leading-edge adjustment at rib " + std::to_string(i) +
                           " moves the seam end by " + std::to_string(d) +
                           " cm, more than twice the panel's width at the inlet (" +
                           std::to_string(w) +
                           " cm) allows (arccos out of range); lower ndifscale or ndif "
                           "(section 5)");
        if (!(rr > 0.0))
            dev::fault(p, dev::ndif_row(m),
                       "the leading-edge adjustment at rib " + std::to_string(i) +
                           " has a bent zone of no length; raise ndif (section 5)");
        // The target is the seam end turned about the left seam's end so that it moves about
        // d along the rib: forwards (a longer seam) for d > 0.
        const double alpha = std::acos(ratio);
        const double gamma = std::atan((y9 - y10) / (x10 - x9));
        const double beta = m.pi - alpha - gamma;
        const double tx = m.u(p, kk, kseamr) + d * std::cos(beta);
        const double ty = m.v(p, kk, kseamr) + d * std::sin(beta);
        const double ex = tx - m.u(p, kk, kseamr), ey = ty - m.v(p, kk, kseamr);
        // Each point moves towards the target by the cube of its share of the zone's chord,
        // measured before it moves, so the zone's first point stays and its last reaches T.
        const double ux0 = m.u(p, j0, kseamr), vy0 = m.v(p, j0, kseamr);
        for (int j = j0; j <= jj; ++j) {
            const double r = dist2d(m.u(p, j, kseamr), m.v(p, j, kseamr), ux0, vy0);
            const double f = (r / rr) * (r / rr) * (r / rr);
            m.u(p, j, kseamr) += f * ex;
            m.v(p, j, kseamr) += f * ey;
        }
    }

    // The right cut line follows its bent seam, each point on the seam's outward normal: an
    // offset of fixed signs holds only for a seam rising to the right and would put the cut
    // line inside a panel whose seam leans left near the inlet. Here the allowance is turned
    // into cm by a division by 10.
    for (int p = i0; p <= nr - 2; ++p) {
        const int jv = dev::range(m, p).jv;
        dev::cut_from_seam(m.u, m.v, p, dev::rib_row(m, p + 1), 1, 1, jv - nd, jv,
                           m.sewex_lat / 10.0);
    }
}

// The start station of a seam's fitting zone: the last station whose running length from
// point 1, itself included, stays below the seam length less the zone's share of it.
int zone_start(const Model& m, int p, int k, double len, const std::string& seam) {
    const int jv = dev::range(m, p).jv;
    const double z = m.skin_tension(3, 1) * len / 100.0;
    double run = 0.0;
    int zs = 0;
    for (int j = 1; j <= jv - 1; ++j) {
        run += dist2d(m.u(p, j, k), m.v(p, j, k), m.u(p, j + 1, k), m.v(p, j + 1, k));
        if (run < len - z) zs = j;
    }
    if (zs == 0)
        dev::fault(p, dev::skin_row(m, 3),
                   seam + ": the fitting zone, " + std::to_string(m.skin_tension(3, 1)) +
                       " % of the seam (row 3 of the skin-tension table, section 5), leaves "
                       "no station before it");
    return zs;
}

// Stretches a seam's zone, stations k0..jv-1, so that its length grows by `added`; the zone
// keeps its first point and its segments' directions.
void stretch_zone(Model& m, int p, int k, int k0, double added, const std::string& seam) {
    const int jv = dev::range(m, p).jv;
    float z = 0.0f;
    for (int j = k0; j <= jv - 1; ++j)
        z = static_cast<float>(static_cast<double>(z) + dist2d(m.u(p, j, k), m.v(p, j, k),
                                                               m.u(p, j + 1, k), m.v(p, j + 1, k)));
    const float s = dev::stretch_factor(p, dev::skin_row(m, 3), added, z, seam);
    dev::rebuild_zone(m.u, m.v, p, k, k0, jv, static_cast<double>(s), 0.0);
    m.u(p, jv + 1, k) = 2.0 * m.u(p, jv, k) - m.u(p, jv - 1, k);
    m.v(p, jv + 1, k) = 2.0 * m.v(p, jv, k) - m.v(p, jv - 1, k);
}

// Stretch method: every seam's zone next to the inlet stretched so that the seam moves towards
// its rib's length by the fraction ndifscale; then the left seams turned to give the panels
// back their width at the inlet. The cut lines stay where the skin tension put them.
void stretch(Model& m, int i0) {
    const int nr = m.nribs;
    for (int i = 1; i <= nr; ++i) {
        const int jv = dev::range(m, i).jv;
        m.rib(i, lexpl) = i - 1 >= i0 ? line_length(m.u, m.v, i - 1, kseamr, 1, jv - 1) : 0.0;
        m.rib(i, lexrib) = line_length(m.u, m.v, i, kprof, 1, jv - 1);
        m.rib(i, lexpr) = i <= nr - 1 ? line_length(m.u, m.v, i, kseaml, 1, jv - 1) : 0.0;
    }
    if (i0 == 1) m.rib(1, lexpl) = m.rib(1, lexpr);  // panel 1 mirrored
    m.rib(0, lexpl) = m.rib(1, lexpr);
    m.rib(0, lexrib) = m.rib(1, lexrib);
    m.rib(0, lexpr) = m.rib(1, lexpl);
    for (int i = 0; i <= nr; ++i) {
        m.rib(i, fitexl) = m.ndifscale * (m.rib(i, lexrib) - m.rib(i, lexpl));
        m.rib(i, fitexr) = m.ndifscale * (m.rib(i, lexrib) - m.rib(i, lexpr));
    }

    std::vector<int> zl(nr + 1, 0), zr(nr + 1, 0);
    for (int i = i0 + 1; i <= nr; ++i)
        zl[i] = zone_start(m, i - 1, kseamr, m.rib(i, lexpl), rib_seam(i, "right"));
    for (int i = i0; i <= nr - 1; ++i) {
        // The centre panel's left seam takes its zone from rib 1's right-hand panel.
        const int r = (i == 0 && nr - 1 >= 1) ? 1 : i;
        zr[i] = zone_start(m, r, kseaml, m.rib(r, lexpr), rib_seam(i, "left"));
    }

    for (int i = i0 + 1; i <= nr; ++i)
        stretch_zone(m, i - 1, kseamr, zl[i], m.rib(i, fitexl), rib_seam(i, "right"));
    for (int i = i0; i <= nr - 1; ++i)
        stretch_zone(m, i, kseaml, zr[i], m.rib(i, fitexr), rib_seam(i, "left"));

    widths_at_inlet(m, i0);
    for (int pass = 1; pass <= 5; ++pass) {
        for (int i = std::max(1, i0); i <= nr - 1; ++i) {
            const int jv = dev::range(m, i).jv;
            const double turn =
                dev::width_turn(m.u, m.v, i, dev::skin_row(m, 3), zr[i], jv, m.rib(i, lewex),
                                m.rib(i, lewex0), rib_seam(i, "left"));
            dev::restore_width(m.u, m.v, i, zr[i], jv, turn, m.rib(i, lewex), m.rib(i, lewex0));
        }
        widths_at_inlet(m, i0);
    }
}

}  // namespace

void extrados_fitting(Model& m) {
    const int nr = m.nribs, i0 = dev::first_panel(m);
    if (nr - 1 < i0) return;
    if (m.ndif != 1000)
        le_adjustment(m, i0);
    else
        stretch(m, i0);
    widths_at_inlet(m, i0);

    for (int i = i0; i <= nr - 1; ++i) {
        const int jv = dev::range(m, i).jv;
        for (int k = kseaml; k <= kcutr; ++k)  // stages 9-12 are kinds 9-12 of the stores
            for (int j = 1; j <= jv; ++j) {
                m.ufe(i, j, k) = m.uf(i, j, k) = m.u(i, j, k);
                m.vfe(i, j, k) = m.vf(i, j, k) = m.v(i, j, k);
            }
    }
}

}  // namespace cpw
