/*
 * Builds small design files in memory, reads them with read_sections_1_4 and checks the model, the
 * console text and the error messages. A test takes the default Design, changes the lines it is
 * about and hands it to Reading, which opens the text under the name canopywrights.txt;
 * read_sections_1_4 then fills the model or throws a RunError. The default wing has four cells and
 * so three ribs from centre to tip, and the lists of ribs, airfoils and anchors need one row for
 * each of them. The fault cases also depend on the line on which Design::text puts each value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "records/errors.hpp"
#include "program.hpp"

namespace cpw {
namespace {

using testing::Scratch;
using testing::slurp;

// The float 0.01 widened to double differs from the double 0.01, and the tests compare exactly, so
// a plain 0.01 would not match.
const double tiny = static_cast<double>(0.01f);

// Sections 1 to 4 of a design, with the lines a test wants to change as fields.
struct Design {
    // The half wing gets cells / 2 + 1 ribs in whole numbers: 4 gives 3, the number of rows in the
    // lists below. A test that changes this has to fit the lists to it.
    std::string ncells = "4";
    // Ribs of the whole wing as declared. Reading does not compare it with the cells, so tests may
    // change ncells and leave this alone.
    std::string nribs = "5";
    std::string wscale = "1.0";
    // The tip washin and the number of the law; law 2 takes the centre washin as a third value.
    std::string washin = "-3.0 0";
    std::string after_washin = "* wing type";   // the title line after the washin line
    std::string wtype = "ds 0";
    // The chord is the fourth value less the third: 200, 180 and 120, on which the washin cases
    // are built. The zeros in the vault position of rib 1 and in the washin pivot of rib 2 are
    // there to be replaced by 0.01.
    std::vector<std::string> ribs = {
        "1   0.0  0.0 200.0   0.0  0.0  0.0 25.0 -1.0 0.0 0.0",
        "2  90.0 10.0 190.0  85.0  8.0 12.0  0.0 -2.0 1.5 40.0",
        "3 170.0 30.0 150.0 150.0 40.0 35.0 30.0 -4.0 3.0 50.0",
    };
    // The quotes keep the blank inside the third file name; without them it would end at "tip".
    std::vector<std::string> airfoils = {
        "1 root.dat 2.0 9.0 1 0.0 1.0 0",
        "2 mid.txt  2.5 9.5 1 1.5 1.1 1",
        "3 'tip foil.dat' 3.0 10.0 0 3.0 1.2 0",
    };
    // Rib, number of anchors, then always six positions A to F, whatever the number: rib 3 has
    // three anchors and still gives all six values.
    std::vector<std::string> anchors = {
        "1 4 10 30 55 80 0 100",
        "2 4 11 31 56 81 0 100",
        "3 3 12 32 57  0 0 100",
    };
    // The number of hole groups. Each group then gives its first rib, last rib and number of holes
    // on separate lines, followed by one row per hole.
    std::vector<std::string> holes = {"0"};

    std::string text() const {
        std::string t;
        auto add = [&](const std::string& l) { t += l + "\n"; };
        for (int k = 1; k <= 9; ++k) add("* title " + std::to_string(k));
        for (const char* l : {"Brand", "* model", "'Test wing'", "* scale", "1.5", "* wscale"})
            add(l);
        add(wscale);
        add("* cells");
        add(ncells);
        add("* ribs");
        add(nribs);
        add("* washin");
        add(washin);
        add(after_washin);
        add(wtype);
        add("* rib rows");
        add("* rib x yle yte xv zv beta piv w rotz rotzpiv");
        for (const auto& l : ribs) add(l);
        for (const char* l : {"*", "* 2. airfoils", "*", "* rib name in out open"}) add(l);
        for (const auto& l : airfoils) add(l);
        for (const char* l : {"*", "* 3. anchors", "*", "* rib n A B C D E F"}) add(l);
        for (const auto& l : anchors) add(l);
        for (const char* l : {"*", "* 4. holes", "*"}) add(l);
        for (const auto& l : holes) add(l);
        return t;
    }
};

// A model reading a design held in memory, its console in a scratch file.
struct Reading {
    // Declared before the model so that it is destroyed after it: the console file lies in this
    // directory.
    Scratch scratch;
    Model m;
    explicit Reading(const Design& d) {
        m.console.open((scratch / "console.txt").string());
        // The name given here is the one that error messages start with.
        m.design.open_text("canopywrights.txt", d.text());
    }
    std::string console() {
        // The text may still be in the stream's buffer, so it is flushed before the file is read.
        m.console.flush();
        return slurp(scratch / "console.txt");
    }
};

TEST(Sections1to4, ReadsThePlanformScaledAndPrintsTheProgress) {
    Design d;
    // A scale other than 1 tells scaled lengths from values taken as written: the x of rib 2 goes
    // from 90 to 180, its beta stays 12.
    d.wscale = "2.0";
    Reading r(d);
    read_sections_1_4(r.m);
    const Model& m = r.m;
    // Names are filled with blanks to 50 characters, and the quotes around the model name are
    // dropped.
    EXPECT_EQ(m.brand, "Brand" + std::string(45, ' '));
    EXPECT_EQ(m.model, "Test wing" + std::string(41, ' '));
    EXPECT_EQ(m.xkf, 1.5);
    EXPECT_EQ(m.ncells, 4);
    EXPECT_EQ(m.nribsdecl, 5);
    EXPECT_EQ(m.nribs, 3);
    EXPECT_EQ(m.wtype, "ds");
    EXPECT_EQ(m.rib(2, ribno), 2.0);
    EXPECT_EQ(m.rib(2, xflat), 180.0);
    EXPECT_EQ(m.rib(2, yle), 20.0);
    EXPECT_EQ(m.rib(2, yte), 380.0);
    // The difference of the scaled edges, 380 - 20.
    EXPECT_EQ(m.rib(2, chord), 360.0);
    EXPECT_EQ(m.rib(2, xvault), 170.0);
    EXPECT_EQ(m.rib(2, zvault), 16.0);
    EXPECT_EQ(m.rib(2, beta), 12.0);      // angles are not scaled
    EXPECT_EQ(m.rib(2, rotz), 1.5);
    EXPECT_EQ(m.rib(2, rotzpiv), 40.0);
    // A zero pivot and a zero vault position of rib 1 become the single-precision 0.01,
    // the vault position before it is scaled.
    EXPECT_EQ(m.rib(2, washpiv), tiny);
    EXPECT_EQ(m.rib(1, xvault), tiny * 2.0);
    EXPECT_EQ(m.rib(1, washpiv), 25.0);
    // Exactly 0: the 0.01 that replaces a zero vault position does not show here.
    EXPECT_EQ(m.xrib1, 0.0);
    EXPECT_EQ(r.console(),
              " 01-Planform read\n 02-Airfoils read\n 03-Anchors position read\n"
              " 04-Airfoil holes read\n");
}

TEST(Sections1to4, RibRowsOfNineValuesHaveNoPlanRotation) {
    Design d;
    // The first row decides: later rows with eleven values are read as nine.
    d.ribs[0] = "1   0.0  0.0 200.0   0.0  0.0  0.0 25.0 -1.0";
    // Rows 2 and 3 keep their eleven values, so the two left over on each have to be skipped and
    // not taken for the start of the next row.
    Reading r(d);
    read_sections_1_4(r.m);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(r.m.rib(i, rotz), 0.0) << i;
        EXPECT_EQ(r.m.rib(i, rotzpiv), 0.0) << i;
    }
    // Rib 3 and the airfoil name after it come out right only if the reader stayed in step with
    // the lines.
    EXPECT_EQ(r.m.rib(3, xflat), 170.0);
    EXPECT_EQ(r.m.airfoil_file[3].substr(0, 12), "tip foil.dat");
}

TEST(Sections1to4, HalfWingRibCountFollowsTheCells) {
    // Odd and even counts can share a result, as 40 and 41 do, and no cells still leave one rib.
    // 197 gives 99, the largest half wing accepted; 198 is among the faults below.
    const std::vector<std::pair<int, int>> cases = {{40, 21}, {41, 21}, {1, 1}, {0, 1}, {197, 99}};
    for (auto [cells, ribs] : cases) {
        Design d;
        d.ncells = std::to_string(cells);
        // Longer lists are filled up with copies of the second row, shorter ones are cut. The
        // copies all carry rib number 2 in their first column and are still accepted.
        d.ribs.resize(static_cast<std::size_t>(ribs), d.ribs[1]);
        d.airfoils.resize(static_cast<std::size_t>(ribs), d.airfoils[1]);
        d.anchors.resize(static_cast<std::size_t>(ribs), d.anchors[1]);
        Reading r(d);
        read_sections_1_4(r.m);
        EXPECT_EQ(r.m.nribs, ribs) << cells << " cells";
    }
}

TEST(Sections1to4, DerivesTheMirroredRowAndTheRowBeyondTheTip) {
    Design d;
    Reading r(d);
    read_sections_1_4(r.m);
    const Model& m = r.m;
    // Row 4 is rib 2 with the vault position one step beyond the tip.
    for (int c : {ribno, xflat, yle, yte, chord, beta, washpiv, washin0, rotz, rotzpiv, ventini,
                  ventfin, ventopen, vdispl, loadw, midrib, nanchor, anchpct, anchpct + 3})
        EXPECT_EQ(m.rib(4, c), m.rib(2, c)) << "column " << c;
    // The tip mirrors the inner rib: 2 * 150 - 85 = 215, as far beyond the tip at 150 as rib 2
    // lies before it.
    EXPECT_EQ(m.rib(4, xvault), 2.0 * 150.0 - 85.0);
    EXPECT_EQ(m.rib(4, zvault), 2.0 * 40.0 - 8.0);
    EXPECT_EQ(m.airfoil_file[4], m.airfoil_file[2]);
    // Row 0 is rib 1 mirrored: same chord and anchors, span positions negated.
    for (int c : {yle, yte, chord, zvault, washpiv, ventini, ventfin, nanchor, anchpct,
                  anchpct + 5})
        EXPECT_EQ(m.rib(0, c), m.rib(1, c)) << "column " << c;
    EXPECT_EQ(m.rib(0, xflat), -m.rib(1, xflat));
    // Rib 1 holds 0.01 instead of its written 0, and the mirrored row takes the negative of that.
    EXPECT_EQ(m.rib(0, xvault), -tiny);
    // The six anchor positions lie in consecutive columns from anchpct, so + 5 is F.
    EXPECT_EQ(m.rib(1, anchpct + 5), 100.0);
    EXPECT_EQ(m.rib(3, nanchor), 3.0);
}

TEST(Sections1to4, WashinLaws) {
    // Chords 200, 180, 120: the chord loss to the tip is 80.
    struct Case {
        // The washin line of the design; w1 to w3 are the results for ribs 1 to 3.
        const char* line;
        double w1, w2, w3;
    };
    // Laws 1 and 2 go by the share of the chord loss reached at a rib: none at rib 1, 20 / 80 =
    // 0.25 at rib 2, all of it at the tip. For rib 2, law 1 gives -0.75 and law 2 gives 1 - 4 *
    // 0.25 = 0. These values are exact in binary, so exact comparison works.
    const Case cases[] = {
        {"-3.0 0", -1.0, -2.0, -4.0},                          // as written per rib
        {"-3.0 1", 0.0, -3.0 * 20.0 / 80.0, -3.0},             // tip washin spread by the chord
        {"-3.0 2 1.0", 1.0, 1.0 + (-4.0) * 20.0 / 80.0, -3.0}, // centre washin to tip washin
        {"-3.0 3", 0.0, 0.0, 0.0},                             // any other law: no washin
        {"-3.0 -1", 0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        Design d;
        d.washin = c.line;
        Reading r(d);
        read_sections_1_4(r.m);
        EXPECT_EQ(r.m.rib(1, washin), c.w1) << c.line;
        EXPECT_EQ(r.m.rib(2, washin), c.w2) << c.line;
        EXPECT_EQ(r.m.rib(3, washin), c.w3) << c.line;
        // The row beyond the tip must carry the washin the law gives rib 2, not the -2 written in
        // its row.
        EXPECT_EQ(r.m.rib(4, washin), r.m.rib(2, washin)) << c.line;
    }
}

TEST(Sections1to4, HoleGroupsAreCopiedToTheirRibs) {
    Design d;
    // A fourth rib is needed so that one rib lies outside both hole groups.
    d.ncells = "6";  // four ribs
    d.ribs.push_back("4 230.0 60.0 120.0 200.0 90.0 60.0 30.0 -5.0 3.0 50.0");
    d.airfoils.push_back("4 tip.dat 3 10 0 4 1 0");
    d.anchors.push_back("4 3 12 32 57 0 0 100");
    // Two groups: ribs 1 to 3 with two holes, then rib 2 alone with one. A hole row starts with
    // its type, and its fourth to sixth values are width, height and angle.
    d.holes = {"2",
               "1", "3", "2",
               "1 20 1 5 3 0 1 0",
               "11 40 1 4 2 0.5 1 0",
               "2", "2", "1",
               "3 25 2 6 4 10 1 0"};
    Reading r(d);
    read_sections_1_4(r.m);
    const Model& m = r.m;
    EXPECT_EQ(m.hol(1, 1, hnhol), 2.0);
    EXPECT_EQ(m.hol(3, 2, htype), 11.0);
    EXPECT_EQ(m.hol(3, 2, hxpct), 40.0);
    EXPECT_EQ(m.hol(3, 2, hangle), 0.5);
    // Rib 2 takes the later group's hole 1 and keeps hole 2 of the earlier one.
    EXPECT_EQ(m.hol(2, 1, hnhol), 1.0);
    EXPECT_EQ(m.hol(2, 1, htype), 3.0);
    EXPECT_EQ(m.hol(2, 1, hwidth), 6.0);
    EXPECT_EQ(m.hol(2, 2, htype), 11.0);
    EXPECT_EQ(m.hol(4, 1, hnhol), 0.0);   // in no group
    // The type-11 hole is written to ribs 1, 2 and 3; the rib noted is the last of them.
    EXPECT_EQ(m.hole11_rib, 3);
    EXPECT_EQ(m.hole11_n, 2);
}

// Faults of sections 1 to 4: each stops the run at its line, naming what to fix.
TEST(Sections1to4, FaultsNameTheFileLineSectionAndWhatIsWrong) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(Design&);
        // Every part must occur in the message; in most cases the first pins down file, line and
        // section together.
        std::vector<std::string> expected;   // parts of the message
    };
    const Case cases[] = {
        {"integer given with a point", [](Design& d) { d.ncells = "4."; },
         {"canopywrights.txt:18: section 1 (planform): ", "4."}},
        {"first rib row of ten values", [](Design& d) { d.ribs[0] = "1 0 0 200 0 0 0 25 -1 0"; },
         {"canopywrights.txt:27: section 1 (planform): ", "10 values", "expected 11", "or 9"}},
        {"washin law 2 without the centre washin", [](Design& d) { d.washin = "-3.0 2"; },
         {"canopywrights.txt:23: section 1 (planform): "}},
        {"washin law 1 with equal root and tip chords",
         [](Design& d) {
             // Rib 3 gets the chord of rib 1, 200, so the chord loss that law 1 divides by is
             // zero. With a single rib, root and tip are the same and the loss is zero as well.
             d.washin = "-3 1";
             d.ribs[2] = "3 170.0 0.0 200.0 150.0 40.0 35.0 30.0 -4.0 3.0 50.0";
         },
         {"canopywrights.txt:22: section 1 (planform): ", "washin law 1", "chords are equal"}},
        {"washin law 2 on a one-rib wing",
         [](Design& d) { d.washin = "-3 2 1"; d.ncells = "1"; },
         {"canopywrights.txt:22: section 1 (planform): ", "washin law 2", "chords are equal"}},
        {"more than 99 ribs in a half wing", [](Design& d) { d.ncells = "198"; },
         {"canopywrights.txt:18: section 1 (planform): ", "198 cells make 100 ribs",
          "the limit is 99 ribs in a half wing"}},
        {"negative number of cells", [](Design& d) { d.ncells = "-4"; },
         {"canopywrights.txt:18: section 1 (planform): ", "-4"}},
        {"airfoil row short of values", [](Design& d) { d.airfoils[1] = "2 mid.txt 2.5 x"; },
         {"canopywrights.txt:35: section 2 (airfoils): ", "\"x\""}},
        {"air inlet starting behind its end",
         [](Design& d) { d.airfoils[0] = "1 root.dat 6.0 1.5 1 0.0 1.0 0"; },
         {"canopywrights.txt:34: section 2 (airfoils): ",
          "rib 1: the air-inlet start 6 % of chord lies behind its end 1.5 %"}},
        {"anchor count that is not a whole number",
         [](Design& d) { d.anchors[1] = "2 1e-9 11 31 56 81 0 100"; },
         {"canopywrights.txt:42: section 3 (anchors): ", "rib 2 has 1e-09 anchor rows",
          "a whole number, 0 to 6"}},
        {"anchor row short of values", [](Design& d) { d.anchors[2] = "3 3 12 32"; },
         {"canopywrights.txt:44: section 3 (anchors): "}},
        {"seven anchor rows", [](Design& d) { d.anchors[1] = "2 7 11 31 56 81 0 100"; },
         {"canopywrights.txt:42: section 3 (anchors): ", "rib 2 has 7 anchor rows",
          "0 to 6 (A to F)"}},
        {"negative anchor count", [](Design& d) { d.anchors[0] = "1 -1 10 30 55 80 0 100"; },
         {"canopywrights.txt:41: section 3 (anchors): ", "rib 1 has -1 anchor rows"}},
        {"file ends before the hole groups", [](Design& d) { d.holes.clear(); },
         {"canopywrights.txt", "section 4 (holes): "}},
        {"more than 20 holes", [](Design& d) { d.holes = {"1", "1", "2", "21"}; },
         {"canopywrights.txt:50: section 4 (holes): ", "21 holes",
          "the limit is 20 holes per rib"}},
        {"hole group beyond the tip", [](Design& d) { d.holes = {"1", "1", "4", "1"}; },
         {"canopywrights.txt:49: section 4 (holes): ", "hole group 1 names rib 4",
          "ribs of the half wing are 1 to 3"}},
        {"hole group before rib 1", [](Design& d) { d.holes = {"1", "0", "2", "1"}; },
         {"canopywrights.txt:48: section 4 (holes): ", "names rib 0"}},
        // Rounded holes whose corner arcs cannot be drawn, on the row that gives them.
        {"rounded triangle of no height",
         [](Design& d) { d.holes = {"1", "1", "2", "1", "3 25 2 6 0 10 1 0"}; },
         {"canopywrights.txt:51: section 4 (holes): ",
          "hole 1 of hole group 1 on rib 1, a rounded triangle, has a height of 0"}},
        {"rounded quadrilateral of no width",
         [](Design& d) { d.holes = {"1", "1", "2", "1", "4 25 2 0 4 10 1 0"}; },
         {"canopywrights.txt:51: section 4 (holes): ",
          "hole 1 of hole group 1 on rib 1, a rounded quadrilateral, has a width of 0"}},
        {"rounded triangle with its sides on one line",
         [](Design& d) {
             d.holes = {"1", "2", "3", "2", "1 20 1 5 3 0 1 0", "3 25 2 6 4 90 1 0"};
         },
         {"canopywrights.txt:52: section 4 (holes): ",
          "hole 2 of hole group 1 on rib 2, a rounded triangle, has its corners on one line"}},
    };
    for (const Case& c : cases) {
        Design d;
        c.change(d);
        Reading r(d);
        try {
            read_sections_1_4(r.m);
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const RunError& e) {
            const std::string what = e.what();
            for (const std::string& part : c.expected)
                EXPECT_NE(what.find(part), std::string::npos) << c.name << ": " << what;
        }
    }
}

}  // namespace
}  // namespace cpw
