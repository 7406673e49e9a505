// Ballooned cell surfaces: the cloth between two ribs as circular arcs whose length is the
// developed panel width, the middle airfoils in the cell frame, and the surface mesh.

#include <array>
#include <cmath>
#include <string>

#include "records/errors.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

using P3 = std::array<double, 3>;

P3 at(const Model& m, int r, int j, int k) { return {m.u(r, j, k), m.v(r, j, k), m.w(r, j, k)}; }

void put(Model& m, int r, int j, int k, const P3& p) {
    m.u(r, j, k) = p[0];
    m.v(r, j, k) = p[1];
    m.w(r, j, k) = p[2];
}

// The straight 3D distance between the two rib points j of cell i.
double rib_chord(const Model& m, int i, int j) {
    const double dx = m.u(i - 1, j, k3d) - m.u(i, j, k3d);
    const double dy = m.v(i - 1, j, k3d) - m.v(i, j, k3d);
    const double dz = m.w(i - 1, j, k3d) - m.w(i, j, k3d);
    return std::sqrt((dx * dx + dy * dy) + dz * dz);
}

// The normal (p2 - p1) x (p3 - p1) of the plane through three points.
P3 normal(const P3& p1, const P3& p2, const P3& p3) {
    P3 n;
    double d;
    planeby123(p1, p2, p3, n[0], n[1], n[2], d);
    return n;
}

P3 moved(const P3& p, const P3& dir, double d) {
    P3 q;
    pointp3d(p, dir[0], dir[1], dir[2], d, q);
    return q;
}

// The sagitta s of an arc of length l on the chord c, by stepping the centre distance: 0 when
// the cloth is as long as the chord; false when no step reaches the chord.
bool sagitta(double c, double l, double& s) {
    // The tolerance is a single-precision 0.01 widened to double.
    const double flat = static_cast<double>(0.01f);
    const double h = 0.5 * std::sqrt(std::fabs(l * l - c * c));
    const double span = l * c / (8 * h + 0.00001) - h;
    for (int k = 0; k <= 300; ++k) {
        const double d = ((k + 0.00001) / 300) * span * 4;
        const double alpha = std::atan((0.5 * c) / d);
        const double r = l / (alpha + alpha);
        const double chord = std::sin(alpha) * (r + r);
        if (chord >= c) {
            s = std::fabs(l - c) <= flat ? 0.0 : r - d;
            return true;
        }
    }
    return false;
}

}  // namespace

void panels3d(Model& m, int i) {
    const int n = m.np(i, np_total);
    const int jin = m.np(i, np_inlet1);
    const int jle = m.np(i, np_le);
    // The cell frame stands on the leading-edge and first inlet points of the rib.
    if (n < 2 || jin < 1 || jin > n || jle < 1 || jle > n)
        rib_fault(m, i, 2,
                  "cell " + std::to_string(i) + ": rib " + std::to_string(i) +
                      " needs at least 2 contour points, a leading-edge point at (0, 0) and "
                      "its first air-inlet point on the contour to balloon the cell (points " +
                      std::to_string(n) + ", leading edge " + std::to_string(jle) +
                      ", inlet start " + std::to_string(jin) + ")");

    for (int j = 1; j <= n; ++j) {
        m.u(i, j, kmid3d) = 0.5 * (m.u(i, j, k3d) + m.u(i - 1, j, k3d));
        m.v(i, j, kmid3d) = 0.5 * (m.v(i, j, k3d) + m.v(i - 1, j, k3d));
        m.w(i, j, kmid3d) = 0.5 * (m.w(i, j, k3d) + m.w(i - 1, j, k3d));
    }

    for (int j = 1; j <= n; ++j) {
        const double c = rib_chord(m, i, j);
        const double dv = m.v(i - 1, j, kflatl) - m.v(i - 1, j, kflatr);
        const double du = m.u(i - 1, j, kflatl) - m.u(i - 1, j, kflatr);
        const double l = std::sqrt(dv * dv + du * du);
        // Cloth the search cannot fit keeps its sagitta: flat at the start of the run.
        double s;
        if (sagitta(c, l, s)) m.hautok(i, j) = s;
    }

    const int jm = static_cast<int>((jin + 1) / 2.0);
    const P3 nc = normal(at(m, i, 1, kmid3d), at(m, i, jm, kmid3d), at(m, i, jin, kmid3d));
    for (int j = 1; j <= n; ++j) put(m, i, j, knormpt, moved(at(m, i, j, kmid3d), nc, 10));

    for (int j = 1; j <= n; ++j) {
        P3 nj;
        if (j == 1)
            nj = normal(at(m, i, 1, kmid3d), at(m, i, 2, kmid3d), at(m, i, 1, knormpt));
        else if (j == n)
            nj = normal(at(m, i, n - 1, kmid3d), at(m, i, n, kmid3d), at(m, i, n - 1, knormpt));
        else
            nj = normal(at(m, i, j - 1, kmid3d), at(m, i, j + 1, kmid3d), at(m, i, j, knormpt));
        put(m, i, j, kcrest, moved(at(m, i, j, kmid3d), nj, m.hautok(i, j)));
    }

    const P3 o = at(m, i, jle, kmid3d);
    const P3 e1p = moved(o, nc, 50);
    const P3 e2p = at(m, i, n, kmid3d);
    const P3 e3p = moved(o, normal(o, e1p, e2p), 50);
    const double dx = e2p[0] - o[0], dy = e2p[1] - o[1], dz = e2p[2] - o[2];
    const double len2 = std::sqrt((dx * dx + dy * dy) + dz * dz);
    P3 e1, e2, e3;
    for (int k = 0; k < 3; ++k) {
        e1[k] = (e1p[k] - o[k]) / 50;
        e2[k] = (e2p[k] - o[k]) / len2;
        e3[k] = (e3p[k] - o[k]) / 50;
    }
    const P3 ax{e1[0], e2[0], e3[0]}, ay{e1[1], e2[1], e3[1]}, az{e1[2], e2[2], e3[2]};
    glo2loc(m, i, o, ax, ay, az);
}

void glo2loc(Model& m, int i, std::span<const double, 3> o, std::span<const double, 3> ax,
             std::span<const double, 3> ay, std::span<const double, 3> az) {
    const int n = m.np(i, np_total);
    for (const auto [from, to] : {std::array{kmid3d, kmidloc}, std::array{kcrest, kcrestloc}}) {
        for (int j = 1; j <= n; ++j) {
            const double dx = m.u(i, j, from) - o[0];
            const double dy = m.v(i, j, from) - o[1];
            const double dz = m.w(i, j, from) - o[2];
            m.u(i, j, to) = (ax[0] * dx + ay[0] * dy) + az[0] * dz;
            m.v(i, j, to) = (ax[1] * dx + ay[1] * dy) + az[1] * dz;
            m.w(i, j, to) = (ax[2] * dx + ay[2] * dy) + az[2] * dz;
        }
    }
}

void tessella(Model& m, int i, int n_arc_seg) {
    const int nseg = n_arc_seg;
    if (nseg < 1 || nseg > max_arc_seg)
        design_fault(m.value_line(37), 37,
                     "code 1291: the cell arcs of the 3D surfaces take 1 to " +
                         std::to_string(max_arc_seg) + " segments, not " + std::to_string(nseg));
    const double pi = 3.141592653589793;
    const int n = m.np(i, np_total);
    for (int j = 1; j <= n; ++j) {
        const double c = rib_chord(m, i, j);
        const double s = m.hautok(i, j);
        const P3 a = at(m, i, j, k3d), b = at(m, i - 1, j, k3d);
        if (s >= 0.01) {
            const double d = c * c / (8 * s) - s * 0.5;
            const double r = s + d;
            const double theta0 = std::atan(d / (0.5 * c));
            const double sweep = pi - (theta0 + theta0);
            const P3 mid = at(m, i, j, kmid3d), crest = at(m, i, j, kcrest);
            for (int k = 1; k <= nseg + 1; ++k) {
                const double phi = (k - 1) * (sweep / nseg) + theta0;
                const double x = 0.5 * c - std::cos(phi) * r;
                const double y = std::sin(phi) * r - d;
                P3 q1, q2;
                distance123(a[0], a[1], a[2], b[0], b[1], b[2], q1[0], q1[1], q1[2], x);
                distance123(mid[0], mid[1], mid[2], crest[0], crest[1], crest[2], q2[0], q2[1],
                            q2[2], y);
                for (int cc = 0; cc < 3; ++cc) m.tesse3d(cc + 1, i, j, k) = q1[cc] + (q2[cc] - mid[cc]);
            }
        } else if (s < 0.01) {
            for (int k = 1; k <= nseg + 1; ++k) {
                P3 q;
                distance123(a[0], a[1], a[2], b[0], b[1], b[2], q[0], q[1], q[2],
                            (k - 1) * c / nseg);
                for (int cc = 0; cc < 3; ++cc) m.tesse3d(cc + 1, i, j, k) = q[cc];
            }
        }
    }
}

}  // namespace cpw

namespace cpw {

namespace {

// A length within a hair of the chord would take the search out towards a flat arc for ever:
// it stops here, where the sagitta is a few thousandths of the chord.
constexpr int fletxa_max_steps = 100000;

}  // namespace

void fletxa(Model& m, double a, double b, double& s) {
    const double pi = 3.141592653589793;
    const double half_circle = a * pi / 2;
    // Outside a < b <= a * pi / 2 there is no arc to search: cloth no longer than its chord
    // lies flat, and no arc of this model bulges past a half circle.
    if (!(a > 0 && b > a && b <= half_circle)) {
        s = a > 0 && b > half_circle ? a / 2 : 0;
        m.console.free({b, s});
        return;
    }
    double h = 0, lambda = half_circle, r = a / 2;
    int n = 1;
    float lambda_prev = 0, h_prev = 0;
    while (lambda >= b && n <= fletxa_max_steps) {
        m.console.free({n, h, lambda, half_circle});
        lambda_prev = static_cast<float>(lambda);
        h_prev = static_cast<float>(h);
        h = h + a / 100;
        const double theta = std::atan(h / (0.5 * a));
        const double delta = (pi - (theta + theta)) / 20;
        r = std::sqrt(a * (a * 0.25) + h * h);
        // The length of 20 equal chords inscribed in the arc.
        lambda = std::sin(delta * 0.5) * (r * 40);
        n = n + 1;
    }
    const float lambda_last = static_cast<float>(lambda), h_last = static_cast<float>(h);
    s = r - h - a / 100;
    m.console.free({n, h, lambda, half_circle});
    m.console.free({"haut=", s});
    m.console.free({lambda_prev, h_prev});
    m.console.free({lambda_last, h_last});
    // The centre distance where the polygon is as long as the cloth, between the last two steps.
    const float k = (h_last - h_prev) / (lambda_last - lambda_prev);
    const float q = h_prev - lambda_prev * k;
    h = static_cast<double>(q) + static_cast<double>(k) * b;
    r = std::sqrt(a * (a * 0.25) + h * h);
    s = r - h;
    m.console.free({b, h, s});
}

}  // namespace cpw
