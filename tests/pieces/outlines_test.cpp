#include <algorithm>
#include <map>
#include <set>

#include "piece_fixture.hpp"

namespace cpw::piecetest {

namespace {

class PieceOutline : public PieceTest {
  protected:
    // The rectangle: seam lines at u = 0 and 50, cut lines at -1 and 51, points at v = 0, 50,
    // 100; 20 mm allowance at the last end, 30 mm at the first.
    void rectangle(int i) {
        set_kind(i, kind_seam1, {{0, 0}, {0, 50}, {0, 100}});
        set_kind(i, kind_seam2, {{50, 0}, {50, 50}, {50, 100}});
        set_kind(i, kind_cut1, {{-1, 0}, {-1, 50}, {-1, 100}});
        set_kind(i, kind_cut2, {{51, 0}, {51, 50}, {51, 100}});
        extpoints(i, m.uf, m.vf, 3, 10.0, 20.0, 30.0, 1);
    }
    // The same with both ends tilted by atan(1/5): side 2 runs from (50, -10) to (50, 110).
    void tilted(int i) {
        set_kind(i, kind_seam1, {{0, 0}, {0, 50}, {0, 100}});
        set_kind(i, kind_seam2, {{50, -10}, {50, 50}, {50, 110}});
        set_kind(i, kind_cut1, {{-1, 0}, {-1, 50}, {-1, 100}});
        set_kind(i, kind_cut2, {{51, -10}, {51, 50}, {51, 110}});
        extpoints(i, m.uf, m.vf, 3, 10.0, 20.0, 30.0, 1);
    }
};

}  // namespace

TEST_F(PieceOutline, EachModeDrawsItsElementsInOrder) {
    const std::string sides = "9.1-9.2:1 10.1-10.2:1 11.1-11.2:3 12.1-12.2:3";
    const std::string cuts = "11.1-11.2:3 12.1-12.2:3";
    const std::string ties_first = "11.1-9.1:3 10.1-12.1:3 10.1-15.1:3 9.1-14.1:3";
    const std::string ties_last = "11.2-9.2:3 9.2-14.2:3 10.2-12.2:3 10.2-15.2:3";
    const struct {
        int mode;
        std::string lines;
    } cases[] = {
        {0, ""},
        {1, sides},
        {2, sides + " " + ties_first + " " + cut_closing_labels(1) + " 9.1-10.1:1"},
        {3, sides + " " + ties_last + " " + ties_first + " " + cut_closing_labels(1) + " " +
                cut_closing_labels(2) + " 9.1-10.1:1 9.2-10.2:1"},
        {4, sides + " " + ties_last + " " + cut_closing_labels(2) + " 9.2-10.2:1"},
        {5, cuts},
        {6, cuts + " " + cut_closing_labels(1)},
        {7, cuts + " " + cut_closing_labels(1) + " " + cut_closing_labels(2)},
        {8, cuts + " " + cut_closing_labels(2)},
        {9, ""},
    };
    label_piece(7, 2);
    for (const auto& c : cases) {
        dpanelcc(m, 7, m.uf, m.vf, 2, 0.0, 0.0, c.mode);
        EXPECT_EQ(labels(), c.lines) << "mode " << c.mode;
    }
}

TEST_F(PieceOutline, OnePointPieceDrawsBothEndsOnThatPoint) {
    label_piece(0, 1);
    dpanelcc(m, 0, m.uf, m.vf, 1, 0.0, 0.0, 3);
    const std::string drawn = labels();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), ':'), 20);
    EXPECT_EQ(drawn.find(".2"), std::string::npos);
}

TEST_F(PieceOutline, RecordCountsOfBothPiecesInEveryMode) {
    rectangle(3);
    tilted(4);
    const int per_mode[] = {0, 4 * 2, 4 * 2 + 10, 4 * 2 + 20, 4 * 2 + 10,
                            2 * 2, 2 * 2 + 5,  2 * 2 + 10, 2 * 2 + 5};
    for (int i : {3, 4})
        for (int mode = 1; mode <= 8; ++mode) {
            dpanelcc(m, i, m.uf, m.vf, 3, 100.0, 500.0, mode);
            EXPECT_EQ(take().size(), static_cast<std::size_t>(per_mode[mode]))
                << "piece " << i << " mode " << mode;
        }
}

TEST_F(PieceOutline, CutOutlineOfCopyTwoIsClosedThroughTheHandWorkedCorners) {
    // The corners and end-allowance points worked by hand, in piece coordinates.
    const std::vector<std::pair<double, double>> rect_ends = {
        {-1, 102}, {0, 102.00000002980232}, {50, 102.00000002980232}, {51, 102},
        {-1, -3}, {0, -3.0000000447034836}, {50, -3.0000000447034836}, {51, -3}};
    const std::vector<std::pair<double, double>> tilt_ends = {
        {-1, 101.83960723876953}, {-0.39223227612108436, 101.96116138060542},
        {49.607767723878915, 111.96116138060542}, {51, 112.2396011352539},
        {-1, -2.8594117537444577}, {-0.5883484141816265, -2.9417420709081323},
        {49.411651585818376, -12.941742070908132}, {51, -13.259411753744457}};
    const double x0 = 100.0;
    const double y0 = 500.0;
    for (int i : {3, 4}) {
        if (i == 3) rectangle(i); else tilted(i);
        dpanelcc(m, i, m.uf, m.vf, 3, x0, y0, 7);
        // Every vertex of a closed outline ends exactly two of its lines.
        std::map<std::pair<long, long>, int> ends;
        for (const Entity& e : take()) {
            EXPECT_EQ(e.colour, 3);
            ++ends[{std::lround(e.x1 * 1e4), std::lround(e.y1 * 1e4)}];
            ++ends[{std::lround(e.x2 * 1e4), std::lround(e.y2 * 1e4)}];
        }
        std::set<std::pair<long, long>> expected;
        for (int j = 1; j <= 3; ++j)
            for (int k : {kind_cut1, kind_cut2})
                expected.insert({std::lround((x0 + m.uf(i, j, k)) * 1e4),
                                 std::lround((m.vf(i, j, k) - y0) * 1e4)});
        for (const auto& [u, v] : i == 3 ? rect_ends : tilt_ends)
            expected.insert({std::lround((x0 + u) * 1e4), std::lround((v - y0) * 1e4)});
        std::set<std::pair<long, long>> seen;
        for (const auto& [p, count] : ends) {
            EXPECT_EQ(count, 2) << "piece " << i << " vertex " << p.first << " " << p.second;
            seen.insert(p);
        }
        EXPECT_EQ(seen, expected) << "piece " << i;
    }
}

TEST_F(PieceOutline, EndPointsAndCornersOfTheRectangle) {
    rectangle(3);
    EXPECT_EQ(m.uf(3, 3, kind_end1), 0.0);
    EXPECT_EQ(m.vf(3, 3, kind_end1), 102.00000002980232);
    EXPECT_EQ(m.uf(3, 3, kind_end2), 50.0);
    EXPECT_EQ(m.vf(3, 3, kind_end2), 102.00000002980232);
    EXPECT_EQ(m.uf(3, 3, kind_corner1), -1.0);
    EXPECT_EQ(m.vf(3, 3, kind_corner1), 102.0);
    EXPECT_EQ(m.uf(3, 3, kind_corner2), 51.0);
    EXPECT_EQ(m.vf(3, 3, kind_corner2), 102.0);
    EXPECT_EQ(m.vf(3, 1, kind_end1), -3.0000000447034836);
    EXPECT_EQ(m.vf(3, 1, kind_end2), -3.0000000447034836);
    EXPECT_EQ(m.vf(3, 1, kind_corner1), -3.0);
    EXPECT_EQ(m.vf(3, 1, kind_corner2), -3.0);
}

TEST_F(PieceOutline, EndPointsAndCornersOfTiltedEnds) {
    tilted(4);
    EXPECT_DOUBLE_EQ(m.uf(4, 3, kind_end1), -0.39223227612108436);
    EXPECT_DOUBLE_EQ(m.vf(4, 3, kind_end1), 101.96116138060542);
    EXPECT_DOUBLE_EQ(m.uf(4, 3, kind_end2), 49.607767723878915);
    EXPECT_DOUBLE_EQ(m.vf(4, 3, kind_end2), 111.96116138060542);
    EXPECT_EQ(m.uf(4, 3, kind_corner1), -1.0);
    EXPECT_EQ(m.vf(4, 3, kind_corner1), 101.83960723876953);
    EXPECT_EQ(m.uf(4, 3, kind_corner2), 51.0);
    EXPECT_EQ(m.vf(4, 3, kind_corner2), 112.2396011352539);
    // The first end, worked the same way: the allowance goes to smaller v, across the end line.
    EXPECT_DOUBLE_EQ(m.uf(4, 1, kind_end1), -0.5883484141816265);
    EXPECT_DOUBLE_EQ(m.vf(4, 1, kind_end1), -2.9417420709081323);
    EXPECT_DOUBLE_EQ(m.uf(4, 1, kind_end2), 49.411651585818376);
    EXPECT_DOUBLE_EQ(m.vf(4, 1, kind_end2), -12.941742070908132);
    EXPECT_NEAR(m.vf(4, 1, kind_corner1), -2.8594117537444577, 1e-5);
    EXPECT_NEAR(m.vf(4, 1, kind_corner2), -13.259411753744457, 1e-5);
}

TEST_F(PieceOutline, EndLineAlongVAndZeroAllowance) {
    // An end line with u10 = u9 and v10 > v9 stands at +90 degrees: the points move to smaller u.
    set_kind(1, kind_seam1, {{0, 0}, {0, 100}});
    set_kind(1, kind_seam2, {{10, 0}, {0, 110}});
    set_kind(1, kind_cut1, {{-1, 0}, {-3, 100}});
    set_kind(1, kind_cut2, {{11, 0}, {1, 110}});
    extpoints(1, m.uf, m.vf, 2, 10.0, 20.0, 0.0, 1);
    const double d = 20.0 * static_cast<double>(0.1f);
    EXPECT_DOUBLE_EQ(m.uf(1, 2, kind_end1), -d);
    EXPECT_DOUBLE_EQ(m.uf(1, 2, kind_end2), -d);
    EXPECT_NEAR(m.vf(1, 2, kind_end2), 110.0, 1e-12);
    EXPECT_EQ(m.uf(1, 2, kind_corner1), static_cast<double>(static_cast<float>(-d)));
    // No allowance: the end points are the seam ends, the corners where the end line meets the
    // cut lines.
    EXPECT_EQ(m.uf(1, 1, kind_end1), 0.0);
    EXPECT_EQ(m.vf(1, 1, kind_end2), 0.0);
    EXPECT_EQ(m.uf(1, 1, kind_corner1), -1.0);
    EXPECT_EQ(m.vf(1, 1, kind_corner1), 0.0);
    EXPECT_EQ(m.uf(1, 1, kind_corner2), 11.0);
}

TEST_F(PieceOutline, PointedEndAndParallelCutLineStayFinite) {
    // Side 1 and side 2 meet at the last end; at the first end cut line 12 runs along the end.
    set_kind(2, kind_seam1, {{0, 0}, {10, 50}, {20, 100}});
    set_kind(2, kind_seam2, {{40, 0}, {30, 50}, {20, 100}});
    set_kind(2, kind_cut1, {{-1, 0}, {9, 50}, {19, 101}});
    set_kind(2, kind_cut2, {{41, 0}, {31, 50}, {21, 101}});
    m.uf(2, 2, kind_cut2) = 60.0;
    m.vf(2, 2, kind_cut2) = 0.0;
    extpoints(2, m.uf, m.vf, 3, 10.0, 20.0, 30.0, 1);
    for (int j : {1, 3})
        for (int k : {kind_end1, kind_end2, kind_corner1, kind_corner2}) {
            EXPECT_TRUE(std::isfinite(m.uf(2, j, k))) << j << " " << k;
            EXPECT_TRUE(std::isfinite(m.vf(2, j, k))) << j << " " << k;
        }
    // The pointed end takes its direction from the cut-line ends, which run along u.
    EXPECT_NEAR(m.uf(2, 3, kind_end1), 20.0, 1e-12);
    EXPECT_NEAR(m.vf(2, 3, kind_end1), 102.00000002980232, 1e-12);
    // The parallel cut segment gives no crossing: the corner stays on the cut line's end.
    EXPECT_EQ(m.uf(2, 1, kind_corner2), 41.0);
    EXPECT_EQ(m.vf(2, 1, kind_corner2), 0.0);
    dpanelcc(m, 2, m.uf, m.vf, 3, 0.0, 0.0, 3);
    EXPECT_EQ(take().size(), 28u);
}

}  // namespace cpw::piecetest
