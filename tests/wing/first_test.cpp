/*
 * Checks what the first computations derive from a filled rib table: the printed area, the
 * centres, the layout steps and the sizes turned to cm. Each test fills the model through the
 * fixture, calls the phase and compares with values worked out by hand. The phase rewrites some
 * inputs in place, so looped cases fill their inputs again before each call. The last test goes
 * straight to the planform phase, which must refuse a rib with too many anchors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/errors.hpp"
#include "fixture.hpp"

namespace cpw::wingtest {

namespace {

using First = WingTest;

struct AreaCase {
    const char* wtype;
    std::vector<RibRow> ribs;
    const char* line;    // the console line
    double half_area;    // cm2, by hand: the centre strip plus one trapezoid per cell
    double cg_pct;
};

TEST_F(First, AreaLineAndCentreFromTheTrapezoids) {
    // The centre is the moment over the half area, as a percentage of rib 1's chord. In the first
    // case the mid-chords lie at 100, 97.5 and 90, so the cells' arms are 98.75 and 93.75; 3624375
    // / 37500 = 96.65, which is 48.325 % of 200.
    const std::vector<AreaCase> cases = {
        // 10*200 + 192.5*100 + 162.5*100; moment 200000 + 19250*98.75 + 16250*93.75.
        {"ds",
         {{10, 0, 200, 10, 0, 0, 25, 0, 0, 0},
          {110, 5, 190, 110, 0, 0, 25, 0, 0, 0},
          {210, 20, 160, 210, 0, 0, 25, 0, 0, 0}},
         " Area =  7.50 m2", 37500, 48.325},
        // 11.25 m2 a half: 22.50 m2 and 242.2 ft2 for the whole wing.
        {"pc",
         {{0, 0, 250, 0.01, 0, 0, 25, 0, 0, 0}, {450, 0, 250, 450, 0, 0, 25, 0, 0, 0}},
         " Area = 22.50 m2   242.2 ft2", 112500, 50},
        // 100 m2 does not fit its field.
        {"ss",
         {{0, 0, 250, 0.01, 0, 0, 25, 0, 0, 0}, {2000, 0, 250, 2000, 0, 0, 25, 0, 0, 0}},
         " Area = ***** m2", 500000, 50},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.line);
        Model fresh;
        // Swapping in an empty table keeps columns of the previous case from leaking into this
        // one.
        std::swap(m.rib, fresh.rib);
        m.wtype = c.wtype;
        set_ribs(c.ribs);
        const std::size_t before = console().size();
        first_computations(m);
        EXPECT_EQ(console().substr(before), std::string(c.line) + "\n");
        EXPECT_NEAR(m.half_area, c.half_area, 1e-9);
        EXPECT_NEAR(m.cg_pct, c.cg_pct, 1e-9);
    }
}

TEST_F(First, MassCentreCountsARibOnTheCentreLineOnce) {
    // g(1) = 72, g(2) = 86 at 36 % of the chord.
    struct Case {
        double xflat1, wcgy, wcgz;
    };
    // At 0.1 cm both ribs weigh the same: (72 + 86) / 2 = 79 and (0 + 30) / 2 = 15. At 0.3 cm rib
    // 1 weighs twice: (2 * 72 + 86) / 3 and 30 / 3 = 10.
    for (const Case& c : {Case{0.1, 79, 15}, Case{0.3, 230.0 / 3, 10}}) {
        SCOPED_TRACE(c.xflat1);
        set_ribs({{c.xflat1, 0, 200, 0.01, 0, 0, 25, 0, 0, 0},
                  {100, 50, 150, 100, 30, 0, 25, 0, 0, 0}});
        m.wcg_pct = 36;
        first_computations(m);
        EXPECT_EQ(m.wcgx, 0);
        EXPECT_NEAR(m.wcgy, c.wcgy, 1e-9);
        EXPECT_NEAR(m.wcgz, c.wcgz, 1e-9);
    }
}

TEST_F(First, LayoutStepsPanelOriginsAndAnchorsInCm) {
    small_wing();
    m.wscale = 1.5;
    m.sep_f3 = 2;
    m.sep_f6 = 0.2;
    m.rib(2, vdispl) = 4;
    first_computations(m);
    const Table2<double>& R = m.rib;
    EXPECT_EQ(m.ribpitchx, 525.0f);
    EXPECT_EQ(m.ribpitchy, 135.0f);
    EXPECT_EQ(m.dyhrib, static_cast<float>(0.8 * 50 * 1.5));
    EXPECT_EQ(m.pattern_x(0), -30);
    // 1.1 (single precision) times the span step times wscale, plus 10 mm * 0.2 plus 10.
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(m.pattern_x(i) - m.pattern_x(i - 1),
                    1.1 * (R(i, xflat) - R(i - 1, xflat)) * 1.5 + 12, 1e-4)
            << "panel " << i;
    // Rib 0 mirrors rib 1 at -20, so the first step is 40 cm wide: -30 + 66 + 12 = 48.
    EXPECT_NEAR(m.pattern_x(1), -30 + 1.1 * 40 * 1.5 + 12, 1e-4);
    EXPECT_DOUBLE_EQ(m.piece_gap, (250 + 243) * 0.5 * 1.5 * 0.2 * 2);
    EXPECT_EQ(R(2, vdispl), 6);
    for (int i = 0; i <= 4; ++i)
        EXPECT_DOUBLE_EQ(R(i, anchcm + 2), 50 * R(i, chord) / 100) << "rib " << i;
    // The fixture copies rib 1's inclination of 2 unchanged into row 0; the phase has to turn its
    // sign.
    EXPECT_EQ(R(0, beta), -2);
    EXPECT_EQ(m.text_h1, 8);
}

TEST_F(First, MarkSizesTurnToCmOnlyForTheSmallShapes) {
    struct Case {
        int shape1, shape5;
        double dinset, size5;
    };
    // Shapes 1 and 2 replace the 0.7 by the 4 mm of typm6(1) in cm; shape 3 leaves it. For mark 5,
    // shapes 3 and 1 turn 3 into 0.3, while shape 4 keeps 3.
    for (const Case& c : {Case{1, 3, 0.4, 0.3}, Case{2, 4, 0.4, 3}, Case{3, 1, 0.7, 0.3}}) {
        SCOPED_TRACE(c.shape1 * 10 + c.shape5);
        small_wing();
        m.dinset = 0.7;
        m.typm4(1) = c.shape1;
        m.typm6(1) = 4;
        m.typm4(5) = c.shape5;
        m.typm5(5) = 3;
        m.typm6(5) = 3;
        first_computations(m);
        EXPECT_DOUBLE_EQ(m.dinset, c.dinset);
        EXPECT_DOUBLE_EQ(m.typm5(5), c.size5);
        EXPECT_DOUBLE_EQ(m.typm6(5), c.size5);
        EXPECT_EQ(m.manchor, c.shape5);
    }
}

TEST_F(First, MoreThanSixAnchorsStopTheRun) {
    small_wing();
    m.rib(3, nanchor) = 7;
    try {
        planform(m);
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_NE(std::string(e.what()).find("rib 3 has 7 line anchors"), std::string::npos)
            << e.what();
    }
}

}  // namespace

}  // namespace cpw::wingtest
