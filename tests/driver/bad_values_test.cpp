// One-edit variants of the example designs, run as a user runs them: a value no wing can have,
// or one that is not a number at all, stops the run at the line that holds it; a value in
// range that still breaks the geometry names the row of the rib it came from.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "program.hpp"

namespace cpw {
namespace {

namespace fs = std::filesystem;
using testing::Scratch;
using testing::slurp;
using testing::split_lines;

struct Edit {
    const char* name;
    const char* file;    // the file edited
    const char* near;    // the edit is on the first line from the one holding this text...
    const char* from;    // ...that holds this value, replaced by
    const char* to;
    const char* names;   // the file whose line the message names, with the line edited
    const char* says;    // part of the message
};

const std::vector<Edit> edits = {
    // not a number
    {"wing scale nan", "canopywrights.txt", "*  Wing scale", "1.0", "nan", "canopywrights.txt",
     "section 1 (planform): expected a finite number for the wing scale, found \"nan\""},
    {"vdispl nan", "canopywrights.txt", "   4  ds40-root.dat", "0.0", "nan", "canopywrights.txt",
     "section 2 (airfoils): expected a finite number for the airfoil row of rib 4"},
    {"line height past a double", "canopywrights.txt", "*  Line height", "680.0", "1e999",
     "canopywrights.txt",
     "expected a finite number for the line height without risers in cm, found \"1e999\""},
    {"inf in an airfoil", "ds40-tip.dat", "", "0.000000", "inf", "ds40-tip.dat",
     "airfoil of rib 16: expected a finite number for the x and y of a point, found \"inf\""},
    {"coordinate far outside an airfoil", "ds40-tip.dat", "", "0.000000", "1e9",
     "ds40-tip.dat", "airfoil of rib 16: point 1 (1, 1e+09) lies more than 10 chords"},
    {"trailing-edge point written twice", "ds40-tip.dat", "", "0.998459 0.000364",
     "1.000000 0.000000", "ds40-tip.dat", "airfoil of rib 16: point 2 (1, 0) repeats point 1"},
    // values no wing can have
    {"pilot mass 0", "canopywrights.txt", "pilot_mass", "88.0", "0", "canopywrights.txt",
     "section 35 (equilibrium): the pilot mass in kg is 0; expected 1 to 100000"},
    {"pilot mass -1", "canopywrights.txt", "pilot_mass", "88.0", "-1", "canopywrights.txt",
     "the pilot mass in kg is -1"},
    {"wing scale 1e9", "canopywrights.txt", "*  Wing scale", "1.0", "1e9", "canopywrights.txt",
     "the wing scale is 1000000000; expected 0.01 to 100"},
    {"lift coefficient 1e-9", "canopywrights.txt", "cl             0.62", "0.62", "1e-9",
     "canopywrights.txt", "the lift coefficient is 1e-09; expected 0.05 to 5"},
    {"rot-z pivot 1e20", "canopywrights.txt", "   5  130.65", "50.0", "1e20",
     "canopywrights.txt", "rib 5: the rot-z pivot in % of chord is 1e+20; expected 0 to 100"},
    {"washin pivot 1e20", "canopywrights.txt", "   5  130.65", "25.0", "1e20",
     "canopywrights.txt", "rib 5: the washin pivot in % of chord is 1e+20"},
    {"trailing edge before the leading edge", "canopywrights.txt", "   3   65.61", "256.82", "-5",
     "canopywrights.txt", "rib 3: y-TE -5 does not lie behind y-LE 0.39"},
    {"anchor at 150 %", "canopywrights.txt", "   7    4    8.0", "52.0", "150",
     "canopywrights.txt", "rib 7: anchor C in % of chord is 150; expected 0 to 100"},
    {"no distance between marks", "canopywrights.txt", "*  7. MARKS", "10.0", "0",
     "canopywrights.txt", "section 7 (marks): the distance between regular marks in cm is 0"},
    // in range, but the geometry cannot be built
    {"rib at the span position of the centre", "canopywrights.txt", "  13  375.84", "375.84",
     "0", "canopywrights.txt",
     "section 1 (planform): rib 13: its x-flat does not lie beyond that of rib 12"},
    {"anchor in the inlet", "canopywrights.txt", "  11    4    8.0", "28.0", "0",
     "canopywrights.txt",
     "section 3 (anchors): rib 11: anchor B at 0 % of the chord is not on the lower surface"},
    {"hole wider than its rib", "canopywrights.txt", "1  40.0  2.8", "6.0  3.2", "60.0  40.0",
     "canopywrights.txt",
     "section 4 (holes): hole 2 of rib 1, an ellipse, leaves the rib's profile"},
    {"hole above the upper surface", "canopywrights.txt", "1  63.0  2.4", "2.4  5.0", "20.0  5.0",
     "canopywrights.txt", "section 4 (holes): hole 3 of rib 1, an ellipse, leaves the rib's"},
    {"hole above the upper surface of the tip group", "canopywrights.txt", "1  58.0  2.4",
     "2.4  6.0", "20.0  6.0", "canopywrights.txt", "hole 2 of rib 17, an ellipse"},
    {"air inlet starting behind its end", "canopywrights.txt", "   6  ds40-root.dat", "ds40-root.dat",
     "ds40-root.dat 60.0", "canopywrights.txt", "rib 6: the air-inlet start 60 % of chord lies "
     "behind its end"},
    {"anchor count of a billionth", "canopywrights.txt", "   7    4    8.0", "4", "1e-9",
     "canopywrights.txt", "rib 7 has 1e-09 anchor rows"},
    {"airfoil that does not exist", "canopywrights.txt", "   6  ds40-root.dat", "ds40-root.dat",
     "nosuch.dat", "canopywrights.txt",
     "section 2 (airfoils): rib 6: its airfoil file \"nosuch.dat\" cannot be opened"},
};

// The line number (1-based) edited, after the edit.
int edit_file(const Scratch& s, const Edit& e) {
    std::vector<std::string> lines = split_lines(slurp(s / e.file));
    std::size_t k = 0;
    if (*e.near) {
        while (k < lines.size() && lines[k].find(e.near) == std::string::npos) ++k;
    } else {
        k = 1;   // past an airfoil's header
    }
    while (k < lines.size() && lines[k].find(e.from) == std::string::npos) ++k;
    if (k >= lines.size()) {
        ADD_FAILURE() << "no line holds " << e.from;
        return 0;
    }
    lines[k].replace(lines[k].find(e.from), std::string(e.from).size(), e.to);
    testing::spit(s / e.file, testing::join_lines(lines));
    return static_cast<int>(k) + 1;
}

TEST(BadValues, EachStopsAtTheLineThatHoldsIt) {
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        Scratch s;
        testing::copy_example(s, "ds-40");
        const int line = edit_file(s, e);
        const testing::Outcome o = testing::run_program(s);
        EXPECT_EQ(o.status, 2);
        const std::string head = std::string(e.names) + ":" + std::to_string(line) + ": ";
        EXPECT_EQ(o.err.rfind(head, 0), 0u) << o.err;
        EXPECT_NE(o.err.find(e.says), std::string::npos) << o.err;
    }
}

// "nan" or "inf" standing alone, or a field of asterisks: a value that did not fit or was none.
bool holds_bad_number(const std::string& text) {
    if (text.find("****") != std::string::npos) return true;
    std::string word;
    for (std::size_t k = 0; k <= text.size(); ++k) {
        const char c = k < text.size() ? text[k] : ' ';
        if (std::isalpha(static_cast<unsigned char>(c))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        if (word == "nan" || word == "inf" || word == "infinity") return true;
        word.clear();
    }
    return false;
}

// A value inside its range runs to the end with a finite report.
TEST(BadValues, AHeavyPilotStillGivesAFiniteReport) {
    Scratch s;
    testing::copy_example(s, "ds-40");
    edit_file(s, {"", "canopywrights.txt", "pilot_mass", "88.0", "140.0", "", ""});
    const testing::Outcome o = testing::run_program(s);
    ASSERT_EQ(o.status, 0) << o.err;
    for (const char* out : {"cpw-out.txt", "lines.txt", "canopywrights.dxf", "cpw-3d.dxf"})
        EXPECT_FALSE(holds_bad_number(slurp(s / out))) << out;
    EXPECT_NE(slurp(s / "cpw-out.txt").find("Pilot mass=    140.000 kg"), std::string::npos);
}

}  // namespace
}  // namespace cpw
