#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "records/errors.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

// The work tables live for the whole run, as in the model: results must not depend on earlier
// calls.
struct Work {
    Table1<double> x{"vredis_x", {{1, vredis_dense}}};
    Table1<double> y{"vredis_y", {{1, vredis_dense}}};
};
Work& work() {
    static Work w;
    return w;
}

void resample(std::span<const double> xp, std::span<const double> yp, std::span<double> xo,
              std::span<double> yo, int n, int m, Work& w = work()) {
    vredis(xp, yp, xo, yo, n, m, w.x, w.y);
}

}  // namespace

TEST(Polylines, PointAtArcLength3d) {
    // Segments of length 5 and 12.
    const std::vector<double> x{0, 3, 3}, y{0, 4, 4}, z{0, 0, 12};
    struct Case {
        double s;
        int i1;
        double xo, yo, zo;
        int iseg;
        double t;
    };
    const Case cases[] = {
        {0, 1, 0, 0, 0, 1, 0},        // the first vertex
        {2.5, 1, 1.5, 2, 0, 1, 0.5},
        {5, 1, 3, 4, 0, 2, 0},        // on the inner vertex: the segment that starts there
        {11, 1, 3, 4, 6, 2, 0.5},
        {17, 1, 3, 4, 12, 2, 1},      // the whole length: the last vertex
        {6, 2, 3, 4, 6, 2, 0.5},      // measured from vertex i1
    };
    for (const Case& c : cases) {
        double xo = -9, yo = -9, zo = -9, t = -9;
        int iseg = -9;
        interpoly3d(x, y, z, xo, yo, zo, c.s, c.i1, 3, iseg, t);
        EXPECT_DOUBLE_EQ(xo, c.xo) << c.s;
        EXPECT_DOUBLE_EQ(yo, c.yo) << c.s;
        EXPECT_DOUBLE_EQ(zo, c.zo) << c.s;
        EXPECT_EQ(iseg, c.iseg) << c.s;
        EXPECT_DOUBLE_EQ(t, c.t) << c.s;
    }
    // Nothing holds s: every output keeps the caller's value.
    for (double s : {-0.5, 17.01}) {
        double xo = -9, yo = -9, zo = -9, t = -9;
        int iseg = -9;
        interpoly3d(x, y, z, xo, yo, zo, s, 1, 3, iseg, t);
        EXPECT_EQ(xo, -9);
        EXPECT_EQ(zo, -9);
        EXPECT_EQ(iseg, -9);
        EXPECT_EQ(t, -9);
    }
    double xo = -9, yo = -9, zo = -9, t = -9;
    int iseg = -9;
    interpoly3d(x, y, z, xo, yo, zo, 0, 3, 3, iseg, t);  // i2 <= i1
    EXPECT_EQ(iseg, -9);
}

TEST(Polylines, PointAtArcLength2d) {
    const std::vector<double> x{0, 3, 3, 0}, y{0, 4, 0, 0};  // lengths 5, 4, 3
    double xo = -9, yo = -9, t = -9;
    int iseg = -9;
    interpoly2d(x, y, xo, yo, 9, 1, 4, iseg, t);
    EXPECT_EQ(iseg, 3);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(xo, 3);
    EXPECT_EQ(yo, 0);
    interpoly2d(x, y, xo, yo, 10.5, 1, 4, iseg, t);
    EXPECT_EQ(iseg, 3);
    EXPECT_DOUBLE_EQ(xo, 1.5);
    interpoly2d(x, y, xo, yo, 12.5, 1, 4, iseg, t);  // beyond the end: unchanged
    EXPECT_DOUBLE_EQ(xo, 1.5);
}

namespace {

// A polyline along x with vertices 10 apart: its dense points fall on the integers, so each
// resampled point names the dense point it was taken from.
std::vector<double> tens(int n) {
    std::vector<double> v(n);
    for (int k = 0; k < n; ++k) v[k] = 10.0 * k;
    return v;
}

}  // namespace

TEST(Resampling, PicksDensePoints) {
    struct Case {
        int n, m;
        std::vector<int> dense;  // expected dense point (0-based x) of each output
    };
    std::vector<Case> cases;
    {
        Case c{3, 21, {}};  // every dense point
        for (int k = 0; k <= 20; ++k) c.dense.push_back(k);
        cases.push_back(c);
    }
    {
        Case c{31, 21, {}};  // every 15th
        for (int k = 0; k <= 20; ++k) c.dense.push_back(15 * k);
        cases.push_back(c);
    }
    {
        Case c{30, 21, {}};  // ten gaps of 15, then ten of 14
        for (int k = 0; k <= 20; ++k) c.dense.push_back(k <= 10 ? 15 * k : 150 + 14 * (k - 10));
        cases.push_back(c);
    }
    {
        Case c{3, 41, {}};  // more outputs than dense points: the last one repeats
        for (int k = 0; k <= 40; ++k) c.dense.push_back(k <= 20 ? k : 20);
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        const std::vector<double> x = tens(c.n), y(c.n, 2.0);
        std::vector<double> xo(c.m, -1), yo(c.m, -1);
        resample(x, y, xo, yo, c.n, c.m);
        for (int k = 0; k < c.m; ++k) {
            EXPECT_NEAR(xo[k], c.dense[k], 1e-4) << "n " << c.n << " m " << c.m << " k " << k;
            EXPECT_EQ(yo[k], 2.0);
        }
        EXPECT_EQ(xo[c.m - 1], x[c.n - 1]);  // the exact end point
    }
}

TEST(Resampling, EqualSpacingAlongAnArc) {
    // A regular arc of 25 vertices resampled to 21 points: every gap is 1.2 segments long.
    const int n = 25, m = 21;
    const double radius = 137.3, step = 0.05;
    std::vector<double> x(n), y(n);
    for (int k = 0; k < n; ++k) {
        x[k] = 40 + radius * std::cos(0.3 + step * k);
        y[k] = -15 + radius * std::sin(0.3 + step * k);
    }
    const double seg = std::hypot(x[1] - x[0], y[1] - y[0]);
    std::vector<double> xo(m), yo(m);
    resample(x, y, xo, yo, n, m);

    EXPECT_EQ(xo[0], static_cast<double>(static_cast<float>(x[0])));  // first, to float rounding
    EXPECT_EQ(xo[m - 1], x[n - 1]);
    EXPECT_EQ(yo[m - 1], y[n - 1]);
    // Arc position of each output: it lies on one of the segments.
    double prev = 0;
    for (int k = 0; k < m; ++k) {
        double pos = -1;
        for (int j = 0; j + 1 < n && pos < 0; ++j) {
            const double ax = xo[k] - x[j], ay = yo[k] - y[j];
            const double ux = (x[j + 1] - x[j]) / seg, uy = (y[j + 1] - y[j]) / seg;
            const double along = ax * ux + ay * uy, across = ax * uy - ay * ux;
            if (along >= -1e-4 && along <= seg + 1e-4 && std::fabs(across) < 1e-4)
                pos = j * seg + along;
        }
        ASSERT_GE(pos, 0) << "output " << k << " is off the polyline";
        if (k > 0) {
            EXPECT_NEAR(pos - prev, 1.2 * seg, 1e-4) << k;
        }
        prev = pos;
    }
    EXPECT_NEAR(prev, (n - 1) * seg, 1e-4);  // the whole length
}

TEST(Resampling, TwoPointsGiveAUniformDivision) {
    const std::vector<double> x{0, 0.7}, y{1, -2};
    std::vector<double> xo(4), yo(4);
    resample(x, y, xo, yo, 2, 4);
    EXPECT_EQ(xo[0], 0.0);
    EXPECT_EQ(yo[0], 1.0);
    // The step is held in single precision.
    EXPECT_EQ(xo[1], static_cast<double>(static_cast<float>(0.7 / 3.0)));
    EXPECT_NE(xo[1], 0.7 / 3.0);
    EXPECT_NEAR(xo[3], 0.7, 1e-7);
    EXPECT_NEAR(yo[3], -2.0, 1e-7);
    EXPECT_NEAR(yo[2] - yo[1], -1.0, 1e-7);
}

TEST(Resampling, DegenerateStretches) {
    std::vector<double> x{5, 8, 9}, y{6, 1, 0};
    std::vector<double> xo(21, -1), yo(21, -1);
    // One input point: every output is that point.
    resample(x, y, xo, yo, 1, 21);
    for (int k = 0; k < 21; ++k) {
        EXPECT_EQ(xo[k], 5.0);
        EXPECT_EQ(yo[k], 6.0);
    }
    // One output point asked for: the start of the stretch, not a division by zero.
    for (int n : {2, 3}) {
        std::vector<double> xo1(1, -1), yo1(1, -1);
        resample(x, y, xo1, yo1, n, 1);
        EXPECT_EQ(xo1[0], 5.0);
        EXPECT_EQ(yo1[0], 6.0);
    }
    // Nothing asked for: nothing written.
    std::vector<double> xo0(1, -1), yo0(1, -1);
    resample(x, y, xo0, yo0, 3, 0);
    EXPECT_EQ(xo0[0], -1);
    EXPECT_THROW(resample(x, y, xo, yo, 0, 21), RunError);

    std::vector<double> xl(5001, 1.0), yl(5001, 1.0);
    try {
        resample(xl, yl, xo, yo, 5001, 21);
        FAIL() << "a stretch past the limit was resampled";
    } catch (const RunError& e) {
        EXPECT_NE(std::string(e.what()).find("5000"), std::string::npos) << e.what();
    }
}

TEST(Resampling, DoesNotDependOnEarlierCalls) {
    const std::vector<double> x = tens(400), y(400, 3.0);
    std::vector<double> xo(121), yo(121);
    resample(x, y, xo, yo, 400, 121);

    const std::vector<double> xs{0, 1, 3, 4}, ys{0, 2, 2, 5};
    std::vector<double> a(21), b(21), fa(21), fb(21);
    resample(xs, ys, a, b, 4, 21);
    Work fresh;
    resample(xs, ys, fa, fb, 4, 21, fresh);
    EXPECT_EQ(a, fa);
    EXPECT_EQ(b, fb);
}

TEST(Interpolation, PiecewiseLinearAndLagrange) {
    // A repeated abscissa: at x = 1 the last segment holding it (the one starting there) decides.
    const std::vector<double> xt{0, 1, 1, 2}, yt{0, 1, 5, 5};
    struct Case {
        double xv, yv;
    };
    for (const Case& c : {Case{-1, 0}, Case{0.5, 0.5}, Case{1, 5}, Case{1.5, 5}, Case{3, 0}}) {
        double yv = -9;
        interpolyg(4, xt, yt, c.xv, yv);
        EXPECT_DOUBLE_EQ(yv, c.yv) << c.xv;
    }

    double yv = 0;
    const std::vector<double> xl{0, 1, 2}, yl{1, 3, 5};
    lagrangeip(3, xl, yl, 3, yv);
    EXPECT_DOUBLE_EQ(yv, 7.0);
    const std::vector<double> xq{0, 1, 2, 3}, yq{0, 1, 4, 9};
    lagrangeip(4, xq, yq, 1.5, yv);
    EXPECT_DOUBLE_EQ(yv, 2.25);
}

}  // namespace cpw
