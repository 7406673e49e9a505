#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "dxf/dxf.hpp"
#include "entity_reader.hpp"

namespace cpw::dxftest {

namespace {

class Arcs : public EntityTest {
  protected:
    // Arcs are drawn on the default layer.
    std::vector<Seg> segs(int colour) { return EntityTest::segs("default", colour); }
};

// Sheet point as drawn.
Pt drawn(double x, double sheet_y) { return {x, -sheet_y}; }

void expect_pt(Pt got, Pt want, double tol, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
}

// A chain of segments, each starting where the one before ends.
void expect_chain(const std::vector<Seg>& s, const std::string& what) {
    for (std::size_t k = 1; k < s.size(); ++k) expect_pt(s[k].a, s[k - 1].b, 1e-4, what);
}

// Every point on the ellipse of semi-axes a, b about the centre (10, 5) of the rectangle.
void on_ellipse(const std::vector<Seg>& s, double a, double b, const std::string& what) {
    for (const Seg& g : s) {
        const double u = (g.a.x - 10.0) / a;
        const double v = (-g.a.y - 5.0) / b;
        EXPECT_NEAR(u * u + v * v, 1.0, 1e-4) << what;
    }
}

}  // namespace

TEST_F(Arcs, WorkedEllipseFirstAndLastRecords) {
    ellipse(m, 0.0, 0.0, 10.0, 5.0, 0.0, 1);
    const std::vector<Entity> e = parsed();
    ASSERT_EQ(e.size(), 39u);
    const std::vector<std::string> first = {"       10.0000", "       -0.0000", "        9.8705",
                                            "       -0.8021"};
    EXPECT_EQ(std::vector<std::string>({e[0].field(10), e[0].field(20),
                                        e[0].field(11), e[0].field(21)}),
              first);
    EXPECT_EQ(e[38].field(11), "       10.0000");
    EXPECT_EQ(e[38].field(21), "        0.0000");
    expect_chain(segs(1), "ellipse");
}

TEST_F(Arcs, EllipseShapes) {
    // Circle: every point at the radius.
    ellipse(m, 3.0, 4.0, 2.5, 2.5, 0.4, 5);
    std::vector<Seg> s = segs(5);
    ASSERT_EQ(s.size(), 39u);
    for (const Seg& g : s) EXPECT_NEAR(dist(g.a, drawn(3.0, 4.0)), 2.5, 1e-4);

    // Flat: out along the a-axis and back.
    fresh();
    ellipse(m, 0.0, 0.0, 4.0, 0.0, 0.0, 5);
    for (const Seg& g : segs(5)) EXPECT_NEAR(g.a.y, 0.0, 1e-4);

    // A positive rotation turns the a-axis towards the sheet y: clockwise on the drawing.
    fresh();
    ellipse(m, 0.0, 0.0, 4.0, 1.0, pi / 6.0, 5);
    s = segs(5);
    expect_pt(s[0].a, drawn(4.0 * std::cos(pi / 6.0), 4.0 * std::sin(pi / 6.0)), 1e-4, "a-axis");
    expect_pt(s[38].b, s[0].a, 1e-4, "closed");
}

TEST_F(Arcs, WorkedArcOnBothSides) {
    struct Case {
        int side;
        Pt start, apex, end;  // as drawn
    };
    const std::vector<Case> cases = {
        {1, {10, 0}, {5, 2}, {0, 0}},
        {-1, {0, 0}, {5, -2}, {10, 0}},
    };
    for (const Case& c : cases) {
        fresh();
        double f = 2.0;
        arcfle(m, 0.0, 0.0, 10.0, 0.0, f, c.side, 6);
        const std::vector<std::string> forwards = records();
        const std::vector<Seg> s = segs(6);
        ASSERT_EQ(s.size(), 20u);
        const std::string what = "side " + std::to_string(c.side);
        expect_pt(s[0].a, c.start, 1e-4, what);
        expect_pt(s[9].b, c.apex, 1e-4, what);
        expect_pt(s[10].a, c.apex, 1e-4, what);
        expect_pt(s[19].b, c.end, 1e-4, what);
        expect_chain(s, what);
        for (const Seg& g : s) EXPECT_NEAR(dist(g.a, drawn(5.0, 5.25 * c.side)), 7.25, 1e-4);
        EXPECT_EQ(f, 2.0);
        // The order of the chord ends makes no difference.
        fresh();
        arcfle(m, 10.0, 0.0, 0.0, 0.0, f, c.side, 6);
        EXPECT_EQ(records(), forwards) << what;
    }
}

TEST_F(Arcs, ArcSagittaFloorAndHalfCircle) {
    for (double f0 : {0.0, -3.0, 0.01}) {
        fresh();
        double f = f0;
        arcfle(m, 0.0, 0.0, 10.0, 0.0, f, 1, 1);
        EXPECT_EQ(f, 0.01) << f0;
        const std::vector<Seg> s = segs(1);
        ASSERT_EQ(s.size(), 20u);
        expect_pt(s[9].b, {5.0, 0.01}, 1e-4, "flat apex");
    }
    fresh();
    double f = 5.0;
    arcfle(m, 0.0, 0.0, 10.0, 0.0, f, 1, 1);
    const std::vector<Seg> s = segs(1);
    ASSERT_EQ(s.size(), 20u);
    expect_pt(s[0].a, {10, 0}, 1e-4, "half circle");
    expect_pt(s[9].b, {5, 5}, 1e-4, "half circle");
    expect_pt(s[19].b, {0, 0}, 1e-4, "half circle");
}

TEST_F(Arcs, VerticalChord) {
    double f = 1.0;
    arcfle(m, 0.0, 0.0, 0.0, 8.0, f, 1, 1);  // y2 > y1, side +1: towards larger x, from P2
    std::vector<Seg> s = segs(1);
    expect_pt(s[0].a, drawn(0, 8), 1e-4, "from P2");
    expect_pt(s[9].b, drawn(1, 4), 1e-4, "bulge to larger x");
    expect_pt(s[19].b, drawn(0, 0), 1e-4, "to P1");
    fresh();
    arcfle(m, 0.0, 0.0, 0.0, 8.0, f, -1, 1);
    s = segs(1);
    expect_pt(s[0].a, drawn(0, 0), 1e-4, "from P1");
    expect_pt(s[9].b, drawn(-1, 4), 1e-4, "bulge to smaller x");
}

// A sagitta over half the chord: the major arc that still meets both chord ends, with the
// sagitta's apex in its middle.
TEST_F(Arcs, DeepArcIsTheMajorArcThroughBothEnds) {
    for (int side : {1, -1}) {
        fresh();
        double f = 8.0;
        arcfle(m, 0.0, 0.0, 10.0, 0.0, f, side, 2);
        const std::vector<Seg> s = segs(2);
        ASSERT_EQ(s.size(), 40u);
        const std::string what = "side " + std::to_string(side);
        expect_pt(s[0].a, side == 1 ? Pt{10, 0} : Pt{0, 0}, 1e-4, what);
        expect_pt(s[39].b, side == 1 ? Pt{0, 0} : Pt{10, 0}, 1e-4, what);
        expect_pt(s[19].b, {5, 8.0 * side}, 1e-4, what);
        expect_chain(s, what);
        // R = (c²/4 + f²) / 2f, centre on the bulge side of the chord.
        const double r = (25.0 + 64.0) / 16.0;
        for (const Seg& g : s) EXPECT_NEAR(dist(g.a, {5.0, (8.0 - r) * side}), r, 1e-4) << what;
    }
}

TEST_F(Arcs, ArcOverAPointDrawsNothing) {
    double f = 0.0;
    arcfle(m, 3.0, 4.0, 3.0, 4.0, f, 1, 1);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(f, 0.01);
    EXPECT_EQ(m.dxf2d.dropped, 0);
}

TEST_F(Arcs, EllipseInTheWorkedRectangle) {
    std::array<double, 10> x = {0, 0, 20, 20, 0, 0, 0, -1, -1, 0};
    std::array<double, 10> y = {0, 0, 0, 10, 10, 0, 0, -1, -1, 0};
    elliquad(m, x, y, 100.0, 100.0);
    std::vector<Seg> s = segs(3);
    ASSERT_EQ(s.size(), 50u);
    expect_pt(s[0].a, drawn(20, 5), 1e-9, "start");
    expect_pt(s[49].b, drawn(20, 5), 1e-9, "closed");
    expect_pt(s[24].b, drawn(0, 5), 1e-9, "other end of the a-axis");
    on_ellipse(s, 10.0, 5.0, "rectangle");
    expect_chain(s, "rectangle");
    EXPECT_EQ(x[5], 0.0);
    EXPECT_EQ(y[5], 5.0);
    EXPECT_EQ(x[6], 20.0);
    EXPECT_EQ(y[6], 5.0);
    EXPECT_EQ(x[9], 10.0);
    EXPECT_EQ(y[9], 5.0);
    EXPECT_EQ(x[7], -1.0);  // elements 7 and 8 are left alone
    EXPECT_EQ(y[8], -1.0);

    // Half along the mid-line.
    fresh();
    elliquad(m, x, y, 50.0, 100.0);
    s = segs(3);
    expect_pt(s[0].a, drawn(15, 5), 1e-9, "pa 50");
    on_ellipse(s, 5.0, 5.0, "pa 50");

    // Mirrored corners draw the mirror image about x = 0.
    fresh();
    elliquad(m, x, y, 100.0, 100.0);
    const std::vector<Seg> right = segs(3);
    fresh();
    for (int k = 1; k <= 4; ++k) x[k] = -x[k];
    elliquad(m, x, y, 100.0, 100.0);
    const std::vector<Seg> left = segs(3);
    ASSERT_EQ(left.size(), right.size());
    for (const Seg& g : right) {
        bool found = false;
        for (const Seg& h : left)
            if (dist(h.a, {-g.a.x, g.a.y}) < 1e-4 && dist(h.b, {-g.b.x, g.b.y}) < 1e-4) found = true;
            else if (dist(h.b, {-g.a.x, g.a.y}) < 1e-4 && dist(h.a, {-g.b.x, g.b.y}) < 1e-4) found = true;
        EXPECT_TRUE(found) << g.a.x << " " << g.a.y;
    }
}

TEST_F(Arcs, EllipseOfACollapsedQuadrilateralDrawsNothing) {
    // Sides 4-1 and 2-3 share their middle: no length along the mid-line.
    std::array<double, 10> x = {0, 0, 4, 6, 10, 0, 0, 0, 0, 0};
    std::array<double, 10> y = {0, 0, 3, 7, 10, 0, 0, 0, 0, 0};
    elliquad(m, x, y, 100.0, 100.0);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(m.dxf2d.dropped, 0);
    EXPECT_EQ(x[9], 5.0);
    EXPECT_EQ(y[9], 5.0);
}

}  // namespace cpw::dxftest
