// Line characteristics: loops, weights, areas, drag and the totals of both halves.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture.hpp"

namespace cpw::linetest {

namespace {

class Characteristics : public LinesTest {
  protected:
    // Line k of level l and type t, `len` cm to make, hanging at chord position y.
    void hand_line(int k, int l, int t, double len, double y) {
        m.corda(k, clev) = l;
        m.corda(k, ctyplev + l) = t;
        m.llene(k) = len;
        m.yseg(k, 1) = y;
        m.yseg(k, 2) = y + 10;
        m.zseg(k, 1) = 600;
        m.zseg(k, 2) = 600 - len;
    }
};

TEST_F(Characteristics, WorkedByHand) {
    types();
    m.lta(5) = 1;           // a 1 mm line with spliced loops of 10 cm
    m.ltlooplen(5) = 10;
    m.ro = 1.225;
    m.vflow = 10;
    m.mu = 18;
    hand_line(1, 1, 1, 50, 80);    // riser webbing
    hand_line(2, 2, 2, 400, 60);
    hand_line(3, 3, 5, 500, 40);
    hand_line(4, 1, 6, 180, 200);  // the brake line
    m.nlmain = 3;
    m.nltot = 4;
    line_characteristics(m);

    EXPECT_EQ(m.corda(3, ctype), 5);
    // Riser: weight with its loops, area without them.
    EXPECT_DOUBLE_EQ(m.llenl(1), 74);
    EXPECT_DOUBLE_EQ(m.lweight(1), 74.0 / 100 * 20);
    EXPECT_DOUBLE_EQ(m.lsurf(1), 50 * 10 * 25);
    EXPECT_EQ(m.lcdl(1), static_cast<double>(1.98f));
    // Spliced loops: two loop areas times (sqrt 2 - 2) less.
    EXPECT_NEAR(m.lsurf(3), 5082.84271, 1e-5);
    EXPECT_DOUBLE_EQ(m.lsurf(2), (400 + 24) * 10 * m.lta(2));

    const double re2 = 1.225 * 10 * m.lta(2) * static_cast<double>(0.001f) /
                       (18 * static_cast<double>(1e-6f));
    EXPECT_DOUBLE_EQ(m.lreyn(2), re2);
    EXPECT_NEAR(m.lcdl(2), 10 * std::pow(re2, -2.0 / 3) + 1, 1e-6);
    EXPECT_DOUBLE_EQ(m.zlmid(2), 400);

    // Totals of both halves: the riser webbing is not line length, the brake line is.
    EXPECT_FLOAT_EQ(m.totlen, (400 + 500 + 180) / 50.0f);
    EXPECT_FLOAT_EQ(m.totlenl, (424 + 520 + 204) / 50.0f);
    EXPECT_DOUBLE_EQ(m.rmass, m.lweight(1) / 500);
    EXPECT_DOUBLE_EQ(m.rarea, 12500.0 * 2 / 1e6);
    double g = 0, a = 0, gy = 0, cd = 0;
    for (int k = 1; k <= 4; ++k) {
        g += 2 * m.lweight(k);
        a += 2 * m.lsurf(k);
        gy += 2 * m.lweight(k) * m.ylmid(k);
        cd += m.lsurf(k) * static_cast<double>(1e-6f) * m.lcdl(k);
    }
    EXPECT_NEAR(m.lmass, g / 1000, 1e-12);
    EXPECT_NEAR(m.larea, a / 1e6, 1e-12);
    EXPECT_NEAR(m.lcgy, gy / g, 1e-9);
    EXPECT_EQ(m.lcgx, 0);
    EXPECT_NEAR(m.cdlines, cd / (a / 1e6 * 0.5), 1e-12);
}

TEST_F(Characteristics, TypeOneIsLeftOutOfTheLineLengthWhateverItIs) {
    types();
    m.ltsec[1] = "c";
    m.lta(1) = 2;
    hand_line(1, 1, 1, 50, 0);
    hand_line(2, 2, 1, 300, 0);
    hand_line(3, 3, 3, 200, 0);
    m.nlmain = m.nltot = 3;
    line_characteristics(m);
    EXPECT_FLOAT_EQ(m.totlen, 200 / 50.0f);
    // a round riser counts its loops in its area
    EXPECT_DOUBLE_EQ(m.rarea, (50 + 24) * 10 * 2.0 * 2 / 1e6);
    EXPECT_NE(m.lcdl(1), static_cast<double>(1.98f));
}

// On the whole wing, main and brake lines: the totals are the sums over the lines.
TEST_F(Characteristics, TotalsAreTheSumsOverAllLines) {
    wing();
    plans();
    run_lines();
    ASSERT_GT(m.nltot, m.nlmain);
    float len = 0;
    double mass = 0, area = 0;
    for (int k = 1; k <= m.nltot; ++k) {
        if (m.corda(k, ctype) >= 2) len = static_cast<float>(len + m.llene(k));
        mass += 2 * m.lweight(k);
        area += 2 * m.lsurf(k);
        EXPECT_EQ(m.llenm(k), m.llene(k));
    }
    EXPECT_FLOAT_EQ(m.totlen, len / 50);
    EXPECT_NEAR(m.lmass, mass / 1000, 1e-12);
    EXPECT_NEAR(m.larea, area / 1e6, 1e-12);
    EXPECT_GT(m.totlen, 20);   // a wing of 6 m span: tens of metres
    EXPECT_LT(m.totlen, 200);
}

}  // namespace

}  // namespace cpw::linetest
