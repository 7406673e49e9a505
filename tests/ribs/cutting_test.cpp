// The cutting copy of the ribs: the laser's closed outline of every rib with its trailing-edge
// closings and its dot-coded number; a parachute's nose closed straight across.

#include <string>

#include "rib_fixture.hpp"

namespace cpw::ribtest {

TEST_F(RibsTest, CuttingCopyOfEveryRibIsOneClosedOutline) {
    build();
    ribs_first(m);
    ribs_cut(m);
    for (int i = 1; i <= m.nribs; ++i) {
        SCOPED_TRACE("rib " + std::to_string(i));
        const Pt o = cut_origin(i);
        const int n = m.np(i, np_total);
        std::vector<Ent> outline;
        for (const Ent& e : rib_lines(1, o))
            if (e.layer == "default") outline.push_back(e);
        // The outline's segments and the two closings through the trailing edge.
        EXPECT_EQ(outline.size(), static_cast<std::size_t>(n + 1));
        EXPECT_TRUE(closed_loops(outline));
        const std::vector<Pt> q = contour(i, kribcut, o);
        for (std::size_t j = 0; j + 1 < q.size(); ++j)
            EXPECT_TRUE(std::any_of(outline.begin(), outline.end(), [&](const Ent& e) {
                return std::fabs(e.x1 - q[j].x) < 6e-5 && std::fabs(e.y1 - q[j].y) < 6e-5 &&
                       std::fabs(e.x2 - q[j + 1].x) < 6e-5 && std::fabs(e.y2 - q[j + 1].y) < 6e-5;
            })) << j + 1;
        // The number, one dot a unit, its first dot 0.89 chord aft of the origin, 1 cm above.
        const std::vector<Ent> dots = rib_lines(7, o, "POINT");
        ASSERT_FALSE(dots.empty());
        EXPECT_NEAR(dots[0].x1, o.x + 0.89 * m.rib(i, chord), 6e-5);
        EXPECT_NEAR(dots[0].y1, o.y - 1, 6e-5);
        EXPECT_EQ(dots.size(), static_cast<std::size_t>(i));
    }
}

TEST_F(RibsTest, ParachuteCuttingCopyClosesTheNoseBetweenTheInletEnds) {
    build("pc");
    m.rib(2, thickpct) = 0;
    ribs_first(m);
    ribs_cut(m);
    for (int i : {1, 2}) {
        SCOPED_TRACE("rib " + std::to_string(i));
        const Pt o = cut_origin(i);
        const int b = m.np(i, np_inlet1), e = b + m.np(i, np_ninlet) - 1;
        std::vector<Ent> outline = rib_lines(1, o);
        const std::vector<Ent> across = rib_lines(2, o);
        if (i == 2) {
            // Without thickness the nose stays open.
            EXPECT_TRUE(across.empty());
            EXPECT_FALSE(closed_loops(outline));
            continue;
        }
        ASSERT_EQ(across.size(), 1u);
        EXPECT_NEAR(across[0].x1, o.x + m.u(i, b, kribcut), 6e-5);
        EXPECT_NEAR(across[0].y1, o.y - m.v(i, b, kribcut), 6e-5);
        EXPECT_NEAR(across[0].x2, o.x + m.u(i, e, kribcut), 6e-5);
        EXPECT_NEAR(across[0].y2, o.y - m.v(i, e, kribcut), 6e-5);
        outline.push_back(across[0]);
        EXPECT_TRUE(closed_loops(outline));
    }
}

TEST_F(RibsTest, OtherWingTypesCutOnlyTheClosingsAndTheNumber) {
    build("xx");
    ribs_first(m);
    ribs_cut(m);
    EXPECT_EQ(rib_lines(1, cut_origin(3)).size(), 2u);
    EXPECT_EQ(rib_lines(7, cut_origin(3), "POINT").size(), 3u);
}

}  // namespace cpw::ribtest
