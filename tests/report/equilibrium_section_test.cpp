// Report section 17: the equilibrium's inputs and results in each layout, the drag table, and
// the section's head alone when the solver was not asked for.

#include <string>
#include <vector>

#include "fixture.hpp"

namespace cpw::reporttest {

namespace {

using Records = std::vector<std::string>;

// Results as a speed scan that did not converge would leave them, two lines (one of a surface
// too wide for its field).
void solved(Model& m) {
    m.equil_on = 1;
    // The fullest layout: project data, inputs, results and the extended blocks.
    m.eq_layout = 2;
    m.solve_method = 5;
    // Each raised flag gives its own warning, so the same record is wanted twice although only
    // method 5 is selected.
    m.eqwarn[5] = 1;
    m.eqwarn[2] = 1;
    m.grav = 9.81;
    m.ro = 1.225;
    m.mu = 17.89;
    m.vflow = 11.51;
    // Angles are held in radians and printed in degrees: 0.1 gives 5.7296 here and 5.730 for
    // eqgamma.
    m.alpha = 0.1;
    m.cl = 0.8;
    m.cle = 1.1;
    m.cd = 0.05;
    m.cde = 1.25;
    m.cmom = -0.1;
    m.cdp = 0.6;
    m.spilot = 0.5;
    m.wmass = 5.5;
    m.pmass = 90;
    m.pdesp = 0.4;
    // Metres, printed again in millimetres and as a share of the chord: 0.5 gives 500 mm and 25.00
    // %, so the chord is 2 m.
    m.ycp = 0.5;
    m.zcp = 0.1;
    // The flattening follows from the two areas, (1 - 5.8 / 7.2) * 100 = 19.44, and the aspect
    // ratios are span squared over area, 4 * 4 / 7.2 = 2.22.
    m.flat_area = 7.2;
    m.flat_span = 4;
    m.flat_ar = 16.0 / 7.2;
    m.proj_area = 5.8;
    m.proj_span = 3.2;
    m.proj_ar = 3.2 * 3.2 / 5.8;
    // These 0.75 kg already hold the 0.25 kg of risers, so the total in eqmass is 5.5 + 90 + 0.75
    // + 0.04 = 96.29 without rmass. That total is set by hand and has to follow a change to its
    // parts; the wing loads divide it by each area, 96.29 / 7.2 = 13.374.
    m.lmass = 0.75;
    m.rmass = 0.25;
    m.eqmql = 0.04;
    // The quick links are counted as twice this number, hence the 4 units.
    m.nrisers = 2;
    m.eqmass = 96.29;
    m.larea = 0.5;
    m.rarea = 0.05;
    m.eqyl = 0.3;
    m.eqzl = 3.5;
    m.cdlines = 1.0;
    m.eqk1 = 1;
    m.eqk2 = 1;
    m.eqk = 1;
    // The report adds force and adjustment, 900 + 90 = 990 and 50 + 12.5 = 62.5, but its lift to
    // drag ratios take the lift without the adjustment: 900 / 62.5 = 14.4 and 900 / 107.5 =
    // 8.3721.
    m.eqlift = 900;
    m.eqliftadj = 90;
    m.eqdrag = 50;
    m.eqdragadj = 12.5;
    m.eqdlines = 20;
    m.eqdpilot = 25;
    // 62.5 + 20 + 25. The induced drag below is part of the wing drag and is not added again.
    m.eqdtotal = 107.5;
    m.eqdi = 8;
    // Split by the glide angle into 10 * cos 0.1 = 9.950 m/s horizontal and 10 * sin 0.1 = 0.998
    // m/s vertical, then times 3.6 for km/h.
    m.eqspeed = 10;
    m.eqgamma = 0.1;
    m.eqpitch = 0;
    // Printed as set, not worked out from gamma, for which 1 / tan 0.1 would give 9.97.
    m.eqgr = 9.5;
    // Centimetres from karabiner to karabiner; the x-coordinate printed is half of it, 0.210 m.
    m.karab_dist = 42;
    m.eqypilot = 0.6;
    // Centimetres too, unlike the metres of eqypilot and eqyk: 550 prints as 5.500 m.
    m.zkarab = 550;
    // Gives Pp, while eqypilot gives Py: 650 and 600 mm, 2.50 % of the chord apart.
    m.eqyk = 0.65;
    m.eqry = 0.55;
    m.eqrz = 5.2;
    m.eqpy = 0.58;
    m.eqpz = 5.9;
    m.eqcgy = 0.57;
    m.eqcgz = 5.4;
    // Millimetres, cut to a whole number rather than rounded: 230.7 prints as 230. The same cut
    // gives 99 mm for Py-Cp, as 0.6 - 0.5 comes out just below 0.1 in binary.
    m.eqdcp = 230.7;
    m.nltot = 2;
    m.lsurf(1) = 1234.4;
    // 1500.5 is exact in binary, as is the 0.125 of ldrag(1), so both are true ties and go to the
    // even digit: 1500. and 0.12.
    m.lreyn(1) = 1500.5;
    m.lcdl(1) = 1.0;
    m.ldrag(1) = 0.125;
    // Eleven digits and a point do not fit the nine places of the field, which fills with
    // asterisks.
    m.lsurf(2) = 12345678901.0;
    // Rounds to zero but keeps its sign in print.
    m.lreyn(2) = -0.4;
    m.lcdl(2) = 1.2;
    m.ldrag(2) = 1.5;
}

// Relies on from() giving no records for a line it does not find.
bool has(const Records& r, const std::string& line) { return !from(r, line, 1).empty(); }

}  // namespace

TEST(ReportEquilibrium, ProjectDataInputsResultsAndLineDrags) {
    Wing w;
    solved(w.m);
    // The solver is not run, so the section shows the fields as solved() left them, even where
    // they would not agree with one another.
    report_equilibrium(w.m);
    const Records want = {
        "",
        " 17. LONGITUDINAL EQUILIBRIUM (informative)",
        " ----------------------------------------------------------------------------",
        " An attempt to solve the paraglider longitudinal equilibrium. Use interactively until you "
        "get convincing results.",
        " It is necessary to use external programs such as XFLR5 and or CFD to obtain the "
        "aerodynamic coefficients and the center of pressure",
        " Remember that the axes used in Canopywrights are:",
        " Origin (0,0,0)= at the nose of the central profile section.",
        " X-axis horizontal and in the span direction",
        " Y-axis along the central chord",
        " Z-axis perpendicular to the XY plane and pointing down (not coincides with gravity axis)",
        "",
        " Basic project data:",
        " -----------------------------------------------",
        "     Flat area=    7.20 m2   77.5 ft2",
        "     Flat span=    4.00 m    13.1 ft",
        "      Flat A/R=    2.22",
        "Projected area=    5.80 m2   62.4 ft2",
        "Projected span=    3.20 m    10.5 ft",
        " Projected A/R=    1.77",
        "    Flattening=   19.44",
        "   Vault arrow=    1.00 m",
        "Proj_span/arrow=   3.20",
        "   Line heigth=    5.50 m included risers",
        "Proj_span/Line_heigth=    0.64",
        "Karabiners - wingtip=    4.31 m",
        "Proj_span/(Karabiners - wingtip)=    0.74",
        "  Wing type is= ds",
        "Planform geometric center of gravity at  36.50 % from leading edge  730 mm",
        "",
        " Section 35 data and initial parameters:",
        " -----------------------------------------------",
        "              g=     9.8100 m/s2 gravity of Eart",
        "             ro=     1.2250 kg/m3 air mass density",
        "             mu=    17.8900 microPascals x s air dynamic viscosity",
        "              V=    11.5100 m/s estimated initial flow speed",
        "          Alpha=     5.7296 deg estimated wing angle of attack AOA",
        "             Cl=     0.8000 wing lift coefficient",
        "            Cle=     1.1000 wing lift adjustment coefficient",
        "             Cd=     0.0500 wing drag coefficient",
        "            Cde=     1.2500 wing drag adjustment coefficient",
        "             Cm=    -0.1000 wing moment coefficient",
        "            Cdp=     0.6000 pilot drag coefficient",
        "         Spilot=     0.5000 m2",
        "      Wing mass=      5.500 kg",
        "     Pilot mass=     90.000 kg included harness, instruments, water...",
        "Pilot mass desp=      0.400 m  below main karabiners",
        "x-coordinate Cp=      0.000 m",
        "y-coordinate Cp=      0.500 m",
        "z-coordinate Cp=      0.100 m",
        "",
        " Results:",
        " -----------------------------------------------",
        "   Solve method=       5",
        " WARNING!!! Method does not converge! Review data!",
        " WARNING!!! Method does not converge! Review data!",
        "",
        " Masses and wingload:",
        "     Lines mass=      0.750 kg (risers included)",
        "    Risers mass=      0.250 kg",
        "   Quickli mass=      0.040 kg    4 units",
        "     Total mass=     96.290 kg",
        "     Wing flatS=     7.2000 m2",
        "     Wing projS=     5.8000 m2",
        "       Wingload=     13.374 kg/m2 (using flat wing area)",
        "       Wingload=     16.602 kg/m2 (using projected wing area)",
        "",
        " Lines calculus:",
        "     Lines surf=     0.5000 m2 (risers included)",
        "    Risers surf=     0.0500 m2",
        "   y-Lines drag=     0.3000 m",
        "   z-Lines drag=     3.5000 m",
        " Global Cdlines=     1.0000",
        "",
        " Aerodynamic forces:",
        "        k1,k2,k=     1.0000     1.0000     1.0000",
        "      Wing lift=   900.0000 N",
        "   Wing lift ex=    90.0000 N",
        "  Wing lift tot=   990.0000 N",
        "      Wing drag=    50.0000 N",
        "   Wing drag ex=    12.5000 N",
        "  Wing drag tot=    62.5000 N",
        "     Lines drag=    20.0000 N (risers included)",
        "     Pilot drag=    25.0000 N",
        "     Total drag=   107.5000 N",
        "   Induced drag=     8.0000 N (theoretical by AR, and included in wing drag)",
        "",
        " Lift to Drag ratios:",
        "     Wing Cl/Cd=    16.0000",
        "Cl*Cle/(Cd*Cde)=    14.0800",
        "   L/(D+Dextra)=    14.4000",
        " L/(Drag total)=     8.3721",
        "",
        "  Theoric speed=     10.000 m/s      36.00 km/h",
        "    Horiz speed=      9.950 m/s      35.82 km/h",
        "     Vert speed=      0.998 m/s       3.59 km/h",
        "",
        " Mass centers:",
        "        Wing mc:",
        "              y=      0.723 m",
        "              z=     -0.000 m",
        "Lines+risers mc:",
        "              y=      0.000 m",
        "              z=      0.000 m",
        "  Quicklinks mc:",
        "              y=      0.550 m",
        "              z=      5.200 m",
        "Pilot+harnes mc:",
        "              y=      0.580 m",
        "              z=      5.900 m",
        "       Total mc:",
        "              y=      0.570 m",
        "              z=      5.400 m",
        "",
        "Angles and calage:",
        "WARNING: Iterate initial values until convergence!",
        "These results are for informational purposes only!",
        "The REAL design parameters must be entered manually in section 8 of canopywrights.txt",
        "          Theta=      0.000 deg",
        "          Gamma=      5.730 deg",
        "    Glide ratio=      9.500",
        " Main-K x-coord=      0.210 m",
        " Main-K y-coord=      0.600 m",
        " Main-K z-coord=      5.500 m",
        "           Cp %=      25.00 %   500 mm",
        "           Pp %=      32.50 %   650 mm",
        "       Calage %=      30.00 %   600 mm (Py)",
        "",
        " Complements:",
        "        Pp-Py %=       2.50 %    50 mm",
        "        Py-Cp %=       5.00 %    99 mm",
        "        Pp-Cp %=       7.50 %   150 mm",
        "        wcg-wcp=  230 mm Distance(wingcg(y,z),wingcp(y,z))",
        "    wcg_y-wcp_y=  222 mm",
        "    wcg_z-wcp_z= -100 mm",
        "",
        " Detailed lines drag information:",
        " -----------------------------------------------",
        " Line - Surf (mm2) - Reynolds -  Cdline  -  Line drag (N) ",
        "   1       1234.       1500.      1.000       0.12",
        "   2   *********         -0.      1.200       1.50",
    };
    // The whole output is compared, so an extra record anywhere fails as well as a missing one.
    EXPECT_EQ(w.records(), want);
}

TEST(ReportEquilibrium, LayoutsChooseTheBlocks) {
    // Project data belong to layout 2 alone and the extended blocks to 1 and 2; layout 3 drops
    // inputs and results altogether.
    const struct {
        int layout;
        bool project, data, extended;
    } cases[] = {{0, false, true, false},
                 {1, false, true, true},
                 {2, true, true, true},
                 {3, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        Wing w;
        solved(w.m);
        // Has to come after solved(), which sets layout 2.
        w.m.eq_layout = c.layout;
        report_equilibrium(w.m);
        const Records r = w.records();
        EXPECT_EQ(has(r, " Basic project data:"), c.project);
        EXPECT_EQ(has(r, " Section 35 data and initial parameters:"), c.data);
        EXPECT_EQ(has(r, " Results:"), c.data);
        EXPECT_EQ(has(r, "Angles and calage:"), c.data);
        // Totals, ratios and complements go with the extended layouts, while the plain wing lift
        // checked after this loop goes with the results, so layout 0 shows the lift without its
        // total.
        for (const char* ext : {"  Wing lift tot=   990.0000 N", "  Wing drag tot=    62.5000 N",
                                " Lift to Drag ratios:", " Complements:"})
            EXPECT_EQ(has(r, ext), c.extended) << ext;
        EXPECT_EQ(has(r, "      Wing lift=   900.0000 N"), c.data);
        // The notes and the drag table in every layout.
        EXPECT_TRUE(has(r, " Y-axis along the central chord"));
        EXPECT_EQ(r.back(), "   2   *********         -0.      1.200       1.50");
    }
}

TEST(ReportEquilibrium, HeadAloneWithoutTheSolver) {
    // Neither 0 nor 2 prints the body, and only 0 adds a note. The results are filled in both
    // cases, so it is the switch that holds them back, not a lack of data.
    const struct {
        int on;
        Records after;  // the records after the dashes
    } cases[] = {{0, {" Don't try to solve equilibrium equacions"}}, {2, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.on);
        Wing w;
        solved(w.m);
        w.m.equil_on = c.on;
        report_equilibrium(w.m);
        Records want = {"", " 17. LONGITUDINAL EQUILIBRIUM (informative)",
                        " " + std::string(76, '-')};
        want.insert(want.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(w.records(), want);
    }
}

}  // namespace cpw::reporttest
