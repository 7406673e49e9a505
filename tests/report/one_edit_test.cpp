// Small changes to the example designs, one design change each, as a new user makes them: the
// run either stops at the design-file line to mend, with a message naming what is wrong, or
// writes the right figure into every output that shows it, and never NaN, Inf or asterisks.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../driver/program.hpp"

namespace cpw {
namespace {

using Lines = std::vector<std::pair<const char*, const char*>>;

struct OneEdit {
    const char* name;
    const char* example;
    Lines edits;            // a whole line of the design, and what it becomes
    // A run that stops: the line it names (its text in the edited design) and its message.
    const char* stops_at;
    const char* message;
    // A run that ends well: a text each output shows, file by file.
    Lines shows;
    bool warns = false;     // the console says once that some figures are not computed
};

const std::vector<OneEdit> cases = {
    // Rows of one plan naming one line
    {"RowsSharingALineApart", "pc-small",
     {{"3  1 1  2 4  3 10  0 0  2 5", "3  1 1  2 1  3 10  0 0  2 5"}},
     "3  1 1  2 1  3 10  0 0  2 5",
     "section 9 (line plans): path 10 of plan 1: line 2 1 is also on path 3 of plan 1 (line 105), "
     "with other paths between them",
     {}},
    {"TwoAnchorsOnOneTopLine", "pc-small",
     {{"3  1 1  2 1  3  2  0 0  1 2", "3  1 1  2 1  3  1  0 0  1 2"}},
     "3  1 1  2 1  3  1  0 0  1 2",
     "path 2 of plan 1: line 3 1 is also on path 1 of plan 1 (line 103), but it is the top line "
     "of this path, reaching anchor A of rib 2; every path ends in a top line of its own",
     {}},
    {"TwoLevelRowUnderAThreeLevelRow", "pc-small",
     {{"3  1 1  2 1  3  1  0 0  1 1", "2  1 1  2 1  0  0  0 0  1 1"}},
     "3  1 1  2 1  3  2  0 0  1 2",
     "path 2 of plan 1: line 2 1 is also on path 1 of plan 1 (line 103), but it is the top line "
     "of that path, reaching anchor A of rib 1",
     {}},
    // Lines of 10 m and more
    {"LinesOfThirteenMetres", "pc-small", {{"520.0", "1500.0"}}, "", "",
     {{"lines.txt", "  2   2A1    1336.3 cm  -  type  2 V725"},
      {"cpw-out.txt",
       "  2     1     2     1     3     3     1     3    L =    1337.00   1336.34      9.90"},
      {"canopywrights.dxf", "  2   2A1    1336.3"}}},
    // A cell wider than its report field
    {"CellOfMoreThanAMetre", "pc-small",
     {{"   2  117.00    0.00  250.00  116.96    2.51   3.08   25.0   0.00    0.0   50.0",
       "   2  160.00    0.00  250.00  116.96    2.51   3.08   25.0   0.00    0.0   50.0"}},
     "", "",
     {{"cpw-out.txt", " 1     121.00"}, {"cpw-out.txt", " 2     35.00"}}},
    // A wing pitched nose down by ten degrees
    {"PlumbPointAtTheLeadingEdge", "pc-small", {{"40.0", "0"}}, "", "",
     {{"cpw-out.txt", "Assiette     -10.02 deg"}, {"canopywrights.dxf", "-10.02"}}},
    // Ratios with nothing to divide by, scans without a solution
    {"FlatVault", "pc-small",
     {{"   5  351.00    0.00  250.00  347.59   38.98  16.00   25.0   0.00    0.0   50.0",
       "   5  351.00    0.00  250.00  347.59    0.16  16.00   25.0   0.00    0.0   50.0"}},
     "", "",
     {{"cpw-out.txt", "Proj_span/arrow =    n/a"}, {"cpw-out.txt", "Vault arrow =   0.00 m"}},
     true},
    {"PilotTooHeavyForTheAngleScan", "ds-40",
     {{"pilot_mass     88.0", "pilot_mass     20000.0"}, {"1353 0", "1353 1"}}, "", "",
     {{"cpw-out.txt", "WARNING!!! Method does not converge! Review data!"},
      {"cpw-out.txt", "L/(D+Dextra)=   no conv."},
      {"cpw-out.txt", "Theoric speed=   no conv. m/s   no conv. km/h"},
      {"cpw-out.txt", "Gamma=   no conv. deg"},
      {"cpw-out.txt", "Wing Cl/Cd=    22.1429"}},
     true},
    {"PilotTooHeavyForTheSpeedScan", "ds-40",
     {{"pilot_mass     88.0", "pilot_mass     2000.0"}, {"1341 0", "1351 5"}}, "", "",
     {{"cpw-out.txt", "WARNING!!! Method does not converge! Review data!"},
      {"cpw-out.txt", "Lines drag=   no conv. N (risers included)"},
      {"cpw-out.txt", "Theoric speed=   no conv. m/s"},
      {"cpw-out.txt", "V=    15.5100 m/s"}},
     true},
    // Target points weighed by nothing
    {"NoLoadWithLoadWeighting", "pc-small", {{"110.0", "0.0"}}, "3  1 1  2 4  3 10  0 0  2 5",
     "path 10 of plan 1: line 1 1 weighs its anchors by their loads (weighting 3), but its "
     "anchors carry no load",
     {}},
    // Calage variation
    {"NoSpeedSystemStep", "ds-40", {{"8.0 4 4.0 4", "8.0 0 4.0 4"}}, "8.0 0 4.0 4",
     "section 28 (calage variation): the number of speed-system steps is 0; expected 1 to 99",
     {}},
    {"MoreTrimmerStepsThanTheTablesHold", "ds-40", {{"8.0 4 4.0 4", "8.0 4 4.0 100"}},
     "8.0 4 4.0 100", "the number of trimmer steps is 100; expected 1 to 99", {}},
    // Line types
    {"LineTypeNumberedOutOfOrder", "pc-small",
     {{"3 c 1.4 V500 230 daN vectran 1.3 g s 8 cm 30",
       "7 c 1.4 V500 230 daN vectran 1.3 g s 8 cm 30"}},
     "7 c 1.4 V500 230 daN vectran 1.3 g s 8 cm 30",
     "section 34 (line types): line type 3 is numbered 7; the types are numbered 1 to 6 in their "
     "order",
     {}},
};

std::string trimmed(const std::string& s) {
    const std::size_t e = s.find_last_not_of(" \r");
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// The 1-based line of `text` in a design; 0 when it is not there.
int line_of(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (trimmed(lines[k]) == text) return static_cast<int>(k) + 1;
    return 0;
}

// The first word that is NaN or Inf(inity), in any case; empty when there is none.
std::string not_a_number(const std::string& text) {
    for (std::size_t k = 0; k < text.size();) {
        if (!std::isalpha(static_cast<unsigned char>(text[k]))) {
            ++k;
            continue;
        }
        std::size_t e = k;
        std::string w;
        while (e < text.size() && std::isalpha(static_cast<unsigned char>(text[e])))
            w += static_cast<char>(std::tolower(static_cast<unsigned char>(text[e++])));
        if (w == "nan" || w == "inf" || w == "infinity") return text.substr(k, e - k);
        k = e;
    }
    return "";
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

void PrintTo(const OneEdit& c, std::ostream* os) { *os << c.name; }

class OneEditRun : public ::testing::TestWithParam<OneEdit> {};

TEST_P(OneEditRun, StopsAtTheLineToMendOrShowsTheRightFigures) {
    const OneEdit& c = GetParam();
    testing::Scratch s;
    testing::copy_example(s, c.example);
    std::vector<std::string> lines = testing::split_lines(testing::slurp(s / "canopywrights.txt"));
    for (const auto& [from, to] : c.edits) {
        const int at = line_of(lines, from);
        ASSERT_GT(at, 0) << from;
        lines[static_cast<std::size_t>(at - 1)] = to;
    }
    testing::spit(s / "canopywrights.txt", testing::join_lines(lines));
    const testing::Outcome o = testing::run_program(s);

    if (*c.stops_at) {
        ASSERT_EQ(o.status, 2) << o.err;
        const int at = line_of(lines, c.stops_at);
        ASSERT_GT(at, 0);
        EXPECT_EQ(o.err.rfind("canopywrights.txt:" + std::to_string(at) + ": ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        return;
    }
    ASSERT_EQ(o.status, 0) << o.err;
    for (const char* file : {"cpw-out.txt", "lines.txt"}) {
        const std::string text = testing::slurp(s / file);
        EXPECT_EQ(not_a_number(text), "") << file;
        EXPECT_EQ(text.find("**"), std::string::npos) << file;
    }
    for (const auto& [file, text] : c.shows) {
        const std::string all = testing::slurp(s / file);
        EXPECT_NE(all.find(text), std::string::npos) << file << " lacks \"" << text << "\"";
    }
    EXPECT_EQ(count(o.out, "cannot be computed"), c.warns ? 1 : 0) << o.out;
}

INSTANTIATE_TEST_SUITE_P(Designs, OneEditRun, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<OneEdit>& i) { return i.param.name; });

}  // namespace
}  // namespace cpw
