#include "rod_fixture.hpp"

namespace cpw::piecetest {

namespace {

constexpr int bloc = 2;
constexpr int group = 3;

class Rods2 : public RodTest {
  protected:
    void SetUp() override {
        RodTest::SetUp();
        m.rib(ir, joncgrp) = group;
        for (int k = 1; k <= 4; ++k)
            m.jonc_pocket(group, k) = std::array{0.0, 4.0, 10.0, 6.0}[k - 1];
    }
    // The rod of five values in % of the 200 cm chord, 41 points.
    void build(double p1, double p2, double p3, double p4, double p5) {
        const double p[] = {p1, p2, p3, p4, p5};
        for (int k = 1; k <= 5; ++k) m.x21(bloc, group, k) = p[k - 1];
        m.njonc2 = 41;
        joncs2(m, ir, m.u, m.v, m.rib, m.x21, m.xjonc2, m.njonc2, "ds", m.np, bloc, group);
    }
    void pocket() { pjoncs2(m, ir, m.xjonc2, m.njonc2, m.jonc_pocket, x0, y0, m.rib, 1.0); }
};

}  // namespace

TEST_F(Rods2, ArcsPassThroughTheirEndsWithTheAskedSagitta) {
    const struct {
        double p1, p2, p3, p4, p5;
        double bx, by;  // the side the arc bulges to
        bool past_end = false;  // bulges past an end: laid out in even steps along the arc
    } cases[] = {
        {10, 2, 50, 2, 3, 0, 1},  // flat: a positive sagitta bulges upward
        {10, 2, 50, 2, -3, 0, -1},
        {50, 2, 10, 2, 3, 0, 1},      // whichever end comes first
        {10, 0, 50, 10, 2, -10, 40},  // left of the chord taken toward larger x
        {10, 0, 30, 20, 1, -1, 1},    // as steep as flat counts as flat
        {20, -5, 25, 15, 2, -20, 5},  // steep
        {25, 15, 20, -5, 2, -20, 5},
        {20, -5, 20, 5, 2, 1, 0},            // upright, given upward: toward larger x
        {20, 5, 20, -5, 2, -1, 0},           // given downward: toward smaller x
        {10, 2, 50, 2, 20, 0, 1},            // a half circle: its ends are the circle's extremes
        {10.3, 2.1, 41.3, 2.1, 15.5, 0, 1},  // the same to the designer's decimals
        {7.1, -1.3, 50.7, -1.3, -21.8, 0, -1},
        // Tilted with a large sagitta: the arc runs past its first end along x (past its second
        // for the other side), past an end along y when steep.
        {0, 0, 10, 9, 3, -9, 10, true},
        {0, 0, 10, 9, -3, 9, -10, true},
        {10, 0, 30, 20, 14, -1, 1, true},
        {20, -5, 26, 15, 9, -20, 6, true},
        {26, 15, 20, -5, 9, -20, 6, true},
        {0, 0, 10, 9, 2.9, -9, 10},  // just short of that: stations along x still follow it
    };
    for (const auto& k : cases) {
        build(k.p1, k.p2, k.p3, k.p4, k.p5);
        ASSERT_EQ(m.njonc2, 41);
        const std::vector<P2> r = rod(m.xjonc2, 41);
        const std::string tag = std::to_string(k.p1) + " " + std::to_string(k.p2) + " " +
                                std::to_string(k.p3) + " " + std::to_string(k.p4) + " " +
                                std::to_string(k.p5);
        // In cm: the chord is 200, so every % is 2 cm.
        const P2 a{2 * k.p1, 2 * k.p2}, b{2 * k.p3, 2 * k.p4};
        // At a half circle's ends the root of a rounding error stands out: 1e-6 cm.
        EXPECT_NEAR(r.front().x, a.x, 1e-6) << tag;
        EXPECT_NEAR(r.front().y, a.y, 1e-6) << tag;
        EXPECT_NEAR(r.back().x, b.x, 1e-6) << tag;
        EXPECT_NEAR(r.back().y, b.y, 1e-6) << tag;
        const double h = 0.5 * std::hypot(b.x - a.x, b.y - a.y);
        const double s = 2 * std::fabs(k.p5);
        const double radius = (h * h + s * s) / (2 * s);
        const double bl = std::hypot(k.bx, k.by);
        const P2 bulge{k.bx / bl, k.by / bl};
        const P2 centre{0.5 * (a.x + b.x) - (radius - s) * bulge.x,
                        0.5 * (a.y + b.y) - (radius - s) * bulge.y};
        double most = 0.0;
        for (const P2 q : r) {
            EXPECT_NEAR(std::hypot(q.x - centre.x, q.y - centre.y), radius, 1e-9) << tag;
            const double out =
                (q.x - 0.5 * (a.x + b.x)) * bulge.x + (q.y - 0.5 * (a.y + b.y)) * bulge.y;
            EXPECT_GE(out, -1e-9) << tag;
            most = std::max(most, out);
        }
        EXPECT_LE(most, s + 1e-9) << tag;
        EXPECT_GE(most, 0.99 * s) << tag;
        // Flat rods are spaced evenly along x, steep ones along y.
        const bool steep = std::fabs(k.p4 - k.p2) > std::fabs(k.p3 - k.p1);
        for (std::size_t j = 1; j < r.size(); ++j) {
            if (k.past_end) {
                const double step = 2 * radius * std::sin(std::asin(std::min(h / radius, 1.0)) / 40);
                EXPECT_NEAR(std::hypot(r[j].x - r[j - 1].x, r[j].y - r[j - 1].y), step, 1e-9)
                    << tag;
            } else if (steep) {
                EXPECT_NEAR(r[j].y - r[j - 1].y, (b.y - a.y) / 40, 1e-9) << tag;
            } else {
                EXPECT_NEAR(r[j].x - r[j - 1].x, (b.x - a.x) / 40, 1e-9) << tag;
            }
        }
        if (k.p2 == k.p4) {
            EXPECT_NEAR(r[20].y - a.y, s * bulge.y, 1e-9) << tag;
        }
    }
}

TEST_F(Rods2, SmallSagittaGivesAStraightRodAndTouchesNothingElse) {
    m.xjonc2(ir, 1, 3) = 7.0;
    m.xjonc2(ir, 42, 1) = 7.0;
    // The chord from (20, 4) to (100, 12) cm; a sagitta below 0.01 % keeps the rod on it.
    auto off_chord = [](P2 q) {
        return std::fabs(80.0 * (q.y - 4.0) - 8.0 * (q.x - 20.0)) / std::hypot(80.0, 8.0);
    };
    for (const double p5 : {0.0, 0.0099, -0.0099, 0.01}) {
        build(10, 2, 50, 6, p5);
        const std::vector<P2> r = rod(m.xjonc2, 41);
        for (int j = 0; j < 41; ++j) {
            const P2 q = r[static_cast<std::size_t>(j)];
            if (p5 == 0.01) {
                EXPECT_LE(off_chord(q), 0.02 + 1e-9) << j;
            } else {
                EXPECT_NEAR(q.x, 20.0 + 2.0 * j, 1e-12) << p5 << " " << j;
                EXPECT_NEAR(q.y, 4.0 + 0.2 * j, 1e-12) << p5 << " " << j;
            }
        }
        // An arc of sagitta 0.01 % stands 0.02 cm off the chord in its middle.
        EXPECT_NEAR(off_chord(r[20]), p5 == 0.01 ? 0.02 : 0.0, 1e-6) << p5;
    }
    EXPECT_EQ(m.xjonc2(ir, 1, 3), 7.0);
    EXPECT_EQ(m.xjonc2(ir, 42, 1), 7.0);
}

TEST_F(Rods2, RodThatCannotJoinItsEndsIsLeftOutWithLengthZero) {
    const struct {
        double p1, p2, p3, p4, p5;
        std::string why;
    } cases[] = {
        {10, 2, 50, 2, 21, "sagitta larger than half the distance between the ends"},
        {10, 2, 10, 2, 0, "its two ends are one point"},
        {10, 2, 10, 2, 3, "its two ends are one point"},
    };
    for (const auto& k : cases) {
        m.xjonc2(ir, 1, 1) = 5.0;
        m.rib(ir, jonclen) = 9.0;
        const std::size_t at = console_text().size();
        build(k.p1, k.p2, k.p3, k.p4, k.p5);
        EXPECT_EQ(m.njonc2, 0) << k.why;
        EXPECT_EQ(m.xjonc2(ir, 1, 1), 5.0) << k.why;
        EXPECT_EQ(console_text().substr(at),
                  " WARNING: rib  3, rod group   3: " + k.why + "; rod left out, length 0\n");
        pocket();
        EXPECT_EQ(m.rib(ir, jonclen), 0.0) << k.why;
        EXPECT_TRUE(take().empty()) << k.why;
    }
}

TEST_F(Rods2, StraightRodPocketLiesSquareToTheRodOnEitherSide) {
    m.typm5(rib_number_kind) = 5.0;
    const struct {
        double p1, p3;
        double left_line, left_edge, right_edge;  // heights, cm
    } cases[] = {
        {10, 50, 4.5, 4.9, 2.9},  // toward larger x the left side is the upper one
        {50, 10, 3.5, 3.1, 5.1},
    };
    for (const auto& k : cases) {
        build(k.p1, 2, k.p3, 2, 0);
        m.rib(ir, jonclen) = 0.5;
        pocket();
        EXPECT_NEAR(m.rib(ir, jonclen), 80.0, 1e-9);
        const std::vector<Entity> all = take();
        const std::vector<Entity> lines = in_region(all, "LINE", 150, 0.0, x0, y0);
        ASSERT_EQ(lines.size(), 80u);
        const double right_line = 8.0 - k.left_line;
        for (std::size_t j = 0; j < 80; ++j) {
            const double want = j < 40 ? k.left_line : right_line;
            EXPECT_TRUE(near(lines[j].y1, want) && near(lines[j].y2, want)) << j;
        }
        // Marks at the rod lines' ends: on the rib, then on its cutting copy.
        const std::vector<Entity> marks = in_region(all, "POINT", 160, 0.0, x0, y0);
        const std::vector<Entity> cut = in_region(all, "POINT", 160, 2530.0, x0, y0);
        ASSERT_EQ(marks.size(), 4u);
        ASSERT_EQ(cut.size(), 4u);
        EXPECT_TRUE(near(marks[0].x1, 2 * k.p1, mark_tol) &&
                    near(marks[0].y1, k.left_line, mark_tol));
        EXPECT_TRUE(near(cut[3].x1, 2 * k.p3, mark_tol) && near(cut[3].y1, right_line, mark_tol));

        const std::vector<Entity> outline = in_region(all, "LINE", 30, 0.0, x0, y0);
        const std::vector<Entity> piece = in_region(all, "LINE", 10, 6300.0, x0, y0);
        ASSERT_EQ(outline.size(), 82u);
        ASSERT_EQ(piece.size(), 82u);
        EXPECT_TRUE(closed_loop(outline));
        EXPECT_TRUE(closed_loop(piece));
        // Each closing runs square across the rod, c2 + c3 + c4 = 20 mm long.
        for (const Entity& e : {outline[80], outline[81]}) {
            EXPECT_NEAR(e.x1, e.x2, 1e-9);
            EXPECT_NEAR(std::fabs(e.y1 - e.y2), 2.0, 2e-4);
        }
        EXPECT_TRUE(near(outline[80].y1, k.left_edge) && near(outline[80].y2, k.right_edge));
        // Rib 3 from rod point 10, reading toward larger x.
        const std::vector<Entity> dots = in_region(all, "POINT", 10, 6300.0, x0, y0);
        ASSERT_EQ(dots.size(), 3u);
        const double x10 = 2 * k.p1 + 9 * 2 * (k.p3 - k.p1) / 40;
        EXPECT_TRUE(near(dots[0].x1, x10, mark_tol) && near(dots[0].y1, 4.0, mark_tol));
        EXPECT_NEAR(dots[1].x1 - dots[0].x1, 0.5, 0.01);
    }
}

TEST_F(Rods2, TiltedRodOfLargeSagittaKeepsItsArcLengthAndPocket) {
    // From (0, 0) to (10, 9) % with a sagitta of 3 %: the whole arc, 15.172 % of the chord.
    build(0, 0, 10, 9, 3);
    ASSERT_EQ(m.njonc2, 41);
    pocket();
    const double h = 0.5 * std::hypot(20.0, 18.0), s = 6.0, radius = (h * h + s * s) / (2 * s);
    EXPECT_NEAR(m.rib(ir, jonclen), 2 * radius * std::asin(h / radius), 0.01);
    EXPECT_NEAR(m.rib(ir, jonclen), polyline_length(rod(m.xjonc2, 41)), 1e-9);
    const std::vector<Entity> all = take();
    EXPECT_EQ(in_region(all, "LINE", 150, 0.0, x0, y0).size(), 80u);
    EXPECT_TRUE(closed_loop(in_region(all, "LINE", 30, 0.0, x0, y0)));
    EXPECT_TRUE(closed_loop(in_region(all, "LINE", 10, 6300.0, x0, y0)));
    EXPECT_EQ(console_text().find("WARNING"), std::string::npos);
}

TEST_F(Rods2, CurvedRodPocketFollowsTheArcAndItsLengthIsThePolylineLength) {
    build(10, 2, 50, 2, 6);
    pocket();
    const std::vector<P2> r = rod(m.xjonc2, 41);
    EXPECT_NEAR(m.rib(ir, jonclen), polyline_length(r), 1e-9);
    const std::vector<Entity> all = take();
    const std::vector<Entity> lines = in_region(all, "LINE", 150, 0.0, x0, y0);
    ASSERT_EQ(lines.size(), 80u);
    for (std::size_t j = 0; j < 80; ++j) {
        // Left of travel is outside the arc here; right of travel is positive.
        const double want = j < 40 ? -0.5 : 0.5;
        EXPECT_NEAR(signed_dist({lines[j].x1, lines[j].y1}, r), want, 0.005) << j;
    }
    EXPECT_TRUE(closed_loop(in_region(all, "LINE", 30, 0.0, x0, y0)));
    EXPECT_TRUE(closed_loop(in_region(all, "LINE", 10, 6300.0, x0, y0)));
}

}  // namespace cpw::piecetest

namespace cpw::piecetest {

TEST(Loffset2, EveryPointMovesSquareToItsSegmentAndCoincidentPointsAreSkipped) {
    std::array<double, 1000> x{}, y{};
    // Right, right again after a doubled point, then straight up.
    const std::vector<P2> pts = {{0, 0}, {10, 0}, {10, 0}, {20, 0}, {20, 10}};
    for (std::size_t k = 0; k < pts.size(); ++k) {
        x[k] = pts[k].x;
        y[k] = pts[k].y;
    }
    loffset2(x, y, 5, 10.0);
    // 1 cm to the right of travel: below the level run, toward larger x on the upright one.
    const P2 want[] = {{0, -1}, {10, -1}, {10, -1}, {21, 0}, {21, 10}};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(x[500 + k], want[k].x, 1e-6) << k;
        EXPECT_NEAR(y[500 + k], want[k].y, 1e-6) << k;
    }
}

}  // namespace cpw::piecetest
