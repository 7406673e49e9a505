// Whole runs of the example designs: the lines list and the closed, clean 2D drawing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../driver/program.hpp"
#include "../dxf/audit.hpp"

namespace cpw {
namespace {

// Copies each example design into its own scratch directory, runs the whole program there and
// reads back the two files it left. The lines list is checked for its header and two totals, the
// drawing through the DXF audit and for its closing record. A failed run or unreadable drawing
// ends the test, so later examples are then not tried.
TEST(ReportRun, ExamplesWriteTheLinesListAndCloseTheDrawing) {
    for (const char* name : {"ds-40", "ss-small", "pc-small", "ds-full"}) {
        SCOPED_TRACE(name);
        testing::Scratch s;
        testing::copy_example(s, name);
        const testing::Outcome o = testing::run_program(s);
        ASSERT_EQ(o.status, 0) << o.err;

        const std::vector<std::string> lines = testing::split_lines(testing::slurp(s / "lines.txt"));
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[0], " Canopywrights");
        EXPECT_EQ(lines[4], " Line number - Label - Lenght (cm) - Type");
        int totals = 0;
        // Searching back from position 0 matches only at the start of the line; the comparison
        // then adds 1 or 0.
        for (const std::string& l : lines) totals += l.rfind("Total line lengths (", 0) == 0;
        EXPECT_EQ(totals, 2);

        const dxftest::DxfSummary a = dxftest::audit_dxf((s / "canopywrights.dxf").string());
        ASSERT_TRUE(a.loaded) << a.load_error;
        EXPECT_EQ(a.errors, 0) << a.json;
        int titles = 0;
        for (const std::string& t : a.texts)
            titles += t.rfind("1-1 PLANFORM AND VAULT", 0) == 0 || t.rfind("4-8 ", 0) == 0 ||
                      t.rfind("4-7 GENERAL NOTES", 0) == 0;
        EXPECT_EQ(titles, 3);
        const std::string dxf = testing::slurp(s / "canopywrights.dxf");
        EXPECT_EQ(dxf.substr(dxf.size() - 4), "EOF\n");
    }
}

}  // namespace
}  // namespace cpw
