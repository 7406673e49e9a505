#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture.hpp"

namespace cpw::linetest {

namespace {

class Calage : public LinesTest {
  protected:
    // Ribs without washin or plan rotation, inclined by their beta, so the angles are known.
    void flat_ribs() {
        set_ribs({{0, 0, 250, 0, 0, 0, 25, 0, 0, 50},
                  {120, 2, 245, 118, 10, 12, 25, 0, 0, 50},
                  {220, 8, 232, 212, 40, 30, 25, 0, 0, 50}});
        first_computations(m);
        ribs3d(m);
        design_values();
    }
};

TEST_F(Calage, WorkedByHand) {
    flat_ribs();
    const double pi = m.pi;
    struct Case {
        double calage, plumb, finesse;
    };
    for (Case c : {Case{30, 32, 8}, Case{31, 31, 9}, Case{36, 28, 0}}) {
        SCOPED_TRACE(c.calage);
        m.calage_pct = c.calage;
        m.plumb_pct = c.plumb;
        m.finesse = c.finesse;
        calage(m);
        // Central chord 250 cm, lines 600 cm and risers 45 cm.
        EXPECT_DOUBLE_EQ(m.calage_cm, 2.5 * c.calage);
        EXPECT_DOUBLE_EQ(m.plumb_cm, 2.5 * c.plumb);
        EXPECT_DOUBLE_EQ(m.hcp, 645);
        const double assiette = std::asin(2.5 * (c.plumb - c.calage) / 645) * 180 / pi;
        EXPECT_DOUBLE_EQ(m.assiette, assiette);
        const double glide = c.finesse == 0 ? 90 : std::atan(1 / c.finesse) * 180 / pi;
        EXPECT_NEAR(m.glide_angle, glide, 1e-12);
        EXPECT_DOUBLE_EQ(m.aoa, m.glide_angle - m.assiette);
        if (c.calage == c.plumb) {
            EXPECT_EQ(m.aoa, m.glide_angle);
        }
        EXPECT_EQ(m.xkarab, 20);
        EXPECT_EQ(m.ykarab, 2.5 * c.calage);
        EXPECT_EQ(m.zkarab, 645);
        EXPECT_EQ(m.yseg(0, 1), m.ykarab);
        EXPECT_EQ(m.zseg(0, 1), m.zkarab);
    }
}

// Untwisted ribs: the chord lies along y, so the local angle of attack is the glide-path angle;
// the rib plane leans by beta, so phi is asin(sin beta sin theta) up to its sign.
TEST_F(Calage, RibAnglesAgainstTheGlidePath) {
    flat_ribs();
    calage(m);
    const double theta = (m.glide_angle - m.assiette) * m.pi / 180;
    for (int i = 0; i <= m.nribs; ++i) {
        SCOPED_TRACE(i);
        const double b = m.rib(i, beta) * m.pi / 180;
        EXPECT_NEAR(m.chi(i), theta, 1e-9);
        EXPECT_NEAR(std::fabs(m.phi(i)), std::asin(std::fabs(std::sin(b) * std::sin(theta))),
                    1e-9);
    }
    EXPECT_NEAR(m.phi(0), -m.phi(1), 1e-12);

    // A forced assiette turns the glide path for the rib angles only.
    const double aoa = m.aoa, assiette = m.assiette;
    m.ifassiette = 1;
    m.fassiette = 5;
    calage(m);
    EXPECT_EQ(m.aoa, aoa);
    EXPECT_EQ(m.assiette, assiette);
    EXPECT_NEAR(m.chi(2), (m.glide_angle - 5) * m.pi / 180, 1e-9);
}

TEST_F(Calage, PilotOutOfReachOfTheLinesStopsTheRun) {
    flat_ribs();
    m.calage_pct = 30;
    m.plumb_pct = 300;   // 675 cm forward of the pilot, lines and risers 645 cm
    const std::string e = failure(calage);
    EXPECT_NE(e.find("section 8 (calage)"), std::string::npos) << e;
    EXPECT_NE(e.find("675.00 cm"), std::string::npos) << e;
}

TEST_F(Calage, FigureOfProfilePilotAndAngles) {
    flat_ribs();
    m.finesse = 100;   // one column wider than F5.2
    calage(m);
    const double y0 = 900;
    const std::vector<wingtest::Seg> segs = lines2d();
    EXPECT_TRUE(wingtest::has_line(segs, 0, y0, 250, y0, 8));
    EXPECT_TRUE(wingtest::has_line(segs, m.ykarab, y0, m.ykarab, y0 + 645, 1));
    EXPECT_TRUE(wingtest::has_line(segs, m.plumb_cm, y0, m.ykarab, y0 + 645, 3));
    const double ta = std::tan(m.assiette * m.pi / 180);
    EXPECT_TRUE(wingtest::has_line(segs, m.plumb_cm, y0, -100, y0 + (m.plumb_cm + 100) * ta, 4));
    EXPECT_EQ(lines2d(1).size(), static_cast<std::size_t>(m.np(1, np_total) - 1 + 1));

    m.dxf2d.file.flush();
    const std::string dxf = dxftest::read_bytes(m.dxf2d.file.path());
    for (const char* t : {"pilot", "calage= ", "assiette= ", "30.00", "32.00", "100.00"})
        EXPECT_NE(dxf.find(t), std::string::npos) << t;
}

}  // namespace

}  // namespace cpw::linetest
