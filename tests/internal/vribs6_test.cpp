// Type-6 V-ribs on the small wing: a piece that keeps its 3D lengths and closes whichever ribs
// it joins, lines along the surfaces or straight inside the profile, slots of two rows on one
// rib, marks on the rib drawings at the lines' ends, and the rows that cannot be built.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "fixture.hpp"

namespace cpw {
namespace {

using hvrtest::dist2;
using hvrtest::HvrTest;

// Row k: rib r at pos % and height h, extents 3 and 4 cm; rib b at pos2 %, height h2, 2 and 5.
std::vector<double> row6(int k, int r, double pos, double h, int b, double pos2, double h2) {
    return {double(k), 6, double(r), pos, h, 3, 4, double(b), pos2, h2, 2, 5};
}

TEST_F(HvrTest, VRibPieceKeepsItsLengthsAndClosesWhicheverRibsItJoins) {
    struct Case {
        int r, b;
        double h, h2;
    };
    bool first = true;
    for (const Case c : {Case{3, 1, 100, 30}, Case{2, 3, 50, 50}, Case{2, 4, 0, 100}}) {
        SCOPED_TRACE(std::to_string(c.r) + " to " + std::to_string(c.b));
        const std::size_t rungs_before = lines3d().size();
        row(1, row6(1, c.r, 40, c.h, c.b, 45, c.h2));
        vrib6(m, 1);
        expect_true_lengths(c.r, m.rx2, m.ry2, m.rz2, c.r, m.rx3, m.ry3, m.rz3, c.r, 1);
        // The sides are the lines laid on ribs r and b.
        const double side_r = dist2(m.pl1x(c.r, 1), m.pl1y(c.r, 1), m.pl1x(c.r, 21), m.pl1y(c.r, 21));
        const double chord_r = linetest::dist({m.rx2(c.r, 1, 1), m.ry2(c.r, 1, 1), m.rz2(c.r, 1, 1)},
                                              {m.rx2(c.r, 21, 1), m.ry2(c.r, 21, 1), m.rz2(c.r, 21, 1)});
        EXPECT_NEAR(side_r, chord_r, 0.05);
        const auto l3 = lines3d();
        ASSERT_EQ(l3.size() - rungs_before, 42u);
        // Colour 30 on an even rib, 4 on an odd one; rung 21 and its mirror come last.
        EXPECT_EQ(l3.back().colour, c.r % 2 ? 4 : 30);
        EXPECT_NEAR(l3.back().b.x, -m.rx3(c.r, 21, 1), 1e-3);
        if (first) {
            // Alone on the sheet so far: rib 3 at 40 % and rib 1 at 45 % of their chords, in
            // sheet column 3.
            const double Y = static_cast<double>(1790.85f) + (40 + 45) * 0.5 * m.rib(3, chord) * 3 / 100;
            expect_closed_outline(3, 5820 + 300, Y, 1);
        }
        first = false;
    }
}

TEST_F(HvrTest, VRibLinesFollowTheSurfaceOrRunStraightBetweenThem) {
    for (double h : {0.0, 100.0, 50.0}) {
        SCOPED_TRACE(h);
        row(1, row6(1, 2, 40, h, 3, 45, 50));
        vrib6(m, 1);
        const double u3 = m.rib(2, chord) * 0.4;
        EXPECT_NEAR(m.ucnt2(2, 1, 1), u3 - 3, 1e-5);
        EXPECT_NEAR(m.ucnt2(2, 1, 21), u3 + 4, 1e-5);
        // Along a surface: from the line's first end over the contour points between its ends
        // to its far end, the last contour point before that end left out.
        std::vector<std::pair<double, double>> path;
        auto U = [&](int p) { return m.ucnt(2, 1, p); };
        auto V = [&](int p) { return m.vcnt(2, 1, p); };
        auto J = [&](int p) { return m.jcon(2, 1, p); };
        if (h == 0) {
            path.push_back({U(2), V(2)});
            for (int n = J(2) + 1; n <= J(4) - 1; ++n) path.push_back({m.u(2, n, kprof), m.v(2, n, kprof)});
            path.push_back({U(4), V(4)});
        } else if (h == 100) {
            path.push_back({U(9), V(9)});
            for (int n = J(9) - 1; n >= J(11) + 1; --n) path.push_back({m.u(2, n, kprof), m.v(2, n, kprof)});
            path.push_back({U(11), V(11)});
        }
        auto to_path = [&](double u, double v) {
            double best = 1e30;
            for (std::size_t n = 1; n < path.size(); ++n)
                best = std::fmin(best, hvrtest::to_segment(u, v, path[n - 1].first, path[n - 1].second,
                                                           path[n].first, path[n].second));
            return best;
        };
        for (int j = 1; j <= 21; ++j) {
            const double u = m.ucnt2(2, 1, j), v = m.vcnt2(2, 1, j);
            if (h == 0 || h == 100) {
                EXPECT_LT(to_path(u, v), 1e-5) << j;
            } else {
                // Halfway between the two surfaces at each end, straight between the ends.
                const double lo = m.vcnt(2, 1, 2), up = m.vcnt(2, 1, 9);
                if (j == 1) {
                    EXPECT_NEAR(v, (lo + up) / 2, 1e-9);
                }
                const double t = (u - m.ucnt2(2, 1, 1)) / 7;
                EXPECT_NEAR(v, m.vcnt2(2, 1, 1) + t * (m.vcnt2(2, 1, 21) - m.vcnt2(2, 1, 1)), 1e-5);
            }
        }
    }
}

TEST_F(HvrTest, VRibLineEndingAHairFromAContourPointKeepsDistinctPoints) {
    // The line on rib 3's upper surface starts 1e-9 cm short of a contour point near 45 %.
    int jc = 1;
    for (int j = 1; j <= m.np(3, np_inlet1); ++j)
        if (std::fabs(m.u(3, j, kprof) - 0.45 * m.rib(3, chord)) <
            std::fabs(m.u(3, jc, kprof) - 0.45 * m.rib(3, chord)))
            jc = j;
    const double u3 = m.rib(3, chord) * 45 / 100;
    std::vector<double> c = row6(1, 2, 40, 50, 3, 45, 100);
    c[10] = u3 - m.u(3, jc, kprof) + 1e-9;
    row(1, c);
    vrib6(m, 1);
    for (int j = 1; j < 21; ++j)
        EXPECT_GT(dist2(m.ucnt3(3, 1, j), m.vcnt3(3, 1, j), m.ucnt3(3, 1, j + 1),
                        m.vcnt3(3, 1, j + 1)),
                  1e-6)
            << j;
    const double Y = static_cast<double>(1790.85f) + (40 + 45) * 0.5 * m.rib(2, chord) * 3 / 100;
    expect_closed_outline(2, 5820 + 200, Y, 1);
}

TEST_F(HvrTest, TwoVRibsInARowOnOneRibKeepTheirLinesAndMarks) {
    row(1, row6(1, 2, 30, 0, 3, 30, 0));
    row(2, row6(2, 2, 60, 0, 3, 60, 0));
    row(3, row6(3, 3, 60, 0, 4, 60, 0));
    hvribs(m);
    // Slots 1 and 2 on rib 2; a row on another rib starts again at slot 1.
    EXPECT_NEAR(m.ucnt2(2, 1, 1), m.rib(2, chord) * 0.3 - 3, 1e-5);
    EXPECT_NEAR(m.ucnt2(2, 2, 1), m.rib(2, chord) * 0.6 - 3, 1e-5);
    EXPECT_NEAR(m.ucnt2(3, 1, 1), m.rib(3, chord) * 0.6 - 3, 1e-5);
    EXPECT_GT(std::fabs(m.rx2(2, 1, 1) - m.rx2(2, 1, 2)) + std::fabs(m.ry2(2, 1, 1) - m.ry2(2, 1, 2)), 1);
    EXPECT_EQ(lines3d().size(), 126u);
    // Both lines on rib 2's drawings, colour 1, ending where the lines laid in 3D end.
    const auto segs = lines2d(1);
    for (int s : {1, 2})
        for (int copy : {1, 2}) {
            double x0 = 0, y0 = 0;
            rib_origin(m, 2, copy, x0, y0);
            EXPECT_TRUE(wingtest::has_line(segs, x0 + m.ucnt2(2, s, 1), y0 - m.vcnt2(2, s, 1),
                                           x0 + m.ucnt2(2, s, 21), y0 - m.vcnt2(2, s, 21), 1))
                << s << " " << copy;
        }
}

// The allowance outline last drawn for strip i as a closed polygon.
std::vector<std::pair<double, double>> outline_of(const Model& m, int i) {
    std::vector<std::pair<double, double>> p;
    for (int j = 1; j <= 21; ++j) p.push_back({m.lvcx(i, j), m.lvcy(i, j)});
    for (int j = 21; j >= 1; --j) p.push_back({m.rvcx(i, j), m.rvcy(i, j)});
    return p;
}

bool inside(const std::vector<std::pair<double, double>>& poly, double x, double y) {
    bool in = false;
    for (std::size_t a = 0, b = poly.size() - 1; a < poly.size(); b = a++) {
        const auto [xa, ya] = poly[a];
        const auto [xb, yb] = poly[b];
        if ((ya > y) != (yb > y) && x < (xb - xa) * (y - ya) / (yb - ya) + xa) in = !in;
    }
    return in;
}

// Whether two outlines share any area: an edge of one crosses an edge of the other, or one
// holds a point of the other.
bool overlap(const std::vector<std::pair<double, double>>& p,
             const std::vector<std::pair<double, double>>& q) {
    auto side = [](std::pair<double, double> a, std::pair<double, double> b,
                   std::pair<double, double> c) {
        return (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first);
    };
    for (std::size_t a = 0; a < p.size(); ++a)
        for (std::size_t b = 0; b < q.size(); ++b) {
            const auto p1 = p[a], p2 = p[(a + 1) % p.size()];
            const auto q1 = q[b], q2 = q[(b + 1) % q.size()];
            if (side(p1, p2, q1) * side(p1, p2, q2) < 0 && side(q1, q2, p1) * side(q1, q2, p2) < 0)
                return true;
        }
    return inside(p, q[0].first, q[0].second) || inside(q, p[0].first, p[0].second);
}

TEST_F(HvrTest, TwoVRibRowsOnOneRibGiveTwoPiecesClearOfEachOther) {
    // Rib 2 joined to both its neighbours: at the same chord positions the two pieces would
    // stand on one spot; at far apart ones each keeps its own place.
    for (const double pos2 : {40.0, 80.0}) {
        SCOPED_TRACE(pos2);
        // The second row drawn on its own, as a single row.
        row(1, row6(1, 2, pos2, 0, 3, pos2, 0));
        vrib6(m, 1);
        const auto alone = outline_of(m, 2);

        const std::size_t before = lines2d(1).size(), texts_before = texts2d().size();
        row(1, row6(1, 2, 40, 0, 1, 40, 0));
        row(2, row6(2, 2, pos2, 0, 3, pos2, 0));
        vrib6(m, 1);
        // The first keeps its place: its outline one allowance off its strip laid there.
        const double X = 5820 + 200;
        const double Y = static_cast<double>(1790.85f) + 40 * m.rib(2, chord) * 3 / 100;
        for (int j = 1; j <= 21; ++j) {
            EXPECT_NEAR(dist2(m.lvcx(2, j), m.lvcy(2, j), m.pl1x(2, j) + X, m.pl1y(2, j) + Y),
                        m.sewvrib, 1e-9) << j;
        }
        const auto first = outline_of(m, 2);
        vrib6(m, 2);
        const auto second = outline_of(m, 2);
        EXPECT_FALSE(overlap(first, second));
        EXPECT_EQ(second == alone, pos2 == 80.0);
        // Every line of both pieces stays on the sheet of row 3.
        const auto lines = lines2d(1);
        for (std::size_t n = before; n < lines.size(); ++n) {
            if (lines[n].y1 < piece_rows) continue;
            for (const double y : {lines[n].y1, lines[n].y2}) {
                EXPECT_GE(y, 2 * static_cast<double>(890.95f) - 50) << n;
                EXPECT_LE(y, 2 * static_cast<double>(890.95f) + static_cast<double>(840.95f)) << n;
            }
        }
        // The rib numbers of the second piece stand clear of the first piece's numbers.
        const auto nums = texts2d();
        ASSERT_EQ(nums.size(), texts_before + 4);
        for (std::size_t a = texts_before; a < texts_before + 2; ++a)
            for (std::size_t b = texts_before + 2; b < texts_before + 4; ++b)
                EXPECT_GE(std::fabs(nums[a].second - nums[b].second), m.typm3(10)) << a << " " << b;
    }
}

TEST_F(HvrTest, VRibMarksOnBothRibsByTheLineHeight) {
    // On rib 2 along the lower surface (colour 1), on rib 3 halfway up (colour 4).
    row(1, row6(1, 2, 40, 0, 3, 45, 50));
    vrib6(m, 1);
    for (int copy : {1, 2}) {
        SCOPED_TRACE(copy);
        double x0 = 0, y0 = 0;
        rib_origin(m, 2, copy, x0, y0);
        // A tick at each end: dinset below the surface, then 0.5 and 1.5 cm inside (marks are
        // written to 0.01 cm).
        for (int j : {1, 21}) {
            const double px = x0 + m.ucnt2(2, 1, j), py = y0 - m.vcnt2(2, 1, j);
            int out = 0, in = 0;
            for (const Mark& k : marks2d(1)) {
                const double d = dist2(k.x, k.y, px, py);
                if (std::fabs(d - 0.5) < 0.02) ++(k.y > py ? out : in);
                if (std::fabs(d - 1.5) < 0.02 && k.y < py) ++in;
            }
            EXPECT_EQ(out, 1) << j;
            EXPECT_EQ(in, 2) << j;
        }
        // Rib 3: the straight line and three marks dinset above it, one in the middle.
        rib_origin(m, 3, copy, x0, y0);
        const double ax = x0 + m.ucnt3(3, 1, 1), ay = y0 - m.vcnt3(3, 1, 1);
        const double bx = x0 + m.ucnt3(3, 1, 21), by = y0 - m.vcnt3(3, 1, 21);
        EXPECT_TRUE(wingtest::has_line(lines2d(4), ax, ay, bx, by, 4));
        int on = 0;
        for (const Mark& k : marks2d(4)) {
            if (std::fabs(hvrtest::to_segment(k.x, k.y, ax, ay, bx, by) - 0.5) < 0.02 &&
                k.y < std::fmax(ay, by))
                ++on;
        }
        EXPECT_EQ(on, 3);
    }
}

TEST_F(HvrTest, VRibRowsThatCannotBeBuiltEndTheRunNamingTheRow) {
    struct Case {
        std::vector<double> row;
        const char* says;
    };
    const Case cases[] = {
        {row6(1, 2, 40, 50, 5, 45, 50), "would be sewn to rib 5"},
        {row6(1, 2, 120, 0, 3, 45, 50), "outside the rib's lower surface"},
        {row6(1, 2, 40, 50, 3, 101, 100), "outside the rib's upper surface"},
        {{1, 6, 2, 40, 50, 0, 0, 3, 45, 50, 2, 5}, "the line must have a length"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        row(1, c.row);
        const std::size_t lines = lines2d().size();
        const std::string e = fails(hvribs);
        EXPECT_NE(e.find(c.says), std::string::npos) << e;
        EXPECT_NE(e.find("section 12 (H, V and VH ribs): row 1: "), std::string::npos) << e;
        EXPECT_EQ(lines2d().size(), lines);
    }
}

}  // namespace
}  // namespace cpw
