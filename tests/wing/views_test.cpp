/*
 * Checks the three projections that views() adds to the 2D drawing of a small wing: x against y +
 * 1000, x against z + 1500, and 630 - y against z + 1500. The fixture prepares the wing, and
 * draw() runs the computations, ribs3d() and views() in that order, keeping the segments views()
 * added. Tests then look for expected segments by end points and colour. The last test bypasses
 * draw() to audit the finished DXF file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../driver/program.hpp"
#include "fixture.hpp"

namespace cpw::wingtest {

namespace {

class Views : public WingTest {
  protected:
    void SetUp() override {
        WingTest::SetUp();
        here = std::make_unique<testing::InDir>(dir.path);
        write_txt("a.txt", four_digit(30), 3, 9);
        small_wing();
        m.xkf = 0.5;
    }
    void draw() {
        first_computations(m);
        ribs3d(m);
        // Segments already present are counted first, so a line drawn by an earlier step cannot
        // satisfy a check meant for views().
        const std::size_t before = lines2d().size();
        views(m);
        const std::vector<Seg> all = lines2d();
        drawn.assign(all.begin() + static_cast<long>(before), all.end());
    }
    std::unique_ptr<testing::InDir> here;
    std::vector<Seg> drawn;
};

TEST_F(Views, EachViewShowsTheRibContoursAtItsOrigin) {
    draw();
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j < m.np(i, np_total); j += 7) {
            SCOPED_TRACE("rib " + std::to_string(i) + " point " + std::to_string(j));
            // Both signs of x are expected because these two projections show the wing and its
            // mirror image.
            for (double s : {1.0, -1.0}) {
                EXPECT_TRUE(has_line(drawn, s * m.x(i, j), m.y(i, j) + 1000, s * m.x(i, j + 1),
                                     m.y(i, j + 1) + 1000, 1));
                EXPECT_TRUE(has_line(drawn, s * m.x(i, j), m.z(i, j) + 1500, s * m.x(i, j + 1),
                                     m.z(i, j + 1) + 1500, 7));
            }
            EXPECT_TRUE(has_line(drawn, 630 - m.y(i, j), m.z(i, j) + 1500, 630 - m.y(i, j + 1),
                                 m.z(i, j + 1) + 1500, 3));
            // The side view must be flipped: y = 100 belongs at 530, not at -530.
            EXPECT_FALSE(has_line(drawn, m.y(i, j) - 630, m.z(i, j) + 1500, m.y(i, j + 1) - 630,
                                  m.z(i, j + 1) + 1500, 3));
        }
    // Trailing and leading edges across the centre line in the view from above.
    EXPECT_TRUE(has_line(drawn, -m.x(1, 1), m.y(1, 1) + 1000, m.x(1, 1), m.y(1, 1) + 1000, 1));
    EXPECT_TRUE(has_line(drawn, -m.x(1, 31), m.y(1, 31) + 1000, m.x(1, 31), m.y(1, 31) + 1000, 1));
    EXPECT_TRUE(has_line(drawn, m.x(2, 31), m.z(2, 31) + 1500, m.x(3, 31), m.z(3, 31) + 1500, 5));
}

TEST_F(Views, SideViewCellAtTheCentreLineHasNoLength) {
    draw();
    const int n = m.np(1, np_total);
    int centre = 0;
    // The centre cell joins rib 1 to its mirror image, which differs only in x, so this projection
    // collapses it to a point.
    for (const Seg& s : drawn)
        if (s.colour == 2 && s.x1 == s.x2 && s.y1 == s.y2) ++centre;
    EXPECT_EQ(centre, 1);
    EXPECT_TRUE(has_line(drawn, 630 - m.y(1, n), m.z(1, n) + 1500, 630 - m.y(2, n),
                         m.z(2, n) + 1500, 2));
    // Ticks every fifth upper point of a cell, colour 4; none past the inlet start.
    EXPECT_TRUE(has_line(drawn, 630 - m.y(2, 7), m.z(2, 7) + 1500, 630 - m.y(3, 7),
                         m.z(3, 7) + 1500, 4));
    EXPECT_FALSE(has_line(drawn, 630 - m.y(2, 3), m.z(2, 3) + 1500, 630 - m.y(3, 3),
                          m.z(3, 3) + 1500, 4));
}

TEST_F(Views, VentTypesChangeOnlyTheViewFromAbove) {
    m.skinnew_on = 1;
    // Set before draw(), with only rib 3 differing, so the cell between ribs 2 and 3 can be
    // compared with its neighbour.
    for (int i = 1; i <= 4; ++i) m.rib(i, venttype) = i == 3 ? 4 : 0;
    draw();
    const int a = m.np(3, np_inlet1);
    // The inlet start of the cell between ribs i-1 and i: from above (y) or from the front (z).
    auto inlet = [&](int i, bool above, double s = 1) {
        auto vert = [&](int r) { return above ? m.y(r, a) + 1000 : m.z(r, a) + 1500; };
        return has_line(drawn, s * m.x(i - 1, a), vert(i - 1), s * m.x(i, a), vert(i), 3);
    };
    EXPECT_TRUE(inlet(2, true));
    EXPECT_FALSE(inlet(3, true));
    EXPECT_TRUE(inlet(3, false));
    EXPECT_TRUE(inlet(3, false, -1));
}

TEST_F(Views, PlanformAndViewsAuditClean) {
    first_computations(m);
    planform(m);
    ribs3d(m);
    views(m);
    dxfend(m.dxf2d);
    // Closing flushes buffered output, so the audit reads the whole file.
    m.dxf2d.file.close();
    const dxftest::DxfSummary s = dxftest::audit_dxf(m.dxf2d.file.path());
    ASSERT_TRUE(s.loaded) << s.load_error;
    EXPECT_EQ(s.errors, 0) << s.json;
    // A minimum count keeps a nearly empty drawing from passing.
    EXPECT_GT(s.entities.at("LINE"), 1000);
}

}  // namespace

}  // namespace cpw::wingtest
