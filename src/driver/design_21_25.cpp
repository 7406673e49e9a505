// Design-file sections 21 to 25: nylon rods, nose mylars, the tab-reinforcement flag and the
// colours of the 2D and 3D drawings.

#include "driver/design_read.hpp"
#include "driver/driver.hpp"

namespace cpw {

namespace {

// Shared by the rod and mylar groups. Both limits are checked as ribs because callers use them to
// index the rib table, and a range that runs backwards is refused since a loop over it would
// quietly cover no rib. First and last may be the same rib.
void read_rib_range(Model& m, int& id, int& r1, int& r2, const std::string& what) {
    Reader& r = m.design;
    r.read({&id, &r1, &r2}, what + ": its number, first rib and last rib (three integers)");
    check_rib(m, r, r1, what + ": the first rib");
    check_rib(m, r, r2, what + ": the last rib");
    if (r1 > r2) {
        r.fail(what + ": the first rib " + str(r1) + " lies after the last rib " + str(r2));
    }
}

// Rod and mylar shapes are % of chord and pocket offsets mm: ten chords or a metre is past any.
constexpr double max_shape = 1000;

// Fills row (b, g) of any table with four values per group, which lets the upper rod, the lower
// rod and the pocket offsets share one reader and one set of limits.
void read_four(Reader& r, Table3<double>& t, int b, int g, const std::string& what) {
    r.read({&t(b, g, 1), &t(b, g, 2), &t(b, g, 3), &t(b, g, 4)}, what + " (four reals)");
    for (int k = 1; k <= 4; ++k)
        check_real(r, t(b, g, k), -max_shape, max_shape, what + ": value " + str(k));
}

// Groups of bloc b: type 1 has an upper and a lower rod and pocket offsets, type 2 a free rod.
void read_rod_groups(Model& m, int b) {
    Reader& r = m.design;
    // The number of groups and the type of the bloc must already be in the model, so section21
    // sets both before it calls this.
    const int n = m.bloc_ngr(b);
    for (int g = 1; g <= n; ++g) {
        const std::string what = "rod group " + str(g) + " of bloc " + str(b);
        read_rib_range(m, m.jgr_id(b, g), m.jgr_rib1(b, g), m.jgr_rib2(b, g), what);
        if (m.bloc_type(b) == 1) {
            read_four(r, m.xextraa, b, g, what + ": the upper rod");
            read_four(r, m.xintraa, b, g, what + ": the lower rod");
        } else {
            r.read({&m.x21(b, g, 1), &m.x21(b, g, 2), &m.x21(b, g, 3), &m.x21(b, g, 4),
                    &m.x21(b, g, 5)},
                   what + ": the rod (five reals)");
            for (int k = 1; k <= 5; ++k)
                check_real(r, m.x21(b, g, k), -max_shape, max_shape,
                           what + ": rod value " + str(k));
        }
        // Both types of bloc close a group with this line, so it stands outside the branch.
        read_four(r, m.sjoo, b, g, what + ": the pocket offsets in mm");
    }
}

// The limit must be tested here because the group number later indexes the rod tables. A bloc with
// 0 groups is accepted and reads no group lines.
void read_group_count(Reader& r, int& n, const std::string& what) {
    r.read({&n}, "the number of groups of " + what + "");
    check_range(r, n, 0, max_rod_groups, "the number of groups of " + what,
                "at most 100 groups per bloc");
}

void section21(Model& m) {
    Reader& r = m.design;
    begin_section(m, 21, 3);
    r.read({&m.jonc_type}, "the rod layout (0 none, 1 one bloc, 2 blocs)");
    if (m.jonc_type == 0) {
        m.nblocs = 0;
    } else if (m.jonc_type == 1) {
        // With layout 1 the file states neither a type nor a number for its only bloc. They are
        // filled in here and below, so the model looks like a list with one bloc. The type has to
        // be set before the groups are read, since read_rod_groups branches on it.
        m.bloc_type(1) = 1;
        read_group_count(r, m.bloc_ngr(1), "bloc 1");
        read_rod_groups(m, 1);
        // Every rib is first marked as having no group, then each group marks its own range. Where
        // ranges overlap the later group wins: with group 1 on ribs 1 to 5 and group 2 on ribs 5
        // to 8, rib 5 gets 2.
        for (int i = 1; i <= m.nribs; ++i) m.rib(i, joncgrp) = 0.0;
        for (int g = 1; g <= m.bloc_ngr(1); ++g) {
            for (int i = m.jgr_rib1(1, g); i <= m.jgr_rib2(1, g); ++i) m.rib(i, joncgrp) = g;
        }
        m.nblocs = 1;
        m.bloc_id(1) = 1;
    } else if (m.jonc_type == 2) {
        r.read({&m.nblocs}, "the number of rod blocs");
        check_range(r, m.nblocs, 0, max_rod_blocs, "the number of rod blocs", "at most 20 blocs");
        for (int b = 1; b <= m.nblocs; ++b) {
            r.read({&m.bloc_id(b), &m.bloc_type(b)},
                   "rod bloc " + str(b) + ": its number and its type (two integers)");
            // The type is checked before the groups are read, because read_rod_groups takes
            // everything other than 1 as a free rod and would read lines of the wrong length.
            if (m.bloc_type(b) != 1 && m.bloc_type(b) != 2) {
                r.fail("rod bloc " + str(b) + " has type " + str(m.bloc_type(b)) +
                       "; expected 1 (upper and lower rods) or 2 (free rods)");
            }
            read_group_count(r, m.bloc_ngr(b), "bloc " + str(b));
            read_rod_groups(m, b);
        }
    }
    // Any other layout reads nothing more.
    section_read(m, "21-Joncs definition read");
}

void section22(Model& m) {
    Reader& r = m.design;
    begin_section(m, 22, 3);
    r.read({&m.mylar_on}, "the nose-mylar switch");
    // A switch other than 1 reads nothing more and leaves its part off.
    m.nmylar = 0;
    // The groups are numbered by their place in the file, k, and this is what the rib table
    // receives below; the number written on the group's line is only kept in myl_id.
    if (m.mylar_on == 1) {
        r.read({&m.nmylar}, "the number of mylar groups");
        check_range(r, m.nmylar, 0, max_mylars, "the number of mylar groups",
                    "at most 100 groups");
        for (int k = 1; k <= m.nmylar; ++k) {
            const std::string what = "mylar group " + str(k);
            read_rib_range(m, m.myl_id(k), m.myl_rib1(k), m.myl_rib2(k), what);
            r.read({&m.mylar_par(k, 1), &m.mylar_par(k, 2), &m.mylar_par(k, 3),
                    &m.mylar_par(k, 4), &m.mylar_par(k, 5), &m.mylar_par(k, 6)},
                   what + ": its shape (six reals)");
            for (int c = 1; c <= 6; ++c)
                check_real(r, m.mylar_par(k, c), -max_shape, max_shape,
                           what + ": shape value " + str(c));
        }
    }
    // The column is cleared even when the switch is off, so mylargrp is 0 on every rib that no
    // group covers. With nmylar at 0 the loop after this one does nothing.
    for (int i = 1; i <= m.nribs; ++i) m.rib(i, mylargrp) = 0.0;
    for (int k = 1; k <= m.nmylar; ++k) {
        // As with the rods, a rib that lies in two ranges keeps the later group.
        for (int i = m.myl_rib1(k); i <= m.myl_rib2(k); ++i) m.rib(i, mylargrp) = k;
    }
    section_read(m, "22-Nose mylars definition read");
}

// The section consists of a single flag, which is stored as read and has no further lines
// depending on it.
void section23(Model& m) {
    begin_section(m, 23, 3);
    m.design.read({&m.tab_flag}, "the tab-reinforcement flag");
    section_read(m, "23-Tab reinforcements definition read");
}

// Plans above 6 have no colour of their own in the file: plans 7 to 9 take those of 2 to 4.
void extend_plan_colours(Table1<int>& c) {
    for (int p = 7; p <= max_plans; ++p) c(p) = c(p - 5);
}

void section24(Model& m) {
    Reader& r = m.design;
    begin_section(m, 24, 3);
    int flag = 0;
    r.read({&flag}, "the 2D colour switch");
    // Any value other than 0 means that six colour lines follow. With 0 nothing more is read and
    // the built-in colours are used, so the table is filled either way.
    if (flag != 0) {
        for (int k = 1; k <= 6; ++k) {
            std::string label;
            r.read({Text{&label, 50}, &m.color2d(k)},
                   "2D colour " + str(k) + " (a label and an integer)");
        }
    } else {
        // The array counts from 0 and the colour table from 1, hence k - 1: plan 2 gets def[1],
        // which is 30.
        const int def[6] = {1, 30, 3, 4, 6, 5};
        for (int k = 1; k <= 6; ++k) m.color2d(k) = def[k - 1];
    }
    // This comes after both branches because it copies from entries 2 to 4, which must already
    // hold either the colours of the file or the defaults.
    extend_plan_colours(m.color2d);
    section_read(m, "24-General 2D DXF options read");
}

void section25(Model& m) {
    Reader& r = m.design;
    begin_section(m, 25, 3);
    int flag = 0;
    r.read({&flag}, "the 3D colour switch");
    // Here a switch other than 0 announces nine lines: six colours as in section 24, then three
    // surface options with two integers each.
    if (flag != 0) {
        for (int k = 1; k <= 6; ++k) {
            std::string label;
            r.read({Text{&label, 50}, &m.color3d(k)},
                   "3D colour " + str(k) + " (a label and an integer)");
        }
        for (int k = 1; k <= 3; ++k) {
            std::string label;
            r.read({Text{&label, 50}, &m.spanlin3d(k), &m.colsurf3d(k)},
                   "3D surface option " + str(k) + " (a label and two integers)");
        }
    } else {
        // Without colours in the file, the surface options need defaults as well: spanlin3d is 0
        // for all three, and colsurf3d takes 5, 1 and 3 in turn.
        const int def[6] = {8, 8, 8, 8, 8, 30};
        for (int k = 1; k <= 6; ++k) m.color3d(k) = def[k - 1];
        const int surf[3] = {5, 1, 3};
        for (int k = 1; k <= 3; ++k) {
            m.spanlin3d(k) = 0;
            m.colsurf3d(k) = surf[k - 1];
        }
    }
    extend_plan_colours(m.color3d);
    section_read(m, "25-General 3D DXF options read");
}

}  // namespace

// The sections are read in file order from one Reader, so a call that is moved or left out would
// make the next section start at the wrong line. nribs must be known beforehand, as the rod and
// mylar sections loop over all ribs.
void read_sections_21_25(Model& m) {
    section21(m);
    section22(m);
    section23(m);
    section24(m);
    section25(m);
}

}  // namespace cpw
