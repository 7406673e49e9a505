// The example designs through the rib passes: run as a user runs them, and in process for the
// cutting copy the laser follows.

#include <gtest/gtest.h>

#include <string>

#include "../driver/program.hpp"
#include "../dxf/audit.hpp"
#include "driver/driver.hpp"
#include "rib_fixture.hpp"
#include "wing/wing.hpp"

namespace cpw::ribtest {

namespace {

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// ds-40 with what its own file leaves out: partial middle ribs on cells 2 to 5, a rounded
// triangle and a rounded quadrilateral on the tip ribs, a bloc of free rods and nose mylars.
void write_variant(const testing::Scratch& s) {
    std::string d = testing::slurp(s / "canopywrights.txt");
    for (int r = 3; r <= 6; ++r) {
        const std::string row = "   " + std::to_string(r) +
                                "  ds40-root.dat      2.0    9.0    1    0.0    1.0    ";
        d = replaced(d, row + "0\n", row + "50\n");
    }
    d = replaced(d,
                 "1  30.0  2.5  6.0  3.0  0.0  1.0  0.0\n1  58.0  2.4  6.0  2.4  0.0  1.0  0.0\n",
                 "3  25.0  -3.0  8.0  6.0  10.0  0.8  0.0\n4  60.0  -2.0  -8.0  4.0  5.0  0.8  0.0\n");
    d = replaced(d,
                 "1\n1\n1 1 21\n12.0 22.0 1.0 2.0\n4.0 10.0 0.5 2.0\n5.0 5.0 10.0 10.0\n",
                 "2\n2\n1 1\n1\n1 1 21\n12.0 22.0 1.0 2.0\n4.0 10.0 0.5 2.0\n5.0 5.0 10.0 10.0\n"
                 "2 2\n1\n1 15 21\n30.0 5.0 70.0 4.0 2.0\n0.0 4.0 10.0 6.0\n");
    d = replaced(d, "*  22. NOSE MYLARS (0: none)\n*\n0\n",
                 "*  22. NOSE MYLARS (0: none)\n*\n1\n1\n1 1 12\n10.0 5.0 2.0 6.0 3.0 1.5\n");
    testing::spit(s / "canopywrights.txt", d);
}

}  // namespace

TEST(RibExamples, EachRunsAndItsDrawingAuditsClean) {
    for (const std::string name : {"ds-40", "ss-small", "pc-small", "ds-full", "ds-40 variant"}) {
        SCOPED_TRACE(name);
        testing::Scratch s;
        testing::copy_example(s, name.substr(0, name.find(' ')));
        if (name.find("variant") != std::string::npos) write_variant(s);
        const testing::Outcome o = testing::run_program(s);
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out.find("WARNING"), std::string::npos) << o.out;
        const dxftest::DxfSummary sum = dxftest::audit_dxf((s / "canopywrights.dxf").string());
        ASSERT_TRUE(sum.loaded) << sum.load_error;
        EXPECT_EQ(sum.errors, 0) << sum.json;
    }
}

TEST(RibExamples, CuttingCopyOfTheVariantIsClosedPieces) {
    testing::Scratch s;
    testing::copy_example(s);
    write_variant(s);
    Model m;
    {
        testing::InDir here(s.dir());
        m.console.open((s.root() / "console.txt").string());
        m.dxf2d.file.open((s.root() / "ribs.dxf").string());
        dxfinit(m.dxf2d);
        m.design.open("canopywrights.txt");
        read_design(m);
        first_computations(m);
        ribs3d(m);
        ribs_first(m);
        ribs_cut(m);
        m.dxf2d.file.flush();
    }
    // The laser's lines beside the grid: rib outlines, holes and middle ribs, every one of them
    // closed, so every end is shared by an even number of lines.
    const std::vector<std::string> r = dxftest::read_records(m.dxf2d.file.path());
    const double x0 = 2530 * m.xkf + 700 * m.xkf - 50, x1 = x0 + 4 * m.ribpitchx;
    std::vector<Ent> lines;
    int cuts = 0;
    for (std::size_t k = dxftest::header_records; k + 16 < r.size(); ++k) {
        if (r[k] != "LINE" || r[k + 2].rfind("default", 0) != 0 || r[k + 16] != "  1") continue;
        const Ent e{"LINE", "default", 1, std::stod(r[k + 6]), -std::stod(r[k + 8]),
                    std::stod(r[k + 10]), -std::stod(r[k + 12]), 0, ""};
        if (e.x1 < x0 || e.x1 > x1) continue;
        lines.push_back(e);
        cuts += e.x1 == e.x2 && std::fabs(e.y1 - e.y2) > 15;
    }
    EXPECT_TRUE(closed_loops(lines));
    // Each middle rib is cut straight across its chord, longer than any upright hole side.
    EXPECT_EQ(cuts, 4);
}

}  // namespace cpw::ribtest
