// Report header and sections 1 to 6: the wing's main figures, its calage, the rib and line
// tables and the checks of the pattern development.

#include <algorithm>
#include <cmath>
#include <string>

#include "records/fitted.hpp"
#include "report/report.hpp"
#include "report/report_common.hpp"

namespace cpw {

namespace {

// Square feet per m2 and metres per foot, single-precision constants as the report has them.
constexpr double ft2_per_m2 = 10.763899803161621;
constexpr double m_per_ft = 0.30480000376701355;
// Rib 1 closer to the centre line than this makes a centre cell of no width.
constexpr double centre_gap = static_cast<double>(0.01f);

const std::string dashes49(49, '-');

// Area of the whole wing in m2 from the half-wing planform taken along column c (xflat or
// xvault): the centre strip and a trapezoid per cell.
double wing_area(const Model& m, int c) {
    const Table2<double>& R = m.rib;
    double s = (R(1, yte) - R(1, yle)) * R(1, c);
    for (int i = 1; i <= m.nribs - 1; ++i)
        s += (R(i, yte) - R(i, yle) + R(i + 1, yte) - R(i + 1, yle)) * 0.5 *
             (R(i + 1, c) - R(i, c));
    return 2 * s / 10000;
}

void header(Model& m) {
    RecordFile& f = m.report;
    f.free({});
    f.write("(A31,1x,A6,1x,A7,1x,A50)",
            {" HALCYRAS WINGWORKS PARAGLIDING", m.version, "version", m.release_name});
    // The same credits as the banner.
    f.free({"Written by the Canopywrights developers"});
    f.free({"Questions and faults: see README.md"});
    f.free({"Free to use, copy and change; given as is, without any warranty"});
    f.free({});
    f.write("(A6,x,A)", {"Brand:", m.brand});
    f.write("(A6,x,A)", {"Model:", m.model});
    f.write("(A6,x,F7.5)", {"Scale:", m.wscale});
    const std::string t = m.wtype.substr(0, 2);
    const char* kind = t == "ds" ? "(double surface)"
                       : t == "ss" ? "(single skin)"
                       : t == "pc" ? "(parachute)"
                                   : nullptr;
    if (kind) f.write("(A,x,A,x,A)", {"Wing type is:", t, kind});
}

void section1(Model& m) {
    RecordFile& f = m.report;
    const Table2<double>& R = m.rib;
    const int n = m.nribs;
    const double sf = wing_area(m, xflat);
    const double bf = R(n, xflat) * 2 / 100;
    const double sp = wing_area(m, xvault);
    const double bp = R(n, xvault) * 2 / 100;
    m.flat_area = sf;
    m.flat_span = bf;
    m.flat_ar = bf * bf / sf;
    m.proj_area = sp;
    m.proj_span = bp;
    m.proj_ar = bp * bp / sp;
    // The vault columns are already scaled by wscale as read: the arrow and the tip distance
    // take them as they are.
    const double arrow = (R(n, zvault) - R(1, zvault)) / 100;
    const double dz = m.line_height - R(n, zvault);
    const double dk = std::sqrt(dz * dz + (bp * 50) * (bp * 50)) / 100;

    f.free({});
    f.free({"1. MAIN PARAMETERS:"});
    f.free({dashes49});
    // Every figure here may outgrow its field (a cargo canopy of 100 m2, a tip vaulted below
    // the centre): it then takes the field that holds it.
    auto fig = [&](std::string_view layout, std::initializer_list<Item> items,
                   std::initializer_list<int> wide) { put_lengths(m, f, layout, items, wide); };
    fig("(A,1x,F5.2,A,F6.1,A)", {"Flat area = ", sf, " m2 ", sf * ft2_per_m2, " ft2"}, {1, 3});
    fig("(A,1x,F5.2,A,F6.1,A)", {"Flat span = ", bf, " m  ", bf / m_per_ft, " ft"}, {1, 3});
    fig("(A,3x,F4.2)", {"Flat A/R = ", ratio(bf * bf, sf)}, {1});
    f.free({});
    fig("(A,1x,F5.2,A,F6.1,A)", {"Projected area = ", sp, " m2 ", sp * ft2_per_m2, " ft2"},
        {1, 3});
    fig("(A,1x,F5.2,A,F6.1,A)", {"Projected span = ", bp, " m  ", bp / m_per_ft, " ft"}, {1, 3});
    fig("(A,1x,F4.2)", {"Projected A/R =   ", ratio(bp * bp, sp)}, {1});
    fig("(A,5x,F5.2)", {"Flattening = ", ratio(sf - sp, sf)}, {1});
    f.free({});
    f.write("(A)", {"More geometric parameters:"});
    fig("(A,1x,F5.2,A)", {"Vault arrow = ", arrow, " m"}, {1});
    // A flat vault has no arrow to compare the span with.
    fig("(A,1x,F5.2)", {"Proj_span/arrow = ", ratio(bp, arrow)}, {1});
    fig("(A,1x,F5.2,A)",
        {"Line heigth (included risers) = ", (m.riser_length + m.line_height) / 100, " m"}, {1});
    fig("(A,1x,F5.2)", {"Proj_span/Line_heigth = ", ratio(bp * 100, m.line_height)}, {1});
    fig("(A,2x,F5.2,A)", {"Karabiners - wingtip = ", dk, " m"}, {1});
    fig("(A,1x,F5.2)", {"Proj_span/(Karabiners - wingtip) = ", ratio(bp, dk)}, {1});
    f.free({});
    fig("(A,F5.2,A)",
        {"Planform geometric center of gravity at ", m.cg_pct, " % from leading edge"}, {1});
    f.write("(A)", {"Wing 3d estimated mass center:"});
    fig("(A3,F7.2,x,A2)", {"x= ", m.wcgx, "cm"}, {1});
    fig("(A3,F7.2,x,A2)", {"y= ", m.wcgy, "cm"}, {1});
    fig("(A3,F7.2,x,A2)", {"z= ", m.wcgz, "cm"}, {1});
}

void section2(Model& m) {
    RecordFile& f = m.report;
    f.free({});
    f.free({"2. CALAGE PROPERTIES:"});
    f.free({dashes49});
    // A wing pitched nose down by ten degrees or more still shows its angles.
    f.record(format_fitted("(A,1x,F5.2)", {"Finesse GR  ", m.finesse}, {1}));
    f.record(format_fitted("(A,1x,F5.2,x,A3)", {"Glide angle ", m.glide_angle, "deg"}, {1}));
    f.record(format_fitted("(A,9x,F5.2,x,A3)", {"AoA ", m.aoa, "deg"}, {1}));
    f.record(format_fitted("(A,4x,F5.2,x,A3)", {"Assiette ", m.assiette, "deg"}, {1}));
    f.write("(A,1x,F6.0,A)", {"Total height hcp (inc risers)", m.hcp, " cm"});
    f.write("(A,1x,F6.0,A)", {"Risers", m.riser_length, " cm"});
    f.write("(A,1x,F6.2,x,A,x,F6.2,x,A2)",
            {"calage, pilot centering ", m.calage_pct, "%", m.calage_cm, "cm"});
    f.write("(A,1x,F6.2,x,A,x,F6.2,x,A2)",
            {"plumb point (estimation)", m.plumb_pct, "%", m.plumb_cm, "cm"});
    f.write("(A,3(2x,F7.2))", {"karabiners (x,y,z)    ", m.xkarab, m.ykarab, m.zkarab});
    f.free({});
}

void section3(Model& m) {
    RecordFile& f = m.report;
    const Table2<double>& R = m.rib;
    f.free({"3. RIB PROPERTIES:"});
    f.free({dashes49});
    f.free({"Ribs number  = ", 2 * m.nribs});
    f.free({"Cells number = ", 2 * m.nribs - 1});
    if (R(1, xflat) < centre_gap) f.free({"Zero-thickness central cell"});
    f.free({});
    f.free({"Rib - Chord - washin - beta - Rot_z"});
    f.free({dashes49});
    // Chords and cell widths are cut from: a wide one takes a wider field, never asterisks.
    for (int i = 1; i <= m.nribs; ++i)
        f.record(format_fitted("(I2,5x,F6.2,2x,F6.3,2x,F5.2,2x,F5.2)",
                               {i, R(i, chord), R(i, washin), R(i, beta), R(i, rotz)}, {1}));
    f.free({});
    f.free({"Cell   width (cm)"});
    f.record(format_fitted("(I2,7x,F5.2)", {0, 2 * R(1, xflat)}, {1}));
    for (int i = 1; i <= m.nribs - 1; ++i)
        f.record(format_fitted("(I2,5x,F5.2)", {i, R(i + 1, xflat) - R(i, xflat)}, {1}));
}

// The line type that line l's own level carries.
int level_type(const Model& m, int l) {
    const int lev = m.corda(l, clev);
    return lev >= 1 && lev <= max_levels ? m.corda(l, ctyplev + lev) : 0;
}

void section4(Model& m) {
    RecordFile& f = m.report;
    const Table2<int>& C = m.corda;
    const int nl = std::min(m.nltot, max_lines);
    f.free({});
    f.free({"4. LINE MATRIX, LINE LENGTHS,AND LINE LOADS:"});
    f.free({"Line-plan- level- order- ap  - r - row - rib -  L    -   length -length_e - load "
            "(Kg) - Type"});
    f.free({std::string(94, '-')});
    // The lengths a workshop cuts from: a line of 10 m or more still reads in full.
    for (int l = 1; l <= nl; ++l)
        put_lengths(m, f, "(8(I3,3x),A,3x,2(F6.2,3x),F7.2,7x,I2)",
                    {l, C(l, cplan), C(l, clev), C(l, cord), C(l, cnpath), C(l, cnlev), C(l, crow),
                     C(l, crib), " L = ", m.llen(l), m.llene(l), m.lload(l), level_type(m, l)},
                    {9, 10});
    f.free({});
    line_totals(m, f);
    f.free({});
    f.free({"Additional detailed lines properties:"});
    f.free({});
    f.free({"Line - Lenght - LenghtL - Weight(g) - Area(mm2)", " -  x   -   y   -   z"});
    for (int l = 1; l <= nl; ++l)
        put_lengths(m, f, "(I3,7(x,F9.2))",
                    {l, m.llenm(l), m.llenl(l), m.lweight(l), m.lsurf(l), m.xlmid(l), m.ylmid(l),
                     m.zlmid(l)},
                    {1, 2});
    f.free({});
    f.write("(A,x,F8.3,x,A2)", {"Total lines weight included risers:", m.lmass, "kg"});
    f.write("(A,x,F8.3,x,A2)", {"Total lines area included risers:", m.larea, "m2"});
    f.write("(A,x,F8.3,x,A2)", {"Lines x-coordinate mass center:", m.lcgx, "cm"});
    f.write("(A,x,F8.3,x,A2)", {"Lines y-coordinate mass center:", m.lcgy, "cm"});
    f.write("(A,x,F8.3,x,A2)", {"Lines z-coordinate mass center:", m.lcgz, "cm"});
}

void section5(Model& m) {
    RecordFile& f = m.report;
    f.free({});
    f.free({"5. Adjustment seam parameters on the inner side"});
    f.free({"of extrados panels (fig. 10 of the manual)"});
    f.free({dashes49});
    if (m.ndif != 1000) {
        f.free({"Points number= ", m.ndif, "  scale= ", m.ndifscale});
        for (int i = 1; i <= m.nribs - 1; ++i)
            f.free({"Rib= ", i, " dif= ", m.rib(i, adjdif)});
    } else {
        f.free({"Not used ( ndif=1000 )"});
    }
    f.free({});
}

// The larger gap between the rib and either panel edge, in mm, held in single precision.
float worst_mm(double left, double rib, double right) {
    const float d = static_cast<float>(std::max(std::fabs(left - rib), std::fabs(right - rib)));
    return d * 10.0f;
}

float gap_mm(double a, double b) { return static_cast<float>(std::fabs(a - b)) * 10.0f; }

void section6(Model& m) {
    RecordFile& f = m.report;
    const Table2<double>& R = m.rib;
    const int n = m.nribs;
    f.free({});
    f.free({"6. VERIFICATION Panels and rib differences (mm):"});
    f.free({dashes49});
    f.free({"NOTE: Maximal accuracy ", "<< 0.02 mm in extrados and intrados panels"});
    f.free({});
    f.free({"Number - Panel at left - Rib - Panel at right -", " max dif (mm)"});
    if (m.wtype.substr(0, 2) == "ss") {
        for (int i = 1; i <= n - 1; ++i) {
            const double v = R(i, lenvent);
            f.write("(I2,3x,F10.2,F10.2,F10.2,F10.2,F10.2)",
                    {i, 10 * (R(i, lexpl) + v), 10 * (R(i, lexrib) + v), 10 * (R(i, lexpr) + v),
                     worst_mm(R(i, lexpl), R(i, lexrib), R(i, lexpr))});
        }
    } else {
        for (int i = 1; i <= n - 1; ++i) {
            f.free({});
            f.write("(I2,2x,F10.2,F10.2,F10.2,F10.3,A6)",
                    {i, 10 * R(i, lexpl), 10 * R(i, lexrib), 10 * R(i, lexpr),
                     worst_mm(R(i, lexpl), R(i, lexrib), R(i, lexpr)), " extra"});
            f.write("(I2,2x,F10.2,F10.2,F10.2,F10.3,A6)",
                    {i, 10 * R(i, linpl), 10 * R(i, linrib), 10 * R(i, linpr),
                     worst_mm(R(i, linpl), R(i, linrib), R(i, linpr)), " intra"});
        }
        f.free({});
        f.write("(I2,2x,F10.2,F10.2,A10,F10.3,A6)",
                {n, 10 * R(n, lexpl), 10 * R(n, lexrib), "   -    ",
                 gap_mm(R(n, lexpl), R(n, lexrib)), " extra"});
        f.write("(I2,2x,F10.2,F10.2,A10,F10.3,A6)",
                {n, 10 * R(n, linpl), 10 * R(n, linrib), "   -    ",
                 gap_mm(R(n, linpl), R(n, linrib)), " intra"});
    }
    f.free({});
    f.free({"Panel distorsions in the leading edge (mm):"});
    f.free({std::string(43, '-')});
    f.free({"Panel   D. extra   D. intra"});
    for (int i = 0; i <= n - 1; ++i)
        f.write("(I3,2x,F10.4,F10.4)",
                {i, 10 * (R(i, lewex) - R(i, lewex0)), 10 * (R(i, lewin) - R(i, lewin0))});
}

}  // namespace

void report_main(Model& m) {
    header(m);
    section1(m);
    section2(m);
    section3(m);
    section4(m);
    section5(m);
    section6(m);
}

}  // namespace cpw
