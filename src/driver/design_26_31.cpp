// Design-file sections 26 to 31: vent types per cell, the special wingtip, the calage-variation
// tables, 3D shaping with the table of 3D outputs, airfoil thickness factors and the per-rib
// skin-tension law.

#include <cmath>

#include "driver/design_read.hpp"
#include "driver/driver.hpp"

namespace cpw {

namespace {

// Reads one vent type per rib, then copies rib 1 to rib 0. Types 0 to 3 of either sign need two
// values on the line. From magnitude 4 on the line also carries percentages, so it is read twice:
// first for the type, then with the full list that the type calls for.
void section26(Model& m) {
    Reader& r = m.design;
    begin_section(m, 26, 3);
    r.read({&m.gluevents}, "the vent-type switch");
    // A switch other than 1 reads nothing more and leaves its part off.
    if (m.gluevents == 1) {
        for (int i = 1; i <= m.nribs; ++i) {
            const std::string what = "the vent of the cell on rib " + str(i);
            int unused = 0;
            double& type = m.rib(i, venttype);
            need_values(r, 2, what);
            r.read({&unused, &type}, what + " (an integer and the vent type)");
            m.rib_line(i, 26) = r.last_line();
            // The sign plays no part in the layout of the line, so the checks below use the
            // magnitude: -4 is read just like 4.
            const double a = std::fabs(type);
            // The type is held as a real, so a value such as 4.5 has to be turned down here. The
            // negated form also catches a NaN, for which every comparison is false.
            if (!(is_whole(type) && a <= 6)) {
                r.fail(what + " has type " + str(type) + "; the vent types are 0 and -6 to 6");
            }
            if (a >= 4) {
                // Step back to the line just read, because its length depends on the type: five
                // values for magnitude 5, which adds the arch, and four for 4 and 6. Without this
                // step the second read would take the line of the next rib.
                r.back(1);
                const int n = a == 5 ? 5 : 4;
                need_values(r, n, what);
                if (a == 5) {
                    r.read({&unused, &type, &m.vpar(i, 19), &m.vpar(i, 20), &m.vpar(i, 18)},
                           what + " (an integer, the type, two percentages and the arch)");
                } else {
                    r.read({&unused, &type, &m.vpar(i, 19), &m.vpar(i, 20)},
                           what + " (an integer, the type and two percentages)");
                }
                // On rib 1, types up to magnitude 5 use the first percentage for both columns: a
                // line with 30 and 40 ends as 30 and 30. Type 6 keeps the two values as read.
                if (a <= 5 && i == 1) m.vpar(1, 20) = m.vpar(1, 19);
                for (int c = 19; c <= 20; ++c) {
                    const double pct = m.vpar(i, c);
                    if (!(pct >= 0.0 && pct <= 100.0)) {
                        r.fail(what + ": its percentage " + str(pct) + " lies outside 0 to 100");
                    }
                }
            }
        }
    }
    // Rib 0 takes the type of rib 1. This stands outside the switch, so it is done for a design
    // without vents too.
    m.rib(0, venttype) = m.rib(1, venttype);
    section_read(m, "26-Glue vents read");
}

// Replaces the edges and the chord of the last rib by values derived from its neighbour and two
// angles. Rib n - 1 is the base, so its yle, yte and xflat must be final before this runs.
void section27(Model& m) {
    Reader& r = m.design;
    begin_section(m, 27, 3);
    r.read({&m.wingtip_on}, "the special-wingtip switch");
    // A switch other than 1 reads nothing more and leaves its part off.
    if (m.wingtip_on == 1) {
        std::string label;
        r.read({Text{&label, 50}, &m.tip_le_ang}, "the leading-edge angle (a label and degrees)");
        check_angle(r, m.tip_le_ang, 90, "the leading-edge angle of the wingtip");
        // From here on the model holds this angle in radians, which std::tan below needs; the
        // check above still works in degrees.
        m.tip_le_ang = m.tip_le_ang * m.pi / 180;
        r.read({Text{&label, 50}, &m.tip_te_ang}, "the trailing-edge angle (a label and degrees)");
        check_angle(r, m.tip_te_ang, 90, "the trailing-edge angle of the wingtip");
        m.tip_te_ang = m.tip_te_ang * m.pi / 180;
        const int n = m.nribs;
        // Rib n - 1 is the base of the new tip, so a half wing with one rib would take rib 0 as
        // its base.
        if (n < 2) r.fail("a special wingtip needs at least two ribs in the half wing");
        const double d = m.rib(n, xflat) - m.rib(n - 1, xflat);
        // Each edge runs straight from rib n - 1 at its own angle over the distance d. With d =
        // 20, edges at 10 and 110, and angles of 45 and 0 degrees, yle becomes 30, yte stays 110
        // and the chord falls to 80.
        m.rib(n, yle) = m.rib(n - 1, yle) + d * std::tan(m.tip_le_ang);
        m.rib(n, yte) = m.rib(n - 1, yte) + d * std::tan(m.tip_te_ang);
        // The chord is derived again from the new edges; the value held so far belongs to the old
        // tip and would contradict them.
        m.rib(n, chord) = m.rib(n, yte) - m.rib(n, yle);
        if (!(m.rib(n, chord) > 0))
            r.fail("the wingtip angles leave the tip rib a chord of " + str(m.rib(n, chord)) +
                   " cm; its trailing edge must lie behind its leading edge");
    }
    section_read(m, "27-Special wingtip read");
}

// Reads the riser positions and the two travels for the calage tables. The step counts are checked
// here against the size of the tables, before anything is filled from them.
void section28(Model& m) {
    Reader& r = m.design;
    begin_section(m, 28, 3);
    r.read({&m.calvar_on}, "the calage-variation switch");
    // A switch other than 1 reads nothing more and leaves its part off.
    if (m.calvar_on == 1) {
        r.read({&m.calvar_nr}, "the number of risers in the tables");
        check_range(r, m.calvar_nr, 2, 4, "the number of risers in the tables",
                    "expected 2 to 4");
        // All six positions are read whatever the number of risers, which is at most 4, so the
        // line must hold six reals even when only two risers are in use.
        r.read({&m.calvar_pos(1), &m.calvar_pos(2), &m.calvar_pos(3), &m.calvar_pos(4),
                &m.calvar_pos(5), &m.calvar_pos(6)},
               "the riser positions in % of the central chord (six reals)");
        r.read({&m.speed_max, &m.speed_steps, &m.trim_max, &m.trim_steps},
               "the speed-bar and trimmer travel (a real, an integer, a real, an integer)");
        m.value_line(28) = r.last_line();
        // Each series is a table of 1 to 99 angle steps; no step leaves nothing to show.
        check_range(r, m.speed_steps, 1, 99, "the number of speed-system steps",
                    "expected 1 to 99 (the tables hold at most 99 steps)");
        check_range(r, m.trim_steps, 1, 99, "the number of trimmer steps",
                    "expected 1 to 99 (the tables hold at most 99 steps)");
    }
    section_read(m, "28-Parameters for calage variation read");
}

// One cut row: the cut number, the zone start and the cut point (contour points), the factor.
void read_cut(Model& m, Table3<int>& rows, int c, int k, double& factor, const std::string& what) {
    Reader& r = m.design;
    int f1 = 0, f2 = 0, f3 = 0;
    r.read({&f1, &f2, &f3, &factor}, what + " (three integers and a real)");
    // The table passed in tells upper from lower cuts. The lower cut comes with c = 1 as well, so
    // without its own row 3 it would overwrite the line number of the first upper cut.
    m.cut_line(&rows == &m.ilow ? 3 : c, k) = r.last_line();   // row 3: the lower cut
    check_real(r, factor, -100, 100, what + ": its factor");
    rows(c, 1, k) = f1;
    // In mode 2 the second and third integers must still be present on the line, but they are
    // neither checked nor stored. This test needs the switch as it was read, before section29 sets
    // it to 1.
    if (m.shaping3d == 2) return;   // only the first field and the factor are kept
    check_range(r, f2, 0, max_points, what + ": the zone start", "contour points are 1 to 500");
    check_range(r, f3, 0, max_points, what + ": the cut point", "contour points are 1 to 500");
    rows(c, 2, k) = f2;
    rows(c, 3, k) = f3;
}

// Brings three input modes to one form: groups of ribs, each with its cuts. Mode 0 builds a single
// group without cuts, modes 1 and 2 read the groups from the file, and the switch ends as 1 in
// every case.
void section29(Model& m) {
    Reader& r = m.design;
    begin_section(m, 29, 3);
    r.read({&m.shaping3d}, "the 3D-shaping switch");
    m.value_line(29) = r.last_line();
    // Mode 2 has to be noted now, since the switch itself is overwritten at the end of the
    // section.
    m.cuts_unstored = m.shaping3d == 2;
    if (m.shaping3d < 0 || m.shaping3d > 2) {
        r.fail("the 3D-shaping switch is " + str(m.shaping3d) +
               "; expected 0 (no shaping), 1 (cuts) or 2 (cuts given by their depth only)");
    }
    // No shaping becomes one group over ribs 1 to nribs with zero upper and zero lower cuts, so
    // code that walks the groups needs no special case.
    if (m.shaping3d == 0) {
        m.nshape = 1;
        m.shp_rib1(1) = 1;
        m.shp_rib2(1) = m.nribs;
        m.ishape_up(1) = 0;
        m.ishape_low(1) = 0;
        for (int i = 1; i <= m.nribs; ++i) m.rib(i, shapegrp) = 1.0;
        // Each of the five output rows gets these same defaults: columns 3 and 4 are 1, the others
        // 0.
        const int row[5] = {0, 0, 1, 1, 0};
        for (int j = 1; j <= 5; ++j) {
            for (int c = 1; c <= 5; ++c) m.print3d(j, c) = row[c - 1];
        }
    } else {
        // Clear the group of each rib first, so that a rib which no group covers ends with group
        // 0.
        for (int i = 1; i <= m.nribs; ++i) m.rib(i, shapegrp) = 0.0;
        int unused = 0;
        std::string label;
        r.read({&unused}, "an integer (not used)");
        r.read({Text{&label, 50}, &m.nshape}, "the number of shaping groups (a label and an integer)");
        check_range(r, m.nshape, 1, max_shape_groups, "the number of shaping groups",
                    "at least 1 and at most 200 groups");
        for (int k = 1; k <= m.nshape; ++k) {
            const std::string what = "shaping group " + str(k);
            int g = 0;
            r.read({Text{&label, 50}, &g, &m.shp_rib1(k), &m.shp_rib2(k)},
                   what + " (a label, the group number, the first and the last rib)");
            check_range(r, g, 1, m.nshape, what + ": the group number",
                        "expected 1 to " + str(m.nshape) + " (the number of groups)");
            check_rib(m, r, m.shp_rib1(k), what + ": the first rib");
            check_rib(m, r, m.shp_rib2(k), what + ": the last rib");
            if (m.shp_rib1(k) > m.shp_rib2(k)) {
                r.fail(what + ": the first rib " + str(m.shp_rib1(k)) + " lies after the last rib " +
                       str(m.shp_rib2(k)));
            }
            // Both end ribs belong to the group. Where two groups overlap, the one read later
            // wins, for the group number and for the line number alike.
            for (int i = m.shp_rib1(k); i <= m.shp_rib2(k); ++i) {
                m.rib(i, shapegrp) = g;
                m.rib_line(i, 29) = r.last_line();
            }
            // The first integer tells how many cut rows follow, from 0 to 2; the second is
            // dropped. A wrong count would make the next read take a cut row for the lower-surface
            // line, or the reverse.
            r.read({Text{&label, 50}, &m.ishape_up(k), &unused},
                   what + ": its upper-surface cuts (a label and two integers)");
            check_range(r, m.ishape_up(k), 0, 2, what + ": the number of upper-surface cuts",
                        "expected 0, 1 or 2");
            for (int c = 1; c <= m.ishape_up(k); ++c) {
                read_cut(m, m.iupp, c, k, m.shp_dup(c, k),
                         what + ": upper-surface cut " + str(c));
            }
            r.read({Text{&label, 50}, &m.ishape_low(k), &unused},
                   what + ": its lower-surface cut (a label and two integers)");
            check_range(r, m.ishape_low(k), 0, 1, what + ": the number of lower-surface cuts",
                        "expected 0 or 1");
            if (m.ishape_low(k) == 1) {
                read_cut(m, m.ilow, 1, k, m.shp_dlow(k), what + ": the lower-surface cut");
            }
        }
        // One line stands between the last group and the output rows; it is passed over unread.
        r.skip();
        for (int j = 1; j <= 5; ++j) {
            const std::string what = "3D output row " + str(j);
            r.read({Text{&label, 50}, &m.print3d(j, 1), &m.print3d(j, 2), &m.print3d(j, 3),
                    &m.print3d(j, 4)},
                   what + " (a label and four integers)");
            // A switch other than 1 leaves the output off.
        }
    }
    // Must come after the groups are read, because read_cut tells mode 2 from mode 1 by this
    // switch. Afterwards only cuts_unstored keeps the difference.
    m.shaping3d = 1;
    m.rib(0, shapegrp) = m.rib(1, shapegrp);
    section_read(m, "29-3D-Shaping read");
}

// Gives each rib from 1 to nribs a thickness factor. With the switch at 0 the factor is 1.0, so
// the thickness stays unchanged wherever the factor is applied.
void section30(Model& m) {
    Reader& r = m.design;
    begin_section(m, 30, 3);
    r.read({&m.thick_on}, "the thickness switch");
    check_flag(r, m.thick_on, "the thickness switch");
    for (int i = 1; i <= m.nribs; ++i) {
        if (m.thick_on == 0) {
            m.rib(i, thickf) = 1.0;
        } else {
            int unused = 0;
            r.read({&unused, &m.rib(i, thickf)},
                   "the thickness factor of rib " + str(i) + " (an integer and a real)");
            m.rib_line(i, 30) = r.last_line();
            // Ten times the thickness no longer fits the four digits of the XFLR5 foil names.
            if (!(m.rib(i, thickf) > 0 && m.rib(i, thickf) < 10))
                r.fail("the thickness factor of rib " + str(i) + " is " + str(m.rib(i, thickf)) +
                       "; expected more than 0 and less than 10");
        }
    }
    section_read(m, "30-Airfoil modification read");
}

// Spreads each group's table of points over all ribs from r1 to r2, so that later code can look up
// a rib directly without knowing the groups. Zero groups are accepted.
void section31(Model& m) {
    Reader& r = m.design;
    begin_section(m, 31, 3);
    r.read({&m.skinnew_on}, "the per-rib skin-tension switch");
    // A switch other than 1 reads nothing more and leaves its part off.
    if (m.skinnew_on == 1) {
        int ngroups = 0;
        r.read({&ngroups}, "the number of skin-tension groups");
        check_range(r, ngroups, 0, max_ribs, "the number of skin-tension groups",
                    "at most one group per rib");
        for (int g = 1; g <= ngroups; ++g) {
            const std::string what = "skin-tension group " + str(g);
            r.skip();
            int code1 = 0, r1 = 0, r2 = 0, n = 0, code2 = 0;
            r.read({&code1, &r1, &r2, &n, &code2},
                   what + " (a code, the first and the last rib, the number of points, a code)");
            check_rib(m, r, r1, what + ": the first rib");
            check_rib(m, r, r2, what + ": the last rib");
            if (r1 > r2) {
                r.fail(what + ": the first rib " + str(r1) + " lies after the last rib " + str(r2));
            }
            check_range(r, n, 0, max_skin_points, what + ": the number of points",
                        "at most 100 points");
            // The count is set for every rib of the group. If a later group names the same rib,
            // its count replaces this one; rows beyond the new count may still hold older points,
            // so readers must stop at skinnew_np.
            for (int i = r1; i <= r2; ++i) m.skinnew_np(i) = n;
            for (int p = 1; p <= n; ++p) {
                int unused = 0;
                // One line serves several ribs, so its four reals go into a local array first and
                // reach the model only after all checks. A group for ribs 3 to 5 with 6 points
                // fills 18 rows.
                double v[4] = {0, 0, 0, 0};
                r.read({&unused, &v[0], &v[1], &v[2], &v[3]},
                       what + ": point " + str(p) + " (an integer and four reals)");
                for (int i = r1; i <= r2; ++i) m.skinnew_line(i, p) = r.last_line();
                const std::string pt = what + ": point " + str(p);
                check_percent(r, v[0], pt + ": the upper position in % of chord");
                check_real(r, v[1], -100, 100, pt + ": the upper extra width in %");
                check_percent(r, v[2], pt + ": the lower position in % of chord");
                check_real(r, v[3], -100, 100, pt + ": the lower extra width in %");
                for (int i = r1; i <= r2; ++i) {
                    for (int c = 1; c <= 4; ++c) m.skinnew(i, p, c) = v[c - 1];
                }
            }
        }
        // Rib 0 becomes a full copy of rib 1: the count, the points and their line numbers. All
        // max_skin_points rows are copied, not just those in use.
        m.skinnew_np(0) = m.skinnew_np(1);
        for (int p = 1; p <= max_skin_points; ++p) {
            for (int c = 1; c <= 4; ++c) m.skinnew(0, p, c) = m.skinnew(1, p, c);
            m.skinnew_line(0, p) = m.skinnew_line(1, p);
        }
    }
    section_read(m, "31-New skin tension read");
}

}  // namespace

// The sections share one reader that moves forward through the design file, so these calls must
// keep the order of the sections in it.
void read_sections_26_31(Model& m) {
    section26(m);
    section27(m);
    section28(m);
    section29(m);
    section30(m);
    section31(m);
}

}  // namespace cpw
