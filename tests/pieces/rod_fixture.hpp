#pragma once
// Rods and mylars on a rib whose profile (stage kprof) is a NACA 2412 section of 200 cm chord,
// with the console written to a file the test reads back.

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "piece_fixture.hpp"

namespace cpw::piecetest {

// Mark kind of the rib numbers: its typm5 is the dot step in mm.
constexpr int rib_number_kind = 9;

struct P2 {
    double x, y;
};

inline double seg_dist(P2 p, P2 a, P2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Distance from p to the polyline, positive when p lies right of the nearest segment's travel.
inline double signed_dist(P2 p, const std::vector<P2>& line) {
    double best = 1e300, sign = 1.0;
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const P2 a = line[k], b = line[k + 1];
        if (a.x == b.x && a.y == b.y) continue;
        const double d = seg_dist(p, a, b);
        if (d < best) {
            best = d;
            const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            sign = cross > 0 ? -1.0 : 1.0;
        }
    }
    return sign * best;
}

inline double polyline_length(const std::vector<P2>& line) {
    double s = 0.0;
    for (std::size_t k = 0; k + 1 < line.size(); ++k)
        s += std::hypot(line[k + 1].x - line[k].x, line[k + 1].y - line[k].y);
    return s;
}

// True when the lines form one closed loop: every end shared by exactly two lines (ends
// compared to the records' four decimals), all of them connected.
inline bool closed_loop(const std::vector<Entity>& lines) {
    std::map<std::pair<long, long>, int> id;
    std::vector<int> parent;
    std::vector<int> degree;
    auto node = [&](double x, double y) {
        const auto key = std::make_pair(std::lround(x * 1e3), std::lround(y * 1e3));
        auto it = id.find(key);
        if (it != id.end()) return it->second;
        const int n = static_cast<int>(parent.size());
        id[key] = n;
        parent.push_back(n);
        degree.push_back(0);
        return n;
    };
    auto root = [&](int a) {
        while (parent[static_cast<std::size_t>(a)] != a) a = parent[static_cast<std::size_t>(a)];
        return a;
    };
    for (const Entity& e : lines) {
        const int a = node(e.x1, e.y1), b = node(e.x2, e.y2);
        if (a == b) continue;  // a line of no length joins nothing
        ++degree[static_cast<std::size_t>(a)];
        ++degree[static_cast<std::size_t>(b)];
        parent[static_cast<std::size_t>(root(a))] = root(b);
    }
    if (parent.empty()) return false;
    const int r = root(0);
    for (std::size_t k = 0; k < parent.size(); ++k)
        if (degree[k] != 2 || root(static_cast<int>(k)) != r) return false;
    return true;
}

class RodTest : public PieceTest {
  protected:
    void SetUp() override {
        PieceTest::SetUp();
        m.console.open(dir.file("console.txt"));
        naca(ir, 81);
    }

    // NACA 2412 (camber 2 % at 40 %, thickness 12 %) at chord c, n points (odd): trailing edge,
    // upper surface, nose point (0, 0), lower surface, trailing edge; cosine spacing. The inlet
    // is four lower points from the third behind the nose.
    void naca(int i, int n) {
        const int half = (n - 1) / 2;
        m.rib(i, chord) = c;
        m.np(i, np_total) = n;
        m.np(i, np_inlet1) = half + 4;
        m.np(i, np_ninlet) = 4;
        auto profile = [](double x, double side) {
            const double t = 0.12, mc = 0.02, p = 0.4;
            const double yt = 5 * t *
                              (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x +
                               0.2843 * x * x * x - 0.1015 * x * x * x * x);
            const double yc = x < p ? mc / (p * p) * (2 * p * x - x * x)
                                    : mc / ((1 - p) * (1 - p)) * ((1 - 2 * p) + 2 * p * x - x * x);
            return yc + side * yt;
        };
        for (int j = 1; j <= n; ++j) {
            const int k = j <= half + 1 ? half + 1 - j : j - half - 1;
            const double x = 0.5 * (1.0 - std::cos(M_PI * k / half));
            const double side = j <= half + 1 ? 1.0 : -1.0;
            m.u(i, j, kprof) = k == 0 ? 0.0 : c * x;
            m.v(i, j, kprof) = k == 0 ? 0.0 : c * profile(x, side);
        }
    }

    // The profile's height at x on the upper (side 1) or lower (side -1) surface.
    double profile_y(double x, int side) const {
        const int n = m.np(ir, np_total);
        for (int j = 1; j < n; ++j) {
            const double u1 = m.u(ir, j, kprof), u2 = m.u(ir, j + 1, kprof);
            const bool upper = m.v(ir, j, kprof) >= 0 && u1 > u2;
            const bool lower = m.v(ir, j, kprof) < 0 && u1 < u2;
            if ((side > 0 ? upper : lower) && std::min(u1, u2) <= x && x <= std::max(u1, u2))
                return m.v(ir, j, kprof) +
                       (x - u1) / (u2 - u1) * (m.v(ir, j + 1, kprof) - m.v(ir, j, kprof));
        }
        return NAN;
    }

    std::vector<P2> rod(const Table3<double>& store, int n) const {
        std::vector<P2> out;
        for (int j = 1; j <= n; ++j) out.push_back({store(ir, j, 1), store(ir, j, 2)});
        return out;
    }

    std::string console_text() {
        m.console.flush();
        return dxftest::read_bytes(dir.file("console.txt"));
    }

    // Entities of one colour and type drawn in the region that starts shift * xkf right of the
    // rib origin, carried back into the rib's profile frame.
    static std::vector<Entity> in_region(const std::vector<Entity>& all, const std::string& type,
                                         int colour, double shift, double x0, double y0) {
        std::vector<Entity> out;
        for (Entity e : all) {
            if (e.type != type || e.colour != colour) continue;
            const double lo = x0 + shift - 30.0, hi = x0 + shift + 250.0;
            if (e.x1 < lo || e.x1 > hi) continue;
            e.x1 -= x0 + shift;
            e.x2 -= x0 + shift;
            e.y1 += y0;
            e.y2 += y0;
            out.push_back(e);
        }
        return out;
    }

    const int ir = 3;
    const double c = 200.0;
    const double x0 = 700.0;
    const double y0 = 300.0;
};

}  // namespace cpw::piecetest
