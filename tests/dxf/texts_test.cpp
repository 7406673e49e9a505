/*
 * Draws numbers and strings into the 2D drawing with txt, itxt and itxt2, then checks the result
 * from two sides. entities2d gives back the raw records, compared by position, and audited gives a
 * reader's summary with errors, entity counts, texts and handles. Handles follow the order of the
 * calls within a test, so moving a call changes the expected values. The y coordinate is written
 * with its sign turned, so a y of 40.25 reads back as -40.25.
 */
#include <gtest/gtest.h>

#include <limits>

#include "fixture.hpp"

namespace cpw::dxftest {

using Texts = DrawingTest;

namespace {

std::vector<std::string> text_records(const std::string& handle, const std::string& colour,
                                      const std::string& x, const std::string& y,
                                      const std::string& height, const std::string& content,
                                      const std::string& angle) {
    // One text is 22 records, and the tests below index into this layout: handle at 2, colour at
    // 8, x at 10, y at 12, content at 18. The closing "0" belongs to the count, so text k starts
    // at 22 * k.
    return {"TEXT", "5",  handle, "8",      "0",     "6",  "CONTINUOUS", "62",
            colour, "10", x,      "20",     y,       "30", pad(8, "0.00"), "40",
            height, " 1", content, "50",    angle,   "0"};
}

}  // namespace

TEST_F(Texts, RecordsOfEachWriter) {
    txt(m, 12.5, 0, 3, 0, "RIBS", 7);
    itxt(m, -20, 40.25, 1.5, 90, 5, 1);
    itxt2(m, 0, 0.004, 2, 0, -5, 3);
    // Pad count and value length add up to 12 for coordinates, heights and angles, and to 3 for
    // colours: 7 + "12.50", 8 + "3.00", 2 + "7".
    std::vector<std::string> expected =
        text_records("10A380000", pad(2, "7"), pad(7, "12.50"), pad(7, "-0.00"), pad(8, "3.00"),
                     "RIBS" + std::string(46, ' '), pad(8, "0.00"));
    const std::vector<std::string> second =
        text_records("10A380001", pad(2, "1"), pad(6, "-20.00"), pad(6, "-40.25"), pad(8, "1.50"),
                     pad(11, "5"), pad(7, "90.00"));
    // itxt2 writes its number without padding, where itxt fills 12 characters. The y of 0.004
    // turns to -0.004 and rounds to zero but keeps its minus sign.
    const std::vector<std::string> third =
        text_records("10A380002", pad(2, "3"), pad(8, "0.00"), pad(7, "-0.00"), pad(8, "2.00"),
                     "-5", pad(8, "0.00"));
    expected.insert(expected.end(), second.begin(), second.end());
    expected.insert(expected.end(), third.begin(), third.end());
    EXPECT_EQ(entities2d(), expected);

    const DxfSummary s = audited(m.dxf2d);
    EXPECT_EQ(s.errors, 0) << s.json;
    EXPECT_EQ(s.entities.at("TEXT"), 3);
    EXPECT_EQ(s.texts, (std::vector<std::string>{"RIBS" + std::string(46, ' '), pad(11, "5"), "-5"}));
    EXPECT_EQ(s.handles, (std::vector<std::string>{"10A380000", "10A380001", "10A380002"}));
    EXPECT_EQ(s.layers, std::vector<std::string>{"0"});
    // The colours come back in ascending order, not in the drawing order 7, 1, 3.
    EXPECT_EQ(s.colours, (std::vector<int>{1, 3, 7}));
}

TEST_F(Texts, TextIsAFiftyCharacterField) {
    const std::string sixty = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";
    struct Case {
        std::string given, written;
    } cases[] = {{"", std::string(50, ' ')},
                 {"  Cell 3", "  Cell 3" + std::string(42, ' ')},
                 {sixty, sixty.substr(0, 50)},
                 {sixty.substr(0, 50), sixty.substr(0, 50)}};
    // Empty content becomes 50 blanks, leading blanks stay, 60 characters lose their last ten, and
    // exactly 50 pass unchanged.
    for (const Case& c : cases) txt(m, 0, 0, 1, 0, c.given, 7);
    const std::vector<std::string> r = entities2d();
    ASSERT_EQ(r.size(), 22u * std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) EXPECT_EQ(r[22 * k + 18], cases[k].written);
}

// Many texts: handles count up in hexadecimal and the reader keeps every one.
TEST_F(Texts, EveryTextKeepsItsOwnHandle) {
    for (int n = 1; n <= 300; ++n) itxt(m, n, 0, 1, 0, n, 7);
    const std::vector<std::string> r = entities2d();
    EXPECT_EQ(r.at(2), "10A380000");
    EXPECT_EQ(r.at(22 * 7 + 2), "10A380007");
    EXPECT_EQ(r.at(22 * 8 + 2), "10A380008");
    // The 300th text has index 299, which is 12B in hexadecimal (256 + 43).
    EXPECT_EQ(r.at(22 * 299 + 2), "10A38012B");
    const DxfSummary s = audited(m.dxf2d);
    EXPECT_EQ(s.errors, 0) << s.json;
    EXPECT_EQ(s.entities.at("TEXT"), 300);
    EXPECT_EQ(s.texts.back(), pad(9, "300"));
}

// A drawing as large as a whole wing's: the reader numbers the lines itself, and no number it
// gives one of them is a text's, so it keeps every entity.
TEST_F(Texts, TextsAfterManyLinesLoseNoEntity) {
    constexpr int lines = 70000;
    for (int k = 0; k < lines; ++k) line(m, k, 0, k, 1, 1);
    for (int n = 1; n <= 3; ++n) itxt(m, n, 0, 1, 0, n, 7);
    const DxfSummary s = audited(m.dxf2d);
    EXPECT_EQ(s.errors, 0) << s.messages.size() << " messages, the first: "
                           << (s.messages.empty() ? "" : s.messages.front());
    EXPECT_EQ(s.entities.at("LINE"), lines);
    EXPECT_EQ(s.entities.at("TEXT"), 3);
}

// Wide values get wider fields; a text at a point that is not a number is left out, and the
// next text still takes the next handle.
TEST_F(Texts, WideValuesAndNonFiniteTexts) {
    itxt2(m, 0, 0, 1, 0, 100, 1000);
    itxt2(m, 0, 0, 1, 0, -10, -100);
    txt(m, std::numeric_limits<double>::quiet_NaN(), 0, 1, 0, "LOST", 7);
    // Here the point is finite and the height is infinite, which drops the text as well.
    txt(m, 0, 0, std::numeric_limits<double>::infinity(), 0, "LOST", 7);
    txt(m, 1e12, -1e10, 1, 0, "FAR", 7);
    const std::vector<std::string> r = entities2d();
    ASSERT_EQ(r.size(), 66u);
    EXPECT_EQ(r[8], "1000");
    EXPECT_EQ(r[18], "100");
    EXPECT_EQ(r[22 + 8], "-100");
    EXPECT_EQ(r[22 + 18], "-10");
    // Fifth call but third text kept: the two dropped ones used up no handle.
    EXPECT_EQ(r[44 + 2], "10A380002");
    EXPECT_EQ(r[44 + 10], "1000000000000.00");
    EXPECT_EQ(r[44 + 12], "10000000000.00");
    // Asterisks are how Fortran-style fixed fields show a number too wide for them.
    for (const std::string& rec : r) EXPECT_EQ(rec.find('*'), std::string::npos) << rec;
    EXPECT_EQ(m.dxf2d.dropped, 2);
}

}  // namespace cpw::dxftest
