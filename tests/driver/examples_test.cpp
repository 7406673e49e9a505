// The example designs of examples/, read end to end as a user runs them, and in process with a
// handful of stored values per section checked against the files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "records/errors.hpp"
#include "geometry/geometry.hpp"
#include "wing/wing.hpp"
#include "program.hpp"
#include "progress.hpp"

namespace cpw {
namespace {

using testing::Outcome;
using testing::progress;
using testing::Scratch;
using testing::slurp;
using testing::split_lines;

TEST(Examples, EachRunsWithEveryProgressMessageInOrder) {
    const std::vector<std::string> names = testing::example_names();
    ASSERT_GE(names.size(), 3u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Scratch s;
        testing::copy_example(s, name);
        const Outcome o = testing::run_program(s);
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.err, "");
        const std::vector<std::string> out = split_lines(o.out);
        // The progress lines, and nothing else between the first and the check.
        const auto first = std::find(out.begin(), out.end(), progress.front());
        ASSERT_NE(first, out.end());
        ASSERT_GE(out.end() - first, static_cast<long>(progress.size()));
        std::vector<std::string> got;
        for (auto it = first; got.size() < progress.size() && it != out.end(); ++it) {
            if (it->find(" Warning") == 0) continue;
            got.push_back(*it);
        }
        EXPECT_EQ(got, progress);
        EXPECT_EQ(o.out.find("Warning"), std::string::npos);
        EXPECT_EQ(o.out.find("ERROR"), std::string::npos);
    }
}

// ds-40s's inlet ends at 8.5 % of the chord, between two points of its airfoils: every rib's
// contour takes a point of its own there, one more than the file gives.
TEST(Examples, InletEndBetweenTwoAirfoilPointsGetsAPointOfItsOwn) {
    Scratch s;
    testing::copy_example(s, "ds-40s");
    const Outcome o = testing::run_program(s);
    ASSERT_EQ(o.status, 0) << o.err;
    int read = 0, kept = 0;
    for (const std::string& r : split_lines(o.out)) {
        read += r == " Num punts initial          81";
        kept += r == " np(i,1)=           82";
    }
    EXPECT_EQ(read, 21);
    EXPECT_EQ(kept, 21);
}

// Reads an example in process, sections 1 to 37, the console into a scratch file.
struct Read {
    Scratch s;
    std::unique_ptr<Model> m = std::make_unique<Model>();
    explicit Read(const std::string& name) {
        testing::copy_example(s, name);
        m->console.open((s.root() / "console.txt").string());
        m->design.open((s / "canopywrights.txt").string());
        read_design(*m);
        m->console.flush();
    }
    std::string trimmed(const std::string& t) const { return t.substr(0, t.find_last_not_of(' ') + 1); }
};

TEST(Examples, DoubleSurfaceValuesAsWritten) {
    Read r("ds-40");
    Model& m = *r.m;
    EXPECT_TRUE(m.design.at_end());
    // sections 1 to 4
    EXPECT_EQ(m.nribs, 21);
    EXPECT_EQ(m.rib(1, chord), 258.0);
    EXPECT_NEAR(m.rib(21, washin), 2.0, 1e-6);
    EXPECT_EQ(r.trimmed(m.airfoil_file[9]), "ds40-mid.dat");
    EXPECT_EQ(m.rib(20, ventopen), 0.0);
    EXPECT_EQ(m.rib(7, anchpct + 1), 28.0);
    // 5 to 8
    EXPECT_EQ(m.skin_tension(2, 2), 0.6);
    EXPECT_EQ(m.ndif, 1000);
    EXPECT_EQ(m.sewex_te, 25.0);
    EXPECT_EQ(m.dmarks, 10.0);
    EXPECT_EQ(m.line_height, 680.0);
    EXPECT_EQ(m.karab_dist, 42.0);
    // 9 to 11: classic rows, plan 1 A and B, plan 2 C and D
    EXPECT_EQ(m.linesext, 0);
    EXPECT_EQ(m.nplans, 2);
    EXPECT_EQ(m.npaths(1), 42);
    EXPECT_EQ(m.mc(1, 17, mnlev), 3);
    EXPECT_EQ(m.mc(1, 16, mord + 6), 16);
    EXPECT_EQ(m.mc(2, 42, mrow), 4);
    EXPECT_EQ(m.mc(2, 42, mrib), 21);
    EXPECT_EQ(m.mc(2, 1, mtype + 3), 4);
    EXPECT_EQ(m.npaths(3), 10);
    EXPECT_EQ(m.brake_frac(1), 0.5);
    EXPECT_EQ(m.mc(3, 8, mrib), 18);
    EXPECT_EQ(m.brake_y(5), 6.0);
    EXPECT_EQ(m.ram_h2(2), 160.0);
    // 12: the percent rows become type 3 in cm
    EXPECT_EQ(m.nhvr, 9);
    EXPECT_EQ(m.hvr(3, hvtype), 3.0);
    EXPECT_DOUBLE_EQ(m.hvr(3, hvp7), 2.5 / 100 * m.rib(10, chord));
    EXPECT_EQ(m.hvr(5, hvtype), 1.0);
    // the three-cell VH rib in cm of the scaled wing, the type-6 row read whole
    EXPECT_EQ(m.hvr(6, hvtype), 4.0);
    EXPECT_DOUBLE_EQ(m.hvr(6, hvp8), 6.0 * m.wscale);
    EXPECT_DOUBLE_EQ(m.hvr(7, hvp12), 4.0 * m.wscale);
    // and a diagonal pair on rib 2: anchor 1 starts it, the last anchor ends it
    EXPECT_EQ(m.hvr(8, hvtype), 5.0);
    EXPECT_EQ(m.hvr(9, hvanch), 4.0);
    // 15 to 20
    EXPECT_EQ(m.ncol_ext, 2);
    EXPECT_EQ(m.cole_rib(2), 11);
    EXPECT_EQ(m.xpc1e(2, 2), 70.0);
    EXPECT_EQ(m.nextra_pts, 2);
    EXPECT_EQ(m.load_share(4, 1), 33.0);
    EXPECT_EQ(m.elcoef(3, 2), 0.10);
    EXPECT_EQ(m.typm3(9), 7.0);
    EXPECT_EQ(m.typm4(5), 2);
    // 21 to 25
    EXPECT_EQ(m.rib(21, joncgrp), 1.0);
    EXPECT_EQ(m.xintraa(1, 1, 2), 10.0);
    EXPECT_EQ(m.color2d(2), 30);
    // 26 to 31
    EXPECT_EQ(m.rib(5, venttype), 0.0);
    EXPECT_EQ(m.calvar_pos(2), 62.0);
    EXPECT_EQ(m.nshape, 2);
    EXPECT_EQ(m.rib(14, shapegrp), 1.0);
    EXPECT_EQ(m.rib(15, shapegrp), 2.0);
    EXPECT_EQ(m.iupp(2, 3, 1), 33);
    EXPECT_EQ(m.ilow(1, 2, 1), 51);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(m.print3d(j, 1), 1);
    EXPECT_EQ(m.rib(9, thickf), 1.0);
    // 32 to 37
    EXPECT_EQ(m.sep_f3, 1.0);
    EXPECT_EQ(m.riser_plan(2), 48.0);
    EXPECT_EQ(m.ntypes, 6);
    EXPECT_EQ(m.equil_on, 1);
    EXPECT_EQ(m.alpha, 6.0 * (m.pi / 180));
    EXPECT_EQ(m.zcp, 0.45);
    EXPECT_EQ(m.n_arc_seg, 12);
    EXPECT_EQ(m.eq_layout, 0);
}

// The example with every option on: the sections whose layouts the others leave unread.
TEST(Examples, EveryOptionValuesAsWritten) {
    Read r("ds-full");
    Model& m = *r.m;
    EXPECT_TRUE(m.design.at_end());
    const auto c = [&](int i) { return m.rib(i, chord); };
    // washin law 2 runs from the centre value to the tip
    EXPECT_EQ(m.nribs, 19);
    EXPECT_EQ(m.iwashin, 2);
    EXPECT_NEAR(m.rib(1, washin), 0.5, 1e-6);
    EXPECT_NEAR(m.rib(19, washin), 2.5, 1e-6);
    EXPECT_EQ(m.rib(5, midrib), 100.0);
    EXPECT_EQ(m.rib(6, midrib), 25.0);
    // the leading-edge seam adjustment, the special wingtip and the tip ribs' own skin tension
    EXPECT_EQ(m.ndif, 10);
    EXPECT_DOUBLE_EQ(m.rib(19, yle), m.rib(18, yle) + (m.rib(19, xflat) - m.rib(18, xflat)) *
                                                          std::tan(20.0 * m.pi / 180));
    EXPECT_DOUBLE_EQ(m.rib(19, chord), m.rib(19, yte) - m.rib(19, yle));
    EXPECT_EQ(m.skinnew_on, 1);
    EXPECT_EQ(m.skinnew_np(14), 0);
    EXPECT_EQ(m.skinnew_np(15), 4);
    EXPECT_EQ(m.skinnew(19, 2, 3), 10.0);
    // holes of every type; the middle ribs take rib 7's
    EXPECT_EQ(m.hol(8, 2, htype), 4.0);
    EXPECT_EQ(m.hol(14, 2, hwidth), -9.0);
    EXPECT_EQ(m.hol(17, 2, htype), 3.0);
    EXPECT_EQ(m.hol(18, 1, hnhol), 1.0);
    EXPECT_EQ(m.hole11_rib, 7);
    EXPECT_EQ(m.hole11_n, 3);
    // the percent rows of section 12 in cm, renumbered
    EXPECT_EQ(m.nhvr, 14);
    EXPECT_EQ(m.hvr(1, hvtype), 4.0);
    EXPECT_DOUBLE_EQ(m.hvr(1, hvp7), 1.5 / 100 * c(2));
    EXPECT_DOUBLE_EQ(m.hvr(1, hvw16), 1.5 / 100 * c(4) - m.hvr(1, hvp7));
    EXPECT_EQ(m.hvr(4, hvtype), 2.0);
    EXPECT_EQ(m.hvr(7, hvtype), 6.0);
    EXPECT_DOUBLE_EQ(m.hvr(7, hvp11), 1.5 / 100 * c(11));
    EXPECT_EQ(m.hvr(9, hvtype), 1.0);
    EXPECT_EQ(m.hvr(12, hvtype), 5.0);
    EXPECT_DOUBLE_EQ(m.hvr(12, hvp10), 1.2 / 100 * c(16));
    // circle marks, triangle anchor marks, broken-line inlet marks
    EXPECT_EQ(m.typm1(1), 2);
    EXPECT_EQ(m.typm4(1), 2);
    EXPECT_EQ(m.typm4(4), 3);
    EXPECT_EQ(m.typm4(5), 3);
    // rods in a bloc of each type
    EXPECT_EQ(m.nblocs, 2);
    EXPECT_EQ(m.bloc_type(1), 1);
    EXPECT_EQ(m.bloc_type(2), 2);
    EXPECT_EQ(m.bloc_ngr(2), 4);
    EXPECT_EQ(m.jgr_rib2(2, 2), 14);
    EXPECT_EQ(m.x21(2, 2, 4), 6.0);
    EXPECT_EQ(m.x21(2, 3, 4), 4.8);   // a tilted arc
    EXPECT_EQ(m.x21(2, 3, 5), 0.8);
    EXPECT_EQ(m.x21(2, 4, 2), -2.0);  // upright, from the lower surface
    EXPECT_EQ(m.x21(2, 4, 4), 5.0);
    // nose mylars in two groups
    EXPECT_EQ(m.rib(10, mylargrp), 1.0);
    EXPECT_EQ(m.rib(11, mylargrp), 2.0);
    EXPECT_EQ(m.rib(18, mylargrp), 0.0);
    EXPECT_EQ(m.mylar_par(2, 5), 4.0);
    // a vent type per cell with the values of the partial and elliptical vents
    EXPECT_EQ(m.gluevents, 1);
    EXPECT_EQ(m.rib(8, venttype), -4.0);
    EXPECT_EQ(m.vpar(8, vp_pct2), 70.0);
    EXPECT_EQ(m.vpar(10, vp_arch), 10.0);
    EXPECT_EQ(m.vpar(12, vp_pct1), 60.0);
    EXPECT_EQ(m.rib(17, venttype), 0.0);
    // 3D shaping with two, one and no upper cuts; equilibrium method 6
    EXPECT_EQ(m.nshape, 3);
    EXPECT_EQ(m.ishape_up(1), 2);
    EXPECT_EQ(m.ishape_up(2), 1);
    EXPECT_EQ(m.ishape_up(3), 0);
    EXPECT_EQ(m.rib(19, shapegrp), 3.0);
    EXPECT_EQ(m.solve_method, 6);
}

TEST(Examples, SingleSkinAndParachuteValuesAsWritten) {
    {
        Read r("ss-small");
        Model& m = *r.m;
        EXPECT_TRUE(m.design.at_end());
        EXPECT_EQ(m.wtype, "ss");
        EXPECT_EQ(m.ssflag, 1);
        EXPECT_EQ(m.nribs, 14);
        EXPECT_EQ(m.rib(14, rotz), 0.0);       // nine-value rib rows
        EXPECT_EQ(m.rib(3, nanchor), 3.0);
        EXPECT_EQ(m.linesext, 1);
        EXPECT_EQ(m.mc(1, 28, mtype + 2), 5);
        EXPECT_EQ(m.mc(2, 14, mrib), 14);
        EXPECT_EQ(m.brakesext, 1);
        EXPECT_EQ(m.mc(3, 1, mtype), 6);
        EXPECT_EQ(m.brake_pos(6), 14.0);
        EXPECT_EQ(m.color3d(6), 2);
        EXPECT_EQ(m.spanlin3d(1), 1);
        EXPECT_EQ(m.wcg_pct, 40.0);
        EXPECT_EQ(m.rib(1, shapegrp), 1.0);
    }
    {
        Read r("pc-small");
        Model& m = *r.m;
        EXPECT_TRUE(m.design.at_end());
        EXPECT_EQ(m.wtype, "pc");
        EXPECT_EQ(m.nribs, 5);
        EXPECT_EQ(m.rib(1, xflat), 39.0);
        EXPECT_EQ(m.lines_mode, 3.0);
        EXPECT_EQ(m.npaths(2), 10);
        EXPECT_EQ(m.mc(2, 10, mord + 4), 10);
        EXPECT_EQ(m.brake_int(4), 5.0);
        EXPECT_EQ(m.custom_types, 1);
        EXPECT_EQ(r.trimmed(m.ltsec[1]), "r");
        EXPECT_EQ(m.ltb(1), 1.5);
        EXPECT_EQ(m.ltb(2), 0.0);
        EXPECT_EQ(r.trimmed(m.ltmat[6]), "dacron");
        EXPECT_EQ(m.ltloop[5][0], 'p');
        EXPECT_EQ(m.risers_mode, 1);
        EXPECT_EQ(m.riser_plan(2), 55.0);
        EXPECT_EQ(m.sep_f4, 1.2);
        EXPECT_EQ(m.color2d(5), 6);
        EXPECT_EQ(m.hol(3, 2, hxpct), 50.0);
    }
}

// Every rib of an example splits its airfoil at the same points, with the leading edge at
// (0, 0) and contour points on both inlet ends: panel development pairs the ribs point by point.
TEST(Examples, AirfoilsSplitAlikeOnEveryRib) {
    const std::vector<std::string> names = testing::example_names();
    ASSERT_GE(names.size(), 3u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Read r(name);
        Model& m = *r.m;
        testing::InDir in(r.s.dir());
        for (int i = 1; i <= m.nribs; ++i) {
            read_airfoil(m, i);
            for (int c = 1; c <= 4; ++c) EXPECT_EQ(m.np(i, c), m.np(1, c)) << "rib " << i;
            const int b = m.np(i, np_inlet1), e = b + m.np(i, np_ninlet) - 1;
            EXPECT_EQ(m.u(i, b, kfile), m.rib(i, ventini) / 100) << "rib " << i;
            EXPECT_EQ(m.u(i, e, kfile), m.rib(i, ventfin) / 100) << "rib " << i;
            int le = 0;
            for (int j = 1; j <= m.np(i, np_total); ++j)
                if (m.u(i, j, kfile) == 0.0 && m.v(i, j, kfile) == 0.0) le = j;
            EXPECT_GT(le, 1);
            EXPECT_LT(le, b);
        }
    }
}

// Faults in the example design end the run with status 2 and one line naming the place.
TEST(Examples, BadDesignsEndTheRunWithStatus2) {
    struct Case {
        const char* find;      // text of the example to replace
        const char* replace;
        bool cut;              // the file ends right after the replaced text
        const char* message;
    };
    const Case cases[] = {
        {"10 20 25\n10 20 25\n", "10 20 25\n", true,
         "section 6 (seam allowances): the file ends before the lower-surface seam allowances"},
        {"\n1\n2\n42\n", "\n1\n2.5\n42\n", false,
         "section 9 (line plans): expected an integer for the number of line plans, found \"2.5\""},
        {"5  1  15  3  16  3", "5  8  15  3  16  3", false,
         "section 12 (H, V and VH ribs): row 5 has type 8"},
        {"\n1\n1\n1 1 21\n", "\n1\n1\n1 1 22\n", false,
         "section 21 (nylon rods): rod group 1 of bloc 1: the last rib is rib 22; the half wing "
         "has ribs 1 to 21"},
        {"group 2 15 21", "group 3 15 21", false,
         "section 29 (3D shaping): shaping group 2: the group number is 3"},
        {"1291 12", "1291 120", false, "the number of arc segments (code 1291) is 120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replace);
        Scratch s;
        testing::copy_example(s);
        std::string design = slurp(s / "canopywrights.txt");
        const size_t at = design.find(c.find);
        ASSERT_NE(at, std::string::npos);
        design.replace(at, std::string(c.find).size(), c.replace);
        if (c.cut) design.resize(at + std::string(c.replace).size());
        testing::spit(s / "canopywrights.txt", design);
        const Outcome o = testing::run_program(s);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err.rfind("canopywrights.txt:", 0), 0u) << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        EXPECT_EQ(split_lines(o.err).size(), 1u) << o.err;
        EXPECT_EQ(o.out.find("All data read!"), std::string::npos);
    }
}

}  // namespace
}  // namespace cpw
