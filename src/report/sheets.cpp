// The texts that frame and explain the 2D drawing, and its trailer.

#include <string>

#include "records/fitted.hpp"
#include "dxf/dxf.hpp"
#include "report/report.hpp"

namespace cpw {

namespace {

// Row i-1, column j-1 holds the title of sheet i-j, so "3-2 LINES A" sits at titles[2][1]. The
// table sets only the title text: what is drawn on a sheet is picked by number in the switch of
// sheet_notes, so moving a title here does not move its content.
const char* const titles[4][8] = {
    {"1-1 PLANFORM AND VAULT", "1-2 RIBS", "1-3 EXTRADOS PANELS", "1-4 RIBS (FOR CUTTING TABLE)",
     "1-5 EXTRADOS PANELS (FOR CUTTING TABLE)", "1-6 MIDDLE UNLOADED RIBS",
     "1-7 NYLON RODS POCKETS, NOSE MYLARS", "1-8 MIDDLE AND MIDDLE OVALIZED AIRFOILS"},
    {"2-1 CALAGE ESTIMATION", "2-2 RIBS WASHIN ANGLE", "2-3 INTRADOS PANELS", "2-4 MINI-RIBS",
     "2-5 INTRADOS PANELS (FOR CUTTING TABLE)", "2-6 FULL DIAGONAL RIBS", "2-7", "2-8"},
    {"3-1 UPPER VIEW", "3-2 LINES A", "3-3 LINES B", "3-4 LINES C", "3-5 LINES D",
     "3-6 V-rib Type-6", "3-7", "3-8"},
    {"4-1 VAULT VIEW", "4-2 LATERAL VIEW", "4-3 BRAKE DISTRIBUTION", "4-4", "4-5 BRAKES", "4-6",
     "4-7 GENERAL NOTES", "4-8"},
};

struct Note {
    // Running offset handed to at(), which subtracts 700 before scaling; k = 30 therefore lies 670
    // scaled units before the sheet origin.
    float k;
    const char* text;
};

// The offsets are written out, not counted: 15 per line and 30 between groups of sheets, as from
// 150 to 180. An inserted line needs every later k moved by 15. The text at 120 continues the 1-6
// entry above it.
const Note sheet_notes_list[] = {
    {30.0f, "1-1: Planform and vault view (informative)"},
    {45.0f, "1-2: Ribs for plotter, one side"},
    {60.0f, "1-3: Extrados panels for plotter, one side"},
    {75.0f, "1-4: Ribs for laser cutting, one side. Units cm"},
    {90.0f, "1-5: Extrados for laser cutting, one side.Units cm"},
    {105.0f, "1-6: Middle unloaded ribs for laser cutting,"},
    {120.0f, "     one side Units cm"},
    {135.0f, "1-7: Rods pockets and nylons lengths, mylars"},
    {150.0f, "1-8: Intermediate and ovalized airfoils"},
    {180.0f, "2-1: Calage estimation, speed and trim systems"},
    {195.0f, "2-2: Ribs printed with washin angle (informative)"},
    {210.0f, "2-3: Intrados panels for plotter, one side"},
    {225.0f, "2-4: Mini-ribs horizontal and diagonal"},
    {240.0f, "2-5: Intrados for laser cutting, one side"},
    {255.0f, "2-6: Full diagonal ribs laser, one side"},
    {270.0f, "2-7: Free"},
    {300.0f, "3-1: Upper view 3D (informative)"},
    {315.0f, "3-2: Lines A"},
    {330.0f, "3-3: Lines B"},
    {345.0f, "3-4: Lines C"},
    {360.0f, "3-5: Lines D"},
    {375.0f, "3-6: V-rib type-6"},
    {390.0f, "3-7: Free"},
    {420.0f, "4-1: Vault view (informative)"},
    {435.0f, "4-2: Lateral view (informative)"},
    {450.0f, "4-3: Brake distribution (informative)"},
    {465.0f, "4-4: Free"},
    {480.0f, "4-5: Brake lines"},
    {495.0f, "4-6: Free"},
    {510.0f, "4-7: General notes"},
};

// Sheet origins: the columns and rows added step by step, as the sheet frames are laid out.
struct Grid {
    double x[9];   // x[j], j = 1..8
    double y[5];   // y[i], i = 1..4
};

// Here s is the drawing scale xkf. With s = 1 the columns start at 0, 1260, 2520 and so on up to
// 8820, and the rows at 800, 1690.95, 2581.9 and 3472.85, apart from the rounding of the
// single-precision row step.
Grid grid(double s) {
    // Zeroes the elements at index 0, which exist so that the indices match the sheet numbers.
    Grid g{};
    g.x[1] = 0.0;
    for (int j = 2; j <= 8; ++j) g.x[j] = g.x[j - 1] + 1260 * s;
    g.y[1] = 800 * s;
    for (int i = 2; i <= 4; ++i) g.y[i] = g.y[i - 1] + static_cast<double>(890.95f) * s;
    return g;
}

// y of a list text at running offset k below a sheet's title point.
double at(double y0, float k, double s) { return y0 + static_cast<double>(k - 700.0f) * s; }

// The flat area, span and aspect ratio are those that section 1 of the report stores in the model,
// so report_main has to run before this.
void planform_data(Model& m, double s) {
    // When rib 1 lies within 0.01 of the centre line, the centre cell has no width and is not
    // counted: 20 ribs per half wing give 38 cells instead of 39.
    const int cells = m.rib(1, xflat) <= static_cast<double>(0.01f) ? 2 * m.nribs - 2
                                                                     : 2 * m.nribs - 1;
    txt(m, 0, 500 * s, 10, 0, m.brand, 7);
    txt(m, 190, 500 * s, 10, 0, m.model, 7);
    txt(m, 0, 520 * s, 10, 0, "Flat area (m2) :", 7);
    txt(m, 170, 520 * s, 10, 0, format("(F5.2)", {m.flat_area}), 7);
    txt(m, 0, 540 * s, 10, 0, "Flat span (m) :", 7);
    txt(m, 170, 540 * s, 10, 0, format("(F5.2)", {m.flat_span}), 7);
    txt(m, 0, 560 * s, 10, 0, "Flat aspect ratio :", 7);
    txt(m, 170, 560 * s, 10, 0, format("(F5.2)", {m.flat_ar}), 7);
    txt(m, 0, 580 * s, 10, 0, "Cells number :", 7);
    txt(m, 170, 580 * s, 10, 0, format("(I3)", {cells}), 7);
}

void rod_list(Model& m, const Grid& g, double s) {
    if (m.jonc_type < 1) return;
    const double x = g.x[7] + 400 * s;
    // Runs on through all blocs without a reset, so each list starts after the one before it,
    // however many ribs that had.
    float k = 0.0f;
    const int nblocs = m.nblocs < max_rod_blocs ? m.nblocs : max_rod_blocs;
    for (int b = 1; b <= nblocs; ++b) {
        // A bloc heading does not advance k, so without this shift it would land on the last rod
        // of the previous bloc. If bloc 1 has one group of three ribs, k ends at 60 and the
        // heading of bloc 2 stands at 60 scaled units plus 40 unscaled ones.
        const double yb = static_cast<double>(40.0f * static_cast<float>(b - 1));
        txt(m, x, at(g.y[1] + yb, k, s), m.text_h1, 0,
            format("(A25,I2,A1)", {"List of nylon rods (bloc ", b, ")"}), 7);
        // The group count comes from the model and is capped at the table size, as the bloc count
        // is, so that the lookups below stay inside their tables.
        const int ngr = m.bloc_ngr(b) < max_rod_groups ? m.bloc_ngr(b) : max_rod_groups;
        for (int gr = 1; gr <= ngr; ++gr) {
            k += 15.0f;
            txt(m, x, at(g.y[1] + yb, k, s), m.text_h2, 0, format("(A5,I3)", {"Group ", gr}), 7);
            for (int r = m.jgr_rib1(b, gr); r <= m.jgr_rib2(b, gr); ++r) {
                k += 15.0f;
                // A rib number outside the rod table keeps its line in the list, with length 0.0,
                // instead of being read out of bounds.
                const double len = r >= 0 && r <= max_rib_rows ? m.joncf(r, b, gr, 6) : 0.0;
                txt(m, x, at(g.y[1] + yb, k, s), m.text_h2, 0,
                    format("(A5,I3,2x,F7.1)", {"Jonc ", r, len}), 7);
            }
        }
    }
}

// The lines first..last with their labels and lengths, under a heading.
void line_list(Model& m, double x0, double y0, double s, int first, int last) {
    // The same text height as the labels that lines_list draws beside the lines.
    const double h = m.typm3(9);
    txt(m, x0 - 500 * s, y0 - 718 * s, h, 0, "Line - Label - Length", 7);
    float k = 0.0f;
    // Both ends are clamped to the existing lines. A range that is empty after this, such as brake
    // lines when nltot equals nlmain, leaves the heading alone on the sheet.
    if (first < 1) first = 1;
    if (last > m.nltot) last = m.nltot;
    for (int i = first; i <= last; ++i) {
        k += 18.0f;
        // F5.1 holds lengths up to 999.9 cm; position 2, the length, takes a wider field from
        // 1000.0 on. The labels in llabel are filled by lines_list, which must have run before.
        txt(m, x0 - 500 * s, at(y0, k, s), h, 0,
            format_fitted("(I3,3x,A4,3x,F5.1)", {i, std::string_view(m.llabel[i]), m.llene(i)},
                          {2}),
            7);
    }
}

// The list of plan p on sheet 3-(p+1); each plan ends where the next one starts.
void plan_list(Model& m, const Grid& g, double s, int p) {
    if (m.nplans < p) return;
    if (p == 1) {
        // With one plan and no brake line nothing marks the end of plan A.
        const int end = m.plan_first(2) > 0 ? m.plan_first(2) - 1 : m.nlmain;
        line_list(m, g.x[2], g.y[3], s, 1, end);
        return;
    }
    if (m.nplans == p) m.plan_first(p + 1) = m.nlmain + 1;
    line_list(m, g.x[p + 1], g.y[3], s, m.plan_first(p), m.plan_first(p + 1) - 1);
}

// Fills sheet 4-7 in three columns around its origin: the sheet index at -500, units and sewing
// widths at -100, and the rib number code at +300, all scaled by s.
void general_notes(Model& m, const Grid& g, double s) {
    const double y0 = g.y[4];
    const double h1 = m.text_h1, h2 = m.text_h2;
    double x = g.x[7] - 500 * s;
    txt(m, x, at(y0, 0.0f, s), h1, 0, "PLANS GENERAL NOTES", 7);
    for (const Note& n : sheet_notes_list) txt(m, x, at(y0, n.k, s), h2, 0, n.text, 7);

    x = g.x[7] - 100 * s;
    txt(m, x, at(y0, 0.0f, s), h1, 0, "UNITS", 7);
    txt(m, x, at(y0, 30.0f, s), h2, 0, "Main units are centimeters. Scale x10 to use in mm", 7);
    txt(m, x, at(y0, 60.0f, s), h1, 0, "WIDTHS FOR SEWING AND OFFSETS", 7);
    // Each row carries its own layout because the A field must equal the length of its text,
    // closing blank included: a longer text would be cut and a shorter one shifted right. Change
    // the two together.
    struct Width {
        float k;
        const char* layout;
        const char* text;
        double value;
    };
    const Width widths[] = {
        {90.0f, "(A32,F6.2)", "Lateral width in extrados (mm): ", m.sewex_lat},
        {105.0f, "(A31,F6.2)", "Width in leading edge ex (mm): ", m.sewex_le},
        {120.0f, "(A32,F6.2)", "Width in trailing edge ex (mm): ", m.sewex_te},
        {135.0f, "(A32,F6.2)", "Lateral width in intrados (mm): ", m.sewin_lat},
        {150.0f, "(A31,F6.2)", "Width in leading edge in (mm): ", m.sewin_le},
        {165.0f, "(A32,F6.2)", "Width in trailing edge in (mm): ", m.sewin_te},
        {180.0f, "(A28,F6.2)", "Lateral width in ribs (mm): ", m.sewrib},
        // The section-12 loop keeps this allowance in cm.
        {195.0f, "(A30,F6.2)", "Lateral width in V-ribs (mm): ", m.sewvrib * 10},
        {210.0f, "(A35,F6.2)", "General offset lateral points (mm): ", m.typm6(1)},
    };
    for (const Width& w : widths)
        txt(m, x, at(y0, w.k, s), h2, 0, format(w.layout, {w.text, w.value}), 7);
    txt(m, x, at(y0, 240.0f, s), h2, 0,
        format("(A28,A14,F6.2)", {"Distance between equidistant", " points (cm): ", m.dmarks}), 7);

    x = g.x[7] + 300 * s;
    txt(m, x, at(y0, 0.0f, s), h1, 0, "\"ROMAN\" NUMBERS CODIFICATION", 7);
    txt(m, x, at(y0, 15.0f, s), h1, 0, "Numbering panels, ribs, mini-ribs, V-ribs", 7);
    // Starts below the two headings at 0 and 15; rib i stands at 45 + 15 * (i - 1), so rib 10 at
    // 180.
    float k = 45.0f;
    for (int i = 1; i <= m.nribs; ++i, k += 15.0f) {
        const double y = at(y0, k, s);
        txt(m, x, y, h2, 0, format("(A7,I3,A3)", {"Number ", i, " = "}), 7);
        // Takes the same y as the text before it, so that the coded number stands on the line of
        // its plain one.
        romano(m, i, g.x[7] + 400 * s, y, 0.0, 3.0, 7);
    }
}

}  // namespace

// Goes through the 32 sheets, draws each title and adds the content its number calls for. It
// relies on results left in the model: the flat figures from report_main, and the labels, plan
// starts and final lengths from lines_list, so both must come first.
void sheet_notes(Model& m) {
    const double s = m.xkf;
    const Grid g = grid(s);
    txt(m, -630 * s, -100 * s, 50, 0, m.brand, 3);
    txt(m, 600 * s, -100 * s, 50, 0, m.model, 1);
    txt(m, 1400 * s, -100 * s, 50, 0, m.version, 3);

    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 8; ++j) {
            txt(m, g.x[j], g.y[i], 12, 0, titles[i - 1][j - 1], 7);
            // Row and column as two digits, so that case 23 reads as sheet 2-3.
            const int sheet = 10 * i + j;
            switch (sheet) {
                case 11: planform_data(m, s); break;
                case 13:
                case 15:
                    txt(m, g.x[j], g.y[1] - 810 * s, 10, 0, "Leading edge", 7);
                    txt(m, g.x[j], g.y[1] - 160 * s, 10, 0, "Trailing edge", 7);
                    break;
                case 23:
                case 25:
                    // The two captions change places against the extrados sheets 1-3 and 1-5: here
                    // the trailing edge takes the -810 position and the leading edge the -160 one.
                    txt(m, g.x[j], g.y[2] - 810 * s, 10, 0, "Trailing edge", 7);
                    txt(m, g.x[j], g.y[2] - 160 * s, 10, 0, "Leading edge", 7);
                    break;
                case 17: rod_list(m, g, s); break;
                case 32:
                case 33:
                case 34:
                // Sheets 3-2 to 3-5 show plans 1 to 4, hence j - 1.
                case 35: plan_list(m, g, s, j - 1); break;
                case 45: line_list(m, g.x[5], g.y[4], s, m.nlmain + 1, m.nltot); break;
                case 47: general_notes(m, g, s); break;
                default: break;
            }
        }
    }
    // The trailer closes the drawing, so anything meant for the 2D file has to be drawn before
    // this call.
    dxfend(m.dxf2d);
}

}  // namespace cpw
