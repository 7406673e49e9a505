// The example designs run as a user runs them: every one writes a whole report, its sections in
// order, and the figures of section 1 agree with the console's area line and the planform.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../driver/program.hpp"
#include "driver/driver.hpp"
#include "records/records.hpp"

namespace cpw::reporttest {

namespace {

using Records = std::vector<std::string>;

// The section headings of a report, in the order they appear.
Records headings(const Records& r) {
    Records h;
    for (const std::string& l : r) {
        std::size_t k = l.find_first_not_of(' ');
        if (k == std::string::npos || k > 1) continue;
        std::size_t d = k;
        while (d < l.size() && std::isdigit(static_cast<unsigned char>(l[d]))) ++d;
        if (d > k && d + 1 < l.size() && l[d] == '.' && l[d + 1] == ' ' &&
            std::isalnum(static_cast<unsigned char>(l[d + 2])))
            h.push_back(l.substr(k));
    }
    return h;
}

}  // namespace

TEST(ReportExample, EveryExampleWritesItsSectionsInOrder) {
    // The designs with the calage variation (section 7) and with rods (section 8), and the
    // equilibrium method each asks for (ds-40 takes the default).
    const struct {
        const char* name;
        bool calage_variation, rods;
        int method;
    } examples[] = {{"ds-40", true, true, 1},      {"ds-40s", true, true, 4},
                    {"ss-small", false, true, 5},  {"pc-small", false, false, 2},
                    {"pc-135", false, false, 3},   {"ds-full", true, true, 6}};
    for (const auto& [name, calage_variation, rods, method] : examples) {
        SCOPED_TRACE(name);
        testing::Scratch s;
        testing::copy_example(s, name);
        const testing::Outcome o = testing::run_program(s);
        ASSERT_EQ(o.status, 0) << o.err;
        const Records r = testing::split_lines(testing::slurp(s / "cpw-out.txt"));
        ASSERT_FALSE(r.empty());
        EXPECT_EQ(r[0], "");
        EXPECT_EQ(r[1].rfind(" HALCYRAS WINGWORKS PARAGLIDING ", 0), 0u);
        // Every 3D-shaping type the reader takes gives section 9.
        Records want;
        for (const char* t : {"1. MAIN PARAMETERS:", "2. CALAGE PROPERTIES:", "3. RIB PROPERTIES:",
                              "4. LINE MATRIX, LINE LENGTHS,AND LINE LOADS:",
                              "5. Adjustment seam parameters on the inner side",
                              "6. VERIFICATION Panels and rib differences (mm):"})
            want.push_back(t);
        if (calage_variation) want.push_back("7. CALAGE AND RISERS VARIATIONS WITH ANGLE");
        if (rods) want.push_back("8. NYLON RODS (JONCS)");
        for (const char* t :
             {"9. 3D-SHAPING DETAILS", "10. INFORMATIVE EXTRADOS AND INTRADOS COEFFICIENTS",
              "11. INFORMATION ABOUT AIRFOIL POINTS",
              "12. ANGLES BETWEEN AIRFOIL PLANE AND GLIDEPATH LINE  (phi) and local AoA (chi)",
              "14. RISERS INFORMATION", "16. LINES CHARACTERISTICS TABLE",
              "17. LONGITUDINAL EQUILIBRIUM (informative)",
              "18. SOME PANEL PARAMETERS FOR XFLR5 ANALYSIS", "19. SOME SPECIAL PARAMETERS"})
            want.push_back(t);
        EXPECT_EQ(headings(r), want);
        EXPECT_NE(std::find(r.begin(), r.end(), "   Solve method=       " + std::to_string(method)),
                  r.end());
        // Section 19's note closes the report.
        EXPECT_NE(r.back().find("special"), std::string::npos);
    }
}

TEST(ReportExample, MainFiguresOfDs40MatchTheAreaLineAndThePlanform) {
    testing::Scratch s;
    testing::copy_example(s, "ds-40");
    const testing::Outcome o = testing::run_program(s);
    ASSERT_EQ(o.status, 0) << o.err;
    const Records r = testing::split_lines(testing::slurp(s / "cpw-out.txt"));

    Model m;
    {
        testing::InDir here(s.dir());
        m.console.open((s.root() / "console.txt").string());
        m.design.open("canopywrights.txt");
        read_design(m);
    }
    const double span = m.rib(m.nribs, xflat) * 2 / 100;
    const double pspan = m.rib(m.nribs, xvault) * 2 / 100;

    const std::size_t k = o.out.find(" Area = ");
    ASSERT_NE(k, std::string::npos);
    const std::string area = o.out.substr(k + 8, 5);   // F5.2 of the console line
    const auto at = [&](const std::string& first) {
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i].rfind(first, 0) == 0) return r[i];
        return std::string();
    };
    // The report's flat area is the console's, to the hundredth.
    EXPECT_EQ(at("Flat area = ").substr(13, 5), area);
    EXPECT_EQ(at("Flat span = "), format("(A,1x,F5.2,A,F6.1,A)",
                                         {"Flat span = ", span, " m  ", span / 0.3048, " ft"}));
    EXPECT_EQ(at("Projected span = "),
              format("(A,1x,F5.2,A,F6.1,A)",
                     {"Projected span = ", pspan, " m  ", pspan / 0.3048, " ft"}));
    EXPECT_EQ(at(" Ribs number  = "), format("(A,I12)", {" Ribs number  = ", 2 * m.nribs}));
    EXPECT_EQ(at("Flat area = "), "Flat area =  23.92 m2  257.5 ft2");
}

}  // namespace cpw::reporttest
