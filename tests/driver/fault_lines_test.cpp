// Faults that only the computing phases find still stop at the design-file line a user mends:
// the line holding the value at fault, not a line the run happened to read last.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "program.hpp"

namespace cpw {
namespace {


using Edits = std::vector<std::pair<int, std::string>>;   // line of ds-40, its new text

struct LateFault {
    const char* name;
    Edits edits;
    const char* begins;   // the message's start: file, line and section
    const char* says;     // a part of what follows
};

void PrintTo(const LateFault& c, std::ostream* os) { *os << c.name; }

// Every rib of ds-40 with its inlet start and end on one point (9 % of the chord).
Edits inlets_of_no_length() {
    Edits e;
    for (int r = 1; r <= 21; ++r) {
        const char* foil = r <= 8 ? "ds40-root.dat" : r <= 15 ? "ds40-mid.dat" : "ds40-tip.dat";
        char row[100];
        std::snprintf(row, sizeof row, "%4d  %-17s 9.0    9.0    %d    0.0    1.0    0", r, foil,
                      r <= 19 ? 1 : 0);
        e.emplace_back(51 + r, row);
    }
    return e;
}

// Rib 1 moved off the centre line, so that a centre cell lies between it and its mirror.
Edits centre_cell(Edits e) {
    e.emplace_back(27, "   1   16.00    0.00  258.00   16.00    0.00   0.00   25.0   0.00    0.0   "
                       "50.0");
    return e;
}

const std::vector<LateFault> cases = {
    // 3D shaping 2 reads the cut points and does not keep them: the switch is what to mend.
    {"ShapingTwoLeavesTheCutPointsUnstored", {{377, "2"}},
     "canopywrights.txt:377: section 29 (3D shaping): group 1: upper cut 1 cutz0 = 0 lies outside",
     "3D shaping 2 keeps only the cut number and the depth of each cut"},
    {"UpperCutPastTheContour", {{382, "1 22 400 0.6"}},
     "canopywrights.txt:382: section 29 (3D shaping): group 1: upper cut 1 cutj = 400",
     "lies outside the contour of cell 0 (points 1 to 81)"},
    {"SecondUpperCutBeforeTheFirst", {{383, "2 28 25 0.5"}},
     "canopywrights.txt:383: section 29 (3D shaping): group 1: upper cut 2 at point 25",
     "does not lie between cut 1 (28) and the inlet"},
    {"LowerCutOnTheUpperSurface", {{385, "1 51 20 0.5"}},
     "canopywrights.txt:385: section 29 (3D shaping): group 1: the lower cut at point 20",
     "does not lie inside the lower surface of panel 1, points 49 to 81"},
    // Panel development: the skin-tension row, the fitting row, the rib row.
    {"FittingZoneWithoutAShare", {{119, "15.0  0.60  0.0  0.30"}},
     "canopywrights.txt:119: section 5 (skin tension): panel development: panel 1",
     "the fitting zone, 0.000000 % of the seam"},
    {"TwoSkinTensionRowsAtOnePosition", {{118, "0.0  0.60  0.0  0.30"}},
     "canopywrights.txt:118: section 5 (skin tension): panel development: panel 1",
     "rows 2 and 1 of the skin-tension table (section 5) give the same chord position"},
    {"TwoPointsOfARibLawAtOnePosition",
     {{403, "1\n1\n* group 1\n1 1 21 3 0\n1 0.0 0.3 0.0 0.2\n2 0.0 0.5 0.0 0.3\n"
            "3 100.0 0.0 100.0 0.0"}},
     "canopywrights.txt:408: section 31 (new skin tension): panel development: panel 1",
     "points 2 and 1 of the skin-tension law of rib 1 (section 31) give the same chord"},
    {"LeadingEdgeAdjustmentLongerThanTheUpperSurface", {{124, "400 1.0"}},
     "canopywrights.txt:124: section 5 (skin tension): panel development: panel 1",
     "ndif = 400 segments (section 5) needs 0 to 44 segments"},
    {"InletsOfNoLength", inlets_of_no_length(),
     "canopywrights.txt:52: section 2 (airfoils): panel development: panel 1",
     "the air inlet of rib 1 has no length"},
    // Rib 0 mirrors rib 1 across the centre line: its rows are rib 1's.
    {"InletsOfNoLengthWithACentreCell", centre_cell(inlets_of_no_length()),
     "canopywrights.txt:52: section 2 (airfoils): panel development: panel 0",
     "the air inlet of rib 0 has no length"},
    // The export builds file names from the model name of section 1.
    {"ModelNameTooLongForTheXflr5Files",
     {{12, "\"DS-40 example with a name much longer than fits\""},
      {441, "1\nxflr5\n13\n25\n1\n2\nlabel\n0"}},
     "canopywrights.txt:12: section 1 (planform): the XFLR5 export: the model name",
     "has 47 characters; at most 44 fit"},
};

class LateFaultRun : public ::testing::TestWithParam<LateFault> {};

TEST_P(LateFaultRun, StopsAtTheLineHoldingTheValue) {
    const LateFault& c = GetParam();
    testing::Scratch s;
    testing::copy_example(s);
    std::string text = testing::slurp(s / "canopywrights.txt");
    for (const auto& [line, row] : c.edits) text = testing::with_line(text, line, row);
    testing::spit(s / "canopywrights.txt", text);

    const testing::Outcome o = testing::run_program(s);
    EXPECT_EQ(o.status, 2) << o.err;
    EXPECT_EQ(o.err.rfind(c.begins, 0), 0u) << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
}

INSTANTIATE_TEST_SUITE_P(Designs, LateFaultRun, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A special code not in the list reads nothing, and the codes after it are not read: a later
// code 1291 leaves the 3D surfaces as the default arc segments draw them.
TEST(SpecialCodes, AnUnknownCodeEndsTheList) {
    testing::Scratch plain, edited;
    testing::copy_example(plain);
    testing::copy_example(edited);
    const std::string text = testing::slurp(edited / "canopywrights.txt");
    ASSERT_EQ(testing::split_lines(text).at(446), "1291 12");
    testing::spit(edited / "canopywrights.txt", testing::with_line(text, 447, "4711 0\n1291 16"));

    const testing::Outcome a = testing::run_program(plain);
    const testing::Outcome b = testing::run_program(edited);
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_NE(b.out.find(" Warning: canopywrights.txt:447: section 37 (special parameters): "
                         "unknown special code 4711; it and the lines after it are not read"),
              std::string::npos)
        << b.out;
    const std::string surfaces = testing::slurp(edited / "cpw-3d-surfaces.dxf");
    EXPECT_FALSE(surfaces.empty());
    EXPECT_TRUE(surfaces == testing::slurp(plain / "cpw-3d-surfaces.dxf"));
}

}  // namespace
}  // namespace cpw
