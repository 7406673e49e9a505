// Design-file sections 15 to 20: colour marks of the upper and lower surface, additional rib
// points, elastic corrections of the lines, DXF layer names and the mark-type table.

#include "driver/design_read.hpp"
#include "driver/driver.hpp"

namespace cpw {

namespace {

// The tables of one surface's colour marks (section 15 upper, 16 lower).
struct ColourTables {
    // The members are references, so colour_section fills the model's own tables and one routine
    // serves both surfaces. ncol keeps the count exactly as read, which includes -2; in that case
    // the real number of groups is in ncol4.
    int& ncol;
    int& ncol4;
    Table1<int>& rib;
    Table1<int>& nm;
    Table2<int>& code;
    Table2<double>& pc1;
    Table2<double>& pc2;
    // From here on the tables belong to the four-value form. They are written only when ncol is
    // -2, just as rib to pc2 are written only when ncol is 1 or more.
    Table1<int>& rib4;
    Table1<int>& nm4;
    Table2<int>& code4;
    Table2<double>& pa1;
    Table2<double>& pa2;
    Table2<double>& pa3;
    Table2<double>& pa4;
};

// Reads the line that opens a colour group, for both forms of marks. rib and nm refer to cells of
// the caller's tables, and nm is checked against max_colour_marks here because the caller then
// uses it as the limit of its loop over the marks. A group with 0 marks is accepted and has no
// mark lines.
void read_group_head(Model& m, int g, int& rib, int& nm) {
    Reader& r = m.design;
    const std::string what = "colour group " + str(g);
    r.read({&rib, &nm}, what + ": its rib and its number of marks (two integers)");
    check_rib(m, r, rib, what);
    check_range(r, nm, 0, max_colour_marks, what + ": the number of marks",
                "at most 100 marks per group");
}

// The first count selects the form: 1 or more means groups of three-value marks, while -2 means
// that a second count follows and the marks have four reals. Groups and marks are both numbered
// from 1, so mark 2 of group 3 lands in code(3, 2).
void colour_section(Model& m, ColourTables t, int section, std::string_view message) {
    Reader& r = m.design;
    begin_section(m, section, 3);
    r.read({&t.ncol}, "the number of colour groups (-2 for four-value marks)");
    if (t.ncol >= 1) {
        // The branch already ensures at least 1, so it is the upper limit that matters: it must
        // hold before g is used as a table index.
        check_range(r, t.ncol, 1, max_colour_groups, "the number of colour groups",
                    "at most 100 groups");
        for (int g = 1; g <= t.ncol; ++g) {
            read_group_head(m, g, t.rib(g), t.nm(g));
            for (int k = 1; k <= t.nm(g); ++k) {
                r.read({&t.code(g, k), &t.pc1(g, k), &t.pc2(g, k)},
                       "mark " + str(k) + " of colour group " + str(g) +
                           " (an integer and two reals)");
                check_percent(r, t.pc1(g, k),
                              "mark " + str(k) + " of colour group " + str(g) +
                                  ": its position in % of chord");
            }
        }
    } else if (t.ncol == -2) {
        // ncol stays at -2 and this count goes to ncol4, so the form that was read can still be
        // told from the model. Unlike the count above, this one may be 0, and then no group is
        // read.
        r.read({&t.ncol4}, "the number of colour groups of four-value marks");
        check_range(r, t.ncol4, 0, max_colour_groups, "the number of colour groups",
                    "at most 100 groups");
        for (int g = 1; g <= t.ncol4; ++g) {
            read_group_head(m, g, t.rib4(g), t.nm4(g));
            for (int k = 1; k <= t.nm4(g); ++k) {
                r.read({&t.code4(g, k), &t.pa1(g, k), &t.pa2(g, k), &t.pa3(g, k), &t.pa4(g, k)},
                       "mark " + str(k) + " of colour group " + str(g) +
                           " (an integer and four reals)");
            }
        }
    }
    // 0, -1 and any count below -2 read nothing more.
    section_read(m, message);
}

void section17(Model& m) {
    Reader& r = m.design;
    begin_section(m, 17, 3);
    r.read({&m.nextra_pts}, "the number of additional rib points");
    // The count is checked before the loop, since k indexes extra_x and extra_y. With 0 points the
    // section ends after this line.
    check_range(r, m.nextra_pts, 0, max_extra_pts, "the number of additional rib points",
                "at most 100 points");
    for (int k = 1; k <= m.nextra_pts; ++k) {
        r.read({&m.extra_x(k), &m.extra_y(k)},
               "additional rib point " + str(k) + " in % of chord (two reals)");
        // x runs along the chord and is held to a percentage, while y may lie on either side of it
        // and so may be negative.
        check_percent(r, m.extra_x(k), "additional rib point " + str(k) + ": x in % of chord");
        check_real(r, m.extra_y(k), -100, 100,
                   "additional rib point " + str(k) + ": y in % of chord");
    }
    section_read(m, "17-Aditional rib points read");
}

void section18(Model& m) {
    Reader& r = m.design;
    begin_section(m, 18, 3);
    r.read({&m.wload}, "the load on the lines in kg");
    // 0 leaves the lines without elastic correction.
    check_real(r, m.wload, 0, 100000, "the load on the lines in kg");
    // The shares form a triangle: the row for na anchors has na values, so the four rows give 2 +
    // 3 + 4 + 5 = 14 numbers. Load_share(3, 2) is the share of anchor 2 on a rib with 3 anchors.
    for (int na = 2; na <= 5; ++na) {
        // The number of values changes with na, so the list of targets is built at run time. Each
        // target points into load_share, and the read stores straight into the model.
        std::vector<Target> t;
        for (int k = 1; k <= na; ++k) t.push_back(&m.load_share(na, k));
        r.read(t, "the load shares in % of a rib with " + str(na) + " anchors (" + str(na) +
                      " reals)");
        for (int k = 1; k <= na; ++k)
            check_percent(r, m.load_share(na, k), "the load share in % of anchor " + str(k) +
                                                      " of a rib with " + str(na) + " anchors");
    }
    // The file has a fixed block of five plans with four levels each, 20 coefficients in all,
    // whatever the number of plans of the wing.
    for (int p = 1; p <= 5; ++p) {
        r.read({&m.elcoef(p, 1), &m.elcoef(p, 2), &m.elcoef(p, 3), &m.elcoef(p, 4)},
               "the elongation coefficients in % of plan " + str(p) + ", levels 1 to 4");
        for (int l = 1; l <= 4; ++l)
            check_percent(r, m.elcoef(p, l), "the elongation coefficient in % of plan " +
                                                 str(p) + ", level " + str(l));
    }
    section_read(m, "18-Elastic lines corrections read");
    // This is a warning and not an error, so the run goes on. A wing with 5 plans passes silently
    // and one with 6 gets the message.
    if (m.nplans > 5) {
        m.console.free({"Warning: the design file gives elastic coefficients for plans 1 to 5; "
                        "the lines of plans 6 and up get no elastic correction"});
    }
}

void section19(Model& m) {
    Reader& r = m.design;
    begin_section(m, 19, 3);
    int n = 0;
    r.read({&n}, "the number of layer names");
    check_range(r, n, 0, 1000, "the number of layer names", "at most 1000 names");
    // The extra element lets names be indexed from 1 to n, with slot 0 left empty. The vector must
    // have its full size before the loop, because the reads take the addresses of its elements.
    m.layer_name.assign(static_cast<std::size_t>(n) + 1, std::string());
    for (int j = 1; j <= n; ++j) {
        // The label has to be read to reach the name after it, but it is not kept.
        std::string label;
        r.read({Text{&label, 50}, Text{&m.layer_name[j], 50}},
               "layer name " + str(j) + " (a label and a name)");
    }
    section_read(m, "19-DXF layer names read");
}

void section20(Model& m) {
    Reader& r = m.design;
    begin_section(m, 20, 3);
    int n = 0;
    r.read({&n}, "the number of mark kinds");
    check_range(r, n, 0, max_mark_kinds, "the number of mark kinds", "at most 50 mark kinds");
    for (int j = 1; j <= n; ++j) {
        std::string label;
        // One row holds two shapes, each followed by its two sizes: typm1 with typm2 and typm3,
        // then typm4 with typm5 and typm6. Only the four sizes are range-checked below; the label
        // is dropped.
        r.read({Text{&label, 50}, &m.typm1(j), &m.typm2(j), &m.typm3(j), &m.typm4(j), &m.typm5(j),
                &m.typm6(j)},
               "mark kind " + str(j) +
                   " (a label, the drawn shape and two sizes, the cutting shape and two sizes)");
        // A zero or negative size is drawn as it stands (a negative one turns the mark over).
        for (double v : {m.typm2(j), m.typm3(j), m.typm5(j), m.typm6(j)})
            check_real(r, v, -1000, 1000, "a size of mark kind " + str(j) + " in mm");
    }
    section_read(m, "20-DXF mark types read");
}

}  // namespace

// The calls follow the order of the sections in the file, as all of them read on from the same
// Reader. The braced lists fill ColourTables by position, and many neighbouring members share a
// type, so two swapped tables would still compile and simply receive each other's values.
void read_sections_15_20(Model& m) {
    colour_section(m,
                   {m.ncol_ext, m.ncol_ext4, m.cole_rib, m.cole_nm, m.cole_code, m.xpc1e, m.xpc2e,
                    m.cole4_rib, m.cole4_nm, m.cole4_code, m.xpac1e, m.xpac2e, m.xpac3e,
                    m.xpac4e},
                   15, "15-Extrados colors read");
    colour_section(m,
                   {m.ncol_int, m.ncol_int4, m.coli_rib, m.coli_nm, m.coli_code, m.xpc1i, m.xpc2i,
                    m.coli4_rib, m.coli4_nm, m.coli4_code, m.xpac1i, m.xpac2i, m.xpac3i,
                    m.xpac4i},
                   16, "16-Intrados colors read");
    section17(m);
    section18(m);
    section19(m);
    section20(m);
}

}  // namespace cpw
