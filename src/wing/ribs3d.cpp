// Every rib as a contour: the airfoil in % of chord and in cm, twisted, rotated and inclined,
// placed in the wing frame; then rib 1's mirror, the anchors on the profile, the rib cutting
// outline and the thickness.

#include <cmath>
#include <string>

#include "records/errors.hpp"
#include "geometry/geometry.hpp"
#include "wing/wing.hpp"

namespace cpw {

namespace {

std::string trimmed(const std::string& s) {
    const auto e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

std::string counts_of(const Model& m, int i) {
    return "rib " + std::to_string(i) + " (\"" + trimmed(m.airfoil_file[i]) +
           "\"): " + std::to_string(m.np(i, np_total)) + " points, inlet from point " +
           std::to_string(m.np(i, np_inlet1)) + " over " + std::to_string(m.np(i, np_ninlet)) +
           " points, " + std::to_string(m.np(i, np_nlower)) + " lower-surface points";
}

// A panel joins point j of one rib to point j of the next, so every rib needs the same counts.
void same_counts(const Model& m) {
    for (int i = 1; i < m.nribs; ++i)
        for (int c = np_total; c <= np_nlower; ++c)
            if (m.np(i, c) != m.np(i + 1, c))
                rib_fault(m, i + 1, 2,
                          "ribs " + std::to_string(i) + " and " + std::to_string(i + 1) +
                              " have airfoils of different point counts; the panels "
                              "between two ribs join them point by point, so every rib "
                              "needs the same counts: " +
                              counts_of(m, i) + "; " + counts_of(m, i + 1));
}

// Washin about (p, 0) of the profile lowered by vdispl, plan rotation about the chord station
// q, inclination, then the wing frame.
void place(Model& m, int i) {
    Table2<double>& R = m.rib;
    const double ch = R(i, chord);
    const double wa = R(i, washin) * m.pi / 180;
    const double za = R(i, rotz) * m.pi / 180;
    const double ba = R(i, beta) * m.pi / 180;
    const double p = R(i, washpiv) * ch / 100;
    const double q = R(i, rotzpiv) * ch / 100;
    for (int j = 1; j <= m.np(i, np_total); ++j) {
        const double u1 = m.u(i, j, kfile), v1 = m.v(i, j, kfile);
        const double u2 = 100 * u1, v2 = 100 * v1;
        const double u3 = ch * u1, v3 = ch * v1;
        m.u(i, j, kpct) = u2;
        m.v(i, j, kpct) = v2;
        m.u(i, j, kprof) = u3;
        m.v(i, j, kprof) = v3;

        const double h = v3 - R(i, vdispl);
        double u4 = p + (u3 - p) * std::cos(wa) + h * std::sin(wa);
        const double v4 = h * std::cos(wa) - (u3 - p) * std::sin(wa);
        const double w4 = -(u4 - q) * std::sin(za);
        u4 = q + (u4 - q) * std::cos(za);
        m.u(i, j, kwash) = u4;
        m.v(i, j, kwash) = v4;
        m.w(i, j, kwash) = w4;

        const double u5 = u4;
        const double v5 = v4 * std::cos(ba) - w4 * std::sin(ba);
        const double w5 = -(w4 * std::cos(ba) + v4 * std::sin(ba));
        m.u(i, j, kbeta) = u5;
        m.v(i, j, kbeta) = v5;
        m.w(i, j, kbeta) = w5;

        m.x(i, j) = R(i, xvault) - w5;
        m.y(i, j) = R(i, yle) + u5;
        m.z(i, j) = R(i, zvault) - v5;
        if (std::fabs(u2) < 1e-6 && std::fabs(v2) < 1e-6) m.np(i, np_le) = j;
    }
}

// Mid-way between the trailing and the leading edge, 50 cm above the chord.
void rib_plane_point(Model& m, int i) {
    m.u_aux(i, 1, kain) = (m.u(i, 1, kprof) + m.u(i, m.np(i, np_le), kprof)) / 2;
    m.v_aux(i, 1, kain) = 50;
    m.w_aux(i, 1, kain) = 0;
    xyzt(i, 1, m.u, m.v, m.w, m.rib, m.np, m.u_aux, m.v_aux, m.w_aux);
    m.rplx(i) = m.w_aux(i, 1, kawing);
    m.rply(i) = m.u_aux(i, 1, kawing);
    m.rplz(i) = m.v_aux(i, 1, kawing);
}

void mirror_rib1(Model& m) {
    m.np(0, np_le) = m.np(1, np_le);
    for (int j = 1; j <= m.np(1, np_total); ++j) {
        for (int k = kfile; k <= kwash; ++k) {
            m.u(0, j, k) = m.u(1, j, k);
            m.v(0, j, k) = m.v(1, j, k);
        }
        m.v(0, j, kbeta) = m.v(1, j, kbeta);
        m.w(0, j, kbeta) = m.w(1, j, kbeta);
        m.x(0, j) = -m.x(1, j);
        m.y(0, j) = m.y(1, j);
        m.z(0, j) = m.z(1, j);
        m.xmir(j) = -m.x(1, j);
        m.ymir(j) = m.y(1, j);
        m.zmir(j) = m.z(1, j);
    }
}

// Anchors lie on the lower surface: walking from the lower trailing edge forwards, the last
// rearward segment that holds the anchor's chord station (the one nearest the nose) wins.
void anchors_on_profile(Model& m, int i) {
    Table2<double>& R = m.rib;
    const int n = m.np(i, np_total);
    auto u = [&](int j) { return m.u(i, j, kprof); };
    auto v = [&](int j) { return m.v(i, j, kprof); };
    auto dist = [](double du, double dv) { return std::sqrt(du * du + dv * dv); };
    for (int k = 1, na = anchors_of(m, i); k <= na; ++k) {
        const double a = R(i, anchcm + k - 1);
        double back = 0;   // contour length from the lower trailing edge to point j
        for (int j = n; j >= 2; --j) {
            if (j < n) back = back + dist(u(j + 1) - u(j), v(j + 1) - v(j));
            if (!(u(j - 1) <= a && a < u(j) && u(j) >= 0)) continue;
            const double s = (v(j) - v(j - 1)) / (u(j) - u(j - 1));
            const double av = v(j - 1) - u(j - 1) * s + a * s;
            R(i, anchu + k - 1) = a;
            R(i, anchv + k - 1) = av;
            R(i, anchs + k - 1) = back + dist(a - u(j), av - v(j));
        }
    }
}

// The rib's cutting outline: the profile moved out by the rib seam allowance along the
// bisector of its two neighbouring segments. Single-skin ribs past the inlet are offset at the
// mitre length so that the outline stays parallel to both segments.
void cutting_outline(Model& m, int i) {
    const int n = m.np(i, np_total);
    const double d = m.sewrib / 10;
    const bool ss = m.wtype == "ss";
    const int lower = m.np(i, np_inlet1) + m.np(i, np_ninlet) - 1;
    auto u3 = [&](int j) { return m.u(i, j, kprof); };
    auto v3 = [&](int j) { return m.v(i, j, kprof); };
    auto slope = [&](int j1, int j2) { return std::atan((v3(j2) - v3(j1)) / (u3(j2) - u3(j1))); };
    double f = 1;
    for (int j = 2; j <= n - 1; ++j) {
        // A point doubled onto an inlet end leaves a segment without direction: the point
        // then follows its other segment.
        double a1 = slope(j, j + 1);
        double a2 = slope(j - 1, j);
        if (std::isnan(a1)) a1 = a2;
        if (std::isnan(a2)) a2 = a1;
        const double mid = (a1 + a2) / 2;
        f = 1;
        if (ss && j >= lower) f = static_cast<float>(1 / std::sin((a1 + m.pi - a2) / 2));
        double& u16 = m.u(i, j, kribcut);
        double& v16 = m.v(i, j, kribcut);
        u16 = u3(j) - f * d * std::sin(mid);
        if (v3(j) >= 0) v16 = v3(j) + f * d * std::cos(mid);
        if (v3(j) >= 0 && j >= m.np(i, np_inlet1)) {
            u16 = u3(j) + f * d * std::sin(mid);
            v16 = v3(j) - f * d * std::cos(mid);
        }
        if (v3(j) < 0) {
            u16 = u3(j) + f * d * std::sin(mid);
            v16 = v3(j) - f * d * std::cos(mid);
        }
        if (u3(j) == 0) {
            u16 = u3(j) - f * d;
            v16 = v3(j);
        }
        double bu = 0, bv = 0, mitre = 1;
        if (onto_bisector(m, i, kprof, j, u3(j) == 0, u16 - u3(j), v16 - v3(j), bu, bv, mitre)) {
            f = ss && j >= lower ? static_cast<float>(mitre) : 1.0;
            u16 = u3(j) + f * d * bu;
            v16 = v3(j) + f * d * bv;
        }
    }
    if (n < 2) return;
    // The two trailing-edge points follow their one segment; at v = 0 point 1 goes up and
    // point n goes down.
    const double a = slope(1, 2);
    m.u(i, 1, kribcut) = u3(1) - f * d * std::sin(a);
    if (v3(1) >= 0) m.v(i, 1, kribcut) = v3(1) + f * d * std::cos(a);
    if (v3(1) < 0) {
        m.u(i, 1, kribcut) = u3(1) + f * d * std::sin(a);
        m.v(i, 1, kribcut) = v3(1) - f * d * std::cos(a);
    }
    const double b = slope(n - 1, n);
    m.u(i, n, kribcut) = u3(n) - f * d * std::sin(b);
    if (v3(n) >= 0) m.v(i, n, kribcut) = v3(n) + f * d * std::cos(b);
    if (v3(n) <= 0) {
        m.u(i, n, kribcut) = u3(n) + f * d * std::sin(b);
        m.v(i, n, kribcut) = v3(n) - f * d * std::cos(b);
    }
}

// The top is the last point where the upper surface still rises towards the nose, the bottom
// the last where the lower surface still falls towards the tail; a rib that sets neither takes
// the previous rib's.
void thickness(Model& m, int i, double& top, double& bottom) {
    auto u3 = [&](int j) { return m.u(i, j, kprof); };
    auto v3 = [&](int j) { return m.v(i, j, kprof); };
    for (int j = 1; j <= m.np(i, np_total) - 1; ++j) {
        if (v3(j + 1) >= v3(j) && u3(j + 1) < u3(j)) top = v3(j + 1);
        if (v3(j + 1) <= v3(j) && u3(j + 1) > u3(j)) bottom = v3(j + 1);
    }
    m.rib(i, thick) = top - bottom;
    m.rib(i, thickpct) = m.rib(i, thick) * 100 / m.rib(i, chord);
}

// Unit normal to the right of travel from point j1 to point j2 of stage k of row i, outward on
// a contour that runs from the upper trailing edge over the nose; false for a segment of no
// length.
bool outward_normal(const Model& m, int i, int k, int j1, int j2, double& nu, double& nv) {
    const double du = m.u(i, j2, k) - m.u(i, j1, k);
    const double dv = m.v(i, j2, k) - m.v(i, j1, k);
    const double len = std::hypot(du, dv);
    if (!(len > 0)) return false;
    nu = dv / len;
    nv = -du / len;
    return true;
}

// The mean of two one-argument arctangents bisects the segments only while both slopes lie on
// one side of the upright. Where a contour runs ahead of its nose they fall either side of it
// and the offset turns along the surface or into it; such an offset, more than 60 degrees off
// the outward bisector, is laid along the bisector itself.
constexpr double bisector_cos = 0.5;

}  // namespace

bool outward_bisector(const Model& m, int i, int k, int j, double& bu, double& bv,
                      double& mitre) {
    double au = 0, av = 0, cu = 0, cv = 0;
    const bool before = outward_normal(m, i, k, j - 1, j, au, av);
    const bool after = outward_normal(m, i, k, j, j + 1, cu, cv);
    if (!before && !after) return false;
    if (!before) au = cu, av = cv;
    if (!after) cu = au, cv = av;
    const double len = std::hypot(au + cu, av + cv);
    if (!(len > 1e-9)) return false;
    bu = (au + cu) / len;
    bv = (av + cv) / len;
    mitre = 1 / (bu * au + bv * av);
    return true;
}

bool onto_bisector(const Model& m, int i, int k, int j, bool le, double ou, double ov,
                   double& bu, double& bv, double& mitre) {
    const double off = std::hypot(ou, ov);
    if (!(off > 0) || !outward_bisector(m, i, k, j, bu, bv, mitre)) return false;
    // Straight ahead is outward at the leading-edge point only while no neighbour runs ahead
    // of it.
    const double u = m.u(i, j, k);
    const bool nose_behind = le && (m.u(i, j - 1, k) < u || m.u(i, j + 1, k) < u);
    return nose_behind || !(ou * bu + ov * bv > bisector_cos * off);
}

void ribs3d(Model& m) {
    const int n = m.nribs;
    for (int i = 1; i <= n; ++i) read_airfoil(m, i);
    same_counts(m);
    for (int c = np_total; c <= np_nlower; ++c) {
        m.np(0, c) = m.np(1, c);
        m.np(n + 1, c) = m.np(n - 1, c);
    }
    for (int i = 1; i <= n + 1; ++i) {
        m.np(i, np_le) = 0;
        place(m, i);
        if (i <= n && m.np(i, np_le) == 0)
            rib_fault(m, i, 2,
                      "rib " + std::to_string(i) + ": its airfoil file \"" +
                          trimmed(m.airfoil_file[i]) +
                          "\" has no leading-edge point: one point must be (0, 0), where the "
                          "upper surface meets the lower");
        rib_plane_point(m, i);
    }
    mirror_rib1(m);
    double top = 0, bottom = 0;
    for (int i = 0; i <= n; ++i) anchors_on_profile(m, i);
    for (int i = 0; i <= n; ++i) cutting_outline(m, i);
    for (int i = 0; i <= n; ++i) thickness(m, i, top, bottom);
}

}  // namespace cpw
