// Report section 17: the equilibrium estimate, its inputs and results in one of three layouts,
// and the drag of every line.

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "report/report.hpp"
#include "report/report_common.hpp"

namespace cpw {

namespace {

// Single-precision constants as the section prints with them.
constexpr double kmh_per_ms = static_cast<double>(3.6f);
// The single-precision 0.01 is slightly below 0.01, which matters where the result is cut to whole
// mm: 200 cm less a ycp of 0 becomes 1999.99996 and prints 1999.
constexpr double cm_to_m = static_cast<double>(0.01f);
// Multiplies an area in m2: 25 m2 prints as 269.1 ft2.
constexpr double ft2_per_m2 = 10.763899803161621;
// Divides a length in m, unlike the area factor: 12 m prints as 39.4 ft.
constexpr double m_per_ft = 0.30480000376701355;

const std::string dashes47(47, '-');

// A value cut toward zero for an integer field; one past the int range (or not a number) shows
// as a full field of asterisks rather than an undefined conversion.
int truncated(double v) {
    // Written as a negated range so that a NaN, which fails both comparisons, is caught too.
    // INT_MIN needs eleven characters, more than the I4 and I5 fields used below.
    if (!(v > static_cast<double>(INT_MIN) && v < static_cast<double>(INT_MAX))) return INT_MIN;
    // The fraction is dropped, not rounded: 12.9 gives 12 and -12.9 gives -12.
    return static_cast<int>(v);
}

// The axes stated here are the ones to read the y= and z= rows of results_block by: z grows
// downward, so a larger z is a lower point.
void notes(RecordFile& f) {
    f.free({"An attempt to solve the paraglider longitudinal", " equilibrium. ",
            "Use interactively until you get convincing results."});
    f.free({"It is necessary to use external programs such as",
            " XFLR5 and or CFD to obtain the aerodynamic coefficients",
            " and the center of pressure"});
    f.free({"Remember that the axes used in Canopywrights are:"});
    f.free({"Origin (0,0,0)= at the nose of the central ", "profile section."});
    f.free({"X-axis horizontal and in the span direction"});
    f.free({"Y-axis along the central chord"});
    f.free({"Z-axis perpendicular to the XY plane and pointing",
            " down (not coincides with gravity axis)"});
}

// Takes flat_area, proj_area and flat_span as equilibrium() sets them, so that has to run before
// this block is written.
void project_data(Model& m) {
    RecordFile& f = m.report;
    const Table2<double>& R = m.rib;
    const int n = m.nribs;
    // The vault columns are already scaled by wscale as read.
    const double ar = (R(n, zvault) - R(1, zvault)) / 100;
    // Height between the tip rib and the karabiners, in cm. With 600 here and a projected span of
    // 9 m, the half span is 450 and dk comes to 7.50 m.
    const double dz = m.line_height - R(n, zvault);
    // The horizontal leg starts at the centre plane; proj_span is in m and is brought to cm to
    // match dz.
    const double half = m.proj_span * 0.5 * 100;
    const double dk = std::sqrt(dz * dz + half * half) / 100;
    f.free({});
    f.free({"Basic project data:"});
    f.free({dashes47});
    f.write("(A16,1x,F6.2,A,F6.1,A)",
            {"Flat area= ", m.flat_area, " m2 ", m.flat_area * ft2_per_m2, " ft2"});
    f.write("(A16,1x,F6.2,A,F6.1,A)",
            {"Flat span= ", m.flat_span, " m  ", m.flat_span / m_per_ft, " ft"});
    // Span squared over area: 12 m and 24 m2 give 6.00.
    put(m, "(A16,1x,F6.2)", {"Flat A/R= ", ratio(m.flat_span * m.flat_span, m.flat_area)});
    f.write("(A16,1x,F6.2,A,F6.1,A)",
            {"Projected area= ", m.proj_area, " m2 ", m.proj_area * ft2_per_m2, " ft2"});
    f.write("(A16,1x,F6.2,A,F6.1,A)",
            {"Projected span= ", m.proj_span, " m  ", m.proj_span / m_per_ft, " ft"});
    put(m, "(A16,1x,F6.2)", {"Projected A/R= ", ratio(m.proj_span * m.proj_span, m.proj_area)});
    // Share of the flat area lost in projection: 24 m2 flat and 18 m2 projected give 25.00.
    put(m, "(A16,1x,F6.2)", {"Flattening= ", ratio(m.flat_area - m.proj_area, m.flat_area) * 100});
    f.write("(A16,1x,F6.2,A)", {"Vault arrow= ", ar, " m"});
    put(m, "(A16,1x,F6.2)", {"Proj_span/arrow= ", ratio(m.proj_span, ar)});
    // The riser length counts in this row only; dk and the ratio below use line_height alone.
    f.write("(A16,1x,F6.2,A)",
            {"Line heigth= ", (m.line_height + m.riser_length) / 100, " m included risers"});
    put(m, "(A,1x,F6.2)", {"Proj_span/Line_heigth= ", ratio(m.proj_span * 100, m.line_height)});
    f.write("(A,1x,F6.2,A)", {"Karabiners - wingtip= ", dk, " m"});
    put(m, "(A,1x,F6.2)", {"Proj_span/(Karabiners - wingtip)= ", ratio(m.proj_span, dk)});
    // Taking a substring from position 0 is valid for a text shorter than two letters as well,
    // even an empty one.
    f.write("(A16,A)", {"Wing type is= ", m.wtype.substr(0, 2)});
    // The chord is in cm, hence the last factor of 10: 50 % of a 280 cm chord is 1400 mm.
    f.write("(A,F6.2,A,x,I4,x,A2)",
            {"Planform geometric center of gravity at ", m.cg_pct, " % from leading edge",
             truncated(m.cg_pct / 100 * R(1, chord) * 10), "mm"});
}

void data_block(Model& m) {
    RecordFile& f = m.report;
    const char* const v = "(A16,x,F10.4,x,A)";
    f.free({});
    f.free({"Section 35 data and initial parameters:"});
    f.free({dashes47});
    f.write(v, {"g=", m.grav, "m/s2 gravity of Eart"});
    f.write(v, {"ro=", m.ro, "kg/m3 air mass density"});
    f.write(v, {"mu=", m.mu, "microPascals x s air dynamic viscosity"});
    // Method 5 of equilibrium() leaves vflow just past its last scan speed, so a report written
    // after it shows that: a coarse result of 10 m/s reads 10.5100.
    f.write(v, {"V=", m.vflow, "m/s estimated initial flow speed"});
    f.write(v, {"Alpha=", m.alpha * 180 / m.pi, "deg estimated wing angle of attack AOA"});
    f.write(v, {"Cl=", m.cl, "wing lift coefficient"});
    f.write(v, {"Cle=", m.cle, "wing lift adjustment coefficient"});
    f.write(v, {"Cd=", m.cd, "wing drag coefficient"});
    f.write(v, {"Cde=", m.cde, "wing drag adjustment coefficient"});
    f.write(v, {"Cm=", m.cmom, "wing moment coefficient"});
    f.write("(A16,x,F10.4,x,A,x,A,F8.3,x,A)", {"Cdp=", m.cdp, "pilot drag coefficient"});
    f.write("(A16,x,F10.4,x,A2)", {"Spilot=", m.spilot, "m2"});
    f.write("(A16,x,F10.3,x,A2)", {"Wing mass=", m.wmass, "kg"});
    f.write("(A16,x,F10.3,x,A2,x,A39)",
            {"Pilot mass=", m.pmass, "kg", "included harness, instruments, water..."});
    f.write("(A16,x,F10.3,x,A)", {"Pilot mass desp=", m.pdesp, "m  below main karabiners"});
    // Constant, because the equilibrium is worked in the y-z plane only.
    f.write("(A16,x,F10.3,x,A)", {"x-coordinate Cp=", 0.0, "m"});
    f.write("(A16,x,F10.3,x,A)", {"y-coordinate Cp=", m.ycp, "m"});
    f.write("(A16,x,F10.3,x,A)", {"z-coordinate Cp=", m.zcp, "m"});
}

// A percentage of the central chord with the same length in mm; a place the solver could not
// give shows `missing` in both fields.
void chord_share(Model& m, const char* label, double y, const char* unit,
                 std::string_view missing) {
    // The unit is made a string so that its text is compared, not its address. The longer unit "mm
    // (Py)" needs seven places, where an A2 field would cut it to two.
    const char* layout = std::string(unit) == "mm" ? "(A16,x,F10.2,x,A,x,I5,x,A2)"
                                                   : "(A16,x,F10.2,x,A,x,I5,x,A7)";
    // A value that is not finite is passed on as it is, so that the `missing` text can appear;
    // truncated would turn it into INT_MIN and asterisks.
    const Item mm = std::isfinite(y) ? Item{truncated(y * 1000)} : Item{y};
    // y is in m and the chord in cm, so 10000 is 100 for the units times 100 for the percentage:
    // 0.75 m on a 300 cm chord gives 25.00 % and 750 mm.
    put(m, layout, {label, ratio(y * 10000, m.rib(1, chord)), "%", mm, unit}, missing);
}

// The extended form adds total rows, the induced drag, the lift to drag ratios and the
// complements; the rest is the same in both, so a change to a shared row reaches all layouts.
void results_block(Model& m, bool extended) {
    RecordFile& f = m.report;
    // Figures of a method that found no solution read so where they stand.
    const std::string_view miss = m.equnsolved ? "no conv." : not_computed_text;
    const char* const n4 = "(A16,x,F10.4,x,A)";
    const char* const n3 = "(A16,x,F10.3,x,A)";
    f.free({});
    f.free({"Results:"});
    f.free({dashes47});
    // equilibrium() replaces a method outside 1 to 6 with 1, so after it has run this is the
    // method really used.
    f.write("(A16,7x,I1)", {"Solve method=", m.solve_method});
    // equilibrium() clears these flags and then sets only that of its chosen method, so one
    // warning at most appears. Method 6 has no flag and shows failure through `miss` alone.
    for (int k = 1; k <= 5; ++k)
        if (m.eqwarn[k] == 1) f.free({"WARNING!!! Method does not converge! Review data!"});

    f.free({});
    f.free({"Masses and wingload:"});
    put(m, "(A16,x,F10.3,x,A2,x,A)", {"Lines mass=", m.lmass, "kg", "(risers included)"}, miss);
    put(m, "(A16,x,F10.3,x,A2)", {"Risers mass=", m.rmass, "kg"}, miss);
    // Counts both sides, as eqmql does: 4 risers with 20 g links give 0.160 kg and 8 units.
    put(m, "(A16,x,F10.3,x,A2,3x,I2,x,A)",
        {"Quickli mass=", m.eqmql, "kg", 2 * m.nrisers, "units"}, miss);
    // The risers are not added, since the lines mass already includes them.
    put(m, "(A16,x,F10.3,x,A2)",
        {"Total mass=", m.eqmql + m.lmass + m.wmass + m.pmass, "kg"}, miss);
    put(m, "(A16,x,F10.4,x,A2)", {"Wing flatS=", m.flat_area, "m2"}, miss);
    put(m, "(A16,x,F10.4,x,A2)", {"Wing projS=", m.proj_area, "m2"}, miss);
    put(m, "(A16,x,F10.3,x,A5,x,A)",
        {"Wingload=", ratio(m.eqmass, m.flat_area), "kg/m2", "(using flat wing area)"});
    put(m, "(A16,x,F10.3,x,A5,x,A)",
        {"Wingload=", ratio(m.eqmass, m.proj_area), "kg/m2", "(using projected wing area)"});

    f.free({});
    f.free({"Lines calculus:"});
    put(m, "(A16,x,F10.4,x,A,x,A)", {"Lines surf=", m.larea, "m2 (risers included)"}, miss);
    put(m, "(A16,x,F10.4,x,A2)", {"Risers surf=", m.rarea, "m2"}, miss);
    put(m, n4, {"y-Lines drag=", m.eqyl, "m"}, miss);
    put(m, n4, {"z-Lines drag=", m.eqzl, "m"}, miss);
    put(m, "(A16,x,F10.4)", {"Global Cdlines=", m.cdlines}, miss);

    f.free({});
    f.free({"Aerodynamic forces:"});
    // k is the mean of k1 and k2. Methods 1 and 3 search for these factors; the others set all
    // three to 1.
    put(m, "(A16,x,F10.4,x,F10.4,x,F10.4)", {"k1,k2,k=", m.eqk1, m.eqk2, m.eqk}, miss);
    put(m, n4, {"Wing lift=", m.eqlift, "N"}, miss);
    // The part of the lift due to Cle: at 1.1 it is a tenth of the wing lift. Methods 2 and 3
    // leave it at 0, their wing lift having Cle in it already.
    put(m, n4, {"Wing lift ex=", m.eqliftadj, "N"}, miss);
    if (extended) put(m, n4, {"Wing lift tot=", m.eqlift + m.eqliftadj, "N"}, miss);
    put(m, n4, {"Wing drag=", m.eqdrag, "N"}, miss);
    // In methods 2 and 3 this is the extra drag found by the angle scan, the mean of its two
    // estimates; in the others it follows from Cde.
    put(m, n4, {"Wing drag ex=", m.eqdragadj, "N"}, miss);
    if (extended) put(m, n4, {"Wing drag tot=", m.eqdrag + m.eqdragadj, "N"}, miss);
    put(m, n4, {"Lines drag=", m.eqdlines, "N (risers included)"}, miss);
    put(m, n4, {"Pilot drag=", m.eqdpilot, "N"}, miss);
    put(m, n4, {"Total drag=", m.eqdtotal, "N"}, miss);
    if (extended)
        put(m, n4, {"Induced drag=", m.eqdi,
                    "N (theoretical by AR, and included in wing drag)"}, miss);

    if (extended) {
        f.free({});
        f.free({"Lift to Drag ratios:"});
        // This ratio and the next rest on input coefficients, so they do not take `miss`; the two
        // after them use solved forces and do.
        put(m, n4, {"Wing Cl/Cd=", ratio(m.cl, m.cd)});
        put(m, n4, {"Cl*Cle/(Cd*Cde)=", ratio(m.cl * m.cle, m.cd * m.cde)});
        put(m, n4, {"L/(D+Dextra)=", ratio(m.eqlift, m.eqdrag + m.eqdragadj)}, miss);
        put(m, n4, {"L/(Drag total)=", ratio(m.eqlift, m.eqdtotal)}, miss);
    }

    f.free({});
    const char* const sp = "(A16,x,F10.3,x,A3,x,F10.2,x,A4)";
    const double v = m.eqspeed;
    // Gamma is the slope of the path in radians: 10 m/s at 0.1 gives 9.950 across and 0.998 down.
    // A NaN in speed or angle carries into both.
    const double vh = std::cos(m.eqgamma) * v, vz = std::sin(m.eqgamma) * v;
    put(m, sp, {"Theoric speed=", v, "m/s", v * kmh_per_ms, "km/h"}, miss);
    put(m, sp, {"Horiz speed=", vh, "m/s", vh * kmh_per_ms, "km/h"}, miss);
    put(m, sp, {"Vert speed=", vz, "m/s", vz * kmh_per_ms, "km/h"}, miss);

    f.free({});
    f.free({"Mass centers:"});
    // Brings the centres to m for one loop: the wing and lines are held in cm and divided by 100,
    // the other three are in m already.
    const struct {
        const char* name;
        double y, z;
    } centres[] = {{"Wing mc:", m.wcgy / 100, m.wcgz / 100},
                   {"Lines+risers mc:", m.lcgy / 100, m.lcgz / 100},
                   {"Quicklinks mc:", m.eqry, m.eqrz},
                   {"Pilot+harnes mc:", m.eqpy, m.eqpz},
                   {"Total mc:", m.eqcgy, m.eqcgz}};
    for (const auto& c : centres) {
        f.write("(A16)", {c.name});
        put(m, n3, {"y=", c.y, "m"}, miss);
        put(m, n3, {"z=", c.z, "m"}, miss);
    }

    f.free({});
    f.write("(A)", {"Angles and calage:"});
    f.write("(A,A)", {"WARNING: ", "Iterate initial values until convergence!"});
    f.write("(A,A)", {"These results are ", "for informational purposes only!"});
    f.write("(A,A)", {"The REAL design parameters ",
                      "must be entered manually in section 8 of canopywrights.txt"});
    // Theta is gamma less the angle of attack, so a path of 7 degrees flown at 9 gives -2.000.
    put(m, "(A16,x,F10.3,x,A3)", {"Theta=", m.eqpitch * 180 / m.pi, "deg"}, miss);
    put(m, "(A16,x,F10.3,x,A3)", {"Gamma=", m.eqgamma * 180 / m.pi, "deg"}, miss);
    // The inverse of the tangent of gamma: a tangent of 0.125 gives 8.000. A level path has no
    // ratio, and equilibrium() hands over a NaN for it.
    put(m, "(A16,x,F10.3)", {"Glide ratio=", m.eqgr}, miss);
    // Half the distance between the karabiners, from cm to m: 44 cm gives 0.220.
    put(m, n3, {"Main-K x-coord=", m.karab_dist / 200, "m"}, miss);
    put(m, n3, {"Main-K y-coord=", m.eqypilot, "m"}, miss);
    put(m, n3, {"Main-K z-coord=", m.zkarab / 100, "m"}, miss);
    chord_share(m, "Cp %=", m.ycp, "mm", miss);
    chord_share(m, "Pp %=", m.eqyk, "mm", miss);
    chord_share(m, "Calage %=", m.eqypilot, "mm (Py)", miss);

    if (!extended) return;
    f.free({});
    f.free({"Complements:"});
    // These three keep their sign: a positive figure puts the first point named further back along
    // the chord than the second.
    chord_share(m, "Pp-Py %=", m.eqyk - m.eqypilot, "mm", miss);
    chord_share(m, "Py-Cp %=", m.eqypilot - m.ycp, "mm", miss);
    chord_share(m, "Pp-Cp %=", m.eqyk - m.ycp, "mm", miss);
    // eqdcp is already in mm, so it takes no factor, unlike the two differences after it.
    put(m, "(A16,x,I4,x,A)",
        {"wcg-wcp=", truncated(m.eqdcp), "mm Distance(wingcg(y,z),wingcp(y,z))"}, miss);
    put(m, "(A16,x,I4,x,A)",
        {"wcg_y-wcp_y=", truncated((m.wcgy * cm_to_m - m.ycp) * 1000), "mm"}, miss);
    put(m, "(A16,x,I4,x,A)",
        {"wcg_z-wcp_z=", truncated((m.wcgz * cm_to_m - m.zcp) * 1000), "mm"}, miss);
}

// The rows cover the lines of one half wing. Methods 1 to 4 use twice their sum as the lines drag;
// method 5 leaves here the figures of the last speed it tried, not of the speed it chose.
void drag_table(Model& m) {
    RecordFile& f = m.report;
    f.free({});
    f.free({"Detailed lines drag information:"});
    f.free({dashes47});
    f.free({"Line - Surf (mm2) - Reynolds -  Cdline  ", "-  Line drag (N) "});
    const int nl = std::min(m.nltot, max_lines);
    for (int l = 1; l <= nl; ++l)
        f.write("(I4,3x,F9.0,3x,F9.0,3x,F8.3,3x,F8.2)",
                {l, m.lsurf(l), m.lreyn(l), m.lcdl(l), m.ldrag(l)});
}

}  // namespace

// Prints only and solves nothing, so equilibrium() has to come first for the results to be
// current. Layout 0 gives the short results, 1 the extended ones, and 2 puts the project data
// before them.
void report_equilibrium(Model& m) {
    RecordFile& f = m.report;
    f.free({});
    f.free({"17. LONGITUDINAL EQUILIBRIUM (informative)"});
    f.free({std::string(49, '-'), std::string(27, '-')});
    if (m.equil_on == 0) f.free({"Don't try to solve equilibrium equacions"});
    // Any switch value but 1 ends the section here, and only 0 explains why in the report.
    if (m.equil_on != 1) return;
    notes(f);
    if (m.eq_layout == 2) project_data(m);
    // A layout outside 0 to 2 skips data and results but still gets the notes and the table of
    // line drags.
    if (m.eq_layout >= 0 && m.eq_layout <= 2) {
        data_block(m);
        results_block(m, m.eq_layout != 0);
    }
    drag_table(m);
}

}  // namespace cpw
