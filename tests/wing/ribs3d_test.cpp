/*
 * Checks how airfoil files become ribs in space: counts, profile in cm, anchors, cutting outline,
 * thickness and the placed 3D points. The fixture writes one section in two file layouts into a
 * fresh directory and makes that the working directory, since ribs name their airfoils by relative
 * path. A test sets up the wing, changes single ribs, then runs the first computations before the
 * rib phase. Points run from the upper trailing edge over the nose to the lower trailing edge, so
 * point 1 is a trailing edge and np_le the nose; most checks rebuild their expected values from
 * that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../driver/program.hpp"
#include "records/errors.hpp"
#include "fixture.hpp"

namespace cpw::wingtest {

namespace {

double dist3(const Model& m, int i, int j1, int j2) {
    const double dx = m.x(i, j2) - m.x(i, j1), dy = m.y(i, j2) - m.y(i, j1),
                 dz = m.z(i, j2) - m.z(i, j1);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Whether (u, v) lies inside the closed contour of stage k of rib i.
bool inside(const Model& m, int i, int k, double u, double v) {
    bool in = false;
    const int n = m.np(i, np_total);
    // Starting p at the last point includes the edge that closes the contour from the last point
    // back to the first.
    for (int j = 1, p = n; j <= n; p = j++) {
        const double uj = m.u(i, j, k), vj = m.v(i, j, k), up = m.u(i, p, k), vp = m.v(i, p, k);
        // A ray towards greater u flips the answer at each edge it crosses. An edge counts only
        // when its ends lie on different sides of v, so a level edge is skipped and the division
        // never meets a zero height.
        if ((vj > v) != (vp > v) && u < (up - uj) * (v - vj) / (vp - vj) + uj) in = !in;
    }
    return in;
}

class Ribs3d : public WingTest {
  protected:
    void SetUp() override {
        WingTest::SetUp();
        here = std::make_unique<testing::InDir>(dir.path);
        // With 30 segments a surface there are 61 points, the nose being point 31. The inlet over
        // k = 3 to 9 gives first point 34 and 7 points, so it ends at point 40; 22 lower points
        // then run from 40 to 61, the shared point counted twice.
        write_txt("a.txt", four_digit(30), 3, 9);
        write_dat("a.dat", four_digit(30));
    }
    // The small wing on one airfoil, its first computations done.
    void wing(const std::string& airfoil = "a.txt") {
        small_wing();
        // Covers the row beyond the tip as well; rib 0 follows separately because the fixture's
        // rows give it no file name.
        for (int i = 1; i <= m.nribs + 1; ++i) m.airfoil_file[i] = airfoil;
        m.airfoil_file[0] = airfoil;
    }
    // Returns the message of the run error, or a text that matches none of the expected ones, so a
    // case that fails to stop shows up in the comparison.
    std::string failure() {
        try {
            first_computations(m);
            ribs3d(m);
        } catch (const RunError& e) {
            return e.what();
        }
        return "no error";
    }
    // Destroyed before the fixture's directory, which is a member of the base class, so the
    // working directory guard ends while the directory object still exists.
    std::unique_ptr<testing::InDir> here;
};

TEST_F(Ribs3d, EveryRibHasItsChordWashinAndVaultPosition) {
    wing();
    // A displacement and a plan rotation on one rib each: neither may change the chord length, but
    // they move the pivot or turn the rib plane, so the checks below leave those ribs out where
    // needed.
    m.rib(2, vdispl) = 3;
    m.rib(3, rotz) = 5;
    first_computations(m);
    ribs3d(m);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE("rib " + std::to_string(i));
        const Table2<double>& R = m.rib;
        const int le = m.np(i, np_le);
        ASSERT_EQ(le, 31);
        EXPECT_NEAR(dist3(m, i, le, 1), R(i, chord), 1e-9);
        const double dx = m.x(i, 1) - m.x(i, le), dy = m.y(i, 1) - m.y(i, le),
                     dz = m.z(i, 1) - m.z(i, le);
        const double b = R(i, beta) * m.pi / 180;
        if (R(i, rotz) == 0) {
            // Back into the rib plane: the chord's height there gives the washin.
            const double dv = -dz * std::cos(b) + dx * std::sin(b);
            EXPECT_NEAR(std::atan2(-dv, dy) * 180 / m.pi, R(i, washin), 1e-9);
        }
        if (R(i, vdispl) == 0 && R(i, rotz) == 0) {
            // The washin pivot stays where the vault puts the rib.
            const double t = R(i, washpiv) / 100;
            EXPECT_NEAR(m.x(i, le) + t * dx, R(i, xvault), 1e-9);
            // Along y the pivot keeps its place in the flat plan. For rib 2 that is 2 + 25 * 243 /
            // 100 = 62.75, whatever its washin.
            EXPECT_NEAR(m.y(i, le) + t * dy, R(i, yle) + R(i, washpiv) * R(i, chord) / 100, 1e-9);
            EXPECT_NEAR(m.z(i, le) + t * dz, R(i, zvault), 1e-9);
        }
        if (R(i, vdispl) == 0) {
            // The rib-plane point stands 50 cm off the middle of the chord.
            const double mx = (m.x(i, 1) + m.x(i, le)) / 2, my = (m.y(i, 1) + m.y(i, le)) / 2,
                         mz = (m.z(i, 1) + m.z(i, le)) / 2;
            EXPECT_NEAR(std::hypot(m.rplx(i) - mx, m.rply(i) - my, m.rplz(i) - mz), 50, 1e-9);
        }
    }
}

TEST_F(Ribs3d, StraightRibSitsAtItsVaultPoint) {
    wing();
    m.rib(2, washin) = 0;
    m.rib(2, beta) = 0;
    first_computations(m);
    ribs3d(m);
    for (int j = 1; j <= m.np(2, np_total); ++j) {
        EXPECT_NEAR(m.x(2, j), m.rib(2, xvault), 1e-12);
        // The kfile stage holds fractions of the chord, so 243 turns them into cm. z grows
        // downwards, which is why a height on the section is subtracted.
        EXPECT_NEAR(m.y(2, j), m.rib(2, yle) + 243 * m.u(2, j, kfile), 1e-9);
        EXPECT_NEAR(m.z(2, j), m.rib(2, zvault) - 243 * m.v(2, j, kfile), 1e-9);
    }
}

TEST_F(Ribs3d, RibZeroMirrorsRibOneInBothLayouts) {
    for (const char* name : {"a.txt", "a.dat"}) {
        SCOPED_TRACE(name);
        wing(name);
        first_computations(m);
        ribs3d(m);
        for (int c : {np_total, np_inlet1, np_ninlet, np_nlower, np_le})
            EXPECT_EQ(m.np(0, c), m.np(1, c));
        // The row beyond the tip takes its counts from the rib before the tip: with four ribs, row
        // 5 follows rib 3.
        for (int c : {np_total, np_inlet1, np_ninlet, np_nlower}) EXPECT_EQ(m.np(5, c), m.np(3, c));
        for (int j = 1; j <= m.np(1, np_total); ++j) {
            EXPECT_EQ(m.x(0, j), -m.x(1, j));
            EXPECT_EQ(m.y(0, j), m.y(1, j));
            EXPECT_EQ(m.z(0, j), m.z(1, j));
            // Only the position in space is mirrored; the flat profile of rib 0 equals that of rib
            // 1 without a change of sign.
            EXPECT_EQ(m.u(0, j, kprof), m.u(1, j, kprof));
            EXPECT_EQ(m.xmir(j), -m.x(1, j));
        }
    }
}

TEST_F(Ribs3d, ThicknessFactorThickensOnlyTheOwnLayout) {
    const Points pts = four_digit(30);
    for (const char* name : {"a.txt", "a.dat"}) {
        SCOPED_TRACE(name);
        wing(name);
        m.rib(3, thickf) = 1.2;
        first_computations(m);
        ribs3d(m);
        // The factor on rib 3 applies to the layout with counts; the plain coordinate list has to
        // come through unchanged.
        const double f = std::string(name) == "a.txt" ? 1.2 : 1.0;
        // Expected values go through the same seven decimals as the file, so rounding in the text
        // does not count as an error. The four points lie on the upper surface, in percent of the
        // chord.
        for (int j : {1, 5, 12, 20})
            EXPECT_NEAR(m.v(3, j, kpct), 100 * f * std::stod(fixed(pts[j - 1].second)), 1e-12);
    }
}

TEST_F(Ribs3d, AnchorsOnTheLowerSurfaceWithTheirContourLength) {
    wing();
    m.rib(2, anchpct) = 0;
    first_computations(m);
    ribs3d(m);
    const int n = m.np(2, np_total), le = m.np(2, np_le);
    auto seg = [&](int j) {
        return std::hypot(m.u(2, j + 1, kprof) - m.u(2, j, kprof),
                          m.v(2, j + 1, kprof) - m.v(2, j, kprof));
    };
    // The contour length of an anchor is measured from the lower trailing edge, so it is the whole
    // lower surface less the part between nose and anchor.
    double lower = 0;
    for (int j = le; j < n; ++j) lower += seg(j);
    // At the nose: the first lower segment, the whole lower surface long.
    EXPECT_EQ(m.rib(2, anchu), 0);
    EXPECT_EQ(m.rib(2, anchv), 0);
    EXPECT_NEAR(m.rib(2, anchs), lower, 1e-9);
    // C at 50 %: on the lower surface between the two points around it.
    const double uc = 0.5 * 243;
    // Walks from the nose to the segment that holds u = 121.5 cm; starting at the nose keeps the
    // search off the upper surface, which passes the same u.
    int j = le;
    while (m.u(2, j + 1, kprof) <= uc) ++j;
    const double t = (uc - m.u(2, j, kprof)) / (m.u(2, j + 1, kprof) - m.u(2, j, kprof));
    const double vc = m.v(2, j, kprof) + t * (m.v(2, j + 1, kprof) - m.v(2, j, kprof));
    EXPECT_DOUBLE_EQ(m.rib(2, anchu + 2), uc);
    EXPECT_NEAR(m.rib(2, anchv + 2), vc, 1e-9);
    EXPECT_LT(m.rib(2, anchv + 2), 0);
    // Whole segments up to point j, then the share t of the segment that holds the anchor.
    double front = 0;
    for (int k = le; k < j; ++k) front += seg(k);
    front += t * seg(j);
    EXPECT_NEAR(m.rib(2, anchs + 2), lower - front, 1e-9);
}

TEST_F(Ribs3d, CuttingOutlineOneRibAllowanceOutsideTheProfile) {
    wing();
    first_computations(m);
    ribs3d(m);
    for (int i = 0; i <= 4; ++i)
        for (int j = 1; j <= m.np(i, np_total); ++j) {
            const double du = m.u(i, j, kribcut) - m.u(i, j, kprof);
            const double dv = m.v(i, j, kribcut) - m.v(i, j, kprof);
            EXPECT_NEAR(std::hypot(du, dv), 0.8, 1e-12) << "rib " << i << " point " << j;
            // The distance alone would also accept an outline shifted inwards, so each cut point
            // must lie outside the profile too.
            EXPECT_FALSE(inside(m, i, kprof, m.u(i, j, kribcut), m.v(i, j, kribcut)))
                << "rib " << i << " point " << j;
        }
}

TEST_F(Ribs3d, CuttingOutlineStaysOutsideANoseThatRunsAheadOfItsLeadingEdge) {
    // 161 points; the last upper points before (0, 0) lie ahead of it.
    write_txt("nose.txt", five_digit_230(80), 3, 9);
    wing("nose.txt");
    first_computations(m);
    ribs3d(m);
    for (int i = 0; i <= 4; ++i) {
        const int n = m.np(i, np_total), le = m.np(i, np_le);
        ASSERT_EQ(n, 161);
        // Makes sure the section really has a point more than 1 mm ahead of the nose; without one
        // this test would check nothing new.
        ASSERT_LT(std::min(m.u(i, le - 1, kprof), m.u(i, le - 2, kprof)), -0.1) << i;
        for (int j = 1; j <= n; ++j) {
            const double du = m.u(i, j, kribcut) - m.u(i, j, kprof);
            const double dv = m.v(i, j, kribcut) - m.v(i, j, kprof);
            EXPECT_NEAR(std::hypot(du, dv), 0.8, 1e-12) << "rib " << i << " point " << j;
            EXPECT_FALSE(inside(m, i, kprof, m.u(i, j, kribcut), m.v(i, j, kribcut)))
                << "rib " << i << " point " << j;
            // The two trailing-edge points have a segment on one side only, hence no bisector.
            if (j == 1 || j == n) continue;
            // Along the bisector of the outward normals of both segments (right of travel).
            double bu = 0, bv = 0;
            // The normal of a segment (tu, tv) is (tv, -tu): on the upper surface travel is
            // towards smaller u, so (-1, 0) gives (0, 1), upwards and out.
            for (int a : {j - 1, j}) {
                const double tu = m.u(i, a + 1, kprof) - m.u(i, a, kprof);
                const double tv = m.v(i, a + 1, kprof) - m.v(i, a, kprof);
                bu += tv / std::hypot(tu, tv);
                bv -= tu / std::hypot(tu, tv);
            }
            // A zero cross product also holds for the opposite direction; the positive dot product
            // below settles that the offset points outwards.
            EXPECT_NEAR(du * bv - dv * bu, 0.0, 1e-9) << "rib " << i << " point " << j;
            EXPECT_GT(du * bu + dv * bv, 0.0) << "rib " << i << " point " << j;
        }
    }
}

TEST_F(Ribs3d, ThicknessFromTheHighestAndLowestPoints) {
    wing();
    first_computations(m);
    ribs3d(m);
    for (int i = 0; i <= 4; ++i) {
        double top = -1e9, bottom = 1e9;
        for (int j = 1; j <= m.np(i, np_total); ++j) {
            top = std::max(top, m.v(i, j, kprof));
            bottom = std::min(bottom, m.v(i, j, kprof));
        }
        // Measured on the profile in cm, not on the cutting outline, which would add the allowance
        // at top and bottom.
        EXPECT_DOUBLE_EQ(m.rib(i, thick), top - bottom) << "rib " << i;
        EXPECT_NEAR(m.rib(i, thickpct), 100 * (top - bottom) / m.rib(i, chord), 1e-12);
    }
}

TEST_F(Ribs3d, AirfoilsThatCannotMakeAPanelStopTheRun) {
    const Points pts = four_digit(30);
    Points shifted = pts;
    // Moves the point at (0, 0) to (0.001, 0), so the file has no point left to serve as the
    // leading edge.
    for (auto& p : shifted) p.first += 0.001;
    write_txt("noleading.txt", shifted, 3, 9);
    // A lower-surface point written twice: a segment of no length.
    Points doubled = pts;
    doubled.insert(doubled.begin() + 45, doubled[45]);
    write_txt("doubled.txt", doubled, 3, 9);
    Points far = pts;
    far[10].second = 1e9;
    write_txt("far.txt", far, 3, 9);
    write_txt("coarse.txt", four_digit(20), 3, 9);
    write_txt("long.txt", four_digit(250), 3, 9);
    testing::spit(dir.path + "/badcount.txt",
                  testing::with_line(testing::slurp(dir.path + "/a.txt"), 4, "8"));
    struct Case {
        int rib;
        const char* file;
        const char* says;
    };
    // Two files appear twice because their message prints coordinates in the middle; the text on
    // either side is looked for separately.
    const std::vector<Case> cases = {
        {3, "a.foil", "the airfoil file of rib 3, \"a.foil\", ends neither in \"dat\""},
        {2, "long.txt", "long.txt:5: airfoil of rib 2: 501 points"},
        {2, "badcount.txt", "badcount.txt:5: airfoil of rib 2: 61 points, inlet from point 34 "
                            "over 8 points, 22 lower-surface points: the counts do not fit"},
        {4, "noleading.txt", "section 2 (airfoils): rib 4: its airfoil file \"noleading.txt\" "
                             "has no leading-edge point"},
        {2, "doubled.txt", "doubled.txt:52: airfoil of rib 2: point 47 ("},
        {2, "doubled.txt", ") repeats point 46"},
        {2, "far.txt", "far.txt:16: airfoil of rib 2: point 11 ("},
        {2, "far.txt", ", 1e+09) lies more than 10 chords from the nose"},
        {3, "coarse.txt", "ribs 2 and 3 have airfoils of different point counts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        wing();
        // Has to follow wing(), which gives every rib the sound airfoil again; the bad file then
        // sits on one rib alone.
        m.airfoil_file[c.rib] = c.file;
        const std::string e = failure();
        EXPECT_NE(e.find(c.says), std::string::npos) << e;
    }
}

}  // namespace

}  // namespace cpw::wingtest
