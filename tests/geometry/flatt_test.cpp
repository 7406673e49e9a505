#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "records/errors.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

constexpr double pi = 3.141592653589793;

struct Strip {
    Table2<double> x{"x", {{0, 100}, {1, 500}}}, y{"y", {{0, 100}, {1, 500}}},
        z{"z", {{0, 100}, {1, 500}}};
    Table2<double> pl1x{"pl1x", {{0, 100}, {1, 500}}}, pl1y{"pl1y", {{0, 100}, {1, 500}}},
        pl2x{"pl2x", {{0, 100}, {1, 500}}}, pl2y{"pl2y", {{0, 100}, {1, 500}}},
        pr1x{"pr1x", {{0, 100}, {1, 500}}}, pr1y{"pr1y", {{0, 100}, {1, 500}}},
        pr2x{"pr2x", {{0, 100}, {1, 500}}}, pr2y{"pr2y", {{0, 100}, {1, 500}}};

    struct P {
        double x, y, z;
    };
    // Row i gets left(j), row i+1 right(j), points 1..n+1.
    void rows(int i, int n, const std::function<P(int)>& left, const std::function<P(int)>& right) {
        for (int j = 1; j <= n + 1; ++j) {
            const P a = left(j), b = right(j);
            x(i, j) = a.x, y(i, j) = a.y, z(i, j) = a.z;
            x(i + 1, j) = b.x, y(i + 1, j) = b.y, z(i + 1, j) = b.z;
        }
    }
    void run(int i, int n) {
        flatt(i, n, x, y, z, pl1x, pl1y, pl2x, pl2y, pr1x, pr1y, pr2x, pr2y);
    }
    double d3(int ia, int ja, int ib, int jb) const {
        return std::sqrt(std::pow(x(ib, jb) - x(ia, ja), 2) + std::pow(y(ib, jb) - y(ia, ja), 2) +
                         std::pow(z(ib, jb) - z(ia, ja), 2));
    }
};

double d2(double ax, double ay, double bx, double by) { return std::hypot(bx - ax, by - ay); }

// Every station keeps its rung, both edge segments and both diagonals; the left edge chains,
// and the next rung starts on the line through the new left and right points.
void expect_station_lengths(const Strip& s, int i, int n, double tol) {
    const int l = i, r = i + 1;
    for (int j = 1; j <= n; ++j) {
        SCOPED_TRACE("station " + std::to_string(j));
        const double L1x = s.pl1x(i, j), L1y = s.pl1y(i, j), R1x = s.pr1x(i, j),
                     R1y = s.pr1y(i, j), L2x = s.pl2x(i, j), L2y = s.pl2y(i, j),
                     R2x = s.pr2x(i, j), R2y = s.pr2y(i, j);
        EXPECT_NEAR(d2(L1x, L1y, R1x, R1y), s.d3(l, j, r, j), tol);
        EXPECT_NEAR(d2(L1x, L1y, R2x, R2y), s.d3(l, j, r, j + 1), tol);
        EXPECT_NEAR(d2(R1x, R1y, R2x, R2y), s.d3(r, j, r, j + 1), tol);
        EXPECT_NEAR(d2(R1x, R1y, L2x, L2y), s.d3(r, j, l, j + 1), tol);
        EXPECT_NEAR(d2(L1x, L1y, L2x, L2y), s.d3(l, j, l, j + 1), tol);
        // The far corners lie to the left of the rung.
        EXPECT_GE((R1x - L1x) * (L2y - L1y) - (R1y - L1y) * (L2x - L1x), 0.0);
        EXPECT_GE((R1x - L1x) * (R2y - L1y) - (R1y - L1y) * (R2x - L1x), 0.0);
        if (j < n) {
            EXPECT_EQ(s.pl1x(i, j + 1), L2x);
            EXPECT_EQ(s.pl1y(i, j + 1), L2y);
            const double nx = s.pr1x(i, j + 1) - L2x, ny = s.pr1y(i, j + 1) - L2y;
            EXPECT_NEAR(nx * (R2y - L2y) - ny * (R2x - L2x), 0.0, tol * 100);
        }
    }
}

}  // namespace

TEST(Flatt, CylinderPatchDevelopsToARectangle) {
    // Rungs parallel to the axis of a cylinder of radius 80: the strip is a rectangle of the
    // rung length by the chord lengths of the arc.
    Strip s;
    const int i = 12, n = 30;
    const double rad = 80, w = 35.5, dphi = 0.04;
    auto arc = [&](double xx) {
        return [=](int j) {
            const double phi = -0.7 + dphi * j;
            return Strip::P{xx, rad * std::sin(phi), -rad * std::cos(phi)};
        };
    };
    s.rows(i, n, arc(0), arc(w));
    s.run(i, n);
    const double chord = 2 * rad * std::sin(dphi / 2);
    for (int j = 1; j <= n; ++j) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(s.pl1x(i, j), 0, 1e-9);
        EXPECT_NEAR(s.pl1y(i, j), (j - 1) * chord, 1e-9);
        EXPECT_NEAR(s.pr1x(i, j), w, 1e-9);
        EXPECT_NEAR(s.pr1y(i, j), (j - 1) * chord, 1e-9);
        EXPECT_NEAR(s.pl2y(i, j), j * chord, 1e-9);
        EXPECT_NEAR(s.pr2x(i, j), w, 1e-9);
        EXPECT_NEAR(s.pr2y(i, j), j * chord, 1e-9);
    }
    EXPECT_EQ(s.pl1x(i, 1), 0.0);
    EXPECT_EQ(s.pl1y(i, 1), 0.0);
    EXPECT_EQ(s.pr1x(i, 1), w);
    EXPECT_EQ(s.pr1y(i, 1), 0.0);
    expect_station_lengths(s, i, n, 1e-9);
}

TEST(Flatt, ConePatchDevelopsToAnAnnularSector) {
    // Rungs on the generators of a cone (apex at the origin, half angle 25 degrees): every
    // quadrilateral is planar, the flat left and right edges lie on circles of the slant radii
    // about the flat apex, one rung length behind the first left point.
    Strip s;
    const int i = 40, n = 24;
    const double alpha = 25 * pi / 180, rho1 = 120, rho2 = 175, dphi = 0.06;
    auto gen = [&](double rho) {
        return [=](int j) {
            const double phi = 0.2 + dphi * j;
            return Strip::P{rho * std::sin(alpha) * std::cos(phi),
                            rho * std::sin(alpha) * std::sin(phi), rho * std::cos(alpha)};
        };
    };
    s.rows(i, n, gen(rho1), gen(rho2));
    s.run(i, n);
    const double ax = -rho1, ay = 0;
    double left = 0, right = 0, left3d = 0, right3d = 0;
    for (int j = 1; j <= n; ++j) {
        SCOPED_TRACE(j);
        EXPECT_NEAR(d2(ax, ay, s.pl1x(i, j), s.pl1y(i, j)), rho1, 1e-9);
        EXPECT_NEAR(d2(ax, ay, s.pr1x(i, j), s.pr1y(i, j)), rho2, 1e-9);
        EXPECT_NEAR(d2(ax, ay, s.pl2x(i, j), s.pl2y(i, j)), rho1, 1e-9);
        EXPECT_NEAR(d2(ax, ay, s.pr2x(i, j), s.pr2y(i, j)), rho2, 1e-9);
        if (j < n) {  // planar quadrilaterals: the right edge closes up
            EXPECT_NEAR(s.pr2x(i, j), s.pr1x(i, j + 1), 1e-9);
            EXPECT_NEAR(s.pr2y(i, j), s.pr1y(i, j + 1), 1e-9);
        }
        left += d2(s.pl1x(i, j), s.pl1y(i, j), s.pl2x(i, j), s.pl2y(i, j));
        right += d2(s.pr1x(i, j), s.pr1y(i, j), s.pr2x(i, j), s.pr2y(i, j));
        left3d += s.d3(i, j, i, j + 1);
        right3d += s.d3(i + 1, j, i + 1, j + 1);
    }
    // Developed edge lengths equal the 3D ones.
    EXPECT_NEAR(left, left3d, 1e-9);
    EXPECT_NEAR(right, right3d, 1e-9);
    expect_station_lengths(s, i, n, 1e-9);
}

TEST(Flatt, TwistedStripKeepsEveryStationLength) {
    // Not developable: the right edge no longer closes up, but each station holds its lengths.
    Strip s;
    const int i = 0, n = 20;
    s.rows(
        i, n, [](int j) { return Strip::P{0, 3.0 * j, 0.02 * j * j}; },
        [](int j) { return Strip::P{25 + 0.1 * j, 3.0 * j + 0.5, 2.0 * std::sin(0.3 * j)}; });
    s.run(i, n);
    expect_station_lengths(s, i, n, 1e-9);
    double gap = 0;
    for (int j = 1; j < n; ++j)
        gap = std::max(gap, d2(s.pr2x(i, j), s.pr2y(i, j), s.pr1x(i, j + 1), s.pr1y(i, j + 1)));
    EXPECT_GT(gap, 1e-6);
}

TEST(Flatt, WritesOnlyItsRowAndStations) {
    Strip s;
    s.rows(
        5, 3, [](int j) { return Strip::P{0, 1.0 * j, 0}; },
        [](int j) { return Strip::P{2, 1.0 * j, 0}; });
    s.pl1x(5, 1) = s.pl1y(5, 4) = s.pr2x(4, 1) = s.pr2x(6, 1) = 77;
    s.run(5, 0);  // no stations: nothing written
    EXPECT_EQ(s.pl1x(5, 1), 77);
    s.run(5, 3);
    EXPECT_EQ(s.pl1y(5, 4), 77);
    EXPECT_EQ(s.pr2x(4, 1), 77);
    EXPECT_EQ(s.pr2x(6, 1), 77);
}

TEST(Flatt, DegenerateTriangles) {
    // Far corners in line with the rung: the heights are 0, never NaN.
    Strip s;
    const int n = 4;
    s.rows(
        20, n, [](int j) { return Strip::P{0.1 * j, 0.3 * j, 0.7 * j}; },
        [](int j) { return Strip::P{0.1 * j + 0.3, 0.3 * j + 0.9, 0.7 * j + 2.1}; });
    s.run(20, n);
    for (int j = 1; j <= n; ++j) {
        EXPECT_TRUE(std::isfinite(s.pl2x(20, j)) && std::isfinite(s.pl2y(20, j))) << j;
        EXPECT_TRUE(std::isfinite(s.pr2x(20, j)) && std::isfinite(s.pr2y(20, j))) << j;
    }

    // Two rows that meet: the strip has no width there and the run stops, naming the point.
    Strip t;
    t.rows(
        30, 5, [](int j) { return Strip::P{0, 1.0 * j, 0}; },
        [](int j) { return Strip::P{j == 3 ? 0.0 : 2.0, 1.0 * j, 0}; });
    try {
        t.run(30, 5);
        FAIL() << "a strip with a rung of length 0 was flattened";
    } catch (const RunError& e) {
        EXPECT_NE(std::string(e.what()).find("at point 3"), std::string::npos) << e.what();
    }
}

}  // namespace cpw
