/*
 * Runs the whole program in a scratch directory and checks its exit status, its console text and
 * the files it leaves. Most cases go through run_example, which copies the example design,
 * replaces single lines of it and starts the program; the tests then split the output and locate a
 * known line as an anchor for its neighbours. The cases cover a normal run, a rib count mismatch,
 * the wing types, stale outputs, a missing design, faulty input and outputs that refuse writes.
 * Each case has its own Scratch, so no files carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "program.hpp"

namespace cpw {
namespace {

using testing::Outcome;
using testing::Scratch;
using testing::slurp;
using testing::split_lines;
using testing::with_line;

// Ends with the group code 0 whose value is the next record: an entity name, or the ENDSEC that
// opens dxf_trailer. Header and trailer joined directly therefore still form complete code and
// value pairs.
const std::string dxf_header =
    "0\nSECTION\n2\nHEADER\n9\n$EXTMAX\n10\n    7000.000\n20\n     120.000\n9\n$EXTMIN\n"
    "10\n    -670.000\n20\n   -3630.000\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\n";
const std::string dxf_trailer = "ENDSEC\n0\nEOF\n";

// Runs the example design with some lines of its section 1 changed.
Outcome run_example(const Scratch& s, const std::vector<std::pair<int, std::string>>& changes = {}) {
    // The copy must come first, since the edits below read and rewrite the scratch copy. With no
    // changes the same text is written back.
    testing::copy_example(s);
    std::string design = slurp(s / "canopywrights.txt");
    for (const auto& [n, line] : changes) design = with_line(design, n, line);
    testing::spit(s / "canopywrights.txt", design);
    return testing::run_program(s);
}

// Searching backwards from position 0 can only match at the start, so the rest of the text is not
// scanned.
bool starts_with(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }
bool ends_with(const std::string& s, const std::string& p) {
    // The size test must come first: the subtraction is unsigned and would wrap for a text shorter
    // than p, making compare throw.
    return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

TEST(Run, ExampleTranscriptFromBannerToClosingList) {
    Scratch s;
    const Outcome o = run_example(s);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const std::vector<std::string> out = split_lines(o.out);
    // Guards the fixed indexes below, up to out[10].
    ASSERT_GT(out.size(), 25u);

    // The version line is 39 characters long before its 41 blanks, so it is expected to fill 80
    // columns.
    const std::vector<std::string> banner = {
        "",
        " HALCYRAS WINGWORKS PARAGLIDING",
        " Paragliders and parachutes design program",
        "",
        " Canopywrights 1.0.0  version \"Meadows\"" + std::string(41, ' '),
    };
    EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + 5), banner);
    // Only the shape of the date is checked, because its value changes from day to day.
    EXPECT_TRUE(std::regex_match(out[5], std::regex(" 20[0-9][0-9]-[01][0-9]-[0-3][0-9]")))
        << out[5];
    EXPECT_EQ(out[6], "");
    EXPECT_EQ(out[10], "");

    // Progress in file order, then the check, which finds the counts right.
    auto at = [&](const std::string& line) {
        // A line that is absent gives out.size(), one past the last valid index.
        return std::find(out.begin(), out.end(), line) - out.begin();
    };
    const std::vector<std::string> progress = {" 01-Planform read", " 02-Airfoils read",
                                               " 03-Anchors position read",
                                               " 04-Airfoil holes read",
                                               " All data read! Calculus start..."};
    for (std::size_t k = 0; k < progress.size(); ++k) {
        // Presence has to be asserted before order: a missing line has the index out.size() and
        // would otherwise pass as coming after its predecessor.
        ASSERT_LT(at(progress[k]), static_cast<long>(out.size())) << progress[k];
        if (k > 0) {
            EXPECT_LT(at(progress[k - 1]), at(progress[k])) << progress[k];
        }
    }
    EXPECT_EQ(out[static_cast<std::size_t>(at(progress.back())) + 1], "");
    EXPECT_EQ(o.out.find("ERROR"), std::string::npos);

    const auto closing = std::find_if(out.begin(), out.end(), [](const std::string& l) {
        return starts_with(l, " Total line length = ");
    });
    ASSERT_NE(closing, out.end());
    EXPECT_EQ(*(closing - 1), "");
    EXPECT_TRUE(std::regex_match(*closing, std::regex(" Total line length = +[0-9]+\\.[0-9][0-9] m")))
        << *closing;
    const std::vector<std::string> verdict = {"", " OK, paraglider calculated!", "",
                                              " Please open the following files:", "",
                                              "    canopywrights.dxf", "    cpw-3d.dxf"};
    // Makes the range up to closing + 8 below valid, and leaves room for the further file names
    // and the last blank line.
    ASSERT_GE(out.end() - closing, 11);
    EXPECT_EQ(std::vector<std::string>(closing + 1, closing + 8), verdict);
    // The search starts at the closing line, so a mention of the file earlier in the output does
    // not count.
    EXPECT_NE(std::find(closing, out.end(), "    cpw-out.txt"), out.end());
    EXPECT_NE(std::find(closing, out.end(), "    lines.txt"), out.end());
    // The fault test below expects one entry from a text with one line feed at its end, so an
    // empty last entry here means a printed blank line.
    EXPECT_EQ(out.back(), "");
}

TEST(Run, RibCountMessageOnlyWhenTheCountsDisagree) {
    // The example agrees with 41 ribs; 40 and 21 do not. A mismatch is reported once, and the run
    // still ends with status 0.
    for (const char* nribs : {"41", "40", "21"}) {
        Scratch s;
        const Outcome o = run_example(s, {{20, nribs}});
        ASSERT_EQ(o.status, 0) << o.err;
        const std::vector<std::string> out = split_lines(o.out);
        const auto n = std::count(out.begin(), out.end(),
                                  " ERROR: number of cells will be number of ribs -1");
        EXPECT_EQ(n, std::string(nribs) == "41" ? 0 : 1) << nribs;
        const auto msg = std::find(out.begin(), out.end(),
                                   " ERROR: number of cells will be number of ribs -1");
        if (msg != out.end()) {
            // The message belongs directly before the start of the calculation, after the reading
            // of all sections.
            EXPECT_EQ(*(msg + 1), " All data read! Calculus start...");
        }
    }
}

TEST(Run, ClosingVerdictFollowsTheWingType) {
    struct Case {
        const char* wtype;
        const char* verdict;   // empty: no verdict line
        bool feet;
    };
    const Case cases[] = {{"ds 0", " OK, paraglider calculated!", false},
                          {"ss 1", " OK, paraglider calculated!", false},
                          {"pc 0", " OK, parachute calculated!", true},
                          {"xy 0", "", false}};
    for (const Case& c : cases) {
        Scratch s;
        const Outcome o = run_example(s, {{24, c.wtype}});
        ASSERT_EQ(o.status, 0) << c.wtype << o.err;
        const std::vector<std::string> out = split_lines(o.out);
        const auto total = std::find_if(out.begin(), out.end(), [](const std::string& l) {
            return starts_with(l, " Total line length = ");
        });
        ASSERT_NE(total, out.end()) << c.wtype;
        EXPECT_EQ(ends_with(*total, " ft"), c.feet) << *total;
        EXPECT_EQ(ends_with(*total, " m"), !c.feet) << *total;
        EXPECT_EQ(*(total + 1), "");
        // Tests the first character, which is the terminating zero for the empty verdict. Without
        // a verdict only that line drops out and both blank lines stay, so the file list moves
        // from total + 4 to total + 3.
        if (*c.verdict) {
            EXPECT_EQ(*(total + 2), c.verdict) << c.wtype;
            EXPECT_EQ(*(total + 4), " Please open the following files:") << c.wtype;
        } else {
            EXPECT_EQ(*(total + 2), "") << c.wtype;
            EXPECT_EQ(*(total + 3), " Please open the following files:") << c.wtype;
            EXPECT_EQ(o.out.find(" OK, "), std::string::npos) << c.wtype;
        }
    }
}

TEST(Run, DrawingsGetHeaderAndTrailerAndOldOutputsAreTruncated) {
    Scratch s;
    // If an output were opened without truncation, the filler beyond the new text would survive
    // and be found by the search for '#'.
    const std::string stale(100000, '#');
    for (const char* f : {"canopywrights.dxf", "cpw-3d.dxf", "cpw-out.txt", "lines.txt"})
        testing::spit(s / f, stale);
    const Outcome o = run_example(s);
    ASSERT_EQ(o.status, 0) << o.err;
    for (const char* f : {"canopywrights.dxf", "cpw-3d.dxf"}) {
        const std::string dxf = slurp(s / f);
        EXPECT_TRUE(starts_with(dxf, dxf_header)) << f;
        EXPECT_TRUE(ends_with(dxf, dxf_trailer)) << f;
    }
    for (const char* f : {"canopywrights.dxf", "cpw-3d.dxf", "cpw-out.txt", "lines.txt"})
        EXPECT_EQ(slurp(s / f).find('#'), std::string::npos) << f;
}

TEST(Run, MissingDesignFileStopsTheRunAndIsNotCreated) {
    Scratch s;
    // Calls run_program directly, because run_example would first put a design in place.
    const Outcome o = testing::run_program(s);
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("canopywrights.txt"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("cannot be opened"), std::string::npos) << o.err;
    EXPECT_FALSE(testing::fs::exists(s / "canopywrights.txt"));
    // The banner is expected even here, so it has to be printed before the failure to open the
    // design ends the run.
    EXPECT_TRUE(starts_with(o.out, "\n HALCYRAS WINGWORKS PARAGLIDING\n"));
}

TEST(Run, FaultsEndTheRunWithStatus2AndKeepWhatWasWritten) {
    struct Case {
        int line;
        const char* text;
        const char* message;   // start of the report on standard error
    };
    const Case cases[] = {
        {18, "40.", "canopywrights.txt:18: section 1 (planform): "},          // a read fault
        {22, "95.0 0", "canopywrights.txt:22: section 1 (planform): the tip washin"},  // a check
    };
    for (const Case& c : cases) {
        Scratch s;
        const Outcome o = run_example(s, {{c.line, c.text}});
        EXPECT_EQ(o.status, 2) << c.text;
        EXPECT_TRUE(starts_with(o.err, c.message)) << o.err;
        EXPECT_TRUE(ends_with(o.err, "\n")) << o.err;
        // One fault gives one line: the run stops at the first problem and adds no follow-up
        // messages.
        EXPECT_EQ(split_lines(o.err).size(), 1u) << o.err;
        EXPECT_NE(o.out.find(" Canopywrights 1.0.0"), std::string::npos);
        // Both faults lie in section 1, whose progress line may appear only after its values have
        // been read and checked.
        EXPECT_EQ(o.out.find("01-Planform read"), std::string::npos);
        // The drawings keep their headers and get no trailer.
        EXPECT_EQ(slurp(s / "canopywrights.dxf"), dxf_header);
        // An exact match also shows that the headers are written before the design is read and
        // reach the disk although the run fails.
        EXPECT_EQ(slurp(s / "cpw-3d.dxf"), dxf_header);
    }
}

}  // namespace
}  // namespace cpw

namespace cpw {
namespace {

// A disk that refuses the writes must not end in "OK": the drawing is only complete once closed.
// The 3D outputs are written side by side; a refusal in any of them ends the run the same way.
TEST(Run, RefusedWriteOfAnOutputEndsTheRunWithStatus2) {
    // This Linux device opens normally but fails each write for lack of space. With buffered
    // output the error may surface only at a flush or close.
    if (!testing::fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    for (const std::string name : {"cpw-3d.dxf", "cpw-3d-surfaces.dxf", "../stl/cpw-3d-surfaces.scad",
                                   "../stl/Upper-surface.stl", "../stl/cpw-3d-surfaces.stl"}) {
        SCOPED_TRACE(name);
        testing::Scratch s;
        testing::copy_example(s);
        // The "../stl" names are resolved from the run's directory, so this folder must exist
        // before a link can be placed in it.
        testing::fs::create_directory(s.root() / "stl");
        // Opening the output follows the link, so the program writes to the full device without
        // any change to its file names.
        testing::fs::create_symlink("/dev/full", s / name);
        const testing::Outcome o = testing::run_program(s);
        EXPECT_EQ(o.status, 2);
        EXPECT_NE(o.err.find(testing::fs::path(name).filename().string()), std::string::npos) << o.err;
        EXPECT_EQ(o.out.find("OK, paraglider calculated!"), std::string::npos);
    }
}

}  // namespace
}  // namespace cpw
