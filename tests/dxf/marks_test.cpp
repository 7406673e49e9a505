/*
 * Checks the marks that pointg and point add to the flat drawing under the settings at index 1 of
 * the typm tables. pointg takes its shape from typm1 and its size from typm2; point takes them
 * from typm4 and typm5. pointg also reports back through its arguments: size is overwritten
 * whatever the shape, and y comes back negated after a cross but unchanged after a circle. A
 * caller that needs the same y again must therefore keep its own copy.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "fixture.hpp"

namespace cpw::dxftest {

using Marks = DrawingTest;

namespace {

// The start and end records (x1, -y1, x2, -y2) of the LINE that is entity k of a run of lines.
std::vector<std::string> ends(const std::vector<std::string>& r, int k) {
    // The stride of 18 holds only while LINE entities alone come before entity k, since a POINT or
    // CIRCLE takes 14 records. at() throws if the drawing is shorter than expected.
    const std::size_t b = 18 * static_cast<std::size_t>(k);
    return {r.at(b + 6), r.at(b + 8), r.at(b + 10), r.at(b + 12)};
}

}  // namespace

TEST_F(Marks, CuttingMarkRecords) {
    // Shape 1 gives a POINT and shape 2 a CIRCLE whose radius is a tenth of typm5, so 5 is written
    // as 0.500. Coordinates here have two decimals in 12 characters.
    m.typm4(1) = 1;
    point(m, 12.5, 0, 7);
    m.typm4(1) = 2;
    m.typm5(1) = 5;
    point(m, 12.5, 0, 7);
    const std::vector<std::string> expected = {
        "POINT", "8", "points", "6", "CONTINUOUS", "10", pad(7, "12.50"), "20", pad(7, "-0.00"),
        "39", pad(1, "0"), "62", pad(2, "7"), pad(1, "0"),
        "CIRCLE", "8", "mcircles", "6", "CONTINUOUS", "10", pad(7, "12.50"), "20",
        pad(7, "-0.00"), "40", pad(7, "0.500"), "62", pad(2, "7"), pad(1, "0")};
    EXPECT_EQ(entities2d(), expected);
    // Shape codes other than 1 and 2 add no records.
    for (int shape : {0, 3, -1}) {
        m.typm4(1) = shape;
        point(m, 1, 1, 7);
    }
    EXPECT_EQ(entities2d().size(), expected.size());
}

TEST_F(Marks, DrawnCircleSetsSizeAndKeepsY) {
    m.typm1(1) = 2;
    m.typm2(1) = 4;
    double y = 20.0, size = 7.0;
    pointg(m, 10.0, y, size, 3);
    // The factor is the float 0.1 widened to double, 0.10000000149011612, and four times that is
    // this value. A double 0.1 would fail the exact comparison.
    EXPECT_EQ(size, 0.4000000059604645);
    EXPECT_EQ(y, 20.0);
    const std::vector<std::string> expected = {
        "CIRCLE", "8", "mcircles", "6", "CONTINUOUS", "10", pad(7, "10.00"), "20",
        pad(6, "-20.00"), "40", pad(7, "0.400"), "62", pad(2, "3"), pad(1, "0")};
    EXPECT_EQ(entities2d(), expected);
}

TEST_F(Marks, CrossInOctagon) {
    m.typm1(1) = 1;
    // Size 5 gives a half width of 0.5. The slanting corners lie 0.5 * cos 45 degrees = 0.3536
    // from the centre on each axis, hence 10.3536 and 9.6464.
    m.typm2(1) = 5;
    double y = 20.0, size = 0.0;
    pointg(m, 10.0, y, size, 1);
    EXPECT_EQ(size, 0.5000000074505806);
    EXPECT_EQ(y, -20.0);
    const std::vector<std::string> r = entities2d();
    // Two strokes of the cross come first, then the eight sides of the octagon, each a LINE of 18
    // records.
    ASSERT_EQ(r.size(), 18u * 10u);
    const std::string c = right(14, "10.0000");
    const std::vector<std::vector<std::string>> expected = {
        {right(14, "9.5000"), right(14, "-20.0000"), right(14, "10.5000"), right(14, "-20.0000")},
        {c, right(14, "-20.5000"), c, right(14, "-19.5000")},
        {right(14, "10.5000"), right(14, "-20.0000"), right(14, "10.3536"), right(14, "-19.6464")},
        {right(14, "10.3536"), right(14, "-19.6464"), c, right(14, "-19.5000")},  // V(2) above the centre
        {c, right(14, "-19.5000"), right(14, "9.6464"), right(14, "-19.6464")},
        {right(14, "9.6464"), right(14, "-19.6464"), right(14, "9.5000"), right(14, "-20.0000")},
        {right(14, "9.5000"), right(14, "-20.0000"), right(14, "9.6464"), right(14, "-20.3536")},
        {right(14, "9.6464"), right(14, "-20.3536"), c, right(14, "-20.5000")},
        {c, right(14, "-20.5000"), right(14, "10.3536"), right(14, "-20.3536")},
        {right(14, "10.3536"), right(14, "-20.3536"), right(14, "10.5000"), right(14, "-20.0000")}};
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(ends(r, k), expected[k]) << "line " << k + 1;
        EXPECT_EQ(r.at(18 * k + 2), "default");
        EXPECT_EQ(r.at(18 * k + 16), pad(2, "1"));
    }
    const DxfSummary s = audited(m.dxf2d);
    EXPECT_EQ(s.errors, 0) << s.json;
    EXPECT_EQ(s.entities.at("LINE"), 10);
}

// The cross is drawn at the y passed in and hands it back negated, so a second call with the
// same variable draws the mirror image.
TEST_F(Marks, CrossNegatesTheCallersY) {
    m.typm1(1) = 1;
    m.typm2(1) = 5;
    double y = 3.0, size = 0.0;
    pointg(m, 0.0, y, size, 7);
    EXPECT_EQ(y, -3.0);
    pointg(m, 0.0, y, size, 7);
    EXPECT_EQ(y, 3.0);
    const std::vector<std::string> r = entities2d();
    ASSERT_EQ(r.size(), 18u * 20u);
    EXPECT_EQ(r.at(8), pad(7, "-3.0000"));
    // Entity 10 is the first stroke of the second cross. It is drawn at y = -3, which the record
    // negates to 3.0000.
    EXPECT_EQ(r.at(18 * 10 + 8), pad(8, "3.0000"));
}

TEST_F(Marks, EmptyTableDrawsNothingAndSizeIsZero) {
    double y = 5.0, size = 2.5;
    // typm2(1) is still zero, so the 2.5 passed in is replaced by 0.
    pointg(m, 1.0, y, size, 7);
    point(m, 1.0, y, 7);
    EXPECT_EQ(size, 0.0);
    EXPECT_EQ(y, 5.0);
    m.typm2(1) = 3;
    pointg(m, 1.0, y, size, 7);  // no shape: size is set all the same
    EXPECT_EQ(size, static_cast<double>(0.1f) * 3);
    EXPECT_TRUE(entities2d().empty());
}

// A mark pair on both copies for every shape: what the reader finds in the drawing.
TEST_F(Marks, EachShapeOnBothCopies) {
    struct Case {
        int drawn, cutting;
        std::map<std::string, int> entities;
        std::vector<std::string> layers;
    } cases[] = {
        {1, 1, {{"LINE", 10}, {"POINT", 1}}, {"default", "points"}},
        {1, 2, {{"LINE", 10}, {"CIRCLE", 1}}, {"default", "mcircles"}},
        {2, 1, {{"CIRCLE", 1}, {"POINT", 1}}, {"mcircles", "points"}},
        {2, 2, {{"CIRCLE", 2}}, {"mcircles"}},
        {0, 2, {{"CIRCLE", 1}}, {"mcircles"}},
        {1, 0, {{"LINE", 10}}, {"default"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new file for each case keeps the marks of earlier cases out of the entity counts and
        // layers.
        m.dxf2d.file.close();
        m.dxf2d.file.open(dir.file("case" + std::to_string(++n) + ".dxf"));
        dxfinit(m.dxf2d);
        m.typm1(1) = c.drawn;
        m.typm4(1) = c.cutting;
        m.typm2(1) = 6;
        m.typm5(1) = 2;
        // Declared inside the loop because a cross hands y back negated, which would flip the next
        // case.
        double y = 40.0, size = 0.0;
        pointg(m, 100.0, y, size, 5);
        // y may be -40 by now, so the height is given again as a number.
        point(m, 100.0 + 2520.0, 40.0, 5);  // copy 2 lies 2520 cm to the right
        const DxfSummary s = audited(m.dxf2d);
        EXPECT_EQ(s.errors, 0) << s.json;
        EXPECT_EQ(s.entities, c.entities) << "shapes " << c.drawn << "/" << c.cutting;
        EXPECT_EQ(s.layers, c.layers) << "shapes " << c.drawn << "/" << c.cutting;
        EXPECT_EQ(s.colours, std::vector<int>{5});
    }
}

TEST_F(Marks, NonFiniteMarksAreLeftOut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    m.typm1(1) = 1;
    m.typm4(1) = 2;
    m.typm2(1) = 5;
    double y = 1.0, size = 0.0;
    pointg(m, nan, y, size, 7);
    point(m, 0.0, nan, 7);
    m.typm5(1) = std::numeric_limits<double>::infinity();
    point(m, 0.0, 0.0, 7);
    EXPECT_TRUE(entities2d().empty());
    // The ten lines of the cross are counted one by one, then the circle with a bad centre and the
    // one with an infinite radius: 10 + 1 + 1.
    EXPECT_EQ(m.dxf2d.dropped, 12);
    // y is negated even though no line of the cross was written.
    EXPECT_EQ(y, -1.0);
}

}  // namespace cpw::dxftest
