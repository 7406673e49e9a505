// Report sections 8 to 16, 18 and 19, record by record, on the small hand-filled wing.

#include <string>
#include <vector>

#include "fixture.hpp"

namespace cpw::reporttest {

namespace {

using Records = std::vector<std::string>;

// Two rod blocs, ribs in no shaping group, in a group with one upper cut and in one with two
// upper and a lower cut, panel ratios (the lower ones too wide for their field), point counts,
// angles with a forced assiette, six risers of their own lengths and three line types, one of
// an unknown section code.
void details(Model& m) {
    // joncf is indexed by rib, bloc and group, jgr_rib1 and jgr_rib2 by bloc and group, and both
    // ends of a group's rib range get a rod. The five lengths are centimetres: 55.55 + 40.04 + 120
    // + 30 + 20 = 265.59, doubled for both sides, is the 5.31 m of the total record, so a changed
    // length changes that record too.
    m.jonc_type = 2;
    m.nblocs = 2;
    m.bloc_type(1) = 1;
    m.bloc_ngr(1) = 2;
    m.jgr_rib1(1, 1) = 1;
    m.jgr_rib2(1, 1) = 2;
    m.joncf(1, 1, 1, 6) = 55.55;
    m.joncf(2, 1, 1, 6) = 40.04;
    m.jgr_rib1(1, 2) = 3;
    m.jgr_rib2(1, 2) = 3;
    m.joncf(3, 1, 2, 6) = 120;
    m.bloc_type(2) = 2;
    m.bloc_ngr(2) = 1;
    m.jgr_rib1(2, 1) = 2;
    m.jgr_rib2(2, 1) = 3;
    m.joncf(2, 2, 1, 6) = 30;
    m.joncf(3, 2, 1, 6) = 20;
    m.shaping3d = 1;
    // Group 0 keeps rib 1 out of section 9, whose tables start at rib 2.
    m.rib(1, shapegrp) = 0;
    m.rib(2, shapegrp) = 1;
    m.rib(3, shapegrp) = 2.0;
    // Indexed by group, not by rib. Counts of 1 and 0 give zones z1, z3 and z4 with f13; counts of
    // 2 and 1 give z1 to z6 with f12, f23 and f56.
    m.ishape_up(1) = 1;
    m.ishape_low(1) = 0;
    m.ishape_up(2) = 2;
    m.ishape_low(2) = 1;
    // A value names its own column, so a wrong column shows in print: z3 of rib 2 reads 21, 22 and
    // 25. Rib 3 is shifted by 100.25 and reads 121.25, 122.25 and 125.25, which tells the ribs
    // apart.
    for (int c = 1; c <= 60; ++c) {
        m.zinf(2, c) = c;
        m.zinf(3, c) = 100 + c + 0.25;
    }
    // The sections list different ranges of these four ribs: ratios for 0 to 2, points for 0 to 3,
    // angles for 1 to 3.
    for (int i = 0; i <= 3; ++i) {
        m.rib(i, cellex + 4) = 1 + 0.001 * i;
        m.rib(i, cellex + 5) = 0.99999;
        // With five decimals 10 needs eight characters and the field has seven, so it prints as
        // asterisks.
        m.rib(i, cellin + 4) = 10;
        m.rib(i, cellin + 5) = 1;
        m.np(i, 1) = 81;
        m.np(i, 2) = 45;
        m.np(i, 3) = 5;
        m.np(i, 4) = 33 + i;
        // Radians; the report prints degrees and turns the sign of phi but not of chi, so 0.01
        // becomes -0.57 and chi's -0.1 becomes -5.73.
        m.phi(i) = 0.01 * i;
        m.chi(i) = -0.1;
    }
    m.ifassiette = 1;
    m.fassiette = 1.25;
    m.risers_mode = 1;
    m.nrisers = 6;
    m.nplans = 6;
    for (int j = 1; j <= 6; ++j) m.riser_plan(j) = 40 + j;
    m.custom_types = 1;
    m.ntypes = 3;
    m.ltsec[1] = "r" + std::string(29, ' ');
    m.ltsec[2] = "c" + std::string(29, ' ');
    m.ltsec[3] = "x" + std::string(29, ' ');
    for (int t = 1; t <= 3; ++t) {
        m.lta(t) = 20 + t;
        // The same 2 is stored for each type, but only the r row prints it; the c row leaves
        // column b blank.
        m.ltb(t) = 2;
        // 21 + 1 + 8 characters make 30, the length of the other texts too. The table shows the
        // first 15, which cuts off the number that tells the labels apart.
        m.ltlabel[t] = "Label-of-type-number-" + std::to_string(t) + std::string(8, ' ');
        // No exact binary value exists for 1000.05 and the nearest lies below it, so one decimal
        // gives 1000.0, not 1000.1. The rod of 55.55 prints as 55.5 likewise.
        m.ltstrength(t) = 1000.05;
        m.ltmat[t] = "polyester" + std::string(21, ' ');
        m.ltweight(t) = 2.5;
        m.ltloop[t] = "s" + std::string(29, ' ');
        m.ltlooplen(t) = 12;
    }
    m.xflr5_on = 1;
    m.special_on = 1;
    m.nspecial = 4;
}

Records written(Wing& w) {
    // Both calls write to the same output, so their order is the order of the records. Section 17
    // has its own function, not called here, and section 18 therefore follows 16 directly.
    report_details(w.m);
    report_closing(w.m);
    return w.records();
}

}  // namespace

TEST(ReportDetails, RodsByBlocAndGroupWithTheirTotal) {
    Wing w;
    details(w.m);
    const Records want = {
        "",
        " 8. NYLON RODS (JONCS)",
        " -------------------------------------------",
        "BLOC   1   TYPE  1",
        " -------------------------------------------",
        "Group  1",
        " ----------------------------",
        "Jonc   1     55.5",
        "Jonc   2     40.0",
        " ----------------------------",
        "Group  2",
        " ----------------------------",
        "Jonc   3    120.0",
        " ----------------------------",
        "BLOC   2   TYPE  2",
        " -------------------------------------------",
        "Group  1",
        " ----------------------------",
        "Jonc   2     30.0",
        "Jonc   3     20.0",
        " ----------------------------",
        "Joncs total length m (both sides)     5.31",
    };
    const Records r = written(w);
    EXPECT_EQ(Records(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(want.size())), want);
}

TEST(ReportDetails, ShapingZonesByEachRibsGroup) {
    Wing w;
    details(w.m);
    // An f record prints one column: 6 for f13 and f12, 16 for f23, 36 for f56. It comes after the
    // zones it belongs with, so f23 stands before z4 and f56 after z6.
    const Records want = {
        " 9. 3D-SHAPING DETAILS",
        " -------------------------------------------",
        "",
        " -------------------------------------",
        " zone   rib      d1       d2    d2-d1 ",
        " -------------------------------------",
        " z1      2     1.00     2.00     5.00",
        " z3      2    21.00    22.00    25.00",
        "f13      2     6.00",
        " z4      2    31.00    32.00    35.00",
        " -------------------------------------",
        " zone   rib      d1       d2    d2-d1 ",
        " -------------------------------------",
        " z1      3   101.25   102.25   105.25",
        " z2      3   111.25   112.25   115.25",
        " z3      3   121.25   122.25   125.25",
        "f12      3   106.25",
        "f23      3   116.25",
        " z4      3   131.25   132.25   135.25",
        " z5      3   141.25   142.25   145.25",
        " z6      3   151.25   152.25   155.25",
        "f56      3   136.25",
    };
    EXPECT_EQ(from(written(w), want[0], want.size()), want);
}

TEST(ReportDetails, RatiosPointsAndAngles) {
    Wing w;
    details(w.m);
    // details() does not set the glide angle or the central AoA; the untouched wing gives the same
    // figures. The assiette is their difference, 6.71 - 7.50 = -0.79.
    const Records want = {
        " 10. INFORMATIVE EXTRADOS AND INTRADOS COEFFICIENTS",
        " -------------------------------------------",
        " Rib             panel/rib (left) panel/rib (right)",
        "  0     extrados      1.00000         0.99999",
        "  1     extrados      1.00100         0.99999",
        "  2     extrados      1.00200         0.99999",
        "",
        "  0     intrados      *******         1.00000",
        "  1     intrados      *******         1.00000",
        "  2     intrados      *******         1.00000",
        "",
        " 11. INFORMATION ABOUT AIRFOIL POINTS",
        " -------------------------------------------",
        " Rib  Total Extra Vents Intra",
        "  0    81    45     5    33",
        "  1    81    45     5    34",
        "  2    81    45     5    35",
        "  3    81    45     5    36",
        "",
        " 12. ANGLES BETWEEN AIRFOIL PLANE AND GLIDEPATH LINE  (phi) and local AoA (chi)",
        " ----------------------------------------------------------------------------",
        " Informative angles. Change rotation values",
        " in column 10 of SECTION 1, using phi to improve the results",
        " phi=angle between airfoil plane and glidepath line",
        " chi=angle between chord line and glidepath line (local AoA)",
        "",
        "glide angle (deg) =   6.71",
        "central AoA (deg) =   7.50",
        "assiette (deg) =  -0.79",
        "forced assiette (deg) =   1.25",
        "",
        " Rib    phi      chi",
        "  1    -0.57    -5.73",
        "  2    -1.15    -5.73",
        "  3    -1.72    -5.73",
    };
    EXPECT_EQ(from(written(w), want[0], want.size()), want);
}

TEST(ReportDetails, RisersTypesAndTheClosingNotes) {
    Wing w;
    details(w.m);
    const Records want = {
        " 14. RISERS INFORMATION",
        " ----------------------------------------------------------------------------",
        " Standard risers, different length",
        " Risers number:   6",
        " Riser A:     41.00 cm",
        " Riser B:     42.00 cm",
        " Riser C:     43.00 cm",
        " Riser D:     44.00 cm",
        " Riser E:     45.00 cm",
        "",
        " 16. LINES CHARACTERISTICS TABLE",
        " -----------------------------------------------------------------------------------",
        " Used custom types table",
        " Total types number:  3",
        " T s      a      b Label         Strength daN Material        Weight   g l Length cm",
        " -----------------------------------------------------------------------------------",
        " 1 r  21.00   2.00 Label-of-type-n 1000.0 daN polyester         2.50   g s  12.00 cm",
        " 2 c  22.00        Label-of-type-n 1000.0 daN polyester         2.50   g s  12.00 cm",
        "",
        " 18. SOME PANEL PARAMETERS FOR XFLR5 ANALYSIS",
        " ----------------------------------------------------------------------------",
        " Read files inside xfl5 folder",
        "",
        " 19. SOME SPECIAL PARAMETERS",
        " ----------------------------------------------------------------------------",
        "  4 special codes used",
    };
    const Records r = written(w);
    // Only risers A to E of six plans; the type of code "x" has no row; the report ends here.
    EXPECT_EQ(from(r, want[0], want.size() + 1), want);
}

TEST(ReportDetails, NoRodsNoShapingGoesStraightToTheRatios) {
    Wing w;
    const Records r = written(w);
    ASSERT_GE(r.size(), 2u);
    // Absent sections 8 and 9 leave no heading or blank behind.
    EXPECT_EQ(r[0], "");
    EXPECT_EQ(r[1], " 10. INFORMATIVE EXTRADOS AND INTRADOS COEFFICIENTS");
    // The fourth record is blank because no assiette is forced. The parentheses around the
    // comparison keep the commas in the braces from splitting the macro's argument.
    EXPECT_TRUE(from(r, "glide angle (deg) =   6.71", 4) ==
                (Records{"glide angle (deg) =   6.71", "central AoA (deg) =   7.50",
                         "assiette (deg) =  -0.79", ""}));
}

TEST(ReportDetails, RiserModesAndClosingNotesByTheirSwitches) {
    // Mode 0 lists both risers under the equal length title; mode 2 lists none, although the same
    // two plans are filled.
    const struct {
        int mode;
        Records risers;  // the records after the dashes of section 14
    } cases[] = {
        {0,
         {" Standard risers, equal length", " Risers number:   2", " Riser A:     48.00 cm",
          " Riser B:     48.00 cm", ""}},
        {2, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Wing w;
        w.m.risers_mode = c.mode;
        w.m.nrisers = 2;
        w.m.nplans = 2;
        w.m.riser_plan(1) = w.m.riser_plan(2) = 48;
        const Records r = written(w);
        // Two extra records cover the heading and its dashes, skipped in the comparison; the size
        // must be asserted before got.begin() + 2 is formed.
        Records got = from(r, " 14. RISERS INFORMATION", c.risers.size() + 2);
        ASSERT_EQ(got.size(), c.risers.size() + 2);
        EXPECT_EQ(Records(got.begin() + 2, got.end()), c.risers);
        EXPECT_EQ(from(r, " 16. LINES CHARACTERISTICS TABLE", 3)[2], " Used default types table");
        const Records tail = {"",
                              " 18. SOME PANEL PARAMETERS FOR XFLR5 ANALYSIS",
                              " " + std::string(76, '-'),
                              " No files for XFLR5",
                              "",
                              " 19. SOME SPECIAL PARAMETERS",
                              " " + std::string(76, '-'),
                              " No special parameters used in section 37"};
        // Counted back from the end, so the notes of both switched-off features must close the
        // report.
        EXPECT_EQ(Records(r.end() - static_cast<std::ptrdiff_t>(tail.size()), r.end()), tail);
    }
}

}  // namespace cpw::reporttest
