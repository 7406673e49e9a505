// Line lengths, elastic corrections and the cascade drawings.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture.hpp"

namespace cpw::linetest {

namespace {

class Lengths : public LinesTest {
  protected:
    // Line k of plan p, level l, order o from a to b, carrying `load` kg.
    void hand_line(int k, int p, int l, int o, Pt a, Pt b, double load) {
        m.corda(k, cplan) = p;
        m.corda(k, clev) = l;
        m.corda(k, cord) = o;
        m.corda(k, cnlev) = 4;
        m.corda(k, ctyplev + l) = l;
        m.xnod1(p, l, o) = a.x;
        m.ynod1(p, l, o) = a.y;
        m.znod1(p, l, o) = a.z;
        m.xnod2(p, l, o) = b.x;
        m.ynod2(p, l, o) = b.y;
        m.znod2(p, l, o) = b.z;
        m.lload(k) = load;
        m.nlmain = k;
    }
    void check_wing(const char* type);
};

TEST_F(Lengths, ElasticCorrectionUnderTheLineLoad) {
    m.wtype = "ds";
    design_values();
    m.elcoef(1, 1) = 1;
    m.elcoef(1, 2) = 1;
    m.elcoef(1, 3) = 0.5;
    hand_line(1, 1, 1, 1, {0, 0, 700}, {0, 0, 645}, 45);       // riser: never corrected
    hand_line(2, 1, 2, 1, {0, 0, 645}, {360, 0, 165}, 20);     // 600 cm, 20 kg, 1 %
    hand_line(3, 1, 3, 1, {360, 0, 165}, {360, 200, 165}, 8);  // 200 cm, 8 kg, 0.5 %
    line_lengths(m);
    const double len[3] = {55, 600, 200}, elas[3] = {0, 12, 200 * 0.8 * 0.005};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(m.llen(k), len[k - 1], 1e-9);
        EXPECT_NEAR(m.lelas(k), elas[k - 1], 1e-9);
        EXPECT_DOUBLE_EQ(m.llene(k), m.llen(k) - m.lelas(k));
    }
}

TEST_F(Lengths, EachPlansCascadeDrawnAsAFrontViewInItsPlace) {
    m.wtype = "ds";
    design_values();
    m.color2d(3) = 3;
    hand_line(1, 1, 2, 1, {10, 0, 600}, {300, 50, 100}, 0);
    hand_line(2, 3, 2, 1, {10, 0, 600}, {300, 50, 100}, 0);
    line_lengths(m);
    EXPECT_TRUE(wingtest::has_line(lines2d(), 1110, 2400, 1400, 1900, 1));
    EXPECT_TRUE(wingtest::has_line(lines2d(), 1110 + 2520, 2400, 1400 + 2520, 1900, 3));

    // Coloured by line type: the colour of the line's own level's type.
    m.icoltype = 1;
    m.ltcol(2) = 30.7;
    line_lengths(m);
    EXPECT_EQ(m.corda(1, ctype), 2);
    EXPECT_EQ(m.lcolor(1), 30);
    EXPECT_EQ(lines2d(30).size(), 2u);

    const std::size_t n = lines2d().size();
    m.icoltype = 2;
    line_lengths(m);
    EXPECT_EQ(lines2d().size(), n);
}

// Every line as long as its nodes are apart, and the top line of every path reaching its
// anchor: on a single skin, the tab's apex.
void Lengths::check_wing(const char* type) {
    m.wtype = type;
    wing();
    for (int i = 0; i <= m.nribs + 1; ++i) m.rib(i, midrib) = 1;
    plans();
    calage(m);
    line_table(m);
    sstabs(m);
    line_lengths(m);
    for (int k = 1; k <= m.nlmain; ++k) {
        SCOPED_TRACE("line " + std::to_string(k));
        const int p = m.corda(k, cplan), l = m.corda(k, clev), o = m.corda(k, cord);
        EXPECT_NEAR(m.llen(k), dist(node1(m, p, l, o), node2(m, p, l, o)), 1e-9);
        EXPECT_EQ(dist(lower(m, k), node1(m, p, l, o)), 0);
        EXPECT_EQ(dist(upper(m, k), node2(m, p, l, o)), 0);
        if (l == m.corda(k, cnlev) && l >= 2) {
            EXPECT_EQ(dist(node2(m, p, l, o), anchor(m, m.corda(k, crib), m.corda(k, crow))), 0);
        }
    }
}

TEST_F(Lengths, DoubleSurfaceLinesRunBetweenTheirNodes) { check_wing("ds"); }

TEST_F(Lengths, SingleSkinTopLinesRunToTheTabApexes) { check_wing("ss"); }

}  // namespace

}  // namespace cpw::linetest
