// Brake lines: from the top of the last plan's riser to the trailing edge between two ribs; and
// the brake distribution diagram.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture.hpp"

namespace cpw::linetest {

namespace {

class Brakes : public LinesTest {
  protected:
    void SetUp() override {
        LinesTest::SetUp();
        wing();
        plans();
    }
    // The phases up to the brakes, with the brake points as the line table left them.
    void up_to_brakes() {
        calage(m);
        line_table(m);
        for (int i = 0; i <= m.nribs + 1; ++i) p6[i] = anchor(m, i, 6);
        sstabs(m);
        line_lengths(m);
        brake_lines(m);
    }
    // Where brake row j is tied: its fraction of the way from its rib's brake point to the next.
    Pt attachment(int j) {
        const int e = static_cast<int>(m.brake_pos(j));
        if (e == m.nribs) return p6[e];
        const double f = m.brake_frac(j);
        const Pt a = p6[e], b = p6[e + 1];
        return {(1 - f) * a.x + f * b.x, (1 - f) * a.y + f * b.y, (1 - f) * a.z + f * b.z};
    }
    Pt p6[6];
};

TEST_F(Brakes, EveryBrakePathRunsFromTheLastRiserToItsAttachment) {
    m.brake_pos(2) = 1.75;   // a second row in cell 1
    m.brake_frac(2) = 0.75;
    m.mc(m.ibplan, 2, mrib) = 1;
    up_to_brakes();
    const int p = m.ibplan;
    EXPECT_EQ(m.nltot - m.nlmain, 9);
    for (int j = 1; j <= m.npaths(p); ++j) {
        SCOPED_TRACE("brake path " + std::to_string(j));
        const int n = m.mc(p, j, mnlev);
        int below = m.mc(p, j, mord);
        EXPECT_EQ(dist(node1(m, p, 1, below), node2(m, m.nplans, 1, 1)), 0);
        EXPECT_NEAR(dist(node1(m, p, 1, below), node2(m, p, 1, below)), 160, 1e-9);
        for (int l = 2; l <= n; ++l) {
            const int o = m.mc(p, j, mord + 2 * (l - 1));
            EXPECT_EQ(dist(node1(m, p, l, o), node2(m, p, l - 1, below)), 0);
            below = o;
        }
        EXPECT_LT(dist(node2(m, p, n, below), attachment(j)), 1e-9);
    }
    // Ribs 1 (two rows: the last one's place) and 3 take their rows' attachments; the tip keeps
    // its own brake point.
    EXPECT_EQ(dist(anchor(m, 1, 6), attachment(2)), 0);
    EXPECT_EQ(dist(anchor(m, 3, 6), attachment(4)), 0);
    EXPECT_EQ(dist(anchor(m, 4, 6), p6[4]), 0);
}

TEST_F(Brakes, RamificationsLengthsAndTypes) {
    up_to_brakes();
    for (int k = m.nlmain + 1; k <= m.nltot; ++k) {
        SCOPED_TRACE("line " + std::to_string(k));
        const int l = m.corda(k, clev), n = m.corda(k, cnlev);
        const Pt a = lower(m, k), b = upper(m, k);
        const Pt t{m.xseg(k, 3), m.yseg(k, 3), m.zseg(k, 3)};
        const double reach = static_cast<float>(dist(a, t));
        double want = -1;
        if (l == 2 && n == 3) want = std::trunc(reach - 150);
        if (l == 2 && n == 4) want = std::trunc(reach - 220);
        if (l == 3 && n == 4) want = 130;
        if (want >= 0) {
            EXPECT_NEAR(dist(a, b), want, 1e-9);
        }
        EXPECT_NEAR(m.llen(k), dist(a, b), 1e-9);
        EXPECT_EQ(m.lelas(k), 0);
        EXPECT_EQ(m.llene(k), m.llen(k));
        EXPECT_EQ(m.lload(k), 0);
        // classic rows: the brake line itself of the brake type, the levels above by level
        EXPECT_EQ(m.corda(k, ctyplev + l), l == 1 ? 6 : l);
    }
}

TEST_F(Brakes, BrakeLinesAndTheDistributionDiagramAreDrawn) {
    up_to_brakes();
    const double x0 = 1100 + 1260 * 2, y0 = static_cast<double>(2690.95f);
    const std::vector<wingtest::Seg> segs = lines2d();
    for (int k = m.nlmain + 1; k <= m.nltot; ++k)
        EXPECT_TRUE(wingtest::has_line(segs, lower(m, k).x + x0, lower(m, k).z + y0,
                                       upper(m, k).x + x0, upper(m, k).z + y0, 5))
            << "line " << k;
    // The law of the brake heights: its four segments over the half span of 300 cm.
    const double bx[5] = {0, 20, 40, 70, 100}, by[5] = {0, 0, 2, 4, 6};
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(wingtest::has_line(segs, 2150 + 3 * bx[k], 2800 - by[k], 2150 + 3 * bx[k + 1],
                                       2800 - by[k + 1], 5));
    EXPECT_TRUE(wingtest::has_line(segs, 2150, 2800, 2450, 2800, 4));
    m.dxf2d.file.flush();
    const std::string dxf = dxftest::read_bytes(m.dxf2d.file.path());
    for (const char* t : {"BRAKE_DISTRIBUTION", "CENTER", "WING_TIP", " 70.00", "  6.00"})
        EXPECT_NE(dxf.find(t), std::string::npos) << t;
}

}  // namespace

}  // namespace cpw::linetest
