/*
 * Feeds design files with one fault each, from section 5 on, to the reader and checks that it
 * throws a RunError telling the fault and the place. The fixture gives a valid text and a model to
 * go with it; a case replaces whole sections of the text, or cuts it short, and hands both to
 * read. The table bad_files holds the cases, and one loop checks the message, file, section and
 * line of the error. A last test covers a fault that needs a change to the model instead of the
 * text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design_fixture.hpp"
#include "records/errors.hpp"

namespace cpw {
namespace {

using design_fixture::model;
using design_fixture::read;
using design_fixture::text;

// One faulty file and what its error must say. The file is made in two steps, first the replaced
// sections and then the cut, so a cut can fall inside a replaced section.
struct Bad {
    const char* name;
    // Replacement text by section number; sections not named keep the fixture's valid text. An
    // empty map leaves the whole file valid, and then only the cut makes the fault.
    std::map<int, std::string> over;
    // Everything up to and including the first match is kept. The texts used here end in a
    // newline, so the file ends after a whole line and the fault is a missing row, not a broken
    // one.
    const char* cut;        // the file ends right after this text (none when empty)
    // The first match in the whole file counts, so the text must be long enough not to occur
    // earlier, in another section or in a valid row. A text from the middle of a line works too.
    // When empty, the line number only has to be above 0.
    const char* line_of;    // the error names the line holding this text (none when empty)
    // Must occur word for word in the message, so rewording a message in the reader means changing
    // it here as well. Many cases include the permitted range, which ties the limit down together
    // with the faulty value.
    const char* expected;   // part of the message
};

// The rows for 3D output that close section 29, under a title line. The case that uses them cuts
// the file after r3, so r4 is the first row missed.
const std::string sh_print = "t\nr1 0 1 8 0\nr2 0 1 8 0\nr3 0 1 8 0\nr4 0 1 8 0\nr5 0 1 8 0\n";

// The classic first path of the fixture, with a substitute for its anchor rib.
std::string lines9(const std::string& row) {
    // One plan of two paths. The first path is valid and sets the row layout, so the row passed in
    // is judged as path 2 against a layout of 11 values. In that layout 3 1 1 2 1 3 1 0 0 1 2
    // means three levels, the pairs (1, 1), (2, 1) and (3, 1), an unused pair, and then anchor row
    // 1 on rib 2. A fault in the row is therefore reported as "path 2 of plan 1".
    return "9. LINES\nt\nt\n1\n1\n2\n3 1 1 2 1 3 1 0 0 1 2\n" + row + "\n";
}
// The count n is separate from the rows so that the two can disagree: two announced with one given
// makes the file end early, and 201 with none shows that the count is refused before a row is
// read.
std::string rows12(const std::string& rows, int n) {
    // The rows must bring their own newlines; nothing is added after them.
    return "12. H V VH RIBS\nt\nt\n" + std::to_string(n) + "\n100 50\n" + rows;
}

// Faults are judged against the fixture's wing: ribs 1 to 8, four anchors on the ribs named, a
// line height of 750 cm and line types 1 to 6. Many values lie just past a limit: rib 9, anchor 5,
// 10 plans where 9 fit, 751 cm against 750. Others are far out, such as 1e6. Where a valid row
// comes before the faulty one, the message must name row or path 2, which shows that the number is
// counted. The two-row diagonal needs its start at anchor 1 and its end at the last anchor, here
// 4, in that order.
const std::vector<Bad> bad_files = {
    // files that end early
    {"ends in section 5", {}, "20 1.5 20 1.0\n", "",
     "section 5 (skin tension): the file ends before row 3 of the skin-tension law"},
    {"ends in section 9", {}, "3 1 1 2 1 3 2 0 0 1 3\n", "",
     "section 9 (line plans): the file ends"},
    {"ends in section 12", {{12, rows12("1 1 3 2 4 2 5 0 0 0\n", 2)}}, "1 1 3 2 4 2 5 0 0 0\n",
     "", "section 12 (H, V and VH ribs): the file ends before row 2"},
    {"ends in section 29", {{29, "29. 3D\nt\nt\n1\n0\ng 1\ng 1 1 8\nup 0 0\nlow 0 0\n" + sh_print}},
     "r3 0 1 8 0\n", "", "section 29 (3D shaping): the file ends before 3D output row 4"},
    {"ends in section 37", {{37, "37. SPECIAL\nt\nt\n1\n3\n1291 20\n1146 40\n"}}, "1146 40\n", "",
     "section 37 (special parameters): the file ends before special code line 3"},
    // a text where a number stands
    {"text for a seam allowance", {{6, "6. SEW\nt\nt\n10 abc 20\n11 16 21\n8\n12\n"}}, "",
     "10 abc 20", "section 6 (seam allowances): expected a number for the upper-surface seam"},
    {"real for the plan count", {{9, "9. LINES\nt\nt\n1\n2.0\n"}}, "", "2.0",
     "expected an integer for the number of line plans, found \"2.0\""},
    {"text for an elastic coefficient",
     {{18, "18. ELASTIC\nt\nt\n90\n50 50\n40 35 25\n35 30 20 15\n30 25 20 15 10\n"
           "0.1 0.2 0.3 0.4\n0.1 0.2 x 0.4\n"}},
     "", "0.1 0.2 x 0.4", "elongation coefficients in % of plan 2"},
    // codes that select no layout
    {"centroid weighting", {{9, "9. LINES\nt\nt\n4\n"}}, "", "",
     "the weighting of the line centroids is 4"},
    {"first path of nine values", {{9, "9. LINES\nt\nt\n1\n1\n1\n3 1 1 2 1 3 1 0 1\n"}}, "",
     "3 1 1 2 1 3 1 0 1", "the first path of plan 1 holds 9 values"},
    {"classic file opening on a 5-level path",
     {{9, "9. LINES\nt\nt\n1\n1\n1\n5 1 1 2 1 3 1 4 1 5 1 1 2\n"}}, "", "5 1 1 2 1 3 1 4 1 5",
     "a path row with line types has 2 to 4 levels"},
    {"classic path of 0 levels", {{9, lines9("0 1 1 2 1 0 0 0 0 1 2")}}, "", "0 1 1 2 1 0 0",
     "path 2 of plan 1: the number of line levels is 0"},
    {"short path row", {{9, lines9("3 1 1 2 1 3 1 1 2")}}, "", "3 1 1 2 1 3 1 1 2",
     "path 2 of plan 1: the row holds 9 values where its layout needs 11"},
    {"short brake row",
     {{10, "10. BRAKES\nt\nt\n120\n2\n3 1 1 2 1 3 1 0 0 6 7.25\n3 1 1 2 1 6 8\n"}}, "",
     "3 1 1 2 1 6 8", "brake path 2: the row holds 7 values where its layout needs 11"},
    {"brake law not increasing",
     {{10, "10. BRAKES\nt\nt\n120\n0\nt\n0 25 25 75 100\n5 10 20 30 40\n"}}, "", "",
     "position 3 is 25 after 25"},
    {"section-12 type 7", {{12, rows12("1 1 3 2 4 2 5 0 0 0\n2 7 3 2 1 1 5 0 0 0\n", 2)}}, "",
     "2 7 3 2 1 1 5", "row 2 has type 7; the types are 1 to 6"},
    {"section-12 type 1.5", {{12, rows12("1 1.5 3 2 4 2 5 0 0 0\n", 1)}}, "", "",
     "row 1 has type 1.5"},
    {"type-6 row of ten values", {{12, rows12("1 6 3 50 50 4 5 6 30 50\n", 1)}}, "", "",
     "row 1 of type 6 holds 10 values; a type-6 row holds 12"},
    {"section-12 row of nine values", {{12, rows12("1 2 3 2 1 1 8 10 0\n", 1)}}, "", "",
     "row 1 holds 9 values"},
    {"rod bloc type 3", {{21, "21. JONCS\nt\nt\n2\n1\n17 3\n"}}, "", "17 3",
     "rod bloc 1 has type 3"},
    {"vent type 7",
     {{26, "26. VENTS\nt\nt\n1\n1 0\n2 7\n"}}, "", "2 7",
     "the vent of the cell on rib 2 has type 7"},
    {"vent cut percentage over 100",
     {{26, "26. VENTS\nt\nt\n1\n1 0\n2 1\n3 -4 30 120\n"}}, "", "3 -4 30 120",
     "the vent of the cell on rib 3: its percentage 120 lies outside 0 to 100"},
    {"shaping 3", {{29, "29. 3D\nt\nt\n3\n"}}, "", "", "the 3D-shaping switch is 3"},
    {"three upper cuts", {{29, "29. 3D\nt\nt\n1\n0\ng 1\ng 1 1 8\nup 3 0\n"}}, "", "up 3 0",
     "shaping group 1: the number of upper-surface cuts is 3"},
    {"thickness switch 2", {{30, "30. THICK\nt\nt\n2\n"}}, "", "", "the thickness switch is 2"},
    {"riser layout 0", {{33, "33. RISERS\nt\nt\n1\n0\n"}}, "", "",
     "the riser-length layout is 0"},
    {"custom types 2", {{34, "34. TYPES\nt\nt\n2\n"}}, "", "", "the line-type switch is 2"},
    {"line section x",
     {{34, "34. TYPES\nt\nt\n1\n1\n1 x 20 1.5 R 800 daN p 18 g s 10 cm 7\n"}}, "", "1 x 20",
     "line type 1 has section \"x\""},
    {"arc segments 99", {{37, "37. SPECIAL\nt\nt\n1\n1\n1291 99\n"}}, "", "1291 99",
     "the number of arc segments (code 1291) is 99"},
    // counts past their tables and rib numbers outside the wing
    {"ten line plans", {{9, "9. LINES\nt\nt\n1\n10\n"}}, "", "",
     "the number of line plans is 10; at least 1 and at most 9 line plans"},
    {"101 paths", {{9, "9. LINES\nt\nt\n1\n1\n101\n"}}, "", "101",
     "the number of paths of plan 1 is 101"},
    {"anchor rib 9 of 8", {{9, lines9("3 1 1 2 1 3 2 0 0 1 9")}}, "", "3 1 1 2 1 3 2 0 0 1 9",
     "path 2 of plan 1: the anchor is rib 9; the half wing has ribs 1 to 8"},
    {"anchor row 7", {{9, lines9("3 1 1 2 1 3 2 0 0 7 3")}}, "", "", "the anchor row is 7"},
    {"anchor row the rib lacks", {{9, lines9("3 1 1 2 1 3 2 0 0 5 3")}}, "",
     "3 1 1 2 1 3 2 0 0 5 3",
     "path 2 of plan 1: the anchor row is 5 (E), but rib 3 has 4 anchor rows (A to D)"},
    {"brake to an anchor row the rib lacks",
     {{10, "10. BRAKES\nt\nt\n120\n1\n3 1 1 2 1 3 1 0 0 5 7.25\n"}}, "", "3 1 1 2 1 3 1 0 0 5",
     "brake path 1: the anchor row is 5 (E), but rib 7 has 4 anchor rows"},
    {"order 101", {{9, lines9("3 1 1 2 1 3 101 0 0 1 3")}}, "", "",
     "the order of level 3 is 101"},
    {"pair naming another level", {{9, lines9("3 1 1 2 1 2 2 0 0 1 3")}}, "",
     "3 1 1 2 1 2 2 0 0 1 3",
     "path 2 of plan 1: the pair of level 3 is (2, 2); its first number is the level, 3"},
    {"path without its top line", {{9, lines9("3 1 1 2 1 0 0 0 0 1 3")}}, "",
     "3 1 1 2 1 0 0 0 0 1 3",
     "path 2 of plan 1: it has 3 line levels but no line at level 3 (its pair is 0 0)"},
    {"line hanging from two lines",
     {{9, "9. LINES\nt\nt\n1\n1\n2\n4 1 1 2 1 3 1 4 1 1 2\n4 1 1 2 2 3 1 4 2 1 3\n"}}, "",
     "4 1 1 2 2 3 1 4 2 1 3",
     "path 2 of plan 1: line 3 1 hangs from line 2 2 here but from line 2 1 on path 1 of plan 1 "
     "(line "},
    {"brake rows sharing a top line",
     {{10, "10. BRAKES\nt\nt\n120\n2\n3 1 1 2 1 3 1 0 0 6 7.25\n3 1 1 2 1 3 1 0 0 6 8.5\n"}},
     "", "3 1 1 2 1 3 1 0 0 6 8.5",
     "section 10 (brakes): brake path 2: line 3 1 is also on brake path 1 (line "},
    {"brake on rib 9 of 8",
     {{10, "10. BRAKES\nt\nt\n120\n1\n3 1 1 2 1 3 1 0 0 6 9.5\n"}}, "", "",
     "brake path 1: the attachment rib is 9.5"},
    {"201 section-12 rows", {{12, rows12("", 201)}}, "", "",
     "the number of H, V and VH rib rows is 201"},
    {"section-12 rib 9 of 8", {{12, rows12("1 2 9 2 1 1 8 10 0 45\n", 1)}}, "", "",
     "row 1: the centre rib is rib 9"},
    {"three-cell VH rib at the tip", {{12, rows12("1 4 7 2 1 1 8 10 0 45\n", 1)}}, "", "",
     "row 1: the rib of a three-cell VH rib is 7"},
    {"section-12 anchor 7", {{12, rows12("1 1 3 7 4 2 5 0 0 0\n", 1)}}, "", "",
     "row 1: the anchor on the first rib is 7"},
    // Strips of no width and arms of no length, anchors past the rib's own (4 here).
    {"H rib of no width", {{12, rows12("1 1 3 2 4 2 5 0 0 0\n2 1 3 2 4 2 0 0 0 0\n", 2)}}, "",
     "2 1 3 2 4 2 0 0 0 0", "row 2: the half width of the H rib is 0; it must be more than 0"},
    {"V rib arms of no length", {{12, rows12("1 2 3 2 1 1 8 0 0 45\n", 1)}}, "",
     "1 2 3 2 1 1 8 0 0 45", "row 1: the half length of the V rib's arms is 0"},
    {"V rib foot of negative width", {{12, rows12("1 13 3 2 1 1 -2 6 0 0\n", 1)}}, "",
     "1 13 3 2 1 1 -2 6 0 0", "row 1: the half width of the V rib's foot is -2"},
    {"V rib anchor past the rib's", {{12, rows12("1 3 3 6 1 0 8 10 0 0\n", 1)}}, "",
     "1 3 3 6 1 0 8 10 0 0", "row 1: the anchor is 6, but rib 3 has 4 anchors (A to D)"},
    {"H rib to a rib that is not the next", {{12, rows12("1 1 3 2 5 2 5 0 0 0\n", 1)}}, "",
     "1 1 3 2 5 2 5 0 0 0", "row 1: an H rib joins rib 3 to the next rib 4; the row names rib 5"},
    {"H rib second anchor past the rib's", {{12, rows12("1 1 3 2 4 5 5 0 0 0\n", 1)}}, "",
     "1 1 3 2 4 5 5 0 0 0", "the anchor on the second rib is 5, but rib 4 has 4 anchors"},
    // diagonal ribs: three ribs with the centre rib's anchors, a start and an end row
    {"diagonal on the tip rib", {{12, rows12("1 5 8 1 1 1 45 45 50 2\n", 1)}}, "", "1 5 8 1",
     "row 1 (diagonal rib): the centre rib is 8; the diagonal runs from rib r-1 to rib r+1, so "
     "r is 1 to 7"},
    {"diagonal left of rib 1 on the centre line", {{12, rows12("1 5 1 1 1 1 45 45 50 2\n", 1)}},
     "", "1 5 1 1", "rib 1 lies on the centre line, so there is no cell left of it"},
    {"diagonal anchor 5 of 4", {{12, rows12("1 5 3 5 1 1 45 45 50 2\n", 1)}}, "", "1 5 3 5",
     "row 1 (diagonal rib): the anchor is 5; rib 3 has 4 anchors"},
    {"diagonal opening deeper than the piece", {{12, rows12("1 5 3 1 1 1 45 45 250 2\n", 1)}},
     "", "1 5 3 1", "row 1 (diagonal rib): the opening depth is 250 %"},
    {"diagonal tab of no width", {{12, rows12("1 5 3 1 1 1 45 45 50 0\n", 1)}}, "", "1 5 3 1",
     "the tab half width around an anchor is 0"},
    {"diagonal start row alone",
     {{12, rows12("1 5 3 1 1 1 45 45 50 2\n2 5 3 3 1 1 45 45 50 2\n3 5 4 4 1 1 45 45 50 2\n",
                  3)}},
     "", "1 5 3 1",
     "row 1 starts a diagonal rib on rib 3 at anchor 1, and no later row of type 5 on rib 3 "
     "ends it at anchor 4"},
    {"diagonal end row before its start",
     {{12, rows12("1 1 3 2 4 2 5 0 0 0\n2 15 3 4 1 1 45 45 50 2\n3 5 3 1 1 1 45 45 50 2\n", 3)}},
     "", "2 15 3 4",
     "row 2 ends a diagonal rib on rib 3 at anchor 4, and no earlier row of type 5 on rib 3 "
     "starts it at anchor 1"},
    {"three-cell VH rib past the anchor rows",
     {{12, rows12("1 1 3 2 4 2 5 0 0 0\n2 4 3 5 1 1 8 10 0 45\n", 2)}}, "", "2 4 3 5 1 1",
     "row 2: the anchor of the three-cell VH rib is 5, but rib 2 has 4 anchor rows"},
    {"three-cell VH rib without width", {{12, rows12("1 4 3 2 1 1 0 10 50 90\n", 1)}}, "",
     "1 4 3 2 1 1 0", "row 1: the half widths of the three-cell VH rib are 0 and 10"},
    {"type-6 line without length on its first rib",
     {{12, rows12("1 6 3 50 50 -4 5 6 30 50 3 4\n", 1)}}, "", "1 6 3 50 50 -4",
     "row 1: the line on the first rib reaches -4"},
    {"type-6 line without length on its second rib",
     {{12, rows12("1 1 3 2 4 2 5 0 0 0\n2 6 3 50 50 4 5 6 30 50 0 0\n", 2)}}, "",
     "2 6 3 50 50 4 5 6 30 50 0 0", "row 2: the line on the second rib reaches 0"},
    {"three-cell VH rib crossing above the profile",
     {{12, rows12("1 4 3 2 1 1 8 10 120 90\n", 1)}}, "", "1 4 3 2 1 1 8 10 120",
     "row 1: the height of the crossing line is 120 % of the way from the lower to the upper "
     "surface"},
    {"type-6 line above the first rib's profile",
     {{12, rows12("1 6 3 50 120 4 5 6 30 50 3 4\n", 1)}}, "", "1 6 3 50 120",
     "row 1: the height of the line on the first rib is 120 %"},
    {"type-6 line below the second rib's profile",
     {{12, rows12("1 1 3 2 4 2 5 0 0 0\n2 6 3 50 50 4 5 6 30 -5 3 4\n", 2)}}, "",
     "2 6 3 50 50 4 5 6 30 -5", "row 2: the height of the line on the second rib is -5 %"},
    {"3-level ramification longer than the line height",
     {{11, "11. RAMIFICATIONS\nt\nt\n3 800\n4 60 30\n3 50\n4 70 35\n"}}, "", "3 800",
     "the first ramification distance of 3-level lines, 800 cm, is longer than the line height "
     "750 cm (section 8, line "},
    {"3-level brake ramification longer than the line height",
     {{11, "11. RAMIFICATIONS\nt\nt\n3 40\n4 60 30\n3 751\n4 70 35\n"}}, "", "3 751",
     "ramification distance of 3-level brakes, 751 cm"},
    {"101 colour groups", {{16, "16. COLORS\nt\nt\n101\n"}}, "", "",
     "the number of colour groups is 101"},
    {"colour group of 101 marks", {{15, "15. COLORS\nt\nt\n1\n3 101\n"}}, "", "",
     "colour group 1: the number of marks is 101"},
    {"colour group on rib 0", {{15, "15. COLORS\nt\nt\n1\n0 1\n"}}, "", "",
     "colour group 1 is rib 0"},
    {"51 mark kinds", {{20, "20. MARKS\nt\nt\n51\n"}}, "", "",
     "the number of mark kinds is 51; at most 50 mark kinds"},
    {"rod group past the tip", {{21, "21. JONCS\nt\nt\n1\n1\n1 2 9\n"}}, "", "",
     "rod group 1 of bloc 1: the last rib is rib 9"},
    {"rod group backwards", {{21, "21. JONCS\nt\nt\n1\n1\n1 5 2\n"}}, "", "",
     "the first rib 5 lies after the last rib 2"},
    {"21 rod blocs", {{21, "21. JONCS\nt\nt\n2\n21\n"}}, "", "", "the number of rod blocs is 21"},
    {"101 mylar groups", {{22, "22. MYLARS\nt\nt\n1\n101\n"}}, "", "",
     "the number of mylar groups is 101"},
    {"shaping group number 3 of 2",
     {{29, "29. 3D\nt\nt\n1\n0\ng 2\ng 3 1 8\n"}}, "", "g 3 1 8",
     "shaping group 1: the group number is 3; expected 1 to 2"},
    {"cut point 501",
     {{29, "29. 3D\nt\nt\n1\n0\ng 1\ng 1 1 8\nup 1 0\n1 10 501 0.8\n"}}, "", "",
     "upper-surface cut 1: the cut point is 501"},
    {"skin law of 101 points", {{31, "31. SKIN\nt\nt\n1\n1\nt\n0 1 8 101 0\n"}}, "", "",
     "skin-tension group 1: the number of points is 101"},
    {"51 line types", {{34, "34. TYPES\nt\nt\n1\n51\n"}}, "", "",
     "the number of line types is 51"},
    {"line type past the table",
     {{9, "9. LINES\nt\nt\n1\n1\n2\n2 1 1 2 1 0 0 0 0 1 2 types 1 7\n"
          "2 1 1 2 2 0 0 0 0 1 3 types 1 2\n"}},
     "", "2 1 1 2 1 0 0 0 0 1 2 types 1 7",
     "section 9 (line plans): path 1 of plan 1: level 2 has line type 7; section 34 defines "
     "line types 1 to 6"},
    {"classic brakes without type 6",
     {{34, "34. TYPES\nt\nt\n1\n5\n1 r 20 1.5 R 800 daN p 18 g s 10 cm 7\n"
           "2 c 1.8 L 250 daN d 2 g s 11 cm 1\n3 c 1.3 L 140 daN d 1 g s 9 cm 3\n"
           "4 c 1.1 L 100 daN d 1 g s 9 cm 5\n5 c 0.7 L 80 daN d 0.4 g p 8 cm 2\n"}},
     "", "3 1 1 2 1 3 1 0 0 6 7.25", "section 10 (brakes): classic brake rows give"},
    {"special count 1001", {{37, "37. SPECIAL\nt\nt\n1\n1001\n"}}, "", "",
     "the number of special codes is 1001"},
    // values their meaning bounds
    {"skin-tension position 150",
     {{5, "5. SKIN\nt\nt\nt\n10 1.0 10 0.8\n150 1.5 20 1.0\n"}}, "", "150 1.5 20 1.0",
     "row 2 of the skin-tension law: the upper position in % of chord is 150; expected 0 to 100"},
    {"negative seam allowance", {{6, "6. SEW\nt\nt\n10 15 20\n11 -16 21\n8\n12\n"}}, "",
     "11 -16 21", "the lower-surface leading-edge seam allowance in mm is -16"},
    {"load share 120 %",
     {{18, "18. ELASTIC\nt\nt\n90\n50 50\n40 120 25\n"}}, "", "40 120 25",
     "the load share in % of anchor 2 of a rib with 3 anchors is 120"},
    {"negative load on the lines", {{18, "18. ELASTIC\nt\nt\n-90\n"}}, "", "",
     "the load on the lines in kg is -90; expected 0 to 100000"},
    {"wingtip at 90 degrees", {{27, "27. TIP\nt\nt\n1\nle 90\n"}}, "", "le 90",
     "the leading-edge angle of the wingtip is 90 degrees; expected more than -90 and less "
     "than 90"},
    {"negative thickness factor", {{30, "30. THICK\nt\nt\n1\n1 1.0\n2 -0.5\n"}}, "", "2 -0.5",
     "the thickness factor of rib 2 is -0.5; expected more than 0 and less than 10"},
    {"line of no diameter",
     {{34, "34. TYPES\nt\nt\n1\n1\n1 c 0 L 250 daN d 2 g s 11 cm 1\n"}}, "", "1 c 0 L",
     "line type 1: the diameter in mm is 0"},
    {"no gravity", {{35, "35. EQ\nt\nt\n1\ng 9.81\nro 0\n"}}, "", "ro 0",
     "the air density in kg/m3 is 0; expected 0.01 to 100"},
    {"brake line of ten kilometres", {{10, "10. BRAKES\nt\nt\n1e6\n0\n"}}, "", "1e6",
     "the brake line length in cm is 1000000; expected more than 0 and at most 100000"},
    {"ramification ten kilometres high",
     {{11, "11. RAMIFICATIONS\nt\nt\n3 40\n4 1e6 30\n3 50\n4 70 35\n"}}, "", "4 1e6 30",
     "a ramification height in cm is 1000000"},
    {"gravity of a billionth", {{35, "35. EQ\nt\nt\n1\ng 1e-9\n"}}, "", "g 1e-9",
     "the gravity in m/s2 is 1e-09; expected 1 to 100"},
    {"no XFLR5 panels", {{36, "36. XFLR5\nt\nt\n1\npanels\n0\n7\n1\n2\n"}}, "", "",
     "the XFLR5 chordwise panels is 0"},
};

// Each case must end in a RunError; a file read to its end counts as a failure.
TEST(DesignErrors, EveryBadFileStopsWithAMessageNamingTheFault) {
    for (const Bad& b : bad_files) {
        // Adds the name of the case to any failure in this pass of the loop; the checks below do
        // not print it themselves.
        SCOPED_TRACE(b.name);
        // The full text with the case's sections put in; the line numbers below are counted in
        // this text.
        std::string file = text(b.over);
        // Tests for an empty string: without the check, find would match at position 0 and the
        // file would be cut to nothing.
        if (*b.cut) {
            const size_t at = file.find(b.cut);
            // Guards the resize: npos plus the length of the text wraps round to a small number
            // and would leave a few characters, a different fault from the one meant. A failure
            // here ends the whole test, not just this case.
            ASSERT_NE(at, std::string::npos);
            // Adding the length keeps the matched text itself, so the file ends right after it.
            file.resize(at + std::string(b.cut).size());
        }
        // A new model for every case, since a read that stops halfway may have filled part of the
        // old one.
        auto m = model();
        try {
            // Only RunError is caught below, so an exception of another type is not taken for the
            // expected message.
            read(*m, file);
            // Reached only when the reader accepted the faulty file.
            ADD_FAILURE() << "no error";
        } catch (const RunError& e) {
            // The full message is also printed when a check on it fails, to show what the reader
            // said instead.
            const std::string what = e.what();
            EXPECT_NE(what.find(b.expected), std::string::npos) << what;
            // File, line and section are checked as fields of the error too, apart from the
            // wording of the message.
            EXPECT_EQ(e.file, "canopywrights.txt");
            // Holds for every case, including files that end early, where no line holds the fault
            // but the error must still carry a line number.
            EXPECT_GT(e.line, 0);
            // Without a section the message would leave the user to find the place by line number
            // alone.
            EXPECT_NE(e.section.find("section "), std::string::npos);
            // Cases without this text are those where the line is not tied down, such as files
            // that end early.
            if (*b.line_of) {
                const size_t at = file.find(b.line_of);
                // Needed before the iterator arithmetic below: with npos the range would end
                // outside the string.
                ASSERT_NE(at, std::string::npos);
                // The newlines before the match, plus one, give its line counted from 1: a match
                // in the first line has none before it and gives 1. Counting in the text itself
                // keeps the cases right when the fixture gains or loses lines.
                const int line = 1 + static_cast<int>(std::count(
                                         file.begin(), file.begin() + static_cast<long>(at), '\n'));
                EXPECT_EQ(e.line, line) << what;
            }
        }
    }
}

// A diagonal on centre rib r runs from rib r-1 to rib r+1, so both neighbours need as many anchors
// as r. Here r is 3, which has 4, and rib 4 is given 3.
TEST(DesignErrors, DiagonalRibNeedsTheAnchorCountOfItsCentreRibOnBothSides) {
    auto m = model();
    // Set before read is called: the anchor counts are taken from the model, so no replaced
    // section in the table above could make this fault.
    m->rib(4, nanchor) = 3;
    // The rest of section 12 is valid, so only the anchor count can stop the run. Row 1 is an H
    // rib from rib 3 to rib 4 at anchor 2 of each, which rib 4 still has with three anchors. Rows
    // 2 and 3 start and end the diagonal on rib 3 at anchors 1 and 4, as they should.
    const std::string file =
        text({{12, rows12("1 1 3 2 4 2 5 0 0 0\n2 5 3 1 1 1 45 45 50 2\n3 5 3 4 1 1 45 45 50 2\n",
                          3)}});
    try {
        read(*m, file);
        ADD_FAILURE() << "no error";
    } catch (const RunError& e) {
        const std::string what = e.what();
        // Both ribs and both counts must be named, so that the user can see which of the two rows
        // in section 3 differs.
        EXPECT_NE(what.find("row 2 (diagonal rib): rib 4 has 3 anchors and rib 3 has 4"),
                  std::string::npos)
            << what;
        // The fault belongs to the row that starts the diagonal, not to the one that ends it, so
        // the start row is looked up here.
        const size_t at = file.find("2 5 3 1");
        // Counted as in the table test: newlines before the match, plus one.
        EXPECT_EQ(e.line, 1 + static_cast<int>(std::count(file.begin(),
                                                           file.begin() + static_cast<long>(at),
                                                           '\n')));
    }
}

}  // namespace
}  // namespace cpw
