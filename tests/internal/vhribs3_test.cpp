// Three-cell VH ribs on the small wing: cells that keep their 3D lengths and close, sewn lines
// on the lower surface of the outer ribs and crossing lines inside the middle ones, the rungs,
// the marks on the rib drawings at the lines' ends, and the rows that cannot be built.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixture.hpp"

namespace cpw {
namespace {

using hvrtest::dist2;
using hvrtest::HvrTest;
using hvrtest::surface_at;
using hvrtest::to_profile;

TEST_F(HvrTest, ThreeCellRibCellsKeepTheirLengthsAndClose) {
    // Rib 2, anchor 2: half width 3 on ribs 1 and 4, crossing lines of half length 6 at mid
    // height on ribs 2 and 3.
    row(1, {1, 4, 2, 2, 1, 1, 3, 6, 50, 90});
    vhrib4(m, 1);
    expect_true_lengths(1, m.sx2, m.sy2, m.sz2, 1, m.sx1, m.sy1, m.sz1, 2, 2);
    expect_true_lengths(2, m.sx1, m.sy1, m.sz1, 2, m.sx3, m.sy3, m.sz3, 3, 2);
    expect_true_lengths(3, m.sx3, m.sy3, m.sz3, 3, m.sx4, m.sy4, m.sz4, 4, 2);
    // The cells stand in the columns of their left ribs, in the row of the anchor.
    const double Y = 800 + 2 * 60;
    expect_closed_outline(1, 3300 + 100, Y, 3);
    expect_closed_outline(3, 3300 + 300, Y, 1);
    expect_closed_outline(2, 3300 + 200, Y, 30);

    // Left rungs in colour 3, middle in 2, right in 1, each followed by its mirror.
    const auto l3 = lines3d();
    ASSERT_EQ(l3.size(), 126u);
    for (std::size_t n = 0; n < l3.size(); ++n) {
        const int p = static_cast<int>(n % 42) / 2 + 1;
        EXPECT_EQ(l3[n].colour, n < 42 ? 3 : n < 84 ? 2 : 1) << n;
        const Table3<double>& xa = n < 42 ? m.sx2 : n < 84 ? m.sx1 : m.sx3;
        const int ra = n < 42 ? 1 : n < 84 ? 2 : 3;
        EXPECT_NEAR(l3[n].a.x, (n % 2 ? -1 : 1) * xa(ra, p, 2), 1e-3) << n;
    }
}

TEST_F(HvrTest, ThreeCellRibLinesOnTheRibsAsTheRowGives) {
    struct Case {
        double height, angle;
    };
    for (const Case c : {Case{50, 90}, Case{0, 90}, Case{100, 90}, Case{30, 0}, Case{40, 20}}) {
        SCOPED_TRACE(std::to_string(c.height) + " " + std::to_string(c.angle));
        row(1, {1, 4, 2, 2, 1, 1, 3, 6, c.height, c.angle});
        // Extra half widths on ribs 1 and 4, as a row given in % of the chord leaves them.
        m.hvr(1, hvw15) = 0.5;
        m.hvr(1, hvw16) = 1.5;
        vhrib4(m, 1);
        // Sewn lines: along the lower surface of ribs 1 and 4 around the anchor.
        for (auto [q, half] : {std::pair{1, 3.5}, std::pair{4, 4.5}}) {
            const Table3<double>& ul = q == 1 ? m.ucnt2 : m.ucnt4;
            const Table3<double>& vl = q == 1 ? m.vcnt2 : m.vcnt4;
            const double u3 = m.u(q, 2, kanch);
            EXPECT_DOUBLE_EQ(ul(q, 2, 1), u3 - half) << q;
            EXPECT_NEAR(ul(q, 2, 21), u3 + half, 1e-5) << q;
            for (int j = 1; j <= 21; ++j)
                EXPECT_LT(to_profile(m, q, m.np(q, np_inlet1), m.np(q, np_total), ul(q, 2, j),
                                     vl(q, 2, j)),
                          1e-6)
                    << q << " " << j;
        }
        // Crossing lines on ribs 2 and 3.
        for (int q : {2, 3}) {
            const Table3<double>& ul = q == 2 ? m.ucnt1 : m.ucnt3;
            const Table3<double>& vl = q == 2 ? m.vcnt1 : m.vcnt3;
            const double u3 = m.u(q, 2, kanch);
            auto at = [&](double x) {
                const double lo = surface_at(m, q, x, false), up = surface_at(m, q, x, true);
                return lo + (up - lo) * c.height / 100;
            };
            const double u1 = ul(q, 2, 1), v1 = vl(q, 2, 1), u21 = ul(q, 2, 21), v21 = vl(q, 2, 21);
            if (c.angle == 90) {
                EXPECT_NEAR(u1, u3 - 6, 1e-12) << q;
                EXPECT_NEAR(v1, at(u3 - 6), 1e-9) << q;
                EXPECT_NEAR(u21, u3 + 6, 1e-5) << q;
                EXPECT_NEAR(v21, at(u3 + 6), 1e-5) << q;
            } else {
                // Turned about its middle, at the height fraction over the anchor.
                EXPECT_NEAR(dist2(u1, v1, u21, v21), 12, 1e-5) << q;
                EXPECT_NEAR(std::atan2(v21 - v1, u21 - u1), c.angle * m.pi / 180, 1e-6) << q;
                EXPECT_NEAR(vl(q, 2, 11), at(u3), 1e-5) << q;
            }
        }
    }
}

TEST_F(HvrTest, ThreeCellRibMarksOnTheRibsAtTheEndsOfItsLines) {
    struct Case {
        bool outer;   // the left and right cells are cut
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.outer);
        const std::size_t rungs_before = lines3d().size();
        row(1, {1, 4, 2, 2, c.outer ? 1.0 : 0.0, c.outer ? 1.0 : 0.0, 3, 6, 50, 90});
        vhrib4(m, 1);
        const auto segs = lines2d();
        // Rib r-1 and r+2 stretches in colours 3 and 1, the crossing lines in 30; each on both
        // copies, ending where the line laid in 3D ends.
        struct Line {
            int rib, colour;
            const Table3<double>&u, &v;
            bool drawn;
        };
        const Line lines[] = {{1, 3, m.ucnt2, m.vcnt2, c.outer},
                              {2, 30, m.ucnt1, m.vcnt1, true},
                              {3, 30, m.ucnt3, m.vcnt3, true},   // the middle cell ends here
                              {4, 1, m.ucnt4, m.vcnt4, c.outer}};
        for (const Line& l : lines) {
            for (int copy : {1, 2}) {
                double x0 = 0, y0 = 0;
                rib_origin(m, l.rib, copy, x0, y0);
                const bool has = wingtest::has_line(
                    segs, x0 + l.u(l.rib, 2, 1), y0 - l.v(l.rib, 2, 1), x0 + l.u(l.rib, 2, 21),
                    y0 - l.v(l.rib, 2, 21), l.colour);
                EXPECT_EQ(has, l.drawn) << l.rib << " " << copy;
                if (!l.drawn) continue;
                // A cutting mark dinset from each end of the line (marks are written to
                // 0.01 cm).
                for (int j : {1, 21}) {
                    const double px = x0 + l.u(l.rib, 2, j), py = y0 - l.v(l.rib, 2, j);
                    int near = 0;
                    for (int colour : {1, 3, 30})
                        for (const Mark& k : marks2d(colour))
                            if (std::fabs(dist2(k.x, k.y, px, py) - 0.5) < 0.02) ++near;
                    EXPECT_GE(near, 1) << l.rib << " " << copy << " " << j;
                }
            }
        }
        // Only the middle cell when the outer ones are off.
        EXPECT_EQ(lines3d().size() - rungs_before, c.outer ? 126u : 42u);
    }
}

TEST_F(HvrTest, ThreeCellRibEndTicksCrossTheLowerSurface) {
    row(1, {1, 4, 2, 2, 1, 1, 3, 6, 50, 90});
    vhrib4(m, 1);
    // On rib 4's cutting copy at point 2: colour 3 dinset below the surface, then two marks in
    // colour 1, 0.5 and 1.5 cm inside.
    double x0 = 0, y0 = 0;
    rib_origin(m, 4, 2, x0, y0);
    const double px = x0 + m.ucnt(4, 2, 2), py = y0 - m.vcnt(4, 2, 2);
    int outside = 0, inside = 0;
    for (const Mark& k : marks2d(3))
        if (std::fabs(dist2(k.x, k.y, px, py) - 0.5) < 0.01 && k.y > py) ++outside;
    for (const Mark& k : marks2d(1)) {
        const double d = dist2(k.x, k.y, px, py);
        if ((std::fabs(d - 0.5) < 0.01 || std::fabs(d - 1.5) < 0.01) && k.y < py) ++inside;
    }
    EXPECT_EQ(outside, 1);
    EXPECT_EQ(inside, 2);
}

TEST_F(HvrTest, ThreeCellRibBesideTheTipWithoutItsRightCell) {
    // Rib 3 of 4: the right cell would need a rib 5; without it the element ends on the tip rib.
    row(1, {1, 4, 3, 2, 1, 0, 3, 6, 50, 90});
    vhrib4(m, 1);
    expect_true_lengths(2, m.sx2, m.sy2, m.sz2, 2, m.sx1, m.sy1, m.sz1, 3, 2);
    expect_true_lengths(3, m.sx1, m.sy1, m.sz1, 3, m.sx3, m.sy3, m.sz3, 4, 2);
    EXPECT_EQ(lines3d().size(), 84u);
}

TEST_F(HvrTest, ThreeCellRowsThatCannotBeBuiltStopBeforeDrawing) {
    m.design.open_text("canopywrights.txt", "");
    m.hvr_line(1) = 57;
    struct Case {
        std::vector<double> row;
        float xrib1;
        const char* says;
    };
    const Case cases[] = {
        {{1, 4, 3, 2, 1, 1, 3, 6, 50, 90}, 20, "spans ribs 2 to 5, but the half wing has ribs 0 to 4"},
        {{1, 4, 1, 2, 1, 1, 3, 6, 50, 90}, 0.005f, "its own mirror across the centre line"},
        {{1, 4, 2, 2, 1, 1, 3, 300, 50, 90}, 20, "outside the rib's lower surface"},
        {{1, 4, 2, 2, 1, 1, 0, 6, 50, 90}, 20, "both must be more than 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        m.xrib1 = c.xrib1;
        row(1, c.row);
        const std::size_t lines = lines2d().size();
        const std::string e = fails(hvribs);
        EXPECT_NE(e.find(c.says), std::string::npos) << e;
        EXPECT_NE(e.find("canopywrights.txt:57: section 12 (H, V and VH ribs): row 1: "),
                  std::string::npos)
            << e;
        EXPECT_EQ(lines2d().size(), lines);
        EXPECT_EQ(lines3d().size(), 0u);
    }
}

}  // namespace
}  // namespace cpw
