// Rods and mylars of a rib: every group that holds the rib, each with its own values, its
// length kept per bloc and group; the mylar only for a rib of a mylar group.

#include "rib_fixture.hpp"

namespace cpw::ribtest {

namespace {

class RibRods : public RibsTest {
  protected:
    void SetUp() override {
        RibsTest::SetUp();
        build();
        // Bloc 1 along the profile: groups 1 and 2 hold rib 2, group 2 reaching further aft;
        // group 3 does not hold it. Bloc 2: one straight free rod.
        m.nblocs = 2;
        m.bloc_type(1) = 1;
        m.bloc_ngr(1) = 3;
        const int range[][2] = {{1, 4}, {2, 3}, {4, 4}};
        const double upper[][4] = {{12, 22, 1, 2}, {12, 35, 1, 2}, {12, 30, 1, 2}};
        const double lower[][4] = {{4, 10, 0.5, 2}, {4, 14, 0.5, 2}, {4, 12, 0.5, 2}};
        for (int k = 1; k <= 3; ++k) {
            m.jgr_rib1(1, k) = range[k - 1][0];
            m.jgr_rib2(1, k) = range[k - 1][1];
            for (int f = 1; f <= 4; ++f) {
                m.xextraa(1, k, f) = upper[k - 1][f - 1];
                m.xintraa(1, k, f) = lower[k - 1][f - 1];
                m.sjoo(1, k, f) = 5;
            }
        }
        m.bloc_type(2) = 2;
        m.bloc_ngr(2) = 1;
        m.jgr_rib1(2, 1) = 2;
        m.jgr_rib2(2, 1) = 2;
        const double rod[] = {20, 3, 60, 3, 0};
        for (int f = 1; f <= 5; ++f) m.x21(2, 1, f) = rod[f - 1];
        for (int f = 1; f <= 4; ++f) m.sjoo(2, 1, f) = f == 1 ? 0 : 4;
        m.rib(2, joncgrp) = 0;
    }
};

}  // namespace

TEST_F(RibRods, EveryGroupHoldingTheRibDrawsItsOwnRod) {
    const Pt o = origin(2);
    rib_rods_mylars(m, 2, o.x, o.y);
    const double l1 = m.joncf(2, 1, 1, 6), l2 = m.joncf(2, 1, 2, 6);
    EXPECT_GT(l1, 0);
    EXPECT_GT(l2, l1);   // its own rear ends, further aft
    EXPECT_EQ(m.joncf(2, 1, 3, 6), 0);
    // The free rod straight over 40 % of the chord, drawn last.
    EXPECT_NEAR(m.joncf(2, 2, 1, 6), 0.4 * m.rib(2, chord), 1e-9);
    EXPECT_EQ(m.rib(2, jonclen), m.joncf(2, 2, 1, 6));
    EXPECT_EQ(m.rib(2, joncgrp), 1);
    // Pockets: copy 1 on the rib, pieces beside the grid.
    EXPECT_FALSE(in_box("LINE", -1, o.x + 6300 * m.xkf - 5, o.y - 60, o.x + 6300 * m.xkf + 300,
                        o.y + 60)
                     .empty());
}

TEST_F(RibRods, MylarOnlyOnARibOfAMylarGroup) {
    m.nblocs = 0;
    const double par[] = {10, 5, 2, 6, 3, 1.5};
    for (int f = 1; f <= 6; ++f) m.mylar_par(1, f) = par[f - 1];
    const Pt o = origin(2);
    rib_rods_mylars(m, 2, o.x, o.y);
    EXPECT_TRUE(entities().empty());
    m.rib(2, mylargrp) = 1;
    rib_rods_mylars(m, 2, o.x, o.y);
    EXPECT_FALSE(in_box("LINE", -1, o.x + 6380 * m.xkf - 5, o.y - 60, o.x + 6380 * m.xkf + 300,
                        o.y + 60)
                     .empty());
}

}  // namespace cpw::ribtest
