// Full diagonal ribs on the small wing: a start and an end row on rib 2 build two pieces whose
// seam lines keep the lengths of the 3D lines, whose outlines close, with a mark at every anchor
// and marks on the three ribs where the edge lines end; rows that cannot be built stop the run.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fixture.hpp"

namespace cpw {
namespace {

using hvrtest::to_profile;

using hvrtest::dist2;
using linetest::Pt;

class DiagonalTest : public hvrtest::HvrTest {
  protected:
    void SetUp() override {
        HvrTest::SetUp();
        m.dmarks = 5;
    }

    // The diagonal through ribs 1, 2, 3: start row 1, end row 2 (rib 2 has 4 anchors).
    void diagonal(double left, double right, double depth, double w, double fwd = 45,
                  double aft = 45) {
        row(1, {1, 5, 2, 1, left, right, fwd, aft, depth, w});
        row(2, {2, 5, 2, 4, left, right, fwd, aft, depth, w});
        diag5(m, 1);
        diag5(m, 2);
    }

    // Sheet origins of the left and right pieces of the row on rib 2, anchor 4.
    double left_x() const { return 5820 + static_cast<double>(1.6f) * 100 * 1 - 150; }
    double piece_y() const { return 800 + 4 * 60 - 500; }
};

double length3d(const Table3<double>& x, const Table3<double>& y, const Table3<double>& z) {
    double s = 0;
    for (int j = 1; j < 121; ++j)
        s += linetest::dist({x(2, j, 4), y(2, j, 4), z(2, j, 4)},
                            {x(2, j + 1, 4), y(2, j + 1, 4), z(2, j + 1, 4)});
    return s;
}

// The point at arc length t from the last point of the polyline (xs, ys).
std::pair<double, double> from_end(const std::vector<double>& xs, const std::vector<double>& ys,
                                   double t) {
    for (std::size_t j = xs.size() - 1; j >= 1; --j) {
        const double l = dist2(xs[j], ys[j], xs[j - 1], ys[j - 1]);
        if (t <= l)
            return {xs[j] + (xs[j - 1] - xs[j]) * t / l, ys[j] + (ys[j - 1] - ys[j]) * t / l};
        t -= l;
    }
    return {xs[0], ys[0]};
}

TEST_F(DiagonalTest, PiecesKeepTheLengthsOfTheir3DLinesAndCloseAroundTheirOpenings) {
    // Parabolic cuts between the tabs, and elliptic holes.
    for (double depth : {50.0, 130.0}) {
        SCOPED_TRACE(depth);
        const std::size_t before = lines2d().size();
        diagonal(1, 1, depth, 2);
        const std::vector<wingtest::Seg> all = lines2d();
        const double s = m.sewrib * static_cast<double>(0.1f);
        struct Piece {
            int strip, colour;
            const Table3<double>&xl, &yl, &zl, &xr, &yr, &zr;
        };
        const Piece pieces[] = {{1, 5, m.rx1, m.ry1, m.rz1, m.rx2, m.ry2, m.rz2},
                                {2, 1, m.rx2, m.ry2, m.rz2, m.rx3, m.ry3, m.rz3}};
        for (const Piece& p : pieces) {
            SCOPED_TRACE(p.strip);
            const int i = p.strip;
            // Both seam lines as long as the 3D lines they are sewn to, segment by segment (a
            // twisted strip gives a little on one side at each thin step) and in all.
            double fl = 0, fr = 0;
            auto P = [](const Table3<double>& x, const Table3<double>& y, const Table3<double>& z,
                        int j) { return Pt{x(2, j, 4), y(2, j, 4), z(2, j, 4)}; };
            for (int j = 1; j < 121; ++j) {
                const double dl =
                    dist2(m.pl1x(i, j), m.pl1y(i, j), m.pl1x(i, j + 1), m.pl1y(i, j + 1));
                const double dr =
                    dist2(m.pr1x(i, j), m.pr1y(i, j), m.pr1x(i, j + 1), m.pr1y(i, j + 1));
                EXPECT_NEAR(dl, linetest::dist(P(p.xl, p.yl, p.zl, j), P(p.xl, p.yl, p.zl, j + 1)),
                            1e-3) << j;
                EXPECT_NEAR(dr, linetest::dist(P(p.xr, p.yr, p.zr, j), P(p.xr, p.yr, p.zr, j + 1)),
                            1e-3) << j;
                fl += dl;
                fr += dr;
            }
            EXPECT_NEAR(fl, length3d(p.xl, p.yl, p.zl), 0.05);
            EXPECT_NEAR(fr, length3d(p.xr, p.yr, p.zr), 0.05);

            // The cut outline sewrib outside each seam line, on the far side from the other.
            const double shift = static_cast<double>(static_cast<float>(1.5 * m.diag_w1));
            const double X = left_x() + (i == 2 ? shift : 0.0);
            const double Y = piece_y();
            for (int j = 1; j <= 121; ++j) {
                const double lx = m.lvcx(i, j) - X, ly = m.lvcy(i, j) - Y;
                const double rx = m.rvcx(i, j) - X, ry = m.rvcy(i, j) - Y;
                EXPECT_NEAR(dist2(lx, ly, m.pl1x(i, j), m.pl1y(i, j)), s, 1e-9) << j;
                EXPECT_NEAR(dist2(rx, ry, m.pr1x(i, j), m.pr1y(i, j)), s, 1e-9) << j;
                const double w = dist2(m.pl1x(i, j), m.pl1y(i, j), m.pr1x(i, j), m.pr1y(i, j));
                EXPECT_GT(dist2(lx, ly, m.pr1x(i, j), m.pr1y(i, j)), w) << j;
                EXPECT_GT(dist2(rx, ry, m.pl1x(i, j), m.pl1y(i, j)), w) << j;
            }

            // Leaving out the seam lines, no cut line has a loose end: the outline, the end
            // lines and every cut between the tabs close.
            auto seam_point = [&](double x, double y, int j, bool left) {
                return dist2(x - X, y - Y, left ? m.pl1x(i, j) : m.pr1x(i, j),
                             left ? m.pl1y(i, j) : m.pr1y(i, j)) < 1e-4;
            };
            std::vector<wingtest::Seg> cuts;
            for (std::size_t k = before; k < all.size(); ++k) {
                const wingtest::Seg& g = all[k];
                if (g.colour != p.colour || g.x1 < 5000) continue;
                bool seam = false;
                for (int j = 1; j < 121 && !seam; ++j)
                    for (bool left : {true, false})
                        seam = seam ||
                               (seam_point(g.x1, g.y1, j, left) &&
                                seam_point(g.x2, g.y2, j + 1, left)) ||
                               (seam_point(g.x2, g.y2, j, left) &&
                                seam_point(g.x1, g.y1, j + 1, left));
                if (!seam) cuts.push_back(g);
            }
            // 240 outline segments, 4 closing and 2 end lines; the rest are the openings.
            EXPECT_GT(cuts.size(), 246u + 30u);
            for (std::size_t a = 0; a < cuts.size(); ++a) {
                for (int e = 0; e < 2; ++e) {
                    const double x = e ? cuts[a].x2 : cuts[a].x1, y = e ? cuts[a].y2 : cuts[a].y1;
                    bool meets = false;
                    for (std::size_t b = 0; b < cuts.size() && !meets; ++b)
                        meets = b != a && hvrtest::to_segment(x, y, cuts[b].x1, cuts[b].y1,
                                                              cuts[b].x2, cuts[b].y2) < 2e-4;
                    EXPECT_TRUE(meets) << x << " " << y;
                }
            }
        }
        EXPECT_NEAR(m.hvr(2, hvw15),
                    dist2(m.lvcx(2, 1), m.lvcy(2, 1), m.rvcx(2, 1), m.rvcy(2, 1)), 1e-12);
    }
}

TEST_F(DiagonalTest, EdgeLinesFollowTheRibsAndTheRibMarksSitAtTheirEnds) {
    m.dinset = 1;   // the middle mark of each triple then lies on the end point itself
    struct Case {
        double on;       // both pieces on (1) or off (0)
        int rib_marks;   // cutting-copy mark points
    };
    for (const Case c : {Case{1, 18}, Case{0, 6}}) {
        SCOPED_TRACE(c.on);
        const std::size_t marks_before = marks2d(6).size();
        const std::size_t l3_before = lines3d().size();
        diagonal(c.on, c.on, 50, 2);

        // S and E at the first and last anchor, the tab width off; the lines between them on
        // the rib contours, lower run of rib 2 and upper runs of ribs 1 and 3, except that
        // each runs straight over the last contour corner before its end.
        EXPECT_DOUBLE_EQ(m.u5s(2), m.u(2, 1, kanch) - 2);
        EXPECT_DOUBLE_EQ(m.u5e(2), m.u(2, 4, kanch) + 2);
        auto on_line = [&](int q, int j1, int j2, int corner, double ue, double ve, double u,
                           double v) {
            const double last = hvrtest::to_segment(u, v, m.u(q, corner, kprof),
                                                    m.v(q, corner, kprof), ue, ve);
            return std::fmin(to_profile(m, q, j1, j2, u, v), last);
        };
        const int b2 = m.np(2, np_inlet1);
        for (int j = 1; j <= 121; ++j)
            EXPECT_LT(on_line(2, b2, m.np(2, np_total), m.jcon4(2) - 1, m.u5e(2), m.v5e(2),
                              m.ucnt2(2, 4, j), m.vcnt2(2, 4, j)),
                      1e-5) << j;
        EXPECT_NEAR(m.ucnt2(2, 4, 1), m.u5s(2), 1e-5);
        EXPECT_NEAR(m.ucnt2(2, 4, 121), m.u5e(2), 1e-5);
        for (int q : {1, 3}) {
            SCOPED_TRACE(q);
            const Table3<double>& ul = q == 1 ? m.ucnt1 : m.ucnt3;
            const Table3<double>& vl = q == 1 ? m.vcnt1 : m.vcnt3;
            for (int j = 1; j <= 121; ++j)
                EXPECT_LT(on_line(q, 1, m.np(q, np_inlet1), m.jcon11(q) + 1, m.u5ei(q), m.v5ei(q),
                                  ul(q, 4, j), vl(q, 4, j)),
                          1e-5) << j;
            EXPECT_NEAR(ul(q, 4, 1), m.u5si(q), 1e-5);
            EXPECT_NEAR(ul(q, 4, 121), m.u5ei(q), 1e-5);
            // The end lines at 45 degrees: forward and up from point 2, aft and up from point 4.
            EXPECT_NEAR((m.v5si(q) - m.vcnt(q, 1, 2)) / (m.u5si(q) - m.ucnt(q, 1, 2)), -1, 1e-4);
            EXPECT_NEAR((m.v5ei(q) - m.vcnt(q, 4, 4)) / (m.u5ei(q) - m.ucnt(q, 4, 4)), 1, 1e-4);
        }

        // The middle mark of each triple at an end of an edge line, on the cutting copy.
        const std::vector<Mark> all = marks2d(6);
        const std::vector<Mark> marks(all.begin() + static_cast<long>(marks_before), all.end());
        EXPECT_EQ(marks.size(), static_cast<std::size_t>(c.rib_marks));
        auto marked = [&](int q, double u, double v) {
            double x0 = 0, y0 = 0;
            rib_origin(m, q, 2, x0, y0);
            // Mark points are written to two decimals.
            for (const Mark& k : marks)
                if (dist2(k.x, k.y, x0 + u, y0 - v) < 0.008) return true;
            return false;
        };
        EXPECT_TRUE(marked(2, m.u5s(2), m.v5s(2)));
        EXPECT_TRUE(marked(2, m.u5e(2), m.v5e(2)));
        for (int q : {1, 3}) {
            EXPECT_EQ(marked(q, m.u5si(q), m.v5si(q)), c.on == 1) << q;
            EXPECT_EQ(marked(q, m.u5ei(q), m.v5ei(q)), c.on == 1) << q;
        }
        // The 3D rungs of both pieces, each with its mirror, only for pieces drawn.
        EXPECT_EQ(lines3d().size() - l3_before, c.on == 1 ? 4u * 121u : 0u);
    }
    // The end lines of the pieces on the side ribs' plotter copy.
    double x0 = 0, y0 = 0;
    rib_origin(m, 1, 1, x0, y0);
    EXPECT_TRUE(wingtest::has_line(lines2d(), x0 + m.u5si(1), y0 - m.v5si(1),
                                   x0 + m.ucnt(1, 1, 2), y0 - m.vcnt(1, 1, 2), 5));
    rib_origin(m, 3, 1, x0, y0);
    EXPECT_TRUE(wingtest::has_line(lines2d(), x0 + m.u5ei(3), y0 - m.v5ei(3),
                                   x0 + m.ucnt(3, 4, 4), y0 - m.vcnt(3, 4, 4), 1));
}

TEST_F(DiagonalTest, TheThreeDLinesHoldAll121PointsOnTheRibs) {
    diagonal(1, 1, 50, 2);
    auto on_rib = [&](int q, Pt p) {
        double best = 1e30;
        for (int j = 1; j < m.np(q, np_total); ++j) {
            const Pt a{m.x(q, j), m.y(q, j), m.z(q, j)};
            const Pt b{m.x(q, j + 1), m.y(q, j + 1), m.z(q, j + 1)};
            const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
            double t = ((p.x - a.x) * dx + (p.y - a.y) * dy + (p.z - a.z) * dz) /
                       (dx * dx + dy * dy + dz * dz);
            t = std::fmax(0.0, std::fmin(1.0, t));
            best = std::fmin(best, linetest::dist(p, {a.x + t * dx, a.y + t * dy, a.z + t * dz}));
        }
        return best;
    };
    for (int j : {1, 60, 121}) {
        EXPECT_LT(on_rib(1, {m.rx1(2, j, 4), m.ry1(2, j, 4), m.rz1(2, j, 4)}), 1e-4) << j;
        EXPECT_LT(on_rib(2, {m.rx2(2, j, 4), m.ry2(2, j, 4), m.rz2(2, j, 4)}), 1e-4) << j;
        EXPECT_LT(on_rib(3, {m.rx3(2, j, 4), m.ry3(2, j, 4), m.rz3(2, j, 4)}), 1e-4) << j;
    }
}

TEST_F(DiagonalTest, EveryAnchorIsMarkedTheOneOnTheFirstSegmentToo) {
    // A tab of 0.02 cm puts anchor 1 within the first of the 120 segments of the edge.
    m.dinset = 0.2;
    diagonal(1, 0, 50, 0.02);
    const int i = 1;   // left piece: its anchor edge is the right seam line
    std::vector<double> xs, ys;
    for (int j = 1; j <= 121; ++j) {
        xs.push_back(m.pr1x(i, j));
        ys.push_back(m.pr1y(i, j));
    }
    double len = 0;
    for (std::size_t j = 1; j < xs.size(); ++j) len += dist2(xs[j], ys[j], xs[j - 1], ys[j - 1]);
    ASSERT_LT(len - (m.rib(2, anchs) - m.rib(2, v5len2)), dist2(xs[0], ys[0], xs[1], ys[1]));
    const double X = left_x(), Y = piece_y();
    std::vector<Mark> marks;
    for (const Mark& k : marks2d(30))
        if (k.x > 5000) marks.push_back(k);
    EXPECT_EQ(marks.size(), 12u);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const auto [ax, ay] = from_end(xs, ys, m.rib(2, anchs + n - 1) - m.rib(2, v5len2));
        int near = 0;
        for (const Mark& k : marks)
            if (dist2(k.x - X, k.y - Y, ax, ay) < m.dinset + 0.02) ++near;
        EXPECT_EQ(near, 1);
    }
}

TEST_F(DiagonalTest, RightPieceAloneSitsBesideItsOwnLeftStrip) {
    diagonal(0, 1, 50, 2);
    const double w1 = dist2(m.pl1x(1, 1), m.pl1y(1, 1), m.pr1x(1, 1), m.pr1y(1, 1));
    ASSERT_GT(w1, 1.0);
    const double X = left_x() + static_cast<double>(static_cast<float>(1.5 * w1)), Y = piece_y();
    EXPECT_TRUE(wingtest::has_line(lines2d(1), m.pl1x(2, 1) + X, m.pl1y(2, 1) + Y,
                                   m.pr1x(2, 1) + X, m.pr1y(2, 1) + Y, 1));
    EXPECT_EQ(lines2d(5).size(), 0u);
}

TEST_F(DiagonalTest, RowsThatCannotBeBuiltStopNamingTheRow) {
    struct Case {
        double fwd, aft, w;
        const char* says;
    };
    const Case cases[] = {
        {-60, 45, 2, "row 1 (diagonal rib): the forward end line at -60.00 deg from rib 1's"},
        {45, -60, 2, "row 2 (diagonal rib): the aft end line at -60.00 deg from rib 1's"},
        {45, 45, 200, "outside the rib's lower surface; make the tab half width smaller"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        row(1, {1, 5, 2, 1, 1, 1, c.fwd, c.aft, 50, c.w});
        row(2, {2, 5, 2, 4, 1, 1, c.fwd, c.aft, 50, c.w});
        const std::string e = fails(hvribs);
        EXPECT_NE(e.find(c.says), std::string::npos) << e;
        EXPECT_NE(e.find("section 12"), std::string::npos) << e;
    }
}

}  // namespace
}  // namespace cpw
