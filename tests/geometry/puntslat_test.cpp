#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "records/errors.hpp"
#include "geometry/geometry.hpp"

namespace cpw {

namespace {

constexpr double pi = 3.141592653589793;
const double tenth = static_cast<double>(0.1f);

struct Panel {
    Table2<double> x1{"pl1x", {{0, 100}, {1, 500}}}, y1{"pl1y", {{0, 100}, {1, 500}}},
        x2{"pl2x", {{0, 100}, {1, 500}}}, y2{"pl2y", {{0, 100}, {1, 500}}};
    Table3<double> u{"u", {{0, 100}, {1, 500}, {1, 99}}}, v{"v", {{0, 100}, {1, 500}, {1, 99}}};

    // Edge points p(1..), segment j from p(j) to p(j+1).
    void edge(int i, const std::vector<std::array<double, 2>>& p) {
        for (std::size_t j = 1; j < p.size(); ++j) {
            x1(i, j) = p[j - 1][0], y1(i, j) = p[j - 1][1];
            x2(i, j) = p[j][0], y2(i, j) = p[j][1];
        }
    }
    void run(int i, int j1, int j2, double allowance, int side) {
        puntslat(i, x1, y1, x2, y2, j1, j2, u, v, allowance, side);
    }
};

}  // namespace

TEST(Puntslat, OffsetsSquareToTheEdge) {
    // A closed loop of 17 points turns through every direction, so every row of the sign rule
    // is met; widths differ from point to point.
    const int i = 9, n = 17, j1 = 1, j2 = n - 1;
    const double allowance = 12.0;
    std::vector<std::array<double, 2>> p;
    for (int k = 0; k < n; ++k) {
        const double a = 0.1 + 2 * pi * k / (n - 1);
        p.push_back({30 + 20 * std::cos(a), -4 + 11 * std::sin(a)});
    }
    for (int side : {-1, 1}) {
        SCOPED_TRACE(side);
        Panel pan;
        pan.edge(i, p);
        const int t = side == -1 ? ktenl : ktenr, s = side == -1 ? kseaml : kseamr,
                  c = side == -1 ? kcutl : kcutr;
        for (int k = 1; k <= n; ++k) pan.v(i, k, t) = 0.5 + 0.1 * k;
        pan.run(i, j1, j2, allowance, side);
        for (int k = 1; k <= n; ++k) {
            SCOPED_TRACE(k);
            // The first point takes the normal of the segment that starts at it, the others of
            // the segment that ends at them.
            const int seg = k == 1 ? 1 : k - 1;
            const double dx = p[seg][0] - p[seg - 1][0], dy = p[seg][1] - p[seg - 1][1];
            const double len = std::hypot(dx, dy);
            const double nx = side * dy / len, ny = -side * dx / len;  // side -1: turned +90 deg
            const double w = pan.v(i, k, t);
            EXPECT_NEAR(pan.u(i, k, s), p[k - 1][0] + w * nx, 1e-12);
            EXPECT_NEAR(pan.v(i, k, s), p[k - 1][1] + w * ny, 1e-12);
            EXPECT_NEAR(pan.u(i, k, c) - pan.u(i, k, s), allowance * tenth * nx, 1e-12);
            EXPECT_NEAR(pan.v(i, k, c) - pan.v(i, k, s), allowance * tenth * ny, 1e-12);
            // The cut line lies one allowance from the seam line.
            EXPECT_NEAR(std::hypot(pan.u(i, k, c) - pan.u(i, k, s), pan.v(i, k, c) - pan.v(i, k, s)),
                        allowance * tenth, 1e-12);
        }
    }
}

TEST(Puntslat, AxisParallelAndEmptySegments) {
    struct Case {
        double dx, dy;
        int side;
        double mx, my;  // the direction the point moves, for a width of 1
    };
    const Case cases[] = {
        {5, 0, -1, 0, 1},  {-5, 0, -1, 0, -1}, {5, 0, 1, 0, -1}, {-5, 0, 1, 0, 1},
        {0, 5, -1, -1, 0}, {0, -5, -1, 1, 0},  {0, 5, 1, 1, 0},  {0, -5, 1, -1, 0},
        {0, 0, -1, 1, 0},  {0, 0, 1, -1, 0},  // no length: the last row of the sign rule
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(::testing::Message() << cs.dx << " " << cs.dy << " side " << cs.side);
        Panel pan;
        pan.edge(3, {{{1, 2}}, {{1 + cs.dx, 2 + cs.dy}}});
        const int t = cs.side == -1 ? ktenl : ktenr, s = cs.side == -1 ? kseaml : kseamr;
        pan.v(3, 1, t) = 1;
        pan.v(3, 2, t) = 1;
        pan.run(3, 1, 1, 0, cs.side);
        for (int k : {1, 2}) {
            const double bx = k == 1 ? 1 : 1 + cs.dx, by = k == 1 ? 2 : 2 + cs.dy;
            EXPECT_NEAR(pan.u(3, k, s) - bx, cs.mx, 1e-15);
            EXPECT_NEAR(pan.v(3, k, s) - by, cs.my, 1e-15);
        }
    }
}

TEST(Puntslat, WritesOnlyItsSideAndPoints) {
    Panel pan;
    pan.edge(4, {{{0, 0}}, {{0, 3}}, {{1, 6}}, {{1, 9}}, {{2, 12}}});
    for (int k = 1; k <= 5; ++k) pan.v(4, k, ktenr) = 0.7;
    pan.run(4, 2, 2, 0, 1);  // one segment: points 2 and 3
    EXPECT_EQ(pan.u(4, 1, kseamr), 0);
    EXPECT_NE(pan.u(4, 2, kseamr), 0);
    EXPECT_NE(pan.u(4, 3, kseamr), 0);
    EXPECT_EQ(pan.u(4, 4, kseamr), 0);
    // No allowance: the cut line is the seam line. A width of 0 leaves the edge point.
    EXPECT_EQ(pan.u(4, 3, kcutr), pan.u(4, 3, kseamr));
    EXPECT_EQ(pan.v(4, 3, kcutr), pan.v(4, 3, kseamr));
    for (int st : {kseaml, kcutl}) EXPECT_EQ(pan.u(4, 2, st), 0);
    pan.v(4, 4, ktenr) = 0;
    pan.run(4, 3, 3, 10, 1);
    EXPECT_EQ(pan.u(4, 4, kseamr), 1.0);
    EXPECT_EQ(pan.v(4, 4, kseamr), 9.0);

    Panel other;
    other.edge(4, {{{0, 0}}, {{0, 3}}});
    other.v(4, 1, ktenl) = 1;
    other.run(4, 1, 1, 10, 0);  // no such side
    other.run(4, 2, 1, 10, -1);  // no segment
    EXPECT_EQ(other.u(4, 1, kseaml), 0);
    EXPECT_EQ(other.u(4, 1, kcutl), 0);
}

TEST(EndArc, JoinsTheSeamEndsAtTheSagitta) {
    struct Case {
        double x1, y1, x2, y2, sag;
        int side;
    };
    const Case cases[] = {
        {0, 0, 10, 0, 1.5, 1},    {0, 0, 10, 0, 1.5, -1},  {3, 4, -5, 1, 2, 1},
        {2, 0, 2, 8, 0.5, -1},    {1, 1, 4, 5, 4, 1},      // more than a half circle
        {0, 0, 6, 0, 3, 1},       // exactly a half circle
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(::testing::Message() << cs.x2 << " " << cs.y2 << " sag " << cs.sag);
        Table3<double> u{"u", {{0, 100}, {1, 500}, {1, 99}}}, v{"v", {{0, 100}, {1, 500}, {1, 99}}};
        u(2, 7, kseaml) = cs.x1, v(2, 7, kseaml) = cs.y1;
        u(2, 7, kseamr) = cs.x2, v(2, 7, kseamr) = cs.y2;
        std::array<double, 21> xa{}, ya{};
        double sag = cs.sag;
        arc3parc(2, 7, u, v, sag, cs.side, xa, ya);
        EXPECT_EQ(sag, cs.sag);
        EXPECT_NEAR(xa[0], cs.x1, 1e-12);
        EXPECT_NEAR(ya[0], cs.y1, 1e-12);
        EXPECT_NEAR(xa[20], cs.x2, 1e-12);
        EXPECT_NEAR(ya[20], cs.y2, 1e-12);
        // The middle point stands the sagitta off the chord, on the bulge side.
        const double dx = cs.x2 - cs.x1, dy = cs.y2 - cs.y1, len = std::hypot(dx, dy);
        const double off = ((xa[10] - cs.x1) * -dy + (ya[10] - cs.y1) * dx) / len;
        EXPECT_NEAR(off, cs.side * cs.sag, 1e-12);
        // Equal steps along the arc.
        const double step = std::hypot(xa[1] - xa[0], ya[1] - ya[0]);
        for (int k = 1; k < 20; ++k)
            EXPECT_NEAR(std::hypot(xa[k + 1] - xa[k], ya[k + 1] - ya[k]), step, 1e-9) << k;
    }
}

TEST(EndArc, SmallSagittasAndAClosedEnd) {
    Table3<double> u{"u", {{0, 100}, {1, 500}, {1, 99}}}, v{"v", {{0, 100}, {1, 500}, {1, 99}}};
    u(1, 1, kseamr) = 10;
    std::array<double, 21> xa{}, ya{};
    for (double s0 : {0.0, -3.0, 5e-7}) {
        double sag = s0;
        arc3parc(1, 1, u, v, sag, 1, xa, ya);
        EXPECT_EQ(sag, 1e-5) << s0;
        EXPECT_NEAR(ya[10], 1e-5, 1e-9);  // a huge radius: R - h cancels
    }
    double sag = 1e-6;
    arc3parc(1, 1, u, v, sag, 1, xa, ya);
    EXPECT_EQ(sag, 1e-6);

    u(1, 1, kseamr) = 0;  // both seam lines end at one point
    sag = 1;
    EXPECT_THROW(arc3parc(1, 1, u, v, sag, 1, xa, ya), RunError);
}

}  // namespace cpw
