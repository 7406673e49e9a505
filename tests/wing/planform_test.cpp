/*
 * Checks the plan drawing by reading its lines back from the DXF file. Each test fills the
 * four-rib wing, runs the first computations and then the planform phase, and picks lines by
 * colour and end points. A test has one drawing that only grows, so tests that loop over cases
 * count the lines of a colour before the phase and look at the difference. Expected y values
 * follow from a rib's leading edge plus a percentage of its chord, and most features are looked
 * for on both wing halves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fixture.hpp"

namespace cpw::wingtest {

namespace {

using Planform = WingTest;

TEST_F(Planform, SheetFramesAtTheMultiplesOfTheSheet) {
    small_wing();
    m.xkf = 0.8;
    first_computations(m);
    planform(m);
    const float h = 890.95f;
    std::set<std::tuple<long, long, long, long>> want, got;
    // Rounding to thousandths lets edges be compared as integers. The order of the ends stays in
    // the key, so an edge drawn the other way round would not match.
    auto key = [](double x1, double y1, double x2, double y2) {
        return std::make_tuple(std::lround(x1 * 1e3), std::lround(y1 * 1e3), std::lround(x2 * 1e3),
                               std::lround(y2 * 1e3));
    };
    for (int I = 0; I <= 7; ++I)
        for (int J = 0; J <= 3; ++J) {
            const double x1 = (1260.0 * I - 630) * 0.8, x2 = (1260.0 * I + 630) * 0.8;
            const double y1 = (J * static_cast<double>(h) - 50) * 0.8;
            const double y2 = (J * static_cast<double>(h) + static_cast<double>(840.95f)) * 0.8;
            for (auto e : {key(x1, y1, x2, y1), key(x1, y1, x1, y2), key(x2, y1, x2, y2),
                           key(x1, y2, x2, y2)})
                want.insert(e);
        }
    const std::vector<Seg> frames = lines2d(9);
    for (const Seg& s : frames) got.insert(key(s.x1, s.y1, s.x2, s.y2));
    // Sheets side by side share an edge, which the sets merge into one entry. Only this count
    // shows that all 8 * 4 sheets drew their own four edges.
    EXPECT_EQ(frames.size(), 128u);
    EXPECT_EQ(got, want);
    // The grid spans -630 to 9450 and -50 to 840.95 + 3 sheets, times xkf.
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const Seg& s : frames) {
        x0 = std::min({x0, s.x1, s.x2});
        x1 = std::max({x1, s.x1, s.x2});
        y0 = std::min({y0, s.y1, s.y2});
        y1 = std::max({y1, s.y1, s.y2});
    }
    EXPECT_NEAR(x0, -630 * 0.8, 1e-4);
    EXPECT_NEAR(x1, 9450 * 0.8, 1e-4);
    EXPECT_NEAR(y0, -50 * 0.8, 1e-4);
    EXPECT_NEAR(y1, (static_cast<double>(840.95f) + 3 * static_cast<double>(h)) * 0.8, 1e-4);
}

TEST_F(Planform, RibsEdgesAndVaultDrawTheWholeWing) {
    small_wing();
    first_computations(m);
    planform(m);
    const std::vector<Seg> all = lines2d();
    const Table2<double>& R = m.rib;
    for (int i = 1; i <= 4; ++i) {
        for (double s : {1.0, -1.0}) {
            EXPECT_TRUE(has_line(all, s * R(i, xflat), R(i, yle), s * R(i, xflat), R(i, yte), 5))
                << "rib " << i;
            // The tip rib has no outer neighbour, so edges and vault run over three cells a side.
            // The vault is the front view, set 380 cm further along y to keep it off the plan.
            if (i < 4) {
                EXPECT_TRUE(has_line(all, s * R(i, xflat), R(i, yle), s * R(i + 1, xflat),
                                     R(i + 1, yle), 1));
                EXPECT_TRUE(has_line(all, s * R(i, xflat), R(i, yte), s * R(i + 1, xflat),
                                     R(i + 1, yte), 3));
                EXPECT_TRUE(has_line(all, s * R(i, xvault), R(i, zvault) + 380,
                                     s * R(i + 1, xvault), R(i + 1, zvault) + 380, 5));
            }
        }
    }
    // The centre cell joins rib 1 at x = 20 to its own mirror image, so it is one line across
    // rather than a pair.
    EXPECT_TRUE(has_line(all, -20, 0, 20, 0, 1));
    EXPECT_TRUE(has_line(all, -20, 250, 20, 250, 3));
    // Classic inlets at rib 1's 2 % and 9 %: the open cells at both ends.
    EXPECT_TRUE(has_line(all, 120, 2 + 2.43 * 2, 220, 8 + 2.24 * 2, 6));
    // One percent of chord is 2.43 cm on rib 2 and 2.24 cm on rib 3, added to leading edges at 2
    // and 8.
    EXPECT_TRUE(has_line(all, -120, 2 + 2.43 * 9, -220, 8 + 2.24 * 9, 6));
    // Anchor ticks 3 cm either side of the rib at A..D.
    EXPECT_TRUE(has_line(all, 217, 8 + 2.24 * 28, 223, 8 + 2.24 * 28, 1));
    // Column D at 75 % on the mirrored rib 3: 8 + 168 = 176 cm, from 3 cm outside x = -220 to 3 cm
    // inside.
    EXPECT_TRUE(has_line(all, -217, 8 + 2.24 * 75, -223, 8 + 2.24 * 75, 1));
}

TEST_F(Planform, PlanRotationLineOnlyPastAHundredthOfADegree) {
    for (double rz : {0.005, 0.02, -0.02}) {
        SCOPED_TRACE(rz);
        Model fresh;
        std::swap(m.rib, fresh.rib);
        small_wing();
        m.rib(3, rotz) = rz;
        first_computations(m);
        // Taken after the first computations and before the phase under test, so that only the
        // lines of this case count.
        const std::size_t before = lines2d(2).size();
        planform(m);
        // Two lines, one a wing half; the sign of the angle makes no difference to the count.
        EXPECT_EQ(lines2d(2).size() - before, rz == 0.005 ? 0u : 2u);
    }
}

TEST_F(Planform, FractionalBrakeRowAttachesTheNextRibAtTheTrailingEdge) {
    small_wing();
    m.nplans = 1;
    m.ibplan = 2;
    m.npaths(2) = 2;
    // A fractional row concerns the rib after it: 2.5 looks at rib 3. Rib 3 has its own 95 at
    // first, which must survive; once that is set to 0 further down, a second run must give it
    // 100.
    m.brake_pos(1) = 2.5;   // between ribs 2 and 3
    m.brake_pos(2) = 3.0;   // on rib 3 itself
    for (int i = 1; i <= 4; ++i) m.rib(i, anchpct + 5) = 0;
    m.rib(2, anchpct + 5) = 90;
    m.rib(3, anchpct + 5) = 95;
    first_computations(m);
    planform(m);
    EXPECT_EQ(m.rib(3, anchpct + 5), 95);   // already attached: kept
    EXPECT_EQ(m.rib(4, anchpct + 5), 0);    // integral row: nothing moves
    // The circle of row 1 sits half way from rib 2's 90 % to rib 3's 90 %, on both halves;
    // its first segment starts at the end of its first axis.
    const double x = (120 + 220) / 2.0, y = ((2 + 2.43 * 90) + (8 + 2.24 * 90)) / 2;
    // Rib 2's 90 % is applied to both ribs, although rib 3 holds 95: y is (220.7 + 209.6) / 2 =
    // 215.15 at x = 170 and -170. One start for each half makes two.
    int starts = 0;
    for (const Seg& s : lines2d(1))
        for (double cx : {x, -x})
            if (std::fabs(s.x1 - (cx + 0.75)) < 1e-3 && std::fabs(s.y1 - y) < 1e-3) ++starts;
    EXPECT_EQ(starts, 2);

    m.rib(3, anchpct + 5) = 0;
    planform(m);
    EXPECT_EQ(m.rib(3, anchpct + 5), 100);
}

TEST_F(Planform, ColourTicksRunFromTheirLeftEnd) {
    // One tick a surface at 30 % from the trailing edge of rib 2; the lower surface's on the
    // left half, none on a single-skin wing.
    for (const char* type : {"ds", "ss"}) {
        SCOPED_TRACE(type);
        Model fresh;
        std::swap(m.rib, fresh.rib);
        small_wing();
        m.wtype = type;
        m.ncol_ext = m.ncol_int = 1;
        m.cole_rib(1) = m.coli_rib(1) = 2;
        m.cole_nm(1) = m.coli_nm(1) = 1;
        m.xpc1e(1, 1) = m.xpc1i(1, 1) = 30;
        first_computations(m);
        const std::size_t upper = lines2d(4).size(), lower = lines2d(30).size();
        planform(m);
        const std::vector<Seg> ticks4 = lines2d(4), ticks30 = lines2d(30);
        // Positions count from the trailing edge, so 30 becomes 70 % from the leading edge: 2 +
        // 170.1 = 172.1.
        const double y = 2 + 2.43 * 70;
        // Exactly one new line of this colour makes the last one in the list the tick; with none,
        // back() below could read an empty vector.
        ASSERT_EQ(ticks4.size() - upper, 1u);
        EXPECT_NEAR(ticks4.back().x1, 118, 1e-9);
        EXPECT_NEAR(ticks4.back().x2, 122, 1e-9);
        EXPECT_NEAR(ticks4.back().y1, y, 6e-5);
        if (std::string(type) == "ss") {
            EXPECT_EQ(ticks30.size(), lower);
            // A single-skin wing has no new line of colour 30 to look at, so the checks of its
            // ends are skipped.
            continue;
        }
        ASSERT_EQ(ticks30.size() - lower, 1u);
        EXPECT_NEAR(ticks30.back().x1, -122, 1e-9);
        EXPECT_NEAR(ticks30.back().x2, -118, 1e-9);
        EXPECT_NEAR(ticks30.back().y2, y, 6e-5);
    }
}

TEST_F(Planform, DrawingAuditsCleanWithEveryVentType) {
    small_wing();
    m.gluevents = 1;
    const int types[4] = {5, -6, 4, -3};
    for (int i = 1; i <= 4; ++i) {
        m.rib(i, venttype) = types[i - 1];
        m.vpar(i, 18) = 20;
        m.vpar(i, 19) = 80;
        m.vpar(i, 20) = 60;
    }
    m.rib(2, midrib) = 60;
    m.ncol_ext = 1;
    m.cole_rib(1) = 2;
    m.cole_nm(1) = 2;
    m.xpc1e(1, 1) = 30;
    m.xpc1e(1, 2) = 60;
    m.ncol_int = -2;
    m.ncol_int4 = 1;
    m.coli4_rib(1) = 1;
    m.coli4_nm(1) = 1;
    m.xpac1i(1, 1) = 40;
    m.xpac2i(1, 1) = 45;
    first_computations(m);
    planform(m);
    const std::vector<Seg> all = lines2d();
    // Upper-surface marks on the right half only, lower-surface ones on the left.
    EXPECT_TRUE(has_line(all, 118, 2 + 2.43 * 70, 122, 2 + 2.43 * 70, 4));
    EXPECT_FALSE(has_line(all, -118, 2 + 2.43 * 70, -122, 2 + 2.43 * 70, 4));
    // The positions 40 and 45 count from the trailing edge of rib 1, chord 250: the mark runs from
    // 60 % on the centre line to 55 % on the mirrored rib at x = -20.
    EXPECT_TRUE(has_line(all, 0, 0 + 2.5 * 60, -20, 0 + 2.5 * 55, 30));
    // Middle rib of the cell between ribs 1 and 2: 60 % of the mean chord forward of the
    // mean trailing edge.
    EXPECT_TRUE(has_line(all, 70, 247.5 - 246.5 * 0.6, 70, 247.5, 8));
    // The drawing has to be ended and closed before the audit loads it, so this comes after the
    // last look at its lines.
    const dxftest::DxfSummary s = [&] {
        dxfend(m.dxf2d);
        m.dxf2d.file.close();
        return dxftest::audit_dxf(m.dxf2d.file.path());
    }();
    ASSERT_TRUE(s.loaded) << s.load_error;
    EXPECT_EQ(s.errors, 0) << s.json;
    EXPECT_EQ(s.texts.size(), 8u);
}

}  // namespace

}  // namespace cpw::wingtest
