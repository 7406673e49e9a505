/*
 * Checks the marks that prinifp sets beside the two ends of a piece's left and right seam lines.
 * Each test writes both lines as points, calls prinifp on that point range and compares the
 * collected marks with places worked out by hand. Marks arrive side 1 first, then side 2, each
 * from its first point to its last.
 */
#include "piece_fixture.hpp"

namespace cpw::piecetest {

namespace {

class SeamEndMarks : public PieceTest {
  protected:
    void seam(int kind, const std::vector<std::pair<double, double>>& pts) {
        for (std::size_t j = 0; j < pts.size(); ++j) {
            m.u(i, static_cast<int>(j) + 1, kind) = pts[j].first;
            m.v(i, static_cast<int>(j) + 1, kind) = pts[j].second;
        }
    }
    // The drawn marks (circles) and the cutting marks (points) come in pairs, 2520 apart.
    std::vector<std::pair<double, double>> marks() {
        std::vector<std::pair<double, double>> out;
        const std::vector<Entity> e = take();
        // Testing k + 1 keeps an empty list from being read; an unpaired last entity is skipped,
        // so callers check the count.
        for (std::size_t k = 0; k + 1 < e.size(); k += 2) {
            EXPECT_EQ(e[k].type, "CIRCLE");
            EXPECT_EQ(e[k].colour, 4);
            EXPECT_EQ(e[k + 1].type, "POINT");
            EXPECT_EQ(e[k + 1].colour, 7);
            EXPECT_NEAR(e[k + 1].x1, e[k].x1 + 2520.0, mark_tol);
            EXPECT_NEAR(e[k + 1].y1, e[k].y1, mark_tol);
            // Negating y gives origin minus v: with origin 500, v = 100 comes back as 400.
            out.push_back({e[k].x1, -e[k].y1});
        }
        return out;
    }
    const int i = 8;
};

}  // namespace

TEST_F(SeamEndMarks, StraightSeamLinesAlongV) {
    seam(kseaml, {{0, 0}, {0, 50}, {0, 100}});
    seam(kseamr, {{50, 0}, {50, 50}, {50, 100}});
    double size = 123.0;
    prinifp(m, i, 1, 3, m.u, m.v, 100.0, 500.0, size, 0.5, 1.0);
    // Compared exactly: the float 0.1f widened to double is slightly above 0.1, so a plain 0.5
    // would not match. The starting 123 shows that the call overwrites size.
    EXPECT_EQ(size, 5.0 * static_cast<double>(0.1f));
    const std::vector<std::pair<double, double>> want = {
        {99.5, 500}, {99.5, 400}, {150.5, 500}, {150.5, 400}};
    const auto got = marks();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k)
        EXPECT_TRUE(near(got[k].first, want[k].first, mark_tol) && near(got[k].second, want[k].second, mark_tol))
            << k << ": " << got[k].first << " " << got[k].second;
}

TEST_F(SeamEndMarks, DirectionLosesItsSign) {
    // From point 1: level, rising by 1, falling by 1; side 1 is set off up and to smaller u.
    const struct {
        // mu, mv is side 1's shift with v upward, 0.5 long: on a 45 degree slope each part is 0.5
        // / sqrt(2) = 0.3536. Rising and falling lines share one shift.
        double du, dv, mu, mv;
    } cases[] = {{10, 0, 0, 0.5},
                 {10, 10, -0.35355339059327373, 0.3535533905932738},
                 {10, -10, -0.35355339059327373, 0.3535533905932738}};
    for (const auto& c : cases) {
        seam(kseaml, {{0, 0}, {c.du, c.dv}});
        seam(kseamr, {{50, 0}, {50 + c.du, c.dv}});
        double size = 0.0;
        prinifp(m, i, 1, 2, m.u, m.v, 0.0, 0.0, size, 0.5, 1.0);
        const auto got = marks();
        ASSERT_EQ(got.size(), 4u);
        EXPECT_TRUE(near(got[0].first, c.mu, mark_tol) && near(got[0].second, -c.mv, mark_tol))
            << c.dv;
        // Side 2 is shifted the opposite way, hence both signs turn.
        EXPECT_TRUE(near(got[2].first, 50 - c.mu, mark_tol) && near(got[2].second, c.mv, mark_tol))
            << c.dv;
    }
}

TEST_F(SeamEndMarks, NeighbourOnTheSamePointIsPassedOver) {
    seam(kseaml, {{0, 0}, {0, 0}, {10, 0}, {10, 0}});
    seam(kseamr, {{50, 0}, {50, 0}, {50, 0}, {50, 0}});
    double size = 0.0;
    prinifp(m, i, 1, 4, m.u, m.v, 0.0, 0.0, size, 0.5, 1.0);
    // Side 1 takes its direction from the next point that differs; side 2 has none: no mark.
    const auto got = marks();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(near(got[0].first, 0, mark_tol) && near(got[0].second, -0.5, mark_tol));
    EXPECT_TRUE(near(got[1].first, 10, mark_tol) && near(got[1].second, -0.5, mark_tol));
}

}  // namespace cpw::piecetest
