#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "geometry/geometry.hpp"

namespace cpw {

TEST(Vectors, UnitVectorAndPlane) {
    std::array<double, 3> nv{};
    unitaryto123(nv, 3, 0, 4);
    EXPECT_DOUBLE_EQ(nv[0], 0.6);
    EXPECT_EQ(nv[1], 0.0);
    EXPECT_DOUBLE_EQ(nv[2], 0.8);
    unitaryto123(nv, 0, 0, 0);
    EXPECT_TRUE(std::isnan(nv[0]) && std::isnan(nv[1]) && std::isnan(nv[2]));

    const std::array<double, 3> o{0, 0, 0}, ex{1, 0, 0}, ey{0, 1, 0};
    double a, b, c, d;
    planeby123(o, ex, ey, a, b, c, d);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(d, 0.0);
    planeby123(o, ey, ex, a, b, c, d);  // the order of the points sets the sense
    EXPECT_EQ(c, -1.0);

    // A tilted plane holds all three points.
    const std::array<double, 3> p1{1, 2, 3}, p2{4, -1, 2}, p3{0.5, 7, -2};
    planeby123(p1, p2, p3, a, b, c, d);
    for (const auto& p : {p1, p2, p3}) EXPECT_NEAR(a * p[0] + b * p[1] + c * p[2] + d, 0, 1e-12);

    const std::array<double, 3> col{3, 0, 0};
    planeby123(o, ex, col, a, b, c, d);  // collinear points: no plane
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(c, 0.0);
    EXPECT_EQ(d, 0.0);
}

TEST(Vectors, PointsAtADistance) {
    double x, y, z;
    distance123(1, 2, 3, 1, 2, 13, x, y, z, 4);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 2.0);
    EXPECT_EQ(z, 7.0);
    distance123(1, 2, 3, 1, 2, 13, x, y, z, 0);  // d = 0 is P1
    EXPECT_EQ(z, 3.0);
    distance123(1, 2, 3, 1, 2, 13, x, y, z, -5);  // behind P1, still on the line
    EXPECT_EQ(z, -2.0);
    distance123(1, 2, 3, 1, 2, 3, x, y, z, 1);
    EXPECT_TRUE(std::isnan(x) && std::isnan(y) && std::isnan(z));

    std::array<double, 3> p{1, 1, 1}, q{};
    pointp3d(p, 0, 3, 4, 10, q);  // the direction need not be unit
    EXPECT_DOUBLE_EQ(q[0], 1.0);
    EXPECT_DOUBLE_EQ(q[1], 7.0);
    EXPECT_DOUBLE_EQ(q[2], 9.0);
    pointp3d(p, 0, 0, 0, 1, q);
    EXPECT_TRUE(std::isnan(q[0]));

    double xo = -1, yo = -1;
    interpd(0, 0, 3, 4, xo, yo, 10);
    EXPECT_DOUBLE_EQ(xo, 6.0);
    EXPECT_DOUBLE_EQ(yo, 8.0);
    interpd(0, 0, 3, 4, xo, yo, -5);
    EXPECT_DOUBLE_EQ(xo, -3.0);
    EXPECT_DOUBLE_EQ(yo, -4.0);
    interpd(2, 5, 2, 5, xo, yo, 7);  // coincident points give P1 whatever d
    EXPECT_EQ(xo, 2.0);
    EXPECT_EQ(yo, 5.0);
}

TEST(Vectors, DistanceToALine) {
    struct Case {
        double x1, y1, x2, y2, xp, yp, dist;
    };
    const Case cases[] = {
        {0, 0, 10, 0, 3, 4, 4},            // horizontal line
        {0, 0, 4, 3, 3, -4, 5},            // slanted line, point on the normal
        {1, 0, 1.0005, 50, 4, 7, 3},       // within 0.001 of vertical: |xp - x1|
        {1, -9, 1, 9, -2, 100, 3},         // vertical
    };
    for (const Case& c : cases) {
        double d = -1;
        distpr(c.x1, c.y1, c.x2, c.y2, c.xp, c.yp, d);
        EXPECT_NEAR(d, c.dist, 1e-12) << c.x2 << " " << c.y2;
    }
    // Exactly 0.001 wide is measured along the slope: the point lies on the line.
    double d = -1;
    distpr(0, 0, 0.001, 10, 0.0005, 5, d);
    EXPECT_NEAR(d, 0.0, 1e-9);
}

TEST(Vectors, OrdinateOnALine) {
    double y = 0;
    interpola(1, 1, 3, 5, 2, y);
    EXPECT_EQ(y, 3.0);
    interpola(1, 1, 3, 5, 5, y);  // extrapolates
    EXPECT_EQ(y, 9.0);
    interpola(1, 1, 1, 5, 1, y);
    EXPECT_FALSE(std::isfinite(y));
}

TEST(Vectors, Parity) {
    const int cases[][2] = {{0, 0}, {7, 1}, {-3, 1}, {-4, 0}, {1000, 0}, {16777215, 1}};
    for (const auto& c : cases) {
        int flag = -1;
        eo(c[0], flag);
        EXPECT_EQ(flag, c[1]) << c[0];
    }
}

TEST(Vectors, CrossingOfTwoLines) {
    float xs = 0, ys = 0;
    // General crossing: y = x and y = 4 - x meet at (2, 2).
    const std::array<double, 2> xa{0, 1}, ya{0, 1}, xb{0, 4}, yb{4, 0};
    xrxs(xa, ya, xb, yb, xs, ys);
    EXPECT_EQ(xs, 2.0f);
    EXPECT_EQ(ys, 2.0f);

    // Vertical line A at x = 1 crossing the line through (0, 0) and (3, 1).
    const std::array<double, 2> xv{1, 1}, yv{0, 5}, xl{0, 3}, yl{0, 1};
    xrxs(xv, yv, xl, yl, xs, ys);
    EXPECT_EQ(xs, 1.0f);
    EXPECT_EQ(static_cast<double>(ys), 0.3333333432674408);
    // The same with the vertical line as B.
    xrxs(xl, yl, xv, yv, xs, ys);
    EXPECT_EQ(xs, 1.0f);
    EXPECT_EQ(static_cast<double>(ys), 0.3333333432674408);

    // Both near vertical: line A decides.
    const std::array<double, 2> xa2{2, 2.00005}, ya2{0, 1}, xb2{5, 5}, yb2{0, 1};
    xrxs(xa2, ya2, xb2, yb2, xs, ys);
    EXPECT_EQ(xs, 2.0f);

    // Slopes equal in single precision: no crossing.
    const std::array<double, 2> xp1{0, 1}, yp1{0, 1}, xp2{0, 1}, yp2{1, 2};
    xrxs(xp1, yp1, xp2, yp2, xs, ys);
    EXPECT_FALSE(std::isfinite(xs));

    // The results are single precision: a crossing at 1/3 carries its rounding.
    const std::array<double, 2> xc{0, 1}, yc{0, 2}, xd{0, 1}, yd{1, 0};
    xrxs(xc, yc, xd, yd, xs, ys);
    EXPECT_EQ(xs, 1.0f / 3.0f);
    EXPECT_EQ(ys, 2.0f * (1.0f / 3.0f));
    EXPECT_NE(static_cast<double>(xs), 1.0 / 3.0);
}

TEST(Vectors, Rotation) {
    const std::array<double, 3> x{1, 0, 2}, y{0, 1, 3};
    std::array<double, 3> xr{}, yr{};
    axisch(3, 90, x, y, xr, yr);
    EXPECT_NEAR(xr[0], 0, 1e-15);
    EXPECT_NEAR(yr[0], 1, 1e-15);
    EXPECT_NEAR(xr[1], -1, 1e-15);
    EXPECT_NEAR(yr[1], 0, 1e-15);
    EXPECT_NEAR(xr[2], -3, 1e-15);
    EXPECT_NEAR(yr[2], 2, 1e-15);
    axisch(3, 0, x, y, xr, yr);
    EXPECT_EQ(xr, x);
    EXPECT_EQ(yr, y);
}

}  // namespace cpw
