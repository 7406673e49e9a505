/*
 * Calls input_check and closing_messages on models filled by hand and compares the console text
 * and the files left behind with exact expected results. Each test has its own Scratch. Those of
 * input_check enter s.dir() first, because the paths it opens are relative: the STL files go to
 * ../stl, which is s.root() / "stl" here. The console is flushed before it is read back.
 */
#include <gtest/gtest.h>

#include <string>

#include "driver/driver.hpp"
#include "records/errors.hpp"
#include "program.hpp"

namespace cpw {
namespace {

using testing::fs::exists;
using testing::InDir;
using testing::Scratch;
using testing::slurp;

// Group codes and values alternate line by line; the last 0 is a code whose value is still to be
// written. Right after input_check the surfaces file must hold exactly this text.
const std::string dxf_header =
    "0\nSECTION\n2\nHEADER\n9\n$EXTMAX\n10\n    7000.000\n20\n     120.000\n9\n$EXTMIN\n"
    "10\n    -670.000\n20\n   -3630.000\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\n";

TEST(InputCheck, OpensTheOptionalOutputsTheDesignAsksFor) {
    struct Case {
        int surfaces, stl;
        bool stl_dir_exists;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 0, false}, Case{0, 1, false},
                         Case{1, 1, true}}) {
        Scratch s;
        // An stl directory that is already there must be accepted, not reported as an error.
        if (c.stl_dir_exists) testing::fs::create_directory(s.root() / "stl");
        {
            // The block ends the model's life before its files are read back.
            InDir here(s.dir());
            Model m;
            m.console.open("console.txt");
            // 40 cells and 41 declared ribs agree, so the console shows no rib message.
            m.ncells = 40;
            m.nribsdecl = 41;
            m.print3d(4, 1) = c.surfaces;
            m.print3d(5, 1) = c.stl;
            input_check(m);
            m.console.flush();
            m.dxf3ds.file.flush();
        }
        const std::string label =
            "surfaces " + std::to_string(c.surfaces) + ", stl " + std::to_string(c.stl);
        EXPECT_EQ(slurp(s / "console.txt"), " All data read! Calculus start...\n\n") << label;
        EXPECT_EQ(exists(s / "cpw-3d-surfaces.dxf"), c.surfaces == 1) << label;
        if (c.surfaces == 1) {
            EXPECT_EQ(slurp(s / "cpw-3d-surfaces.dxf"), dxf_header);
        }
        // With the switch at 0 the directory must not be made either.
        EXPECT_EQ(exists(s.root() / "stl"), c.stl == 1) << label;
        for (const char* f : {"cpw-3d-surfaces.scad", "cpw-3d-surfaces.stl", "Upper-surface.stl",
                              "Vents-surface.stl", "Lower-surface.stl"})
            EXPECT_EQ(exists(s.root() / "stl" / f), c.stl == 1) << label << ": " << f;
    }
}

TEST(InputCheck, RibCountMismatchIsReportedAndTheRunGoesOn) {
    Scratch s;
    InDir here(s.dir());
    Model m;
    m.console.open("console.txt");
    // 40 cells take 41 ribs, so declaring 40 draws the message; the "All data read" text after it
    // shows that input_check went on.
    m.ncells = 40;
    m.nribsdecl = 40;
    input_check(m);
    m.console.flush();
    EXPECT_EQ(slurp("console.txt"),
              " ERROR: number of cells will be number of ribs -1\n"
              " All data read! Calculus start...\n\n");
}

TEST(InputCheck, StlDirectoryThatCannotBeMadeStopsTheRun) {
    Scratch s;
    // A plain file already holds the name, so the directory cannot be created.
    testing::spit(s.root() / "stl", "a file where the directory should be");
    InDir here(s.dir());
    Model m;
    m.console.open("console.txt");
    m.print3d(5, 1) = 1;
    try {
        input_check(m);
        ADD_FAILURE() << "no error";
    } catch (const RunError& e) {
        EXPECT_NE(std::string(e.what()).find("\"../stl\" cannot be made"), std::string::npos)
            << e.what();
    }
}

TEST(ClosingMessages, TotalLengthVerdictAndFileList) {
    struct Case {
        const char* wtype;
        // In metres, printed with two decimals in six columns: 1000.00 needs seven, so asterisks
        // appear.
        float totlen;
        int surfaces, stl, xflr5;
        std::string expected;
    };
    // Optional names go in at two places: the surfaces DXF between head and mid, the STL and XFLR5
    // names after mid.
    const std::string head = " Please open the following files:\n\n    canopywrights.dxf\n    cpw-3d.dxf\n";
    const std::string mid = "    cpw-out.txt\n    lines.txt\n";
    const Case cases[] = {
        {"ds", 0.0f, 0, 0, 0,
         "\n Total line length =    0.00 m\n\n OK, paraglider calculated!\n\n" + head + mid + "\n"},
        {"ss", 245.5f, 1, 0, 0,
         "\n Total line length =  245.50 m\n\n OK, paraglider calculated!\n\n" + head +
             "    cpw-3d-surfaces.dxf\n" + mid + "\n"},
        // Feet for parachutes: 123.456 m / 0.3048 in single precision is 405.039 ft.
        {"pc", 123.456f, 0, 1, 1,
         "\n Total line length =  123.46 m   405.0 ft\n\n OK, parachute calculated!\n\n" + head +
             mid + "    ../stl/cpw-3d-surfaces.stl\n    ../stl/cpw-3d-surfaces.scad\n"
                   "    ../xflr5/ *.xwimp\n    ../xflr5/ *.dat\n\n"},
        {"p ", 1000.0f, 0, 0, 0,
         "\n Total line length =  ****** m\n\n\n" + head + mid + "\n"},
    };
    for (const Case& c : cases) {
        Scratch s;
        Model m;
        // The list follows the switches alone: none of the files it names exists in this scratch
        // directory.
        m.console.open((s / "console.txt").string());
        m.wtype = c.wtype;
        m.totlen = c.totlen;
        m.print3d(4, 1) = c.surfaces;
        m.print3d(5, 1) = c.stl;
        m.xflr5_on = c.xflr5;
        closing_messages(m);
        m.console.flush();
        EXPECT_EQ(slurp(s / "console.txt"), c.expected) << c.wtype;
    }
}

}  // namespace
}  // namespace cpw
