// H, V and VH ribs of types 1-3 on the small wing: pieces that keep their 3D lengths and close,
// edges on the ribs at the anchors, arm lines as the rows ask, the 3D rungs, and the rows that
// cannot be built.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fixture.hpp"

namespace cpw {
namespace {

using hvrtest::dist2;
using hvrtest::HvrTest;
using hvrtest::surface_at;
using linetest::Pt;

// Distance from a 3D point to the polyline through points j1..j2 of rib i's wing-frame contour.
double to_contour3d(const Model& m, int i, int j1, int j2, Pt p) {
    double best = 1e30;
    for (int j = j1; j < j2; ++j) {
        const Pt a{m.x(i, j), m.y(i, j), m.z(i, j)}, b{m.x(i, j + 1), m.y(i, j + 1), m.z(i, j + 1)};
        const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
        const double l2 = dx * dx + dy * dy + dz * dz;
        double t = ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) / l2;
        t = std::fmax(0.0, std::fmin(1.0, t));
        best = std::fmin(best, linetest::dist(p, {a.x + t * dx, a.y + t * dy, a.z + t * dz}));
    }
    return best;
}

TEST_F(HvrTest, HRibPieceKeepsItsEdgesTrueAndItsOutlineClosed) {
    row(1, {1, 1, 2, 2, 3, 2, 5, 0, 0, 0});
    hrib1(m, 1);
    expect_true_lengths(2, m.hx2, m.hy2, m.hz2, 2, m.hx3, m.hy3, m.hz3, 2, 2);
    // Rib 2 with anchor row 2: sheet column 2, row 2 below the mini-rib offset.
    const double X = 3300 + 2 * 100, Y = 800 + 2 * 60 + 20;
    EXPECT_TRUE(wingtest::has_line(lines2d(), X, Y, X + m.pr1x(2, 1), Y + m.pr1y(2, 1), 30));
    expect_closed_outline(2, X, Y, 30);
    EXPECT_NEAR(m.hvr(1, hvw15),
                dist2(m.lvcx(2, 1), m.lvcy(2, 1), m.rvcx(2, 1), m.rvcy(2, 1)), 1e-12);
}

TEST_F(HvrTest, HRibEdgesLieOnBothRibsAroundTheAnchor) {
    // Rib 3 gets 1.5 cm more each side, as a row given in % of the chord leaves it.
    row(1, {1, 1, 2, 3, 3, 3, 4, 0, 0, 0});
    m.hvr(1, hvw20) = 1.5;
    hrib1(m, 1);
    struct Edge {
        const Table3<double>&x, &y, &z;
        int slot_rib, rib;
        double half;
    };
    for (const Edge& e : {Edge{m.hx2, m.hy2, m.hz2, 2, 2, 4.0}, Edge{m.hx3, m.hy3, m.hz3, 2, 3, 5.5}}) {
        SCOPED_TRACE(e.rib);
        const double u3 = m.u(e.rib, 3, kanch);
        EXPECT_DOUBLE_EQ(m.ucnt(e.rib, 3, 2), u3 - e.half);
        EXPECT_DOUBLE_EQ(m.ucnt(e.rib, 3, 4), u3 + e.half);
        for (int j = 1; j <= 21; ++j) {
            const Pt p{e.x(e.slot_rib, j, 3), e.y(e.slot_rib, j, 3), e.z(e.slot_rib, j, 3)};
            EXPECT_LT(to_contour3d(m, e.rib, m.np(e.rib, np_inlet1), m.np(e.rib, np_total), p),
                      1e-6)
                << j;
        }
        // The ends at the chord positions the row names, to the line's single-precision step.
        const Table3<double>& ul = e.rib == 2 ? m.ucnt2 : m.ucnt3;
        EXPECT_DOUBLE_EQ(ul(e.rib, 3, 1), u3 - e.half);
        EXPECT_NEAR(ul(e.rib, 3, 21), u3 + e.half, 1e-5);
    }
}

TEST_F(HvrTest, HRibRightSideMovesInByTheSkinTensionFraction) {
    row(1, {1, 1, 2, 2, 3, 2, 5, 0, 0, 0});
    hrib1(m, 1);
    std::vector<double> x0, y0;
    for (int j = 1; j <= 21; ++j) {
        x0.push_back(m.pr1x(2, j));
        y0.push_back(m.pr1y(2, j));
    }
    const double w10 = dist2(m.pl1x(2, 10), m.pl1y(2, 10), m.pr1x(2, 10), m.pr1y(2, 10));
    const double ux = (m.pr1x(2, 10) - m.pl1x(2, 10)) / w10, uy = (m.pr1y(2, 10) - m.pl1y(2, 10)) / w10;
    m.skin_param4 = 0.1f;
    hrib1(m, 1);
    const double p = static_cast<double>(0.1f);
    for (int j : {1, 10, 21}) {
        EXPECT_NEAR(x0[static_cast<std::size_t>(j - 1)] - m.pr1x(2, j), p * w10 * ux, 1e-9) << j;
        EXPECT_NEAR(y0[static_cast<std::size_t>(j - 1)] - m.pr1y(2, j), p * w10 * uy, 1e-9) << j;
    }
}

TEST_F(HvrTest, Type2ArmLinesAtTheHeightAndAngleTheRowGives) {
    struct Case {
        double height, angle;
    };
    for (const Case c : {Case{0, 90}, Case{100, 0}, Case{40, 45}}) {
        SCOPED_TRACE(c.angle);
        row(1, {1, 2, 2, 2, 1, 1, 3, 6, c.height, c.angle});
        vrib2(m, 1);
        for (int q : {1, 3}) {
            const Table3<double>& ul = q == 1 ? m.ucnt1 : m.ucnt3;
            const Table3<double>& vl = q == 1 ? m.vcnt1 : m.vcnt3;
            const double u3 = m.u(q, 2, kanch);
            const double lo = surface_at(m, q, u3, false), up = surface_at(m, q, u3, true);
            const double u1 = ul(q, 2, 1), v1 = vl(q, 2, 1), u21 = ul(q, 2, 21), v21 = vl(q, 2, 21);
            if (c.angle == 90) {
                EXPECT_NEAR(u1, u3 - 6, 1e-12);
                EXPECT_NEAR(v1, surface_at(m, q, u3 - 6, false), 1e-9);
                EXPECT_NEAR(v21, surface_at(m, q, u3 + 6, false), 1e-5);
            } else {
                // Half length 6 either side of the point at the height fraction over the anchor.
                const double mid = lo + (up - lo) * c.height / 100;
                EXPECT_NEAR((v21 - v1) / (u21 - u1), std::tan(c.angle * m.pi / 180), 1e-5);
                EXPECT_NEAR(dist2(u1, v1, u21, v21), 12, 1e-5);
                EXPECT_NEAR(vl(q, 2, 11), mid, 1e-5);
            }
        }
    }
}

TEST_F(HvrTest, Type2LeftPieceOnlyTrueLengthsRungsAndRibMarks) {
    row(1, {1, 2, 2, 2, 1, 0, 3, 6, 50, 90});
    vrib2(m, 1);
    expect_true_lengths(1, m.rx1, m.ry1, m.rz1, 2, m.rx2, m.ry2, m.rz2, 2, 2);
    expect_closed_outline(1, 3300 + 100, 800 + 2 * 60, 5);
    const auto l3 = lines3d();
    ASSERT_EQ(l3.size(), 42u);
    for (std::size_t j = 0; j < 21; ++j) {
        const int p = static_cast<int>(j) + 1;
        const auto& s = l3[2 * j];
        const auto& mir = l3[2 * j + 1];
        EXPECT_EQ(s.colour, 5);
        EXPECT_NEAR(s.a.x, m.rx1(2, p, 2), 1e-3);
        EXPECT_NEAR(s.b.z, m.rz2(2, p, 2), 1e-3);
        EXPECT_NEAR(mir.a.x, -m.rx1(2, p, 2), 1e-3);
    }
    // The arm line on rib 1, both copies, and the foot on rib 2, copy 1 only.
    double x0 = 0, y0 = 0;
    const auto segs = lines2d();
    for (int copy : {1, 2}) {
        rib_origin(m, 1, copy, x0, y0);
        EXPECT_TRUE(wingtest::has_line(segs, x0 + m.ucnt(1, 2, 6), y0 - m.vcnt(1, 2, 6),
                                       x0 + m.ucnt(1, 2, 8), y0 - m.vcnt(1, 2, 8), 1))
            << copy;
    }
    rib_origin(m, 2, 1, x0, y0);
    const double u3 = m.u(2, 2, kanch);
    EXPECT_TRUE(wingtest::has_line(segs, x0 + u3 - 3, y0 - surface_at(m, 2, u3 - 3, false),
                                   x0 + u3 + 3, y0 - surface_at(m, 2, u3 + 3, false), 4));
    EXPECT_EQ(lines2d(3).size() + lines2d(30).size(), 0u);
}

TEST_F(HvrTest, Type3ArmsFollowTheUpperSurfaceAndBothPiecesClose) {
    row(1, {1, 3, 2, 2, 1, 1, 3, 8, 0, 0});
    vrib3(m, 1);
    for (int q : {1, 3}) {
        SCOPED_TRACE(q);
        const Table3<double>& ul = q == 1 ? m.ucnt1 : m.ucnt3;
        const Table3<double>& vl = q == 1 ? m.vcnt1 : m.vcnt3;
        const double u3 = m.u(q, 2, kanch);
        // Resampled in single precision.
        EXPECT_NEAR(ul(q, 2, 1), u3 - 8, 1e-5);
        EXPECT_NEAR(ul(q, 2, 21), u3 + 8, 1e-5);
        // The arm follows the contour from point 9 down to J11+1, then runs straight to point
        // 11: the contour point J11 just before point 11 is left out.
        const int j9 = m.jcon(q, 2, 9), j11 = m.jcon(q, 2, 11);
        ASSERT_GE(j9 - j11, 1);
        std::vector<double> eu{u3 - 8}, ev{surface_at(m, q, u3 - 8, true)};
        for (int n = j9 - 1; n >= j11 + 1; --n) {
            eu.push_back(m.u(q, n, kprof));
            ev.push_back(m.v(q, n, kprof));
        }
        eu.push_back(u3 + 8);
        ev.push_back(surface_at(m, q, u3 + 8, true));
        const auto to_poly = [](const std::vector<double>& pu, const std::vector<double>& pv,
                                double x, double y) {
            double best = 1e30;
            for (std::size_t n = 0; n + 1 < pu.size(); ++n)
                best = std::fmin(best,
                                 hvrtest::to_segment(x, y, pu[n], pv[n], pu[n + 1], pv[n + 1]));
            return best;
        };
        std::vector<double> au, av;
        for (int j = 1; j <= 21; ++j) {
            EXPECT_LT(to_poly(eu, ev, ul(q, 2, j), vl(q, 2, j)), 1e-5) << j;
            au.push_back(ul(q, 2, j));
            av.push_back(vl(q, 2, j));
        }
        EXPECT_GT(to_poly(au, av, m.u(q, j11, kprof), m.v(q, j11, kprof)), 1e-4);
        EXPECT_NEAR(vl(q, 2, 1), surface_at(m, q, u3 - 8, true), 1e-5);
    }
    expect_true_lengths(1, m.rx1, m.ry1, m.rz1, 2, m.rx2, m.ry2, m.rz2, 2, 2);
    expect_true_lengths(2, m.rx2, m.ry2, m.rz2, 2, m.rx3, m.ry3, m.rz3, 2, 2);
    expect_closed_outline(1, 3300 + 100, 800 + 120, 5);
    expect_closed_outline(2, 3300 + 200, 800 + 120, 1);

    // The arm chords on the side ribs at the anchor, both copies.
    const auto segs = lines2d();
    double x0 = 0, y0 = 0;
    for (int copy : {1, 2}) {
        for (auto [q, colour] : {std::pair{1, 4}, std::pair{3, 3}}) {
            rib_origin(m, q, copy, x0, y0);
            const double u3 = m.u(q, 2, kanch);
            EXPECT_TRUE(wingtest::has_line(segs, x0 + u3 - 8, y0 - surface_at(m, q, u3 - 8, true),
                                           x0 + u3 + 8, y0 - surface_at(m, q, u3 + 8, true),
                                           colour))
                << q << " " << copy;
        }
    }
    // The rungs come last: left in colour 4, right in colour 3, each with its mirror.
    const auto l3 = lines3d();
    ASSERT_EQ(l3.size(), 84u);
    EXPECT_EQ(l3.front().colour, 4);
    EXPECT_EQ(l3.back().colour, 3);
    EXPECT_NEAR(l3.back().b.x, -m.rx3(2, 21, 2), 1e-3);
}

TEST_F(HvrTest, Type3EndTicksCrossTheContourAtTheArmEnds) {
    row(1, {1, 3, 2, 2, 1, 1, 3, 8, 0, 0});
    vrib3(m, 1);
    // The first tick point of P9 on rib 1's cutting copy is colour 2, of P11 on rib 3's plotter
    // copy colour 5: dinset outside the contour; the other two 1 cm apart inside it.
    struct End {
        int rib, copy, point, colour;
    };
    const std::vector<Mark> all = marks2d(92);
    for (const End e : {End{1, 2, 9, 2}, End{3, 1, 11, 5}}) {
        SCOPED_TRACE(e.rib);
        double x0 = 0, y0 = 0;
        rib_origin(m, e.rib, e.copy, x0, y0);
        const double px = x0 + m.ucnt(e.rib, 2, e.point), py = y0 - m.vcnt(e.rib, 2, e.point);
        const std::vector<Mark> first = marks2d(e.colour);
        ASSERT_EQ(first.size(), 1u);
        EXPECT_NEAR(dist2(first[0].x, first[0].y, px, py), 0.5, 0.01);
        EXPECT_LT(first[0].y, py);   // above the upper surface on the sheet
        int inside = 0;
        for (const Mark& k : all) {
            const double d = dist2(k.x, k.y, px, py);
            if (std::fabs(d - 0.5) < 0.01 && k.y > py) ++inside;
            if (std::fabs(d - 1.5) < 0.01 && k.y > py) ++inside;
        }
        EXPECT_EQ(inside, 2);
    }
}

TEST_F(HvrTest, LoopPassesOverOtherTypesAndTheCentreRibWithoutCell) {
    m.sewvrib = 8;
    row(1, {1, 7, 2, 2, 3, 2, 5, 0, 0, 0});
    row(2, {2, 1.5, 2, 2, 3, 2, 5, 0, 0, 0});
    row(3, {3, 1, 0, 2, 1, 2, 5, 0, 0, 0});
    m.xrib1 = 0.005f;
    const std::size_t before = lines2d().size();
    hvribs(m);
    EXPECT_DOUBLE_EQ(m.sewvrib, 0.8);
    EXPECT_EQ(lines2d().size(), before);
    // With a centre cell the H rib from rib 0 is built.
    m.xrib1 = 20;
    hvribs(m);
    EXPECT_EQ(lines2d(30).size(), 46u);
}

TEST_F(HvrTest, RowsThatCannotBeBuiltEndTheRunNamingTheRow) {
    struct Case {
        std::vector<double> row;
        const char* says;
    };
    const Case cases[] = {
        {{1, 1, 2, 2, 4, 2, 5, 0, 0, 0}, "row 1: an H rib joins rib 2 to the next rib 3"},
        {{1, 1, 4, 2, 5, 2, 5, 0, 0, 0}, "beyond the tip rib 4"},
        {{1, 2, 4, 2, 1, 1, 3, 6, 50, 90}, "the right piece of the V rib would be sewn to rib 5"},
        {{1, 3, 2, 2, 1, 1, 3, 400, 0, 0}, "outside the rib's upper surface"},
        {{1, 1, 2, 2, 3, 2, 300, 0, 0, 0}, "outside the rib's lower surface"},
        {{1, 2, 2, 2, 1, 1, 0, 6, 50, 90}, "must be more than 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        row(1, c.row);
        const std::string e = fails(hvribs);
        EXPECT_NE(e.find(c.says), std::string::npos) << e;
        EXPECT_NE(e.find("section 12"), std::string::npos) << e;
    }
}

TEST_F(HvrTest, VRibOnTheTipRibWithoutItsRightPieceKeepsTheLeft) {
    row(1, {1, 3, 4, 2, 1, 0, 3, 6, 0, 0});
    vrib3(m, 1);
    expect_true_lengths(3, m.rx1, m.ry1, m.rz1, 4, m.rx2, m.ry2, m.rz2, 4, 2);
    EXPECT_EQ(lines3d().size(), 42u);
}

// Rib 0 is rib 1 seen from the other half: the arm of a V rib on rib 1 that reaches across the
// centre cell is marked on rib 1's drawing, both copies, with its three marks.
TEST_F(HvrTest, MarksOfRibZeroGoOnRibOnesDrawing) {
    row(1, {1, 2, 1, 2, 1, 0, 3, 6, 50, 90});
    vrib2(m, 1);
    const Pt p6{m.ucnt(0, 2, 6), m.vcnt(0, 2, 6), 0}, p8{m.ucnt(0, 2, 8), m.vcnt(0, 2, 8), 0};
    const auto segs = lines2d(1);
    const auto marks = marks2d(1);
    for (int copy : {1, 2}) {
        SCOPED_TRACE(copy);
        double x0 = 0, y0 = 0;
        rib_origin(m, 1, copy, x0, y0);
        EXPECT_TRUE(wingtest::has_line(segs, x0 + p6.x, y0 - p6.y, x0 + p8.x, y0 - p8.y, 1));
        int near_arm = 0;
        for (const auto& k : marks)
            if (hvrtest::to_segment(k.x, k.y, x0 + p6.x, y0 - p6.y, x0 + p8.x, y0 - p8.y) < 1.0)
                ++near_arm;
        EXPECT_EQ(near_arm, 3);
    }
    // Nothing above the first row of rib drawings.
    double x1 = 0, y1 = 0;
    rib_origin(m, 1, 1, x1, y1);
    for (const auto& s : lines2d()) EXPECT_GT(std::fmin(s.y1, s.y2), y1 - m.rib(1, chord));
}

// A row whose right piece cannot be laid flat stops the run before anything of the row is
// drawn: no 3D rung, no left piece, no mark on a rib.
TEST_F(HvrTest, RowThatCannotBeFlattenedDrawsNothing) {
    // What the fixture drew before the rows: the anchor marks of the ribs.
    const std::size_t lines_before = lines2d().size();
    const std::size_t marks_before = marks2d(1).size() + marks2d(3).size() + marks2d(92).size();
    for (int type : {2, 3}) {
        SCOPED_TRACE(type);
        row(1, {1, static_cast<double>(type), 2, 2, 1, 1, 3, 6, 0, 90});
        const double keep = m.rib(3, vdispl);
        m.rib(3, vdispl) = NAN;   // rib 3's element line lands nowhere
        EXPECT_NE(fails(hvribs), "no error");
        m.rib(3, vdispl) = keep;
        EXPECT_EQ(lines3d().size(), 0u);
        EXPECT_EQ(lines2d().size(), lines_before);
        EXPECT_EQ(marks2d(1).size() + marks2d(3).size() + marks2d(92).size(), marks_before);
    }
}

}  // namespace
}  // namespace cpw
