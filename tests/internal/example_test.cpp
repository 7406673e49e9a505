// The double-surface example with its H, V and VH ribs run as a user runs it, once as written
// and once with a type-2 row added: both drawings load clean and the 3D drawing holds the rungs
// of every piece.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../driver/program.hpp"
#include "../dxf/audit.hpp"

namespace cpw {
namespace {

TEST(HvrExamples, DoubleSurfaceRunsWithEveryPieceAndCleanDrawings) {
    struct Case {
        bool add_type2;
        std::vector<int> colours;   // colours the section-12 lines bring into the 3D drawing
    };
    // The 3D drawing also holds the wire model, the same in both runs: the added type-2 row
    // brings its 2 x 21 rungs, each mirrored.
    int lines_as_written = 0;
    // As written: type-3 rungs in 4 and 3, the three-cell VH rib's in 3, 2 and 1, the type-6
    // V-rib's on rib 8 in 30, the diagonal pair's in 5 and 1.
    for (const Case& c : {Case{false, {1, 2, 3, 4, 5, 30}}, Case{true, {1, 2, 3, 4, 5, 30}}}) {
        SCOPED_TRACE(c.add_type2);
        testing::Scratch s;
        testing::copy_example(s, "ds-40");
        if (c.add_type2) {
            std::vector<std::string> lines =
                testing::split_lines(testing::slurp(s.dir() / "canopywrights.txt"));
            bool done = false;
            for (std::size_t k = 0; k + 2 < lines.size() && !done; ++k) {
                if (lines[k].find("12. H, V AND VH RIBS") == std::string::npos) continue;
                ASSERT_EQ(lines[k + 2], "9");
                lines[k + 2] = "10";
                lines.insert(lines.begin() + static_cast<long>(k) + 4,
                             "6  2   8  2  1  1   5.0  12.0  50  90");
                done = true;
            }
            ASSERT_TRUE(done);
            testing::spit(s.dir() / "canopywrights.txt", testing::join_lines(lines));
        }
        const testing::Outcome o = testing::run_program(s);
        ASSERT_EQ(o.status, 0) << o.err;
        for (const char* f : {"canopywrights.dxf", "cpw-3d.dxf"}) {
            const dxftest::DxfSummary sum = dxftest::audit_dxf((s.dir() / f).string());
            ASSERT_TRUE(sum.loaded) << f << sum.load_error;
            EXPECT_EQ(sum.errors, 0) << f << sum.json;
            if (std::string(f) == "cpw-3d.dxf") {
                const int n = sum.entities.at("LINE");
                if (c.add_type2)
                    EXPECT_EQ(n, lines_as_written + 84);
                else
                    lines_as_written = n;
                for (int colour : c.colours)
                    EXPECT_TRUE(std::find(sum.colours.begin(), sum.colours.end(), colour) !=
                                sum.colours.end())
                        << colour;
            }
        }
    }
}

// A row that reads well but cannot be built on the wing stops the run naming its line in the
// design file.
TEST(HvrExamples, RowsThatDoNotFitTheWingStopAtTheirLine) {
    struct Case {
        const char* row;   // replaces the second row of section 12
        const char* says;
    };
    const Case cases[] = {
        {"2  3   6  3  1  1   6.0  900.0  0  0", "outside the rib's upper surface"},
        {"2  3   6  3  1  1   900.0  15.0  0  0", "outside the rib's lower surface"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        testing::Scratch s;
        testing::copy_example(s, "ds-40");
        std::vector<std::string> lines =
            testing::split_lines(testing::slurp(s.dir() / "canopywrights.txt"));
        std::size_t at = 0;
        for (std::size_t k = 0; k < lines.size() && at == 0; ++k)
            if (lines[k].find("12. H, V AND VH RIBS") != std::string::npos) at = k + 5;
        ASSERT_EQ(lines.at(at).rfind("2  3   6  3", 0), 0u) << lines.at(at);
        lines[at] = c.row;
        testing::spit(s.dir() / "canopywrights.txt", testing::join_lines(lines));
        const testing::Outcome o = testing::run_program(s);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err.rfind("canopywrights.txt:" + std::to_string(at + 1) +
                                  ": section 12 (H, V and VH ribs): row 2: ",
                              0),
                  0u)
            << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    }
}

TEST(HvrExamples, DiagonalThatCannotBeBuiltStopsAtItsDesignFileLine) {
    // The example's end row with an aft end line too flat to meet the upper surface.
    testing::Scratch s;
    testing::copy_example(s, "ds-40");
    std::vector<std::string> lines =
        testing::split_lines(testing::slurp(s.dir() / "canopywrights.txt"));
    int at = 0;
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k].rfind("9  5   2  4", 0) == 0) at = static_cast<int>(k) + 1;
    ASSERT_GT(at, 0);
    lines[static_cast<std::size_t>(at - 1)] = "9  5   2  4  1  1  45.0  2.0  50  2.0";
    testing::spit(s.dir() / "canopywrights.txt", testing::join_lines(lines));
    const testing::Outcome o = testing::run_program(s);
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("canopywrights.txt:" + std::to_string(at) +
                         ": section 12 (H, V and VH ribs): row 9 (diagonal rib): the aft end "
                         "line at 2.00 deg from rib 1's lower surface"),
              std::string::npos)
        << o.err;
}

}  // namespace
}  // namespace cpw
