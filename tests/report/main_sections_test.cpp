// The report's header and first six sections, record by record, on a small wing filled by hand.

#include <algorithm>
#include <string>
#include <vector>

#include "fixture.hpp"

namespace cpw::reporttest {

namespace {

using Records = std::vector<std::string>;

// Two lines, two line types (one too short to list), seam adjustment on, and panel lengths
// that differ from their ribs by a few hundredths of a millimetre.
void lines_and_panels(Model& m) {
    m.nltot = 2;
    for (int c = 1; c <= 7; ++c) {
        m.corda(1, c) = c;
        m.corda(2, c) = 10 + c;
    }
    // Overwrites the 2 and 12 left by the loop. The level picks the type column, ctyplev + level,
    // so it has to be a real level that matches the types set below.
    m.corda(1, clev) = 1;
    m.corda(2, clev) = 2;
    // Line 2 passes a level-1 type too: the record shows its own level's type.
    m.corda(1, ctyplev + 1) = 3;
    m.corda(2, ctyplev + 1) = 9;
    m.corda(2, ctyplev + 2) = 12;
    m.llen(1) = 612.345;
    m.llene(1) = 614.5;
    m.lload(1) = 12.25;
    m.llen(2) = 1000;       // too wide for F6.2
    m.llene(2) = -0.001;    // rounds to a negative zero
    // 10000.00 needs eight characters and the load's field has seven, so the record shows seven
    // asterisks.
    m.lload(2) = 10000;
    m.ntypes = 2;
    // The type numbers differ from their table positions 1 and 2 on purpose: the list has to print
    // 12 from ltnum, not the index 2.
    m.ltnum(1) = 7;
    m.ltlen(1) = 0.99;      // below 1 cm: not listed
    m.ltnum(2) = 12;
    // Listed as twice this length, in metres: 2 * 1234.5 cm = 24.69 m.
    m.ltlen(2) = 1234.5;
    // Blank-padded to 30 characters, as is the material. The types record has room for the first
    // 15 only and shows "Dyneema-sheathe".
    m.ltlabel[2] = "Dyneema-sheathed-1.5" + std::string(10, ' ');
    m.ltmat[2] = "Aramid" + std::string(24, ' ');
    m.lta(2) = 1.5;
    m.ltlooplen(2) = 20;
    m.totlen = 123.456f;
    m.totlenl = 130.5f;
    // Replaces the fixture's 1000, the value with which section 5 says "Not used" and lists no
    // ribs.
    m.ndif = 20;
    m.ndifscale = 1.5;
    m.rib(1, adjdif) = 0.05;
    m.rib(2, adjdif) = 0;
    // Starts at 0 because the leading-edge distortions are listed from panel 0. Lengths are in
    // centimetres and the report shows millimetres, so 250 + 1 on rib 1 reads 2510.00.
    for (int i = 0; i <= 3; ++i) {
        m.rib(i, lexpl) = 250 + i;
        m.rib(i, lexrib) = 250.001 + i;
        m.rib(i, lexpr) = 249.99 + i;
        m.rib(i, linpl) = 200 + i;
        m.rib(i, linrib) = 200 + i;
        m.rib(i, linpr) = 200.0123 + i;
        // Counts in single-skin wings only, where it is added to the panel and rib lengths; the
        // double-surface figures come out without it.
        m.rib(i, lenvent) = 5;
        m.rib(i, lewex) = 0.5;
        // The distortion is lewex minus lewex0, here -1e-6 * i. Panel 0 gives an exact zero, while
        // panels 1 and 2 round to a zero that keeps its minus sign, "-0.0000".
        m.rib(i, lewex0) = 0.5 + 1e-6 * i;
    }
}

// Fills the tables, writes the report and reads it back. A test that changes the wing must do so
// before this call, and outside the fields that lines_and_panels sets, as those are overwritten.
// The wing is taken by reference so that the figures report_main stores in the model can be
// checked afterwards.
Records main_report(Wing& w) {
    lines_and_panels(w.m);
    report_main(w.m);
    return w.records();
}

}  // namespace

TEST(ReportMain, HeaderMainFiguresCalageAndRibs) {
    Wing w;
    const Records r = main_report(w);
    // Areas, spans and the arrow from the planform; the vault columns are taken as scaled
    // already, so a wing scale of 2 does not scale the arrow a second time. Cell widths of 1 m
    // overflow their field.
    const Records want = {
        "",
        " HALCYRAS WINGWORKS PARAGLIDING 1.0.0  version \"Meadows\"                                         ",
        " Written by the Canopywrights developers",
        " Questions and faults: see README.md",
        " Free to use, copy and change; given as is, without any warranty",
        "",
        "Brand: Halcyras                                          ",
        "Model: Test-3                                            ",
        "Scale: 2.00000",
        "Wing type is: ds (double surface)",
        "",
        " 1. MAIN PARAMETERS:",
        " -------------------------------------------------",
        "Flat area =   7.20 m2   77.5 ft2",
        "Flat span =   4.00 m    13.1 ft",
        "Flat A/R =    2.22",
        "",
        "Projected area =   5.80 m2   62.4 ft2",
        "Projected span =   3.20 m    10.5 ft",
        "Projected A/R =    1.77",
        "Flattening =       0.19",
        "",
        "More geometric parameters:",
        "Vault arrow =   1.00 m",
        "Proj_span/arrow =   3.20",
        "Line heigth (included risers) =   5.50 m",
        "Proj_span/Line_heigth =   0.64",
        "Karabiners - wingtip =    4.31 m",
        "Proj_span/(Karabiners - wingtip) =   0.74",
        "",
        "Planform geometric center of gravity at 36.50 % from leading edge",
        "Wing 3d estimated mass center:",
        "x=    0.00 cm",
        "y=   72.25 cm",
        "z=   -0.00 cm",
        "",
        " 2. CALAGE PROPERTIES:",
        " -------------------------------------------------",
        "Finesse GR    8.50",
        "Glide angle   6.71 deg",
        "AoA           7.50 deg",
        "Assiette     -0.79 deg",
        "Total height hcp (inc risers)   550. cm",
        "Risers    50. cm",
        "calage, pilot centering   30.00 %  60.00 cm",
        "plumb point (estimation)  31.00 %  62.00 cm",
        "karabiners (x,y,z)        21.00    60.00   550.00",
        "",
        " 3. RIB PROPERTIES:",
        " -------------------------------------------------",
        " Ribs number  =            6",
        " Cells number =            5",
        " Zero-thickness central cell",
        "",
        " Rib - Chord - washin - beta - Rot_z",
        " -------------------------------------------------",
        " 1     200.00   0.000   0.00   0.00",
        " 2     180.00   1.500  10.00  -2.50",
        " 3     160.00   3.250  45.12   0.00",
        "",
        " Cell   width (cm)",
        " 0        0.00",
        // cells of a metre take a wider field than the layout's
        " 1     100.00",
        " 2     100.00",
    };
    // Compares only the opening records, up to the cell widths; the sections after them have tests
    // of their own.
    EXPECT_EQ(Records(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(want.size())), want);
    // Sums trapezoids between ribs and doubles the half wing: mean chords 190 and 170 over cells
    // of 100 cm each give 36000 cm2, so 7.2 m2 in all.
    EXPECT_DOUBLE_EQ(w.m.flat_area, 7.2);
    EXPECT_DOUBLE_EQ(w.m.flat_span, 4.0);
    // The same chords over the vaulted cell widths of 90 and 70 cm: 17100 + 11900 = 29000 cm2,
    // doubled to 5.8 m2. Flattening compares the two areas, 1 - 5.8 / 7.2 = 0.19.
    EXPECT_DOUBLE_EQ(w.m.proj_area, 5.8);
    EXPECT_DOUBLE_EQ(w.m.proj_span, 3.2);
}

// A cargo canopy: 100 m2 and more, an aspect ratio past 10, its tip vaulted below the centre and
// a short line height. Every figure reads in full in a wider field.
TEST(ReportMain, MainFiguresTooWideForTheirFieldsReadInFull) {
    Wing w;
    for (int i = 1; i <= 3; ++i) {
        // Spans grow tenfold and chords twofold, so both areas grow by 20, to 144 and 116 m2.
        // Their ratio, and with it the flattening, stays at 0.19.
        for (int c : {xflat, xvault}) w.m.rib(i, c) *= 10;
        // The chord is a stored column, so it is scaled along with the two edges to remain their
        // difference.
        for (int c : {yle, yte, chord}) w.m.rib(i, c) *= 2;
    }
    // A tip 1 cm below the centre makes the arrow -0.01 m, and 32 / -0.01 gives the wide, negative
    // -3200.00.
    w.m.rib(3, zvault) = -1;
    // With the 50 cm risers the height reads 0.55 m; the span ratio is 32 / 0.05 = 640.
    w.m.line_height = 5;
    const Records r = main_report(w);
    const Records want = {
        "Flat area =  144.00 m2 1550.0 ft2",
        "Flat span =  40.00 m   131.2 ft",
        "Flat A/R =    11.11",
        "",
        "Projected area =  116.00 m2 1248.6 ft2",
        "Projected span =  32.00 m   105.0 ft",
        "Projected A/R =    8.83",
        "Flattening =       0.19",
        "",
        "More geometric parameters:",
        "Vault arrow =  -0.01 m",
        "Proj_span/arrow =  -3200.00",
        "Line heigth (included risers) =   0.55 m",
        "Proj_span/Line_heigth =  640.00",
    };
    const auto at = std::find(r.begin(), r.end(), want[0]);
    // Must stop the test here: the next line steps forward from this position, which is not
    // allowed from the end of the list.
    ASSERT_NE(at, r.end()) << "no flat-area record";
    EXPECT_EQ(Records(at, at + static_cast<std::ptrdiff_t>(want.size())), want);
}

TEST(ReportMain, LineTableTotalsAndTypes) {
    Wing w;
    const Records r = main_report(w);
    const Records want = {
        "",
        " 4. LINE MATRIX, LINE LENGTHS,AND LINE LOADS:",
        " Line-plan- level- order- ap  - r - row - rib -  L    -   length -length_e - load (Kg) - Type",
        " ----------------------------------------------------------------------------------------------",
        "  1     1     1     3     4     5     6     7    L =    612.35   614.50     12.25        3",
        // a length too wide for its field still reads in full; a load keeps its asterisks
        "  2    11     2    13    14    15    16    17    L =    1000.00    -0.00   *******       12",
        "",
        "Total line lengths (without loops) =    123.46 m",
        "Total line lengths (with loops) =    130.50 m",
        " (loops lengths according section 34 or internal predefined values)",
        "",
        " Minimal lengths by types, including loops:",
        "Type  12   24.69 m Dyneema-sheathe Aramid            1.50 mm loop  20.00 cm",
        "",
        " Additional detailed lines properties:",
        "",
        " Line - Lenght - LenghtL - Weight(g) - Area(mm2) -  x   -   y   -   z",
        "  1      0.00      0.00      0.00      0.00      0.00      0.00      0.00",
        "  2      0.00      0.00      0.00      0.00      0.00      0.00      0.00",
        "",
        "Total lines weight included risers:    0.000 kg",
        "Total lines area included risers:    0.000 m2",
        "Lines x-coordinate mass center:    0.000 cm",
        "Lines y-coordinate mass center:    0.000 cm",
        "Lines z-coordinate mass center:    0.000 cm",
    };
    // Searches from the heading, not from the blank record before it: `from` takes the first
    // match, and an empty string would match the blank record that opens the report.
    EXPECT_EQ(from(r, want[1], want.size() - 1), Records(want.begin() + 1, want.end()));
}

TEST(ReportMain, SeamAdjustmentInFreeFormReals) {
    Wing w;
    const Records r = main_report(w);
    const Records want = {
        "",
        " 5. Adjustment seam parameters on the inner side",
        " of extrados panels (fig. 10 of the manual)",
        " -------------------------------------------------",
        " Points number=           20   scale=    1.5000000000000000     ",
        " Rib=            1  dif=    5.0000000000000003E-002",
        " Rib=            2  dif=    0.0000000000000000     ",
        "",
    };
    EXPECT_EQ(from(r, want[1], want.size() - 1), Records(want.begin() + 1, want.end()));
}

TEST(ReportMain, SeamAdjustmentNotUsed) {
    Wing w;
    // Called directly, as main_report would set ndif to 20 and turn the adjustment on.
    report_main(w.m);
    const Records want = {" 5. Adjustment seam parameters on the inner side",
                          " of extrados panels (fig. 10 of the manual)",
                          " " + std::string(49, '-'), " Not used ( ndif=1000 )", "", "",
                          " 6. VERIFICATION Panels and rib differences (mm):"};
    EXPECT_EQ(from(w.records(), want[0], want.size()), want);
}

// The last column is the larger gap between the rib and its neighbours. On rib 1 the extrados
// lengths are 251, 251.001 and 250.99 cm, so the right-hand gap of 0.011 cm gives 0.110 mm. The
// tip has no panel at its right: it shows a dash and compares the left panel only.
TEST(ReportMain, PanelChecksTwoRowsPerRibAndTheTip) {
    Wing w;
    const Records r = main_report(w);
    const Records want = {
        "",
        " 6. VERIFICATION Panels and rib differences (mm):",
        " -------------------------------------------------",
        " NOTE: Maximal accuracy << 0.02 mm in extrados and intrados panels",
        "",
        " Number - Panel at left - Rib - Panel at right - max dif (mm)",
        "",
        " 1     2510.00   2510.01   2509.90     0.110 extra",
        " 1     2010.00   2010.00   2010.12     0.123 intra",
        "",
        " 2     2520.00   2520.01   2519.90     0.110 extra",
        " 2     2020.00   2020.00   2020.12     0.123 intra",
        "",
        " 3     2530.00   2530.01     -         0.010 extra",
        " 3     2030.00   2030.00     -         0.000 intra",
        "",
        " Panel distorsions in the leading edge (mm):",
        " -------------------------------------------",
        " Panel   D. extra   D. intra",
        "  0      0.0000    0.0000",
        "  1     -0.0000    0.0000",
        "  2     -0.0000    0.0000",
    };
    // Nothing follows the last panel.
    EXPECT_EQ(from(r, want[1], want.size()), Records(want.begin() + 1, want.end()));
}

// The vent length of 5 cm goes onto all three lengths, so rib 1 reads 2560.00 where a double
// surface reads 2510.00, and the difference stays 0.11 mm. The tip has no row here.
TEST(ReportMain, SingleSkinPanelChecksAddTheVentLengthOnOneRowPerRib) {
    Wing w;
    w.m.wtype = "ss";
    const Records r = main_report(w);
    const Records want = {
        " Number - Panel at left - Rib - Panel at right - max dif (mm)",
        " 1      2560.00   2560.01   2559.90      0.11",
        " 2      2570.00   2570.01   2569.90      0.11",
        "",
        " Panel distorsions in the leading edge (mm):",
    };
    EXPECT_EQ(from(r, want[0], want.size()), want);
    // A size of 1 means that the record was found, since `from` returns nothing when no record
    // matches.
    EXPECT_EQ(from(r, "Wing type is: ss (single skin)", 1).size(), 1u);
}

TEST(ReportMain, WingTypeLine) {
    const struct {
        const char* type;
        const char* line;   // nullptr: no wing-type line
    } cases[] = {{"ds", "Wing type is: ds (double surface)"},
                 {"ss", "Wing type is: ss (single skin)"},
                 {"pc", "Wing type is: pc (parachute)"},
                 {"xx", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // A new wing for each type, so that each report starts from an empty model and scratch
        // file.
        Wing w;
        w.m.wtype = c.type;
        report_main(w.m);
        const Records r = w.records();
        // Guards the fixed positions read below, the highest of which is r[11].
        ASSERT_GE(r.size(), 12u);
        EXPECT_EQ(r[8], "Scale: 2.00000");
        // An unknown type writes no line at all, not even an empty one: the blank that precedes
        // the first heading moves up to r[9], and the heading from r[11] to r[10].
        EXPECT_EQ(r[9], c.line ? c.line : "");
        EXPECT_EQ(r[c.line ? 11 : 10], " 1. MAIN PARAMETERS:");
    }
}

TEST(ReportMain, CentreCellWithWidth) {
    Wing w;
    // Ribs at 10, 30 and 50 cm. The centre cell spans both halves, 2 * 10 = 20 cm, the same width
    // as the others.
    for (int i = 1; i <= 3; ++i) w.m.rib(i, xflat) = 10 + 20 * (i - 1);
    report_main(w.m);
    const Records r = w.records();
    // The blank record directly after the cell count shows that the zero-thickness note is left
    // out once the centre cell has a width.
    EXPECT_EQ(from(r, " Cells number =            5", 2),
              (Records{" Cells number =            5", ""}));
    EXPECT_EQ(from(r, " Cell   width (cm)", 4),
              (Records{" Cell   width (cm)", " 0       20.00", " 1     20.00", " 2     20.00"}));
}

}  // namespace cpw::reporttest
