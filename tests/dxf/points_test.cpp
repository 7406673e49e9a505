/*
 * Checks points, circles and polylines that carry a layer name or vertex arrays given by the
 * caller. poinl, poinc and circle negate y and write 14 records per entity, while poly2d keeps the
 * sign of y and writes a head, one block per vertex and a SEQEND. Values that are not finite are
 * counted in dropped, but a vertex count beyond the arrays throws.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "records/errors.hpp"
#include "fixture.hpp"

namespace cpw::dxftest {

using Points = DrawingTest;

TEST_F(Points, PointAndCircleOnNamedLayers) {
    // Layer names are filled with blanks to 50 characters, and the reader reports the layer with
    // those blanks included.
    const std::string holes = "holes" + std::string(45, ' ');
    poinl(m, 12.5, 0, "holes", 7);
    // y = 0.004 is negated and rounded to two decimals, which leaves -0.00. poinc and circle are
    // expected to write identical records.
    poinc(m, -4, 0.004, 2.5, "holes", 1);
    circle(m, -4, 0.004, 2.5, "holes", 1);
    const std::vector<std::string> point_recs = {
        "POINT", "8", holes, "6", "CONTINUOUS", "10", pad(7, "12.50"), "20", pad(7, "-0.00"),
        "39", " 0", "62", pad(2, "7"), " 0"};
    const std::vector<std::string> circle_recs = {
        "CIRCLE", "8", holes, "6", "CONTINUOUS", "10", pad(7, "-4.00"), "20", pad(7, "-0.00"),
        "40", pad(7, "2.500"), "62", pad(2, "1"), " 0"};
    std::vector<std::string> expected = point_recs;
    expected.insert(expected.end(), circle_recs.begin(), circle_recs.end());
    expected.insert(expected.end(), circle_recs.begin(), circle_recs.end());
    EXPECT_EQ(entities2d(), expected);

    const DxfSummary s = audited(m.dxf2d);
    EXPECT_EQ(s.errors, 0) << s.json;
    EXPECT_EQ(s.entities.at("POINT"), 1);
    EXPECT_EQ(s.entities.at("CIRCLE"), 2);
    EXPECT_EQ(s.layers, std::vector<std::string>{holes});
}

TEST_F(Points, LayerFieldIsCutAtFifty) {
    const std::string longname(60, 'L');
    poinl(m, 0, 0, longname, 7);
    poinl(m, 0, 0, "", 7);
    const std::vector<std::string> r = entities2d();
    EXPECT_EQ(r.at(2), std::string(50, 'L'));
    // The second POINT starts at record 14, so its layer is at 16.
    EXPECT_EQ(r.at(14 + 2), std::string(50, ' '));
}

TEST_F(Points, Poly2dRecords) {
    const std::vector<double> xs = {1.5, -2.25};
    const std::vector<double> ys = {0.0, 10.0};
    poly2d(m, xs, ys, 2, 5);
    // The head carries a fixed zero point; the real coordinates follow in the vertices, nine
    // characters wide with three decimals.
    const std::vector<std::string> head = {"POLYLINE", "8", "0", "62", pad(2, "5"), "66", "1",
                                           "10", "0.0", "20", "0.0", "30", "0.0", "0"};
    auto vertex = [](const std::string& x, const std::string& y) {
        return std::vector<std::string>{"VERTEX", "8",   "0",  "62", pad(2, "5"), "66",
                                        "1",      "10",  x,    "20", y,           "30",
                                        pad(4, "0.000"), "0"};
    };
    std::vector<std::string> expected = head;
    for (const auto& v : {vertex(pad(4, "1.500"), pad(4, "0.000")),
                          vertex(pad(3, "-2.250"), pad(3, "10.000"))})
        expected.insert(expected.end(), v.begin(), v.end());
    for (const char* r : {"SEQEND", "8", "0", "62", "  5", "0"}) expected.push_back(r);
    EXPECT_EQ(entities2d(), expected);
    EXPECT_EQ(expected.size(), 14u + 14u * 2u + 6u);

    // A count of zero or less still writes the head and SEQEND, 14 + 6 = 20 records each, and the
    // reader finds both as polylines without vertices.
    poly2d(m, xs, ys, 0, 5);
    poly2d(m, xs, ys, -3, 5);
    EXPECT_EQ(entities2d().size(), expected.size() + 2 * 20);

    const DxfSummary s = audited(m.dxf2d);
    EXPECT_EQ(s.errors, 0) << s.json;
    EXPECT_EQ(s.entities.at("POLYLINE"), 3);
    EXPECT_EQ(s.vertices, (std::vector<int>{2, 0, 0}));
}

TEST_F(Points, WideValuesNonFiniteAndShortArrays) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> xs = {123456.0, nan};
    const std::vector<double> ys = {-10000.0, 0.0};
    // With a count of 1 only the first vertex is used, so the NaN behind it does no harm.
    poly2d(m, xs, ys, 1, 1000);
    const std::vector<std::string> r = entities2d();
    EXPECT_EQ(r.at(4), "1000");
    // The vertex follows the 14 records of the head, and SEQEND follows the vertex at 28. Both
    // coordinates need ten characters, one more than the field, and colour 1000 needs four instead
    // of three.
    EXPECT_EQ(r.at(14 + 8), "123456.000");
    EXPECT_EQ(r.at(14 + 10), "-10000.000");
    EXPECT_EQ(r.at(14 + 14 + 4), "1000");
    const std::size_t written = r.size();

    poly2d(m, xs, ys, 2, 1);  // one vertex not a number: the whole polyline is left out
    poinl(m, nan, 0, "x", 1);
    poinc(m, 0, 0, std::numeric_limits<double>::infinity(), "x", 1);
    EXPECT_EQ(entities2d().size(), written);
    // The polyline counts once, not once per vertex, and the point and the circle add one each.
    EXPECT_EQ(m.dxf2d.dropped, 3);
    // Three vertices are asked for but the arrays hold two, which raises an error instead of
    // adding to the dropped count.
    EXPECT_THROW(poly2d(m, xs, ys, 3, 1), RunError);
}

}  // namespace cpw::dxftest
