// Report sections 8 to 16, 18 and 19: rods, 3D-shaping zones, panel/rib ratios, airfoil points,
// glide-path angles, risers, line types, and the closing notes.

#include <algorithm>
#include <string>

#include "report/report.hpp"

namespace cpw {

namespace {

// Appends the later chapters of the text report to the one record file m.report, so the order of
// the calls is the order on the page. report_details runs its sections by rising number and leaves
// out rods and shaping when their switches are off; report_closing prints the last two titles on
// its own, which leaves room for section 17 from report_equilibrium. The sections read figures
// already in the model and assign none of them, so whatever fills those tables has to run first.
// Line numbers and ribs index the tables from 1, or from 0 where a loop starts at the central row.
const std::string dashes43(43, '-');
const std::string dashes76(76, '-');
const std::string dashes83(83, '-');
const std::string dashes28(28, '-');
const std::string dashes37(37, '-');

// A text field of the design compared as written, trailing blanks dropped.
std::string trimmed(const std::string& s) {
    // Leading blanks stay, so "r  " becomes "r" but " r" does not. A field of blanks, or an empty
    // one, has no last character to find and gives an empty string.
    const auto e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// Walks blocs, then groups, then ribs, with one running total over all of them. With no blocs the
// title and a total of 0.00 are still printed.
void section8(Model& m) {
    RecordFile& f = m.report;
    f.free({});
    f.free({"8. NYLON RODS (JONCS)"});
    f.free({dashes43});
    double total = 0;
    // The count comes from the design, so it is held to the table size before it is used as an
    // index; a negative count means no blocs.
    const int nblocs = std::clamp(m.nblocs, 0, max_rod_blocs);
    for (int b = 1; b <= nblocs; ++b) {
        f.write("(A5,I3,A8,I2)", {"BLOC ", b, "   TYPE ", m.bloc_type(b)});
        f.free({dashes43});
        const int ngr = std::clamp(m.bloc_ngr(b), 0, max_rod_groups);
        for (int g = 1; g <= ngr; ++g) {
            f.write("(A5,I3)", {"Group", g});
            f.free({dashes28});
            // The rib range is cut to the rows the table has, row 0 included. If the first rib
            // lies past the last, the group prints its name and rules with no rows.
            const int r1 = std::max(m.jgr_rib1(b, g), 0);
            const int r2 = std::min(m.jgr_rib2(b, g), max_rib_rows);
            for (int r = r1; r <= r2; ++r) {
                const double len = m.joncf(r, b, g, 6);
                total += len;
                f.write("(A5,I3,2x,F7.1)", {"Jonc ", r, len});
            }
            f.free({dashes28});
        }
    }
    // Lengths are summed in cm for one side, hence the doubling and the division by 100: a sum of
    // 1250 prints 25.00.
    f.write("(A,F8.2)", {"Joncs total length m (both sides) ", total * 2 / 100});
}

// The zone row of cell i: d1, d2 and d2 - d1 at columns c+1, c+2 and c+5 of zinf.
void zone(Model& m, const char* name, int i, int c) {
    m.report.write("(A4,3x,I3,3x,F6.2,3x,F6.2,3x,F6.2)",
                   {name, i, m.zinf(i, c + 1), m.zinf(i, c + 2), m.zinf(i, c + 5)});
}

// Takes the column of the factor itself, unlike zone, which takes the column before its first: c =
// 6 here reads column 6, while c = 0 there reads columns 1, 2 and 5.
void factor(Model& m, const char* name, int i, int c) {
    m.report.write("(A4,3x,I3,3x,F6.2)", {name, i, m.zinf(i, c)});
}

void section9(Model& m) {
    RecordFile& f = m.report;
    f.free({});
    f.free({"9. 3D-SHAPING DETAILS"});
    f.free({dashes43});
    f.free({});
    for (int i = 1; i <= m.nribs; ++i) {
        // A rib outside every shaping group has no cuts.
        const int k = static_cast<int>(m.rib(i, shapegrp));
        // Must come before the lookups below, since k is their index.
        if (k < 1 || k > max_shape_groups) continue;
        const int up = m.ishape_up(k), low = m.ishape_low(k);
        // One heading serves both surfaces of the rib, so it is printed once if either has cuts.
        if (up >= 1 || low >= 1) {
            f.free({dashes37});
            f.free({"zone   rib      d1       d2    d2-d1 "});
            f.free({dashes37});
        }
        // Zones sit ten columns apart in zinf, so z3 at offset 20 reads columns 21, 22 and 25.
        // With a single upper cut z2 is skipped and column 6 is labelled f13.
        if (up == 1) {
            zone(m, "z1 ", i, 0);
            zone(m, "z3 ", i, 20);
            factor(m, "f13 ", i, 6);
        }
        // With two cuts the same column 6 is labelled f12, and f23 comes from column 16, in the
        // block of z2.
        if (up == 2) {
            zone(m, "z1 ", i, 0);
            zone(m, "z2 ", i, 10);
            zone(m, "z3 ", i, 20);
            factor(m, "f12 ", i, 6);
            factor(m, "f23 ", i, 16);
        }
        // z4 goes with either number of upper cuts, so it stands outside the two cases above.
        if (up >= 1) zone(m, "z4 ", i, 30);
        if (low == 1) {
            zone(m, "z5 ", i, 40);
            zone(m, "z6 ", i, 50);
            factor(m, "f56 ", i, 36);
        }
    }
}

void section10(Model& m) {
    RecordFile& f = m.report;
    const Table2<double>& R = m.rib;
    f.free({});
    f.free({"10. INFORMATIVE EXTRADOS AND INTRADOS COEFFICIENTS"});
    f.free({dashes43});
    f.free({"Rib             panel/rib (left) panel/rib (right)"});
    // Starts at row 0 and stops one short of the last rib, because each row describes a panel
    // between neighbouring ribs.
    for (int i = 0; i <= m.nribs - 1; ++i)
        f.write("(I3,3x,A11,5x,F7.5,9x,F7.5)",
                {i, "extrados ", R(i, cellex + 4), R(i, cellex + 5)});
    f.free({});
    // A second pass, so that the intrados rows form a block of their own after the extrados ones.
    for (int i = 0; i <= m.nribs - 1; ++i)
        f.write("(I3,3x,A11,5x,F7.5,9x,F7.5)",
                {i, "intrados ", R(i, cellin + 4), R(i, cellin + 5)});
}

void section11(Model& m) {
    RecordFile& f = m.report;
    f.free({});
    f.free({"11. INFORMATION ABOUT AIRFOIL POINTS"});
    f.free({dashes43});
    f.free({"Rib  Total Extra Vents Intra"});
    // Includes the last rib, unlike the panel tables of section 10, because points belong to ribs.
    for (int i = 0; i <= m.nribs; ++i)
        f.write("(I3,3x,I3,3x,I3,3x,I3,3x,I3)",
                {i, m.np(i, np_total), m.np(i, np_inlet1), m.np(i, np_ninlet),
                 m.np(i, np_nlower)});
}

void section12(Model& m) {
    RecordFile& f = m.report;
    f.free({});
    f.free({"12. ANGLES BETWEEN AIRFOIL PLANE AND GLIDEPATH LINE  (phi) and local AoA (chi)"});
    f.free({dashes76});
    f.free({"Informative angles. Change rotation values"});
    f.free({"in column 10 of SECTION 1, using phi to improve the results"});
    f.free({"phi=angle between airfoil plane and glidepath line"});
    f.free({"chi=angle between chord line and glidepath line (local AoA)"});
    f.free({});
    f.write("(A,F6.2)", {"glide angle (deg) = ", m.glide_angle});
    f.write("(A,F6.2)", {"central AoA (deg) = ", m.aoa});
    f.write("(A,F6.2)", {"assiette (deg) = ", m.assiette});
    if (m.ifassiette == 1) f.write("(A,F6.2)", {"forced assiette (deg) = ", m.fassiette});
    f.free({});
    f.free({"Rib    phi      chi"});
    // Angles are held in radians and printed in degrees. The sign of phi is turned for the report,
    // chi keeps its own: a phi of -0.05 prints 2.86.
    for (int i = 1; i <= m.nribs; ++i)
        f.write("(I3,3x,F6.2,3x,F6.2)",
                {i, -m.phi(i) * 180 / m.pi, m.chi(i) * 180 / m.pi});
}

void section14(Model& m) {
    RecordFile& f = m.report;
    f.free({});
    f.free({"14. RISERS INFORMATION"});
    f.free({dashes76});
    // A mode other than 0 or 1 leaves the section with its title alone.
    if (m.risers_mode != 0 && m.risers_mode != 1) return;
    f.free({m.risers_mode == 0 ? "Standard risers, equal length"
                               : "Standard risers, different length"});
    f.write("(A,x,I2)", {" Risers number: ", m.nrisers});
    static const char* const name[5] = {" Riser A: ", " Riser B: ", " Riser C: ", " Riser D: ",
                                        " Riser E: "};
    // Bounded by the five names in the array, whatever number of plans the design has; j counts
    // from 1, so the name is taken at j - 1.
    const int n = std::min(m.nplans, 5);
    for (int j = 1; j <= n; ++j)
        f.write("(A,2x,F7.2,x,A)", {name[j - 1], m.riser_plan(j), "cm"});
}

void section16(Model& m) {
    RecordFile& f = m.report;
    f.free({});
    f.free({"16. LINES CHARACTERISTICS TABLE"});
    f.free({dashes83});
    if (m.custom_types == 0) f.free({"Used default types table"});
    if (m.custom_types == 1) f.free({"Used custom types table"});
    f.write("(A20,x,I2)", {" Total types number: ", m.ntypes});
    f.write("(A2,x,A1,x,A6,x,A6,x,A13,x,A8,x,A3,x,A15,x,            A6,x,A3,x,A1,x,A6,x,A2)",
            {" T", "s", "a", "b", "Label        ", "Strength", "daN", "Material       ", "Weight",
             "g", "l", "Length", "cm"});
    f.free({dashes83});
    // Only the rows are bounded by the table size; the total printed above is the count as held in
    // the model.
    const int ntypes = std::clamp(m.ntypes, 0, max_line_types);
    for (int t = 1; t <= ntypes; ++t) {
        const std::string sec = trimmed(m.ltsec[t]);
        // A type "r" shows both a and b. A type "c" has an empty text in place of b, in a field of
        // the same width, so later columns stay aligned. Any other letter gives no row.
        if (sec == "r")
            f.write("(I2,x,A1,x,F6.2,x,F6.2,x,A15,x,F6.1,x,A3,x,A15,x,      F6.2,x,A3,x,A1,x,F6.2,"
                    "x,A2)",
                    {t, m.ltsec[t], m.lta(t), m.ltb(t), m.ltlabel[t], m.ltstrength(t), "daN",
                     m.ltmat[t], m.ltweight(t), "g", m.ltloop[t], m.ltlooplen(t), "cm"});
        else if (sec == "c")
            f.write("(I2,x,A1,x,F6.2,x,A6,x,A15,x,F6.1,x,A3,x,A15,x,        F6.2,x,A3,x,A1,x,F6.2,"
                    "x,A2)",
                    {t, m.ltsec[t], m.lta(t), "", m.ltlabel[t], m.ltstrength(t), "daN",
                     m.ltmat[t], m.ltweight(t), "g", m.ltloop[t], m.ltlooplen(t), "cm"});
    }
}

}  // namespace

// A switched-off rod or shaping section vanishes with its title, while the others always print at
// least theirs.
void report_details(Model& m) {
    if (m.jonc_type >= 1) section8(m);
    if (m.shaping3d == 1) section9(m);
    section10(m);
    section11(m);
    section12(m);
    section14(m);
    section16(m);
}

// Each switch prints its line for 0 or 1; another value leaves the title with nothing under it.
void report_closing(Model& m) {
    RecordFile& f = m.report;
    f.free({});
    f.free({"18. SOME PANEL PARAMETERS FOR XFLR5 ANALYSIS"});
    f.free({dashes76});
    if (m.xflr5_on == 0) f.free({"No files for XFLR5"});
    if (m.xflr5_on == 1) f.free({"Read files inside xfl5 folder"});
    f.free({});
    f.free({"19. SOME SPECIAL PARAMETERS"});
    f.free({dashes76});
    if (m.special_on == 0) f.free({"No special parameters used in section 37"});
    if (m.special_on == 1) f.write("(I3,x,A)", {m.nspecial, "special codes used"});
}

}  // namespace cpw
