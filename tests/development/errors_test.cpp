#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "records/errors.hpp"
#include "wing_fixture.hpp"

namespace cpw::testing {

namespace {

// Designs the fitting or the laws cannot handle stop the run with the panel and the cause
// named, instead of putting undefined numbers into the patterns.
struct Fault {
    const char* name;
    std::function<void(Model&)> change;
    const char* panel;  // the panel the message names
    const char* cause;  // a piece of the message
};

inline void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

const Fault faults[] = {
    {"BreakpointsAtOnePosition",
     [](Model& m) {
         m.skin_tension(6, 1) = 90.0;
         m.skin_tension(5, 1) = 90.0;
     },
     "panel 1 ", "rows 6 and 5 of the skin-tension table (section 5) give the same chord position"},
    {"InletOfNoLength",
     [](Model& m) {
         for (int r = 0; r <= m.nribs + 1; ++r) m.np(r, np_ninlet) = 1;
     },
     "panel 1 ", "air inlet of rib 1 has no length"},
    {"AdjustmentPastTwiceTheWidth",
     [](Model& m) {
         m.ndif = 10;
         m.ndifscale = 1e6;
     },
     "panel 1 ", "arccos out of range"},
    {"AdjustmentReachingPastTheTrailingEdge", [](Model& m) { m.ndif = 200; }, "panel 1 ",
     "ndif = 200"},
    {"UpperZoneLeavingNoStation", [](Model& m) { m.skin_tension(3, 1) = 100.0; }, "panel 1 ",
     "leaves no station"},
    {"LowerZoneHoldingNoSegment", [](Model& m) { m.skin_tension(3, 3) = 0.0; }, "panel 1 ",
     "holds no whole segment"},
    {"RibsOfDifferentCounts", [](Model& m) { m.np(3, np_inlet1) += 1; }, "rib 2 ",
     "same number of points"},
    {"CentreRibOffTheLineInPlanOnly", [](Model& m) { m.xrib1 = 5.0; }, "panel 0 ",
     "ribs meet at point 1"},
};

class Faults : public ::testing::TestWithParam<Fault> {};

TEST_P(Faults, StopTheRunNamingPanelAndCause) {
    auto mp = std::make_unique<Model>();
    Model& m = *mp;
    make_wing(m);
    GetParam().change(m);
    try {
        develop(m);
        FAIL() << "the run went on";
    } catch (const RunError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(GetParam().panel), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().cause), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, Faults, ::testing::ValuesIn(faults),
                         [](const auto& p) { return std::string(p.param.name); });

// Equal breakpoints that ask for one width define it all the same.
TEST(Faults, BreakpointsAtOnePositionWithOneWidthAreFine) {
    auto mp = std::make_unique<Model>();
    Model& m = *mp;
    make_wing(m);
    m.skin_tension(6, 1) = m.skin_tension(5, 1) = 90.0;
    m.skin_tension(6, 2) = m.skin_tension(5, 2) = 0.4;
    EXPECT_NO_THROW(develop(m));
}

}  // namespace

}  // namespace cpw::testing
