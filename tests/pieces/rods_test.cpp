#include "records/errors.hpp"
#include "rod_fixture.hpp"

namespace cpw::piecetest {

namespace {

constexpr int pocket_colour_1 = 30;

class Rods : public RodTest {
  protected:
    // Group 2: upper rod from 12 % to 22 %, lower rod from 4 % to 10 %, as a designer gives them.
    void SetUp() override {
        RodTest::SetUp();
        m.rib(ir, joncgrp) = 2;
        set_group({12.0, 22.0, 1.0, 2.0}, {4.0, 10.0, 0.5, 2.0});
        set_pocket({3.0, 8.0, 10.0, 6.0});
    }
    void set_group(std::array<double, 4> upper, std::array<double, 4> lower) {
        for (int k = 1; k <= 4; ++k) {
            m.jonc_upper(2, k) = upper[static_cast<std::size_t>(k - 1)];
            m.jonc_lower(2, k) = lower[static_cast<std::size_t>(k - 1)];
        }
    }
    void set_pocket(std::array<double, 4> mm) {
        for (int k = 1; k <= 4; ++k) m.jonc_pocket(2, k) = mm[static_cast<std::size_t>(k - 1)];
    }
    void build(std::string_view wtype = "ds") {
        joncs(m, ir, m.u, m.v, m.rib, m.jonc_lower, m.jonc_upper, m.xjonc, m.njonc, wtype, m.np);
    }
    void pocket() { pjoncs(m, ir, m.xjonc, m.njonc, m.jonc_pocket, x0, y0, m.rib, 1.0); }
    int index_of(double x) const {
        for (int p = 1; p <= m.njonc; ++p)
            if (m.xjonc(ir, p, 1) == x) return p;
        return 0;
    }
    // Contour point with exactly this place, 0 when none.
    int contour_index(P2 p) const {
        for (int j = 1; j <= m.np(ir, np_total); ++j)
            if (m.u(ir, j, kprof) == p.x && m.v(ir, j, kprof) == p.y) return j;
        return 0;
    }
};

}  // namespace

TEST_F(Rods, RodFollowsTheProfileAndBendsInwardAtBothRearEnds) {
    build();
    const int n = m.njonc;
    const std::vector<P2> r = rod(m.xjonc, n);
    ASSERT_GE(n, 4);
    // The four rod points at their chord positions: the rear ends 1 % and 0.5 % of the chord
    // inside the profile, the deflection starts on it.
    const int pe1 = index_of(24.0), pi1 = index_of(8.0);
    ASSERT_GT(pe1, 1);
    ASSERT_GT(pi1, pe1);
    EXPECT_EQ(r.front().x, 44.0);
    EXPECT_NEAR(r.front().y, profile_y(44.0, 1) - 2.0, 1e-5);
    EXPECT_NEAR(r[static_cast<std::size_t>(pe1 - 1)].y, profile_y(24.0, 1), 1e-5);
    EXPECT_NEAR(r[static_cast<std::size_t>(pi1 - 1)].y, profile_y(8.0, -1), 1e-5);
    EXPECT_EQ(r.back().x, 20.0);
    EXPECT_NEAR(r.back().y, profile_y(20.0, -1) + 1.0, 1e-5);
    // Between the ends the rod points are contour points: bent on the upper part by the square
    // of the distance from the deflection start, on the profile round the nose.
    for (int p = 2; p < pe1; ++p) {
        const P2 q = r[static_cast<std::size_t>(p - 1)];
        const double t = (q.x - 24.0) / 20.0;
        EXPECT_NEAR(q.y, profile_y(q.x, 1) - t * t * 2.0, 1e-9) << p;
    }
    const int first = contour_index(r[static_cast<std::size_t>(pe1)]);
    ASSERT_GT(first, 1);
    EXPECT_GE(m.u(ir, first - 1, kprof), 24.0) << "a contour point left out after E1";
    for (int p = pe1 + 1; p < pi1; ++p)
        EXPECT_EQ(contour_index(r[static_cast<std::size_t>(p - 1)]), first + (p - pe1 - 1)) << p;
    const int last = first + (pi1 - pe1 - 2);
    EXPECT_GE(m.u(ir, last + 1, kprof), 8.0) << "a contour point left out before I1";
    for (int p = 1; p <= n; ++p) {
        EXPECT_EQ(m.xjonc(ir, p, 3), m.xjonc(ir, p, 1));
        EXPECT_EQ(m.xjonc(ir, p, 4), m.xjonc(ir, p, 2));
    }
}

TEST_F(Rods, DeflectionLawByExponentAndSize) {
    const struct {
        double deflection;  // % of chord, both surfaces
        double exponent;
    } cases[] = {{0.0, 2.0}, {1.0, 0.0}, {1.0, 1.0}, {1.0, 3.0}, {2.5, 0.5}};
    for (const auto& k : cases) {
        set_group({12.0, 22.0, k.deflection, k.exponent}, {4.0, 10.0, k.deflection, k.exponent});
        build();
        const double full = c * k.deflection / 100.0;
        for (const P2 q : rod(m.xjonc, m.njonc)) {
            // Exponent 0 moves every point of an end part, its deflection start too.
            if (q.y >= 0 && q.x >= 24.0 && q.x <= 44.0 && index_of(q.x) <= index_of(24.0)) {
                EXPECT_NEAR(
                    q.y, profile_y(q.x, 1) - std::pow((q.x - 24.0) / 20.0, k.exponent) * full, 1e-5)
                    << k.deflection << " " << k.exponent << " at " << q.x;
            }
            if (q.y < 0 && q.x >= 8.0 && index_of(q.x) >= index_of(8.0)) {
                EXPECT_NEAR(
                    q.y, profile_y(q.x, -1) + std::pow((q.x - 8.0) / 12.0, k.exponent) * full, 1e-5)
                    << k.deflection << " " << k.exponent << " at " << q.x;
            }
        }
    }
}

TEST_F(Rods, SingleSkinRodRunsOnPastTheInletAndLeavesTheProfileAsItWas) {
    // The contour is searched up to point 48, the first point after the inlet, at 14.7 cm.
    std::vector<P2> before;
    for (int j = 1; j <= 81; ++j) before.push_back({m.u(ir, j, kprof), m.v(ir, j, kprof)});
    m.rib(ir, ventfin) = 9.0;
    build("ss");
    ASSERT_GT(m.njonc, 4);
    // The lower rod ends at 20 cm on the line through the last two inlet points.
    const double x46 = m.u(ir, 46, kprof), y46 = m.v(ir, 46, kprof);
    const double x47 = m.u(ir, 47, kprof), y47 = m.v(ir, 47, kprof);
    const double on_line = y46 + (20.0 - x46) * (y47 - y46) / (x47 - x46);
    EXPECT_EQ(m.xjonc(ir, m.njonc, 1), 20.0);
    EXPECT_NEAR(m.xjonc(ir, m.njonc, 2), on_line + 1.0, 1e-5);
    EXPECT_EQ(m.xjonc(ir, m.njonc - 1, 1), x47);
    for (int j = 1; j <= 81; ++j) {
        EXPECT_EQ(m.u(ir, j, kprof), before[static_cast<std::size_t>(j - 1)].x) << j;
        EXPECT_EQ(m.v(ir, j, kprof), before[static_cast<std::size_t>(j - 1)].y) << j;
    }

    // An inlet reaching past the rod's end: no extension, and 20 cm lies beyond the search.
    m.rib(ir, ventfin) = 12.0;
    build("ss");
    EXPECT_EQ(m.njonc, 0);
    EXPECT_NE(console_text().find("lower rear end not found"), std::string::npos);
}

TEST_F(Rods, RodWhoseEndsAreNotFoundOrOutOfOrderIsLeftOutWithLengthZero) {
    const struct {
        std::array<double, 4> upper, lower;
        std::string why;
    } cases[] = {
        {{12, 101, 1, 2}, {4, 10, 0.5, 2}, "upper rear end not found on the profile"},
        {{-1, 22, 1, 2}, {4, 10, 0.5, 2}, "upper deflection start not found on the profile"},
        {{12, 22, 1, 2}, {-3, 10, 0.5, 2}, "lower deflection start not found on the profile"},
        {{12, 22, 1, 2}, {4, 101, 0.5, 2}, "lower rear end not found on the profile"},
        {{25, 22, 1, 2}, {4, 10, 0.5, 2}, "upper deflection start not ahead of the upper rear end"},
        {{12, 22, 1, 2},
         {10, 10, 0.5, 2},
         "lower deflection start not ahead of the lower rear end"},
    };
    for (const auto& k : cases) {
        set_group(k.upper, k.lower);
        m.xjonc(ir, 1, 1) = 5.0;
        m.njonc = 77;
        m.rib(ir, jonclen) = 9.0;
        const std::size_t at = console_text().size();
        build();
        EXPECT_EQ(m.njonc, 0) << k.why;
        EXPECT_EQ(m.xjonc(ir, 1, 1), 5.0) << k.why;
        EXPECT_EQ(console_text().substr(at),
                  " WARNING: rib  3, rod group   2: " + k.why + "; rod left out, length 0\n");
        pocket();
        EXPECT_EQ(m.rib(ir, jonclen), 0.0) << k.why;
        EXPECT_TRUE(take().empty()) << k.why;
    }
    // Group 0: no rod, nothing written, nothing said.
    m.rib(ir, joncgrp) = 0.0;
    m.njonc = 77;
    build();
    EXPECT_EQ(m.njonc, 77);
    EXPECT_EQ(console_text().find("group   0"), std::string::npos);
}

TEST_F(Rods, RodOfMoreThan500PointsStopsTheRun) {
    naca(ir, 499);
    // Rear ends on the first and the last segment: 498 - 1 + 4 points.
    set_group({50.0, 99.999, 1.0, 2.0}, {50.0, 99.999, 0.5, 2.0});
    EXPECT_THROW(build(), RunError);
}

TEST_F(Rods, PocketLinesFollowTheRodAtTheirOffsetsAndTheOutlinesClose) {
    m.typm5(rib_number_kind) = 5.0;
    build();
    m.rib(ir, jonclen) = 123.0;
    pocket();
    const int n = m.njonc;
    const std::vector<P2> r = rod(m.xjonc, n);
    EXPECT_NEAR(m.rib(ir, jonclen), polyline_length(r), 1e-9);

    const std::vector<Entity> all = take();
    // Offsets in mm, positive outward; the rod runs counter-clockwise, so outward is its right.
    // Within 3 cm of the nose the polyline turns sharply and an inward point comes a little
    // closer to it than asked.
    auto expect_at = [&](const std::vector<Entity>& lines, double cm, const char* what) {
        auto check = [&](double x, double y) {
            const double tol = (std::hypot(x, y) < 3.0 ? 0.05 : 0.01) * std::fabs(cm) + 1e-4;
            EXPECT_NEAR(signed_dist({x, y}, r), cm, tol) << what << " at " << x << " " << y;
        };
        for (const Entity& e : lines) {
            check(e.x1, e.y1);
            check(e.x2, e.y2);
        }
    };
    const std::vector<Entity> rod_lines = in_region(all, "LINE", 150, 0.0, x0, y0);
    ASSERT_EQ(rod_lines.size(), static_cast<std::size_t>(2 * (n - 1)));
    expect_at({rod_lines.begin(), rod_lines.begin() + (n - 1)}, -0.3, "rod line 1");
    expect_at({rod_lines.begin() + (n - 1), rod_lines.end()}, -1.3, "rod line 2");

    const std::vector<Entity> outline = in_region(all, "LINE", pocket_colour_1, 0.0, x0, y0);
    const std::vector<Entity> piece = in_region(all, "LINE", pocket_colour_1, 6300.0, x0, y0);
    ASSERT_EQ(outline.size(), static_cast<std::size_t>(2 * (n - 1) + 2));
    EXPECT_TRUE(closed_loop(outline));
    EXPECT_TRUE(closed_loop({piece.begin(), piece.begin() + static_cast<long>(outline.size())}));
    expect_at({outline.begin(), outline.begin() + (n - 1)}, 0.5, "outer edge");
    expect_at({outline.begin() + (n - 1), outline.begin() + 2 * (n - 1)}, -1.9, "inner edge");
    for (std::size_t k = 0; k < outline.size(); ++k) {
        EXPECT_TRUE(near(piece[k].x1, outline[k].x1, 2e-4) && near(piece[k].y1, outline[k].y1) &&
                    near(piece[k].x2, outline[k].x2, 2e-4) && near(piece[k].y2, outline[k].y2))
            << "the piece is the rib's outline moved along x, line " << k;
    }
    // The end closings run across the pocket at the rod's two rear ends.
    const Entity& upper_end = outline[outline.size() - 2];
    const Entity& lower_end = outline.back();
    EXPECT_NEAR(signed_dist({upper_end.x1, upper_end.y1}, r), 0.5, 0.01);
    EXPECT_NEAR(signed_dist({upper_end.x2, upper_end.y2}, r), -1.9, 0.04);
    EXPECT_LT(std::hypot(upper_end.x1 - r.front().x, upper_end.y1 - r.front().y), 0.6);
    EXPECT_LT(std::hypot(lower_end.x2 - r.back().x, lower_end.y2 - r.back().y), 0.6);

    // Cutting marks at both ends of both rod lines, on the rib and on its cutting copy.
    const std::vector<Entity> marks_rib = in_region(all, "POINT", 160, 0.0, x0, y0);
    const std::vector<Entity> marks_cut = in_region(all, "POINT", 160, 2530.0, x0, y0);
    ASSERT_EQ(marks_rib.size(), 4u);
    ASSERT_EQ(marks_cut.size(), 4u);
    const Entity& l1 = rod_lines.front();
    const Entity& l1_end = rod_lines[static_cast<std::size_t>(n - 2)];
    EXPECT_TRUE(near(marks_rib[0].x1, l1.x1, mark_tol) && near(marks_rib[0].y1, l1.y1, mark_tol));
    EXPECT_TRUE(near(marks_rib[1].x1, l1_end.x2, mark_tol) &&
                near(marks_rib[1].y1, l1_end.y2, mark_tol));
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_TRUE(near(marks_cut[k].x1, marks_rib[k].x1, mark_tol) &&
                    near(marks_cut[k].y1, marks_rib[k].y1, mark_tol));

    // Rib 3 as three dots on the piece, from rod point int(n / 4), 0.5 cm apart along the rod.
    const std::vector<Entity> dots = in_region(all, "POINT", pocket_colour_1, 6300.0, x0, y0);
    ASSERT_EQ(dots.size(), 3u);
    const P2 start = r[static_cast<std::size_t>(n / 4 - 1)];
    EXPECT_TRUE(near(dots[0].x1, start.x, mark_tol) && near(dots[0].y1, start.y, mark_tol));
    EXPECT_NEAR(std::hypot(dots[1].x1 - dots[0].x1, dots[1].y1 - dots[0].y1), 0.5, 0.01);
}

TEST(Loffset, NosePointMovesForwardAndCoincidentPointsTakeTheirNeighboursDirection) {
    std::array<double, 1000> x{}, y{};
    const std::vector<P2> pts = {{10, 3}, {5, 2}, {5, 2}, {0, 0}, {5, -2}, {10, -3}, {15, -3}};
    for (std::size_t k = 0; k < pts.size(); ++k) {
        x[k] = pts[k].x;
        y[k] = pts[k].y;
    }
    const int n = static_cast<int>(pts.size());
    loffset(x, y, n, 10.0);
    auto off = [&](int j) {
        return P2{x[499 + static_cast<std::size_t>(j)], y[499 + static_cast<std::size_t>(j)]};
    };
    EXPECT_EQ(off(4).x, -1.0);
    EXPECT_EQ(off(4).y, 0.0);
    for (int j = 1; j <= n; ++j) {
        EXPECT_TRUE(std::isfinite(off(j).x) && std::isfinite(off(j).y)) << j;
        EXPECT_NEAR(signed_dist(off(j), pts), 1.0, 0.1) << j;
    }
    EXPECT_EQ(off(2).x, off(3).x);
    EXPECT_EQ(off(2).y, off(3).y);
    // The last point's direction is the chord from point n - 2.
    const P2 last = off(n);
    y[static_cast<std::size_t>(n - 2)] = -2.0;
    loffset(x, y, n, 10.0);
    EXPECT_EQ(off(n).x, last.x);
    EXPECT_EQ(off(n).y, last.y);
}

// The nose of a 262 cm NACA 23016 rib drawn the standard way: its upper side runs ahead of the
// leading-edge point (0, 0) and back to it. The point foremost of its neighbours moves across
// the curve, outward or inward, like every other point but the one at x = 0.
TEST(Loffset, PointAheadOfTheNosePointMovesAcrossTheCurve) {
    const std::vector<P2> pts = {{12.33, 15.94}, {7.87, 13.30}, {4.38, 10.53}, {1.86, 7.73},
                                 {0.32, 5.01},   {-0.29, 2.42}, {0.00, 0.00},  {0.40, -1.03},
                                 {1.61, -2.83},  {3.62, -4.60}, {6.55, -6.28}};
    const int n = static_cast<int>(pts.size());
    for (double d : {10.0, -10.0}) {
        std::array<double, 1000> x{}, y{};
        for (std::size_t k = 0; k < pts.size(); ++k) {
            x[k] = pts[k].x;
            y[k] = pts[k].y;
        }
        loffset(x, y, n, d);
        for (int j = 1; j <= n; ++j) {
            if (pts[static_cast<std::size_t>(j - 1)].x == 0.0) continue;
            const P2 o{x[499 + static_cast<std::size_t>(j)], y[499 + static_cast<std::size_t>(j)]};
            EXPECT_NEAR(signed_dist(o, pts), 0.1 * d, 0.1) << "point " << j << ", " << d << " mm";
        }
    }
}

TEST_F(Rods, ShortRodCarriesItsNumberFromItsSecondPoint) {
    const std::vector<P2> pts = {{40, 8}, {20, 10}, {20, 10}, {0, 0}, {20, -6}};
    for (std::size_t k = 0; k < pts.size(); ++k) {
        m.xjonc(ir, static_cast<int>(k) + 1, 1) = pts[k].x;
        m.xjonc(ir, static_cast<int>(k) + 1, 2) = pts[k].y;
    }
    const struct {
        double step_mm;
        std::size_t dots;
    } cases[] = {{5.0, 3}, {0.01, 0}, {0.0, 0}};
    for (const auto& k : cases) {
        m.typm5(rib_number_kind) = k.step_mm;
        pjoncs(m, ir, m.xjonc, 5, m.jonc_pocket, x0, y0, m.rib, 1.0);
        const std::vector<Entity> dots =
            in_region(take(), "POINT", pocket_colour_1, 6300.0, x0, y0);
        ASSERT_EQ(dots.size(), k.dots) << k.step_mm;
        if (k.dots == 0) continue;
        EXPECT_TRUE(near(dots[0].x1, 20.0, mark_tol) && near(dots[0].y1, 10.0, mark_tol));
        // Along the segment from point 1 to point 2, toward larger x: (1, -0.1) normalised.
        EXPECT_NEAR(dots[1].x1 - dots[0].x1, 0.5 / std::hypot(1.0, 0.1), 0.01);
        EXPECT_NEAR(dots[1].y1 - dots[0].y1, -0.05 / std::hypot(1.0, 0.1), 0.01);
    }
    EXPECT_NEAR(m.rib(ir, jonclen), polyline_length(pts), 1e-12);
}

}  // namespace cpw::piecetest
