// Design file, sections 1 to 4: planform, airfoils, anchors and lightening holes, and the rib
// rows derived from them (row 0, rib 1 mirrored; row nribs+1, one step beyond the tip).

#include <string>

#include "driver/design_read.hpp"
#include "ribs/ribs.hpp"
#include "driver/driver.hpp"
#include "records/errors.hpp"

namespace cpw {

namespace {

// The single-precision 0.01 that stands in for a zero washin pivot or vault position.
const double tiny = static_cast<double>(0.01f);

// Reports an error at a line given by the caller. It serves checks made when the reader has
// already moved away from the line at fault, such as a washin law that proves unusable only after
// all the rib rows are read.
[[noreturn]] void stop_at(const Reader& r, int line, const std::string& message) {
    throw RunError(r.name(), line, r.section, message);
}

std::string rib_what(const char* what, int i) { return std::string(what) + std::to_string(i); }

// The planform row of rib i as read, before the wing scale.
void check_rib_row(Model& m, int i) {
    // All limits here apply to the values as the file gives them. The caller must therefore run
    // this check before it scales the lengths or replaces a zero by tiny.
    Reader& r = m.design;
    const Table2<double>& R = m.rib;
    const std::string rib = rib_what("rib ", i);
    check_real(r, R(i, xflat), 0, max_cm, rib + ": x-flat in cm");
    for (int c : {yle, yte, xvault, zvault})
        check_real(r, R(i, c), -max_cm, max_cm,
                   rib + (c == yle ? ": y-LE" : c == yte ? ": y-TE" : c == xvault ? ": x-vault"
                                                                                  : ": z-vault") +
                       " in cm");
    // The comparison is written as a negation so that equal values fail, and so would a value that
    // is not a number. A y-LE of 20 with a y-TE of 20 stops the run, which keeps every chord above
    // 0 for the divisions and percentages based on it.
    if (!(R(i, yte) > R(i, yle)))
        r.fail(rib + ": y-TE " + str(R(i, yte)) + " does not lie behind y-LE " + str(R(i, yle)) +
               "; the chord y-TE - y-LE must be positive");
    check_real(r, R(i, beta), -180, 180, rib + ": beta in degrees");
    check_percent(r, R(i, washpiv), rib + ": the washin pivot in % of chord");
    check_angle(r, R(i, washin0), 90, rib + ": the washin");
    check_angle(r, R(i, rotz), 90, rib + ": the plan rotation rot-z");
    check_percent(r, R(i, rotzpiv), rib + ": the rot-z pivot in % of chord");
}

// Turns the washin law into a washin per rib. It compares each chord with those of rib 1 and the
// tip rib, so it can run only once every rib row has been read and scaled. law_line is the line of
// the law, used for the error message.
void washin_law(Model& m, int law_line) {
    Table2<double>& R = m.rib;
    const double c1 = R(1, chord);
    // The chord loss from root to tip is held in single precision.
    const double s = static_cast<float>(c1 - R(m.nribs, chord));
    // s is the divisor of laws 1 and 2. A wing with a single rib always ends here under these
    // laws, because its root and tip are the same rib. Law 0 does not use s and accepts equal
    // chords.
    if ((m.iwashin == 1 || m.iwashin == 2) && s == 0.0)
        stop_at(m.design, law_line,
                "washin law " + std::to_string(m.iwashin) +
                    " spreads the washin by the chord lost from rib 1 to the tip rib, but their "
                    "chords are equal; give washin law 0 (washin per rib) or chords that differ");
    // Any other law leaves every rib's washin at 0.
    if (m.iwashin < 0 || m.iwashin > 2) return;
    // The fraction (c1 - ci) / s runs from 0 at rib 1 to about 1 at the tip. With chords of 300 at
    // the root and 100 at the tip, a rib of chord 200 gives 0.5. For a tip washin of 4, law 1
    // yields 2; law 2 with a centre washin of -1 yields -1 + 5 * 0.5 = 1.5.
    for (int i = 1; i <= m.nribs; ++i) {
        const double ci = R(i, chord);
        if (m.iwashin == 0)
            R(i, washin) = R(i, washin0);
        else if (m.iwashin == 1)
            R(i, washin) = m.washin_tip * (c1 - ci) / s;
        else
            R(i, washin) = m.washinc + (m.washin_tip - m.washinc) * (c1 - ci) / s;
    }
}

// Reads the general values first, because the number of cells fixes how many rib rows follow. Each
// row is then checked, completed and scaled in turn, and the washin and the row beyond the tip are
// derived last, from the finished rows.
void section_1(Model& m) {
    Reader& r = m.design;
    Table2<double>& R = m.rib;
    r.section = section_name(1);
    r.skip(9);
    r.read({Text{&m.brand, 50}}, "the brand name");
    r.skip();
    r.read({Text{&m.model, 50}}, "the model name");
    m.value_line(1) = r.last_line();
    r.skip();
    r.read({&m.xkf}, "the sheet layout scale");
    check_real(r, m.xkf, 0.01, 100, "the sheet layout scale");
    r.skip();
    r.read({&m.wscale}, "the wing scale");
    check_real(r, m.wscale, 0.01, 100, "the wing scale");
    r.skip();
    r.read({&m.ncells}, "the number of cells");
    if (m.ncells < 0)
        r.fail("expected a number of cells of 0 or more, found " + std::to_string(m.ncells));
    // The conversion to int drops the half, so an odd and an even count differ: 43 cells give 21 +
    // 1 = 22 ribs and 44 cells give 23. With 0 cells one rib remains. The limit is tested right
    // after, before any rib row is stored.
    m.nribs = static_cast<int>(static_cast<float>(m.ncells) * 0.5f) + 1;
    if (m.nribs > max_ribs)
        r.fail(std::to_string(m.ncells) + " cells make " + std::to_string(m.nribs) +
               " ribs in a half wing; the limit is " + std::to_string(max_ribs) +
               " ribs in a half wing (" + std::to_string(2 * max_ribs - 1) + " cells)");
    r.skip();
    // This declared count is only stored. The loops over the ribs use nribs, computed from the
    // cells above.
    r.read({&m.nribsdecl}, "the number of ribs");
    r.skip();
    // The position is kept before the read, since washin_law may need to name this line long after
    // the reader has left it.
    const int law_line = r.line();
    r.read({&m.washin_tip, &m.iwashin}, "the tip washin and the washin law");
    // Only law 2 has a third value on the line, and the law is not known until the line has been
    // read. The reader therefore steps back and reads the same line again with three targets.
    if (m.iwashin == 2) {
        r.back();
        r.read({&m.washin_tip, &m.iwashin, &m.washinc},
               "the tip washin, the washin law and the centre washin");
    }
    check_angle(r, m.washin_tip, 90, "the tip washin");
    check_angle(r, m.washinc, 90, "the centre washin");
    r.skip();
    r.read({Text{&m.wtype, 2}, &m.ssflag}, "the wing type and the single-skin flag");
    r.skip(2);


    // The first rib row tells whether the rows carry the plan rotation and its pivot.
    const int first_row = r.line();
    // Looking at the row consumes it, so back() returns to it and the loop below can read it as
    // the row of rib 1. The form found here applies to all rows: a file cannot mix rows of 9 and
    // 11 values.
    const int words = count_words(r.line_text("the first rib row"));
    r.back();
    if (words != 9 && words != 11)
        stop_at(r, first_row,
                "the first rib row holds " + std::to_string(words) +
                    " values; expected 11 (rib, xflat, yle, yte, xvault, zvault, beta, washpiv, "
                    "washin, rotz, rotzpiv) or 9 (the same without rotz and rotzpiv)");

    for (int i = 1; i <= m.nribs; ++i) {
        const std::string what = rib_what("the row of rib ", i);
        if (words == 11) {
            r.read({&R(i, ribno), &R(i, xflat), &R(i, yle), &R(i, yte), &R(i, xvault),
                    &R(i, zvault), &R(i, beta), &R(i, washpiv), &R(i, washin0), &R(i, rotz),
                    &R(i, rotzpiv)},
                   what);
        } else {
            r.read({&R(i, ribno), &R(i, xflat), &R(i, yle), &R(i, yte), &R(i, xvault),
                    &R(i, zvault), &R(i, beta), &R(i, washpiv), &R(i, washin0)},
                   what);
            // The shorter form has no plan rotation, so both columns are cleared and the rest of
            // the code need not know which form was read.
            R(i, rotz) = 0.0;
            R(i, rotzpiv) = 0.0;
        }
        // The line number of each row is kept so that later messages about this rib can point to
        // it.
        m.rib_line(i, 1) = r.last_line();
        check_rib_row(m, i);
        // Only an exact 0 is replaced, after the check has seen the value from the file. The pivot
        // is replaced on every rib, the vault position on rib 1 alone, and the latter is then
        // scaled with the other lengths.
        if (R(i, washpiv) == 0.0) R(i, washpiv) = tiny;
        if (i == 1 && R(1, xvault) == 0.0) R(1, xvault) = tiny;
        m.xrib1 = static_cast<float>(R(1, xflat));
        // The wing scale acts on lengths only; angles and percentages keep their values. The chord
        // is taken afterwards and so is already scaled: with a scale of 0.5, y-LE 20 and y-TE 320
        // become 10 and 160, and the chord is 150.
        for (int c : {xflat, yle, yte, xvault, zvault}) R(i, c) *= m.wscale;
        R(i, chord) = R(i, yte) - R(i, yle);
    }

    washin_law(m, law_line);

    // The row beyond the tip needs a rib before the tip to build on, so a wing of one rib skips
    // this step.
    const int n = m.nribs;
    if (n >= 2) {
        // The extra row starts as a copy of the rib before the tip. Its vault position is then
        // replaced by a straight continuation of the last step: 480 and 500 lead to 2 * 500 - 480
        // = 520. The copies must come first, or they could overwrite the extended values.
        for (int c = 1; c <= 10; ++c) R(n + 1, c) = R(n - 1, c);
        for (int c : {washin0, rotz, rotzpiv}) R(n + 1, c) = R(n - 1, c);
        R(n + 1, xvault) = 2.0 * R(n, xvault) - R(n - 1, xvault);
        R(n + 1, zvault) = 2.0 * R(n, zvault) - R(n - 1, zvault);
    }
    m.console.free({"01-Planform read"});
}

void section_2(Model& m) {
    Reader& r = m.design;
    Table2<double>& R = m.rib;
    r.section = section_name(2);
    r.skip(4);
    for (int i = 1; i <= m.nribs; ++i) {
        // The row's place in the file decides which rib it belongs to; the number written in it is
        // stored in ribno, over the one from section 1, and is not compared with i.
        r.read({&R(i, ribno), Text{&m.airfoil_file[i], 50}, &R(i, ventini), &R(i, ventfin),
                &R(i, ventopen), &R(i, vdispl), &R(i, loadw), &R(i, midrib)},
               rib_what("the airfoil row of rib ", i));
        m.rib_line(i, 2) = r.last_line();
        const std::string rib = rib_what("rib ", i);
        check_real(r, R(i, ventini), -100, 100,
                   rib + ": the air-inlet start in % of chord (below 0 on the upper surface)");
        check_percent(r, R(i, ventfin), rib + ": the air-inlet end in % of chord");
        // On the lower surface the inlet runs from its start back to its end; a start below 0
        // lies on the upper surface, ahead of any end.
        if (R(i, ventini) > R(i, ventfin))
            r.fail(rib + ": the air-inlet start " + str(R(i, ventini)) +
                   " % of chord lies behind its end " + str(R(i, ventfin)) +
                   " %; the inlet runs from its start towards the trailing edge, so the start "
                   "must not exceed the end");
        // The switch is held as a real in the rib table, so it is compared with exactly 0 and 1,
        // and something like 0.5 is refused.
        if (R(i, ventopen) != 0.0 && R(i, ventopen) != 1.0)
            r.fail(rib + ": the inlet switch is " + str(R(i, ventopen)) +
                   "; expected 0 (closed) or 1 (open)");
        check_real(r, R(i, vdispl), -max_cm, max_cm, rib + ": the vertical offset vdispl in cm");
        check_real(r, R(i, loadw), 0, 1000, rib + ": the load weight");
        check_percent(r, R(i, midrib), rib + ": the middle rib in % of chord");
    }
    const int n = m.nribs;
    // The row beyond the tip gets the airfoil and inlet data of rib n - 1, in keeping with the
    // planform columns copied in section 1.
    m.airfoil_file[n + 1] = m.airfoil_file[n - 1];
    for (int c : {ventini, ventfin, ventopen, vdispl, loadw, midrib}) R(n + 1, c) = R(n - 1, c);
    m.console.free({"02-Airfoils read"});
}

void section_3(Model& m) {
    Reader& r = m.design;
    Table2<double>& R = m.rib;
    r.section = section_name(3);
    r.skip(4);
    for (int i = 1; i <= m.nribs; ++i) {
        // A row always has six anchor positions, even when the rib has fewer anchors. The unused
        // ones must be present and are checked as percentages like the others.
        r.read({&R(i, ribno), &R(i, nanchor), &R(i, anchpct), &R(i, anchpct + 1),
                &R(i, anchpct + 2), &R(i, anchpct + 3), &R(i, anchpct + 4), &R(i, anchpct + 5)},
               rib_what("the anchor row of rib ", i));
        m.rib_line(i, 3) = r.last_line();
        for (int k = 0; k < 6; ++k)
            check_percent(r, R(i, anchpct + k),
                          rib_what("rib ", i) + ": anchor " + char('A' + k) + " in % of chord");
        // The anchor loops and the load shares run over the rows A to F a rib has.
        const double na = R(i, nanchor);
        // The count is stored as a real, hence the test for a whole number: 2.5 is refused, while
        // 0 is allowed for a rib without anchors.
        if (!(is_whole(na) && na >= 0 && na <= max_anchors))
            r.fail(rib_what("rib ", i) + " has " + str(na) +
                   " anchor rows; the count is a whole number, 0 to 6 (A to F)");
    }
    const int n = m.nribs;
    for (int c = nanchor; c <= anchpct + 5; ++c) R(n + 1, c) = R(n - 1, c);
    // Row 0 takes what is known of rib 1 so far; later sections mirror their own columns.
    for (int c = 1; c <= 300; ++c) R(0, c) = R(1, c);
    // Row 0 is rib 1 mirrored in the centre plane, so only the two sideways positions change sign:
    // an x-flat of 12 becomes -12. This has to follow the copy above, which would otherwise
    // restore the positive values.
    R(0, xflat) = -R(1, xflat);
    R(0, xvault) = -R(1, xvault);
    m.console.free({"03-Anchors position read"});
}

// A rounded triangle or quadrilateral whose corner arcs cannot be drawn on one of its ribs
// stops the run at its row (its sizes are % of each rib's chord).
void check_hole(Model& m, int r1, int r2, int h, const std::string& group) {
    const Table3<double>& H = m.hol;
    // The hole is taken from row r1, the only one filled at this point; section_4 copies it to the
    // other ribs once the whole group has been read.
    const int type = static_cast<int>(H(r1, h, htype));
    const char* shape = type == 3 ? "a rounded triangle" : "a rounded quadrilateral";
    for (int rr = r1; rr <= r2; ++rr) {
        // The same percentages give a different size on each rib, so every rib of the group is
        // tested. A half width of 12 % is 30 on a chord of 250. If the chord is 0, 100 takes its
        // place and the percentage serves as the length.
        const double c = m.rib(rr, chord) != 0 ? m.rib(rr, chord) : 100.0;
        const std::string why = hole_fault(m, type, H(r1, h, hwidth) * c / 100,
                                           H(r1, h, hheight) * c / 100, H(r1, h, hangle));
        if (!why.empty())
            m.design.fail("hole " + std::to_string(h) + " of " + group + " on rib " +
                          std::to_string(rr) + ", " + shape + ", " + why);
    }
}

// Each group describes its holes once for a range of ribs. They are read into the rows of the
// first rib, checked there, and copied to the whole range afterwards.
void section_4(Model& m) {
    Reader& r = m.design;
    Table3<double>& H = m.hol;
    r.section = section_name(4);
    r.skip(3);
    int ngroups = 0;
    r.read({&ngroups}, "the number of hole groups");
    if (ngroups < 0)
        r.fail("expected a number of hole groups of 0 or more, found " + std::to_string(ngroups));
    for (int g = 1; g <= ngroups; ++g) {
        const std::string group = "hole group " + std::to_string(g);
        int r1 = 0, r2 = 0, n = 0;
        // Each rib number is tested directly after its own read, so an error refers to the line
        // that holds it.
        for (int* rr : {&r1, &r2}) {
            r.read({rr}, (rr == &r1 ? "the first rib of " : "the last rib of ") + group);
            if (*rr < 1 || *rr > m.nribs)
                r.fail(group + " names rib " + std::to_string(*rr) +
                       "; the ribs of the half wing are 1 to " + std::to_string(m.nribs));
        }
        r.read({&n}, "the number of holes of " + group);
        if (n < 0 || n > max_holes)
            r.fail(group + " gives " + std::to_string(n) + " holes; expected 0 to " +
                   std::to_string(max_holes) + ", the limit is " + std::to_string(max_holes) +
                   " holes per rib");
        // Holes count from 1, hence the additional element. n has been limited to max_holes above,
        // which keeps h inside the array.
        int line_of[max_holes + 1] = {};
        for (int h = 1; h <= n; ++h) {
            r.read({&H(r1, h, htype), &H(r1, h, hxpct), &H(r1, h, hypct), &H(r1, h, hwidth),
                    &H(r1, h, hheight), &H(r1, h, hangle), &H(r1, h, hradius),
                    &H(r1, h, hextra)},
                   "hole " + std::to_string(h) + " of " + group);
            // The number of holes is repeated in every hole row of the rib, and the copy below
            // carries it along because it starts at the column hnhol.
            H(r1, h, hnhol) = n;
            line_of[h] = r.last_line();
            const std::string hole = "hole " + std::to_string(h) + " of " + group;
            check_percent(r, H(r1, h, hxpct), hole + ": x in % of chord");
            check_real(r, H(r1, h, hypct), -100, 100, hole + ": y in % of chord");
            // A negative width or height turns the shape over.
            check_real(r, H(r1, h, hwidth), -100, 100, hole + ": the half width in % of chord");
            check_real(r, H(r1, h, hheight), -100, 100, hole + ": the half height in % of chord");
            check_real(r, H(r1, h, hangle), -360, 360, hole + ": the angle");
            check_percent(r, H(r1, h, hradius), hole + ": the corner radius in % of chord");
            // The check comes before the next hole is read, while the reader is still at this
            // hole's line, so that a failure is reported there.
            check_hole(m, r1, r2, h, group);
        }
        // For rr equal to r1 the rows are copied onto themselves. If two groups share a rib, the
        // later one overwrites the holes with the same numbers. All ribs of the range refer to the
        // one line where the hole was read.
        for (int rr = r1; rr <= r2; ++rr)
            for (int h = 1; h <= n; ++h) {
                for (int f = hnhol; f <= htype; ++f) H(rr, h, f) = H(r1, h, f);
                m.hol_line(rr, h) = line_of[h];
                // The last match in reading order stays: a group for ribs 3 to 6 with a hole of
                // type 11 leaves hole11_rib at 6 and hole11_n at that group's number of holes.
                if (H(rr, h, htype) == 11.0) {
                    m.hole11_rib = rr;
                    m.hole11_n = n;
                }
            }
    }
    m.console.free({"04-Airfoil holes read"});
}

}  // namespace

// The order is fixed by the file and also by the data. Section 1 provides nribs and the chords, on
// which the other sections depend, and section 3 builds row 0 from the columns that the first two
// have filled.
void read_sections_1_4(Model& m) {
    section_1(m);
    section_2(m);
    section_3(m);
    section_4(m);
}

}  // namespace cpw
