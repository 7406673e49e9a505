/*
 * Draws lines and compares what lands in the DXF file, record by record, with text worked out by
 * hand. Flat lines from line, linevent and print01 go to dxf2d, while line3d writes to dxf3d and
 * line3dn to dxf3ds. The records are read back with entities2d or entities, and the fixed
 * positions count from the first entity: 18 records for a flat line, 22 for a spatial one. Several
 * tests end by handing the drawing to audited, which loads it as DXF and reports errors, entity
 * counts, layers and colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixture.hpp"

namespace cpw::dxftest {

namespace {

// The closing "0" is the group code that introduces the next entity or ENDSEC. An expected entity
// therefore starts at its name and ends with a "0" of its own, so header, entities and trailer
// join without a missing or doubled code.
const std::vector<std::string> header = {
    "0", "SECTION", "2", "HEADER", "9", "$EXTMAX", "10", "    7000.000", "20", "     120.000",
    "9", "$EXTMIN", "10", "    -670.000", "20", "   -3630.000", "0", "ENDSEC", "0", "SECTION",
    "2", "ENTITIES", "0"};

const std::vector<std::string> trailer = {"ENDSEC", "0", "EOF"};

}  // namespace

using Lines = DrawingTest;

TEST_F(Lines, EmptyDrawingIsHeaderAndTrailerSameForAllThree) {
    std::vector<std::string> expected = header;
    expected.insert(expected.end(), trailer.begin(), trailer.end());
    for (Drawing* d : {&m.dxf2d, &m.dxf3d, &m.dxf3ds}) {
        dxfend(*d);
        d->file.close();
        EXPECT_EQ(read_records(d->file.path()), expected);
        std::string bytes;
        for (const std::string& r : expected) bytes += r + "\n";
        EXPECT_EQ(read_bytes(d->file.path()), bytes);  // one line feed per record, no CR
        const DxfSummary s = audit_dxf(d->file.path());
        EXPECT_TRUE(s.loaded) << s.load_error;
        EXPECT_EQ(s.errors, 0) << s.json;
        EXPECT_TRUE(s.entities.empty());
    }
}

TEST_F(Lines, LineWorkedExample) {
    // Flat coordinates fill 14 characters with four decimals, and y is negated: y2 = 100 becomes
    // -100.0000, nine characters behind five blanks. y1 = 0 becomes negative zero, hence -0.0000.
    const std::vector<std::string> expected = {
        "LINE", "8", "default", "6", "CONTINUOUS", "10", pad(7, "12.5000"), "20",
        pad(7, "-0.0000"), "11", pad(7, "-3.2500"), "21", pad(5, "-100.0000"), "39",
        pad(1, "0"), "62", pad(2, "1"), pad(1, "0")};
    double x1 = 12.5, y1 = 0, x2 = -3.25, y2 = 100;
    line(m, x1, y1, x2, y2, 1);
    EXPECT_EQ(entities2d(), expected);
    EXPECT_EQ(y1, 0.0);
    // 0.0 and -0.0 compare equal, so only the sign bit shows that the caller's y1 was not negated
    // in place.
    EXPECT_FALSE(std::signbit(y1));

    std::vector<std::string> vent = expected;
    // Record 2 is the layer and record 16 the colour, which linevent writes two characters wide
    // where line uses three.
    vent[2] = "vents";
    vent[16] = pad(1, "1");
    linevent(m, x1, y1, x2, y2, 1);
    std::vector<std::string> both = expected;
    both.insert(both.end(), vent.begin(), vent.end());
    EXPECT_EQ(entities2d(), both);

    const DxfSummary s = audited(m.dxf2d);
    EXPECT_EQ(s.errors, 0) << s.json;
    EXPECT_EQ(s.entities.at("LINE"), 2);
    EXPECT_EQ(s.layers, (std::vector<std::string>{"default", "vents"}));
    EXPECT_EQ(s.colours, std::vector<int>{1});
}

TEST_F(Lines, Line3dWorkedExampleInBothDrawings) {
    // Spatial coordinates fill 8 characters with three decimals, and y keeps its sign, so 0 is
    // written as 0.000. Codes 30 and 31 carry z and bring the line to 22 records.
    const std::vector<std::string> expected = {
        "LINE", "8", "default", "6", "CONTINUOUS", "10", pad(2, "12.500"), "20",
        pad(3, "0.000"), "30", pad(2, "-3.250"), "11", pad(1, "100.000"), "21",
        pad(3, "0.500"), "31", pad(1, "700.000"), "39", pad(1, "0"), "62", pad(2, "1"),
        pad(1, "0")};
    line3d(m, 12.5, 0, -3.25, 100, 0.5, 700, 1);
    line3dn(m, 12.5, 0, -3.25, 100, 0.5, 700, 1);
    EXPECT_EQ(entities(m.dxf3d), expected);
    EXPECT_EQ(entities(m.dxf3ds), expected);
    EXPECT_TRUE(entities2d().empty());
    for (Drawing* d : {&m.dxf3d, &m.dxf3ds}) {
        const DxfSummary s = audited(*d);
        EXPECT_EQ(s.errors, 0) << s.json;
        EXPECT_EQ(s.entities.at("LINE"), 1);
    }
}

// Signed zeros, rounding to zero, colour widths.
TEST_F(Lines, ValueRecords) {
    // Negation comes before rounding: 0.00001 becomes -0.00001 and prints as -0.0000, while -0.0
    // becomes 0.0000 and takes one more blank to fill 14 characters.
    struct Case {
        double y;
        std::string written;
    } cases[] = {{0.0, pad(7, "-0.0000")}, {-0.0, pad(8, "0.0000")}, {0.00001, pad(7, "-0.0000")},
                 {-2.5, pad(8, "2.5000")}};
    for (const Case& c : cases) {
        line(m, 0, c.y, 0, 0, 7);
        EXPECT_EQ(entities2d().at(8), c.written) << c.y;
        linevent(m, 0, c.y, 0, 0, 7);
        // The vent line is the second entity, so its records lie 18 further on.
        EXPECT_EQ(entities2d().at(18 + 8), c.written) << c.y;
        EXPECT_EQ(entities2d().at(16), pad(2, "7"));
        EXPECT_EQ(entities2d().at(18 + 16), pad(1, "7"));
        // Starting the drawing afresh keeps positions 8 and 26 valid for the next case.
        m.dxf2d.file.close();
        m.dxf2d.file.open(dir.file("canopywrights.dxf"));
        dxfinit(m.dxf2d);
    }
    // With no negation here the minus of -0.0 survives, and -999.999 exactly fills the eight
    // characters.
    line3d(m, 0, -0.0, -999.999, 0, 0, 0, 7);
    const std::vector<std::string> r = entities(m.dxf3d);
    EXPECT_EQ(r.at(6), pad(3, "0.000"));
    EXPECT_EQ(r.at(8), pad(2, "-0.000"));
    EXPECT_EQ(r.at(10), "-999.999");
    EXPECT_EQ(r.at(20), pad(2, "7"));
}

// No field is ever asterisks: a value too wide goes into a wider field with the same decimals.
TEST_F(Lines, TooWideValuesGetWiderFields) {
    // 99999.9995 rounds up to 100000.000, ten characters, so the width needed depends on the
    // rounded text and not on the digits of the value passed in.
    line3d(m, -1000, 12345.5, -0.5, 99999.9995, 0, 0, 7);
    const std::vector<std::string> r = entities(m.dxf3d);
    EXPECT_EQ(r.at(6), "-1000.000");
    EXPECT_EQ(r.at(8), "12345.500");
    EXPECT_EQ(r.at(10), pad(2, "-0.500"));
    EXPECT_EQ(r.at(12), "100000.000");
    EXPECT_EQ(r.size(), 22u);
    line3dn(m, 0, 0, 0, 0, 0, 0, 1000);
    EXPECT_EQ(entities(m.dxf3ds).at(20), "1000");

    // The field holds 14 characters, but x needs 16 and the negated y needs 15. Colour -100
    // overflows the three characters of line, and 100 the two of linevent.
    line(m, 1e10, -1e9, 0, 0, -100);
    linevent(m, 0, 0, 0, 0, 100);
    const std::vector<std::string> l = entities2d();
    EXPECT_EQ(l.at(6), "10000000000.0000");
    EXPECT_EQ(l.at(8), "1000000000.0000");
    EXPECT_EQ(l.at(16), "-100");
    EXPECT_EQ(l.at(18 + 16), "100");
    for (const std::string& rec : l) EXPECT_EQ(rec.find('*'), std::string::npos) << rec;

    const DxfSummary s = audited(m.dxf3d);
    EXPECT_EQ(s.errors, 0) << s.json;
    EXPECT_EQ(s.entities.at("LINE"), 1);
}

// A line with a coordinate that is not a number is left out and counted, never written.
TEST_F(Lines, NonFiniteLinesAreDroppedAndReported) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    line(m, 0, 0, 1, 1, 1);
    line(m, nan, 0, 1, 1, 1);
    linevent(m, 0, 0, 1, -inf, 1);
    line3d(m, 0, 0, 0, 0, 0, nan, 1);
    line3dn(m, inf, 0, 0, 0, 0, 0, 1);
    line3dn(m, 0, 0, 0, 0, 0, 0, 1);
    // One whole flat line and one whole spatial line remain, so a dropped line leaves no partial
    // records behind.
    EXPECT_EQ(entities2d().size(), 18u);
    EXPECT_TRUE(entities(m.dxf3d).empty());
    EXPECT_EQ(entities(m.dxf3ds).size(), 22u);
    // The count is kept per drawing, and line and linevent share the one of dxf2d.
    EXPECT_EQ(m.dxf2d.dropped, 2);
    EXPECT_EQ(m.dxf3d.dropped, 1);
    EXPECT_EQ(m.dxf3ds.dropped, 1);

    const std::string out = dir.file("console.txt");
    m.console.open(out);
    dxfdropped(m);
    m.console.close();
    const std::vector<std::string> msg = read_records(out);
    // There is one message per drawing that lost something, in the order dxf2d, dxf3d, dxf3ds. The
    // test stops here on a wrong count, because the checks below index msg.
    ASSERT_EQ(msg.size(), 3u);
    EXPECT_NE(msg[0].find("2 entities left out of " + m.dxf2d.file.path()), std::string::npos)
        << msg[0];
    EXPECT_NE(msg[0].find("not a finite number"), std::string::npos);
    EXPECT_NE(msg[2].find("cpw-3d-surfaces.dxf"), std::string::npos);

    const DxfSummary s = audited(m.dxf2d);
    EXPECT_EQ(s.errors, 0) << s.json;
    EXPECT_EQ(s.entities.at("LINE"), 1);
}

TEST_F(Lines, NothingDroppedNothingReported) {
    line(m, 0, 0, 1, 1, 1);
    const std::string out = dir.file("console.txt");
    m.console.open(out);
    dxfdropped(m);
    m.console.close();
    EXPECT_TRUE(read_records(out).empty());
}

TEST_F(Lines, Print01JoinsFirstSeamPoints) {
    Table3<double> u("u", {{0, 100}, {1, 500}, {1, 40}});
    Table3<double> v("v", {{0, 100}, {1, 500}, {1, 40}});
    u(3, 1, kind_seam1) = 1.5;
    v(3, 1, kind_seam1) = 2.0;
    u(3, 1, kind_seam2) = 4.0;
    v(3, 1, kind_seam2) = -1.0;
    // The last argument decides whether anything is drawn: 0 and 2 write nothing, 1 writes the
    // line.
    print01(m, 3, 100.0, 50.0, u, v, 0);
    print01(m, 3, 100.0, 50.0, u, v, 2);
    EXPECT_TRUE(entities2d().empty());
    // u is added to 100 and v is taken from 50, so the ends are 100 + 1.5, 50 - 2 and 100 + 4, 50
    // + 1.
    print01(m, 3, 100.0, 50.0, u, v, 1);
    const std::vector<std::string> r = entities2d();
    ASSERT_EQ(r.size(), 18u);
    // From (101.5, 48) to (104, 51), y negated in the records, colour 1.
    EXPECT_EQ(r.at(6), pad(6, "101.5000"));
    EXPECT_EQ(r.at(8), pad(6, "-48.0000"));
    EXPECT_EQ(r.at(10), pad(6, "104.0000"));
    EXPECT_EQ(r.at(12), pad(6, "-51.0000"));
    EXPECT_EQ(r.at(16), pad(2, "1"));
}

}  // namespace cpw::dxftest
