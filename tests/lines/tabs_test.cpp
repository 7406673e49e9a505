// Single skins: anchors moved up to the skin and the attachment tabs below it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture.hpp"

namespace cpw::linetest {

namespace {

class SingleSkin : public LinesTest {
  protected:
    void SetUp() override {
        LinesTest::SetUp();
        m.wtype = "ss";
    }
    void skin(bool flat = false) {
        if (flat) {
            // Ribs in planes along y and z: no inclination, washin or plan rotation.
            set_ribs({{20, 0, 250, 20, 0, 0, 25, 0, 0, 50},
                      {120, 2, 245, 120, 0, 0, 25, 0, 0, 50},
                      {220, 8, 232, 220, 0, 0, 25, 0, 0, 50},
                      {300, 25, 200, 300, 0, 0, 25, 0, 0, 50}});
        } else {
            small_wing();
        }
        for (int i = 0; i <= m.nribs + 1; ++i) {
            m.rib(i, midrib) = 1;
            m.rib(i, loadw) = 1;
        }
        first_computations(m);
        ribs3d(m);
        rib_anchors(m);
        design_values();
        plans();
        calage(m);
    }
    Pt upper_mid(int i, int k) {
        const int n = static_cast<int>(m.jup(i, k));
        return {(m.x(i, n - 1) + m.x(i, n)) / 2, (m.y(i, n - 1) + m.y(i, n)) / 2,
                (m.z(i, n - 1) + m.z(i, n)) / 2};
    }
    // Whether line k is the top line of a 3- or 4-level path, which gets a tab.
    bool tabbed(int k) {
        const int l = m.corda(k, clev);
        return l == m.corda(k, cnlev) && l >= 3;
    }
};

TEST_F(SingleSkin, AnchorsMoveUpToTheSkinExceptTheARowAndRibsWithoutMiddleRib) {
    skin();
    m.ssflag = 1;
    m.rib(3, midrib) = 0;
    line_table(m);
    for (int i = 0; i <= m.nribs; ++i)
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE("rib " + std::to_string(i) + " anchor " + std::to_string(k));
            const bool stays = k == 1 || i == 3;
            const Pt a = anchor(m, i, k), a0 = anchor(m, i, k, kan3d0);
            EXPECT_EQ(dist(a, stays ? a0 : upper_mid(i, k)), 0);
            // kan3d0 keeps the place on the rib's lower surface
            EXPECT_GT(a0.z, upper_mid(i, k).z);
        }
}

TEST_F(SingleSkin, ATabTurnedStraightDownHasItsApexAtTheAnchorBelowTheSkin) {
    skin(true);
    line_table(m);
    for (int p = 1; p <= m.nplans; ++p)
        for (int l = 1; l <= 4; ++l)
            for (int o = 1; o <= 10; ++o) m.ldang(p, l, o) = 0;
    sstabs(m);
    int tabs = 0;
    for (int k = 1; k <= m.nlmain; ++k) {
        if (!tabbed(k)) continue;
        ++tabs;
        const int r = m.corda(k, crib), a = m.corda(k, crow);
        EXPECT_LT(dist(anchor(m, r, a), anchor(m, r, a, kan3d0)), 1e-4) << "line " << k;
    }
    EXPECT_EQ(tabs, 12);
}

TEST_F(SingleSkin, TabsAreDrawnAndTheirApexesBecomeTheAnchors) {
    skin();
    m.ssflag = 1;
    m.rib(2, midrib) = 0;
    line_table(m);
    // Anchors before the tabs: on the skin, or on the rib for A and the rib without middle rib.
    Pt before[5][5];
    for (int i = 1; i <= 4; ++i)
        for (int k = 1; k <= 4; ++k) before[i][k] = anchor(m, i, k);
    sstabs(m);
    // Seven lines a tab, four for the A row's tabs, drawn without their apex.
    const std::vector<Seg3> segs = lines3d();
    EXPECT_EQ(segs.size(), 7u * 8 + 4u * 4);
    for (int k = 1; k <= m.nlmain; ++k) {
        if (!tabbed(k)) continue;
        const int r = m.corda(k, crib), a = m.corda(k, crow);
        SCOPED_TRACE("line " + std::to_string(k));
        const Pt t = anchor(m, r, a), a0 = anchor(m, r, a, kan3d0);
        if (a == 1 || r == 2) {
            EXPECT_EQ(dist(t, r == 2 ? before[r][a] : a0), 0);
            continue;
        }
        // The apex hangs below the skin.
        EXPECT_GT(t.z, before[r][a].z);
        bool drawn = false;
        for (const Seg3& s : segs)
            drawn = drawn || (s.colour == 1 && dist(s.a, a0) < 1e-3 && dist(s.b, t) < 1e-3);
        EXPECT_TRUE(drawn);
    }
}

TEST_F(SingleSkin, OtherWingTypesAndAFlatTipGetNoTabs) {
    skin();
    for (int j = 1; j <= m.np(4, np_total); ++j) m.v(4, j, kprof) = 0;
    line_table(m);
    const Pt tip = anchor(m, 4, 2);
    sstabs(m);
    EXPECT_EQ(dist(anchor(m, 4, 2), tip), 0);
    const std::size_t drawn = lines3d().size();
    EXPECT_GT(drawn, 0u);

    m.wtype = "ds";
    sstabs(m);
    EXPECT_EQ(lines3d().size(), drawn);
}

}  // namespace

}  // namespace cpw::linetest
