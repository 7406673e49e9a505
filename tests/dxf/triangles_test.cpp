/*
 * Checks the LINE entities that mtriangle and segment101 write to the 2D drawing, each on a layer
 * named after its function. Results are read at three levels: records for the exact text, segs for
 * the end points on one layer and colour, parsed for fields by group code. A triangle gives three
 * lines and a broken line two, at 18 records a line. As drawn, y has the opposite sign to the
 * argument.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "dxf/dxf.hpp"
#include "entity_reader.hpp"

namespace cpw::dxftest {

namespace {

class Triangles : public EntityTest {};

// Compares direction too: a segment with its ends swapped fails unless both ends coincide.
void expect_seg(const Seg& got, Seg want, double tol, const std::string& what) {
    EXPECT_NEAR(got.a.x, want.a.x, tol) << what;
    EXPECT_NEAR(got.a.y, want.a.y, tol) << what;
    EXPECT_NEAR(got.b.x, want.b.x, tol) << what;
    EXPECT_NEAR(got.b.y, want.b.y, tol) << what;
}

}  // namespace

// The size is the height from apex to base, so size 10 gives a half base of 10 / sqrt(3) = 5.7735.
// The sides run from the apex to the right corner, along the base, and back.
TEST_F(Triangles, WorkedTriangleRecordForRecord) {
    mtriangle(m, 0.0, 0.0, 10.0, 0.0, 30);
    const std::vector<std::string> r = records();
    ASSERT_EQ(r.size(), 54u);
    const std::vector<std::string> first = {
        "LINE", "8",  "triangles", "6",  "CONTINUOUS", "10", "        0.0000",
        "20",   "       -0.0000",  "11", "        5.7735",  "21", "      -10.0000",
        "39",   " 0", "62",        "30", " 0"};
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 18), first);
    const std::vector<Seg> s = segs("triangles", 30);
    ASSERT_EQ(s.size(), 3u);
    expect_seg(s[1], {{5.7735, -10}, {-5.7735, -10}}, 1e-9, "base");
    expect_seg(s[2], {{-5.7735, -10}, {0, 0}}, 1e-9, "back to the apex");
}

TEST_F(Triangles, TriangleTurnsAboutItsApex) {
    struct Case {
        const char* what;
        double size;
        double angle;
        Pt base_mid;  // middle of the base, as drawn
    };
    const std::vector<Case> cases = {
        {"quarter turn: base to the right", 6.0, pi / 2.0, {106.0, -50.0}},
        {"negative size: base on the other side", -6.0, 0.0, {100.0, -44.0}},
        {"zero size: all at the apex", 0.0, 0.3, {100.0, -50.0}},
    };
    for (const Case& c : cases) {
        // Starts an empty drawing, since segs would otherwise return the earlier cases' lines too:
        // they share layer and colour.
        fresh();
        mtriangle(m, 100.0, 50.0, c.size, c.angle, 1);
        const std::vector<Seg> s = segs("triangles", 1);
        ASSERT_EQ(s.size(), 3u) << c.what;
        const Pt mid = {(s[1].a.x + s[1].b.x) / 2.0, (s[1].a.y + s[1].b.y) / 2.0};
        EXPECT_NEAR(mid.x, c.base_mid.x, 1e-4) << c.what;
        EXPECT_NEAR(mid.y, c.base_mid.y, 1e-4) << c.what;
        // Equilateral: every side 2/sqrt(3) of the height.
        const double side = 2.0 * std::abs(c.size) / std::sqrt(3.0);
        // Size 6 gives sides of 6.9282. Both ends are rounded to four decimals, hence the wider
        // tolerance.
        for (const Seg& g : s) EXPECT_NEAR(dist(g.a, g.b), side, 2e-4) << c.what;
        EXPECT_NEAR(s[0].a.x, 100.0, 1e-9) << c.what;
        EXPECT_NEAR(s[2].b.y, -50.0, 1e-9) << c.what;
    }
}

TEST_F(Triangles, SinglePrecisionApex) {
    mtriangle(m, 100.00055, 0.0, 1.0, 0.0, 1);
    // Single precision steps by 2^-17 near 100, so the apex is held as 100.000549 and rounds down
    // to 100.0005.
    EXPECT_EQ(records()[6], "      100.0005");
}

TEST_F(Triangles, BrokenLineKeepsItsOuterThirds) {
    segment101(m, 0.0, 0.0, 300.0, 0.0, 3);
    const std::vector<std::string> r = records();
    ASSERT_EQ(r.size(), 36u);
    const std::vector<std::string> first = {
        "LINE", "8",  "segment101", "6",  "CONTINUOUS", "10", "        0.0000",
        "20",   "       -0.0000",   "11", "      100.0000",  "21", "       -0.0000",
        "39",   " 0", "62",         " 3", " 0"};
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 18), first);
    // The second line starts at record 18, which puts its two x values at 18 + 6 and 18 + 10. The
    // middle third, 100 to 200, is left undrawn.
    EXPECT_EQ(r[24], "      200.0000");
    EXPECT_EQ(r[28], "      300.0000");
}

TEST_F(Triangles, BrokenLineEndsAndOrder) {
    // Backwards: the same two pieces, each reversed, the one at P2 first.
    segment101(m, 30.0, 60.0, 0.0, 0.0, 2);
    std::vector<Seg> s = segs("segment101", 2);
    ASSERT_EQ(s.size(), 2u);
    expect_seg(s[0], {{30, -60}, {20, -40}}, 1e-5, "piece at P2");
    expect_seg(s[1], {{10, -20}, {0, 0}}, 1e-5, "piece at P1");

    fresh();
    segment101(m, 7.0, 8.0, 7.0, 8.0, 2);
    s = segs("segment101", 2);
    ASSERT_EQ(s.size(), 2u);
    // Equal ends still give two lines, each of zero length.
    for (const Seg& g : s) expect_seg(g, {{7, -8}, {7, -8}}, 1e-5, "equal ends");
}

TEST_F(Triangles, WideColoursAndValuesNeverTurnToAsterisks) {
    segment101(m, 0.0, 0.0, 3e9, 0.0, 140);
    mtriangle(m, -2e9, 0.0, 1.0, 0.0, 256);
    for (const std::string& r : records()) EXPECT_EQ(r.find('*'), std::string::npos) << r;
    const std::vector<Entity> e = parsed();
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].colour(), 140);
    EXPECT_EQ(e[2].colour(), 256);
    EXPECT_EQ(e[1].field(11), "3000000000.0000");
    // Neighbouring single precision values near 2e9 lie 128 apart, so the tolerance covers one
    // step.
    EXPECT_NEAR(e[2].num(10), -2e9, 200.0);  // held in single precision
}

TEST_F(Triangles, NonFiniteCornersAreDroppedAndCounted) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    mtriangle(m, nan, 0.0, 1.0, 0.0, 1);
    segment101(m, 0.0, 0.0, std::numeric_limits<double>::infinity(), 0.0, 1);
    EXPECT_TRUE(records().empty());
    // Lines are counted, not shapes: three from the triangle and two from the broken line, whose
    // division points are not finite either.
    EXPECT_EQ(m.dxf2d.dropped, 5);
}

}  // namespace cpw::dxftest
