// The line anchors in the wing frame, the brake law's height on the brake attachments, the
// single-skin anchors moved up to the skin, and the pilot load shared out over the anchors.

#include <cmath>

#include "lines/line_common.hpp"
#include "wing/wing.hpp"

namespace cpw::lines {

namespace {

// Anchor k of rib i from the 2D profile (kanch) through washin, plan rotation and inclination
// into the wing frame, the same turns the rib's own contour went through.
void place(Model& m, int i, int k) {
    const Table2<double>& R = m.rib;
    const double rad = m.pi / 180;
    const double al = R(i, washin) * rad, rho = R(i, rotz) * rad, be = R(i, beta) * rad;
    const double q = R(i, washpiv) / 100 * R(i, chord);
    const double s = R(i, chord) * R(i, rotzpiv) / 100;
    // The profile is lowered by vdispl before its washin, as the rib's contour was, so that
    // the anchor stays on the rib.
    const double u6 = m.u(i, k, kanch), v6 = m.v(i, k, kanch) - R(i, vdispl);

    const double u17 = (u6 - q) * std::cos(al) + v6 * std::sin(al) + q;
    const double v17 = (q - u6) * std::sin(al) + v6 * std::cos(al);
    m.u(i, k, kanwash) = u17;
    m.v(i, k, kanwash) = v17;

    const double u4 = u17 * std::cos(rho) + (1 - std::cos(rho)) * s;
    const double v4 = v17;
    const double w4 = (s - u17) * std::sin(rho);
    m.u(i, k, kwash) = u4;
    m.v(i, k, kwash) = v4;
    m.w(i, k, kwash) = w4;

    const double u18 = u4;
    const double v18 = v4 * std::cos(be) - w4 * std::sin(be);
    const double w18 = -w4 * std::cos(be) - v4 * std::sin(be);
    m.u(i, k, kanbeta) = u18;
    m.v(i, k, kanbeta) = v18;
    m.w(i, k, kanbeta) = w18;

    set_anchor(m, i, k, {R(i, xvault) - w18, R(i, yle) + u18, R(i, zvault) - v18});
}

}  // namespace

void anchors3d(Model& m) {
    const int n = m.nribs;
    for (int i = 1; i <= n + 1; ++i)
        for (int k = 1, na = anchors_of(m, i); k <= na; ++k) place(m, i, k);
    for (int k = 1, na = anchors_of(m, 1); k <= na; ++k) {
        P3 a = anchor(m, 1, k);
        a.x = -a.x;
        set_anchor(m, 0, k, a);
    }
    // The brake attachment and the inlet ends of every rib, whatever its anchor count.
    for (int i = 0; i <= n + 1; ++i)
        for (int k = 6; k <= 8; ++k) place(m, i, k);
}

void brake_heights(Model& m) {
    const Table2<double>& R = m.rib;
    const int n = m.nribs;
    for (int i = 0; i <= n + 1; ++i) {
        // Rib 0 mirrors rib 1 across the centre line: it takes rib 1's span fraction.
        const double span = R(n, xflat);
        const float f = span == 0 ? 0.0f : std::fabs(static_cast<float>(R(i, xflat) / span * 100));
        const double ff = f;
        bool found = false;
        float h = 0;
        for (int s = 1; s <= 4; ++s) {
            const bool in = s < 4 ? (m.brake_x(s) <= ff && ff < m.brake_x(s + 1))
                                  : (m.brake_x(s) <= ff && ff <= m.brake_x(s + 1));
            if (!in) continue;
            const double g =
                (m.brake_y(s + 1) - m.brake_y(s)) / (m.brake_x(s + 1) - m.brake_x(s));
            const double e = m.brake_y(s) - g * m.brake_x(s);
            h = static_cast<float>(e + g * ff);
            found = true;
        }
        if (!found) continue;
        const double be = R(i, beta) * m.pi / 180;
        const float dx = static_cast<float>(h * std::sin(be));
        const float dz = static_cast<float>(h * std::cos(be));
        m.u(i, 6, kan3d) += dx;
        m.w(i, 6, kan3d) -= dz;
    }
}

void ss_anchors(Model& m) {
    for (int i = 0; i <= m.nribs; ++i) {
        for (int k = 1, na = anchors_of(m, i); k <= na; ++k) {
            const P3 a = anchor(m, i, k);
            set_anchor(m, i, k, a, kan3d0);
            const int j = static_cast<int>(m.jup(i, k));
            // An anchor whose chord position no upper-surface segment holds stays on the rib.
            if (j >= 2)
                set_anchor(m, i, k,
                           {(m.x(i, j - 1) + m.x(i, j)) / 2, (m.y(i, j - 1) + m.y(i, j)) / 2,
                            (m.z(i, j - 1) + m.z(i, j)) / 2});
            if (m.ssflag == 1 && k == 1) set_anchor(m, i, k, a);
            if (m.rib(i, midrib) == 0) set_anchor(m, i, k, a);
        }
    }
}

void anchor_loads(Model& m) {
    const Table2<double>& R = m.rib;
    float s = 0;
    for (int i = 1; i <= m.nribs; ++i)
        if (R(i, loadw) != 0) s = static_cast<float>(s + R(i, chord) * R(i, loadw));
    if (s == 0) return;
    for (int i = 1; i <= m.nribs; ++i) {
        if (R(i, loadw) == 0) continue;
        const int na = anchors_of(m, i);
        for (int k = 1; k <= na; ++k) {
            // Section 18 gives the shares of ribs with 2 to 5 anchors; one anchor, or six,
            // share the rib's load equally.
            const double share = na >= 2 && na <= 5 ? m.load_share(na, k) : 100.0 / na;
            m.anchload(i, k) = m.wload * 0.5 * share / 100 * R(i, loadw) * R(i, chord) / s;
        }
    }
}

}  // namespace cpw::lines
