// Anchors in the wing frame, anchor and line loads, target points and the ends of the main lines
// on the small wing with two plans.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture.hpp"

namespace cpw::linetest {

namespace {

class Nodes : public LinesTest {
  protected:
    void SetUp() override {
        LinesTest::SetUp();
        wing();
        plans();
    }
    void table() {
        calage(m);
        line_table(m);
    }
    // Point j..j+1 of rib i's 3D contour at the fraction that anchor k sits at on the profile.
    Pt on_contour(int i, int k) {
        const double x = m.u(i, k, kanch);
        for (int j = m.np(i, np_inlet1); j < m.np(i, np_total); ++j) {
            const double u1 = m.u(i, j, kprof), u2 = m.u(i, j + 1, kprof);
            if (!(u1 <= x && x <= u2)) continue;
            const double t = (x - u1) / (u2 - u1);
            return {m.x(i, j) + t * (m.x(i, j + 1) - m.x(i, j)),
                    m.y(i, j) + t * (m.y(i, j + 1) - m.y(i, j)),
                    m.z(i, j) + t * (m.z(i, j + 1) - m.z(i, j))};
        }
        ADD_FAILURE() << "anchor " << k << " of rib " << i << " is not on the lower surface";
        return {};
    }
};

TEST_F(Nodes, AnchorsSitOnTheirRibsAndTheBrakePointTakesTheLawsHeight) {
    m.brake_y(1) = 1;
    m.brake_y(2) = 1;
    m.rib(2, vdispl) = 4;   // lowered rib with washin: the anchors follow its contour
    ribs3d(m);
    rib_anchors(m);
    table();
    for (int i = 1; i <= m.nribs; ++i)
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE("rib " + std::to_string(i) + " anchor " + std::to_string(k));
            EXPECT_LT(dist(anchor(m, i, k), on_contour(i, k)), 1e-9);
        }
    for (int k = 1; k <= 4; ++k) {
        const Pt a = anchor(m, 0, k), b = anchor(m, 1, k);
        EXPECT_EQ(a.x, -b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.z, b.z);
    }
    // Span fractions of ribs 1 to 4 and the heights the law gives there.
    const double h[5] = {1, 1, 2, 4 + 2.0 / 30 * (220.0 / 3 - 70), 6};
    for (int i = 0; i <= m.nribs; ++i) {
        SCOPED_TRACE("brake point of rib " + std::to_string(i));
        const Pt a = anchor(m, i, 6), c = on_contour(i, 6);
        const double b = m.rib(i, beta) * m.pi / 180;
        EXPECT_NEAR(a.x - c.x, h[i] * std::sin(b), 1e-6);
        EXPECT_NEAR(a.y, c.y, 1e-9);
        EXPECT_NEAR(c.z - a.z, h[i] * std::cos(b), 1e-6);
    }
}

TEST_F(Nodes, LoadsAddUpFromTheAnchorsToTheRisers) {
    table();
    double anchors = 0;
    for (int i = 1; i <= m.nribs; ++i)
        for (int k = 1; k <= 4; ++k) anchors += m.anchload(i, k);
    EXPECT_NEAR(anchors, m.wload / 2, 1e-9);

    double risers = 0;
    for (int k = 1; k <= m.nlmain; ++k) {
        const int p = m.corda(k, cplan), l = m.corda(k, clev), o = m.corda(k, cord);
        if (l == 1) risers += m.lload(k);
        // A line carries the anchors of the paths through it, which its child lines share.
        double served = 0, children = 0;
        for (int j = 1; j <= m.npaths(p); ++j) {
            if (m.mc(p, j, mlev + 2 * (l - 1)) != l || m.mc(p, j, mord + 2 * (l - 1)) != o)
                continue;
            served += m.anchload(m.mc(p, j, mrib), m.mc(p, j, mrow));
        }
        for (int c = 1; c <= m.nlmain; ++c) {
            if (m.corda(c, cplan) != p || m.corda(c, clev) != l + 1) continue;
            bool child = false;
            for (int j = 1; j <= m.npaths(p); ++j)
                child = child || (m.mc(p, j, mord + 2 * (l - 1)) == o &&
                                  m.mc(p, j, mord + 2 * l) == m.corda(c, cord) &&
                                  m.mc(p, j, mlev + 2 * l) == l + 1);
            if (child) children += m.lload(c);
        }
        EXPECT_NEAR(m.lload(k), served, 1e-9) << "line " << k;
        if (l < m.corda(k, cnlev)) {
            EXPECT_NEAR(m.lload(k), children, 1e-9) << "line " << k;
        }
    }
    EXPECT_NEAR(risers, m.wload / 2, 1e-9);
}

TEST_F(Nodes, ARibWithoutLoadWeightOrWithOneAnchorLeavesTheTotal) {
    m.rib(3, loadw) = 0;
    m.rib(2, nanchor) = 1;
    m.rib(4, loadw) = 2;
    table();
    double total = 0;
    for (int i = 1; i <= m.nribs; ++i)
        for (int k = 1; k <= 6; ++k) total += m.anchload(i, k);
    EXPECT_NEAR(total, m.wload / 2, 1e-9);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(m.anchload(3, k), 0);
    const double s = m.rib(1, chord) + m.rib(2, chord) + 2 * m.rib(4, chord);
    EXPECT_NEAR(m.anchload(2, 1), m.wload / 2 * m.rib(2, chord) / s, 1e-5);
    EXPECT_NEAR(m.anchload(4, 2), m.wload / 2 * 0.31 * 2 * m.rib(4, chord) / s, 1e-5);
}

// Each path is one chain of lines: the karabiner, every level hanging from the one below, the
// last reaching the path's anchor.
TEST_F(Nodes, EveryPathIsAChainFromTheKarabinerToItsAnchor) {
    table();
    const Pt karab{m.xkarab, m.ykarab, m.zkarab};
    for (int p = 1; p <= m.nplans; ++p)
        for (int j = 1; j <= m.npaths(p); ++j) {
            SCOPED_TRACE("plan " + std::to_string(p) + " path " + std::to_string(j));
            const int n = m.mc(p, j, mnlev);
            int below = m.mc(p, j, mord);
            ASSERT_NE(line_of(m, p, 1, below), 0);
            EXPECT_EQ(dist(node1(m, p, 1, below), karab), 0);
            for (int l = 2; l <= n; ++l) {
                const int o = m.mc(p, j, mord + 2 * (l - 1));
                const int k = line_of(m, p, l, o);
                ASSERT_NE(k, 0);
                EXPECT_EQ(dist(node1(m, p, l, o), node2(m, p, l - 1, below)), 0);
                EXPECT_EQ(dist(lower(m, k), node1(m, p, l, o)), 0);
                EXPECT_EQ(dist(upper(m, k), node2(m, p, l, o)), 0);
                below = o;
            }
            EXPECT_EQ(dist(node2(m, p, n, below), anchor(m, m.mc(p, j, mrib), m.mc(p, j, mrow))),
                      0);
        }
}

// Risers and intermediate nodes stand a whole number of cm along the way to their targets.
TEST_F(Nodes, IntermediateNodesStandWholeCentimetresTowardsTheirTargets) {
    table();
    for (int k = 1; k <= m.nlmain; ++k) {
        const int l = m.corda(k, clev), n = m.corda(k, cnlev);
        const Pt a = lower(m, k), b = upper(m, k);
        const Pt t{m.xseg(k, 3), m.yseg(k, 3), m.zseg(k, 3)};
        const double d = dist(a, b);
        const double reach = static_cast<float>(dist(a, t));
        double want = -1;
        if (l == 1) want = 45;   // riser of 45.9 cm
        if (l == 2 && n == 3) want = std::trunc(reach - 200);
        if (l == 2 && n == 4) want = std::trunc(reach - 300);
        if (l == 3 && n == 4) want = 180;
        if (want < 0) continue;
        SCOPED_TRACE("line " + std::to_string(k));
        EXPECT_NEAR(d, want, 1e-9);
        // on the way to the target
        EXPECT_NEAR(d + dist(b, t), dist(a, t), 1e-6);
    }
}

TEST_F(Nodes, TargetsWeightTheAnchorsByTheMode) {
    // Plan 1 line 3 1 serves A on ribs 1 and 2: the weights add up to the divisor.
    m.lines_mode = 1;
    m.rib(1, chord) = 150.6;
    m.rib(2, chord) = 200.7;
    table();
    const int k = line_of(m, 1, 3, 1);
    const Pt a = anchor(m, 1, 1), b = anchor(m, 2, 1);
    EXPECT_NEAR(m.xseg(k, 3), (150.6 * a.x + 200.7 * b.x) / 351.3, 1e-9);
    EXPECT_NEAR(m.zseg(k, 3), (150.6 * a.z + 200.7 * b.z) / 351.3, 1e-9);

    // Anchors that all weigh nothing give no target: the run stops at the line's path row.
    m.lines_mode = 3;
    m.wload = 0;
    const std::string e = failure(line_table);
    EXPECT_NE(e.find("canopywrights.txt:108: section 9 (line plans): path 8 of plan 1: line 1 1 "
                     "weighs its anchors by their loads (weighting 3), but its anchors carry no "
                     "load"),
              std::string::npos)
        << e;
}

TEST_F(Nodes, ALineWithNothingToHangFromStopsTheRun) {
    for (int j = 1; j <= 8; ++j) m.mc(2, j, mord) = 2;   // plan 2's riser is 1 2
    std::string e = failure(line_table);
    EXPECT_NE(e.find("path 1 of plan 2"), std::string::npos) << e;
    EXPECT_NE(e.find("hangs from line 1 1, which its plan does not have"), std::string::npos) << e;

    for (int j = 1; j <= 8; ++j) m.mc(2, j, mord) = 1;
    m.mc(1, 8, mlev + 2) = 0;   // path 8 names line 3 5 but no level-2 line
    m.mc(1, 8, mord + 2) = 0;
    e = failure(line_table);
    EXPECT_NE(e.find("canopywrights.txt:108: section 9 (line plans): path 8 of plan 1"),
              std::string::npos)
        << e;
    EXPECT_NE(e.find("no line at level 2 to hang it from"), std::string::npos) << e;
}

}  // namespace

}  // namespace cpw::linetest
