// Design-file sections 32 to 37: part separation, riser lengths, line types, equilibrium
// inputs, XFLR5 export parameters and the special codes. Section 37 is the last read.

#include "driver/design_read.hpp"
#include "records/errors.hpp"
#include "driver/driver.hpp"
#include "lines/lines.hpp"

namespace cpw {

namespace {

// Fixed width of the texts in the line-type table: padded fills the built-in texts up to it, and
// custom_type passes it as the limit for texts from the file.
constexpr int text_len = 30;   // line-type texts

// Sets six factors in one of three ways: 1.0 each for switch 0, values from the file for switch 1,
// and 0 for any other switch.
void section32(Model& m) {
    Reader& r = m.design;
    begin_section(m, 32, 3);
    r.read({&m.sep_on}, "the part-separation switch");
    // Pointers to the factors in the order of the file, so that all three branches can loop over
    // them. The index k also gives the number in the messages.
    double* f[6] = {&m.sep_f1, &m.sep_f2, &m.sep_f3, &m.sep_f4, &m.sep_f5, &m.sep_f6};
    if (m.sep_on == 0) {
        for (double* p : f) *p = 1.0;
    } else if (m.sep_on != 1) {
        // Any other switch reads nothing more and leaves every factor 0.
        for (double* p : f) *p = 0.0;
    } else {
        std::string label, w1, w2;
        for (int k = 0; k < 6; ++k) {
            r.read({Text{&label, 50}, f[k]},
                   "part-separation factor " + str(k + 1) + " (a label and a real)");
            // 0 is a layout too: the steps it scales shrink to nothing.
            check_real(r, *f[k], 0, 100, "part-separation factor " + str(k + 1));
        }
        // Four rows of two words close the section. They are read only to move past them; left
        // unread, they would be met by the next section.
        for (int k = 1; k <= 4; ++k) r.read({Text{&w1, 50}, Text{&w2, 50}}, "two words");
    }
    section_read(m, "32-Parameters for part separation read");
}

// Fills riser_plan, the riser length of each plan, so that later code can use it in either mode.
// Mode 0 takes the common length; any other mode reads one length per plan.
void section33(Model& m) {
    Reader& r = m.design;
    begin_section(m, 33, 3);
    r.read({&m.risers_mode}, "the riser mode");
    // The number of risers follows the number of plans in both modes, so the plans must have been
    // read before this section.
    m.nrisers = m.nplans;
    if (m.risers_mode != 0) {
        int f = 0;
        r.read({&f}, "the riser-length layout");
        // The layout number is checked before any length is read, as the loop below understands
        // only one labelled length per plan.
        if (f != 1) {
            r.fail("the riser-length layout is " + str(f) +
                   "; expected 1 (one riser length per plan follows)");
        }
        for (int j = 1; j <= m.nrisers; ++j) {
            std::string label;
            r.read({Text{&label, 50}, &m.riser_plan(j)},
                   "the riser length of plan " + str(j) + " (a label and cm)");
            check_positive(r, m.riser_plan(j), max_cm,
                           "the riser length of plan " + str(j) + " in cm");
        }
    } else {
        // Every plan the reader accepts gets the riser length of section 8.
        for (int j = 1; j <= max_plans; ++j) m.riser_plan(j) = m.riser_length;
    }
    section_read(m, "33-Parameters for detailed risers read");
}

// Returns the text at exactly text_len characters: a shorter one gets trailing blanks, and a
// longer one would be cut by the same resize.
std::string padded(const char* s) {
    std::string t(s);
    t.resize(text_len, ' ');
    return t;
}

// Removes trailing blanks only, so leading ones stay and still count in a comparison. A text of
// blanks alone gives an empty string instead of using npos as a position.
std::string trimmed(const std::string& s) {
    const auto e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// Fills the same table columns as custom_type, from fixed values, when the file brings no table of
// its own. A value such as 1.9f widens to about 1.89999998, so writing it as a plain 1.9 would
// shift the results slightly.
void builtin_types(Model& m) {
    struct Type {
        const char* sec;
        double a, b;
        const char* label;
        double strength;
        const char* mat;
        double weight;
        const char* loop;
        double looplen, col;
    };
    // Diameters and weights are single-precision values widened: line lengths and weights
    // in the report depend on them.
    const Type t[6] = {
        {"r", 25, 2, "Riser", 1000, "polyester", 20, "s", 12, 7},
        {"c", static_cast<double>(1.9f), 2, "Line275", 275, "s_dyneem",
         static_cast<double>(2.26f), "s", 12, 1},
        {"c", static_cast<double>(1.4f), 2, "Line160", 160, "s_dyneem",
         static_cast<double>(1.34f), "s", 10, 30},
        {"c", static_cast<double>(1.15f), 2, "Line120", 120, "s_dyneem", 1.0, "s", 10, 5},
        {"c", static_cast<double>(0.8f), 2, "Line100U", 100, "u_dyneem",
         static_cast<double>(0.43f), "p", 8, 2},
        {"c", 2.0, 2, "Line200B", 160, "s_dyneem", static_cast<double>(0.2f), "s", 12, 6},
    };
    m.ntypes = 6;
    for (int k = 1; k <= 6; ++k) {
        // The array counts from 0 and the model's table from 1. The type number equals its row,
        // the same rule that custom_type enforces for types from the file.
        const Type& x = t[k - 1];
        m.ltnum(k) = k;
        m.ltsec[k] = padded(x.sec);
        m.lta(k) = x.a;
        m.ltb(k) = x.b;
        m.ltlabel[k] = padded(x.label);
        m.ltstrength(k) = x.strength;
        m.ltmat[k] = padded(x.mat);
        m.ltweight(k) = x.weight;
        m.ltloop[k] = padded(x.loop);
        m.ltlooplen(k) = x.looplen;
        m.ltcol(k) = x.col;
    }
}

// Reads one line of the table in two passes. The first takes the number and the section, which
// decide whether the line has 13 or 14 values; the second reads the whole line again with the
// matching list.
void custom_type(Model& m, int t) {
    Reader& r = m.design;
    const std::string what = "line type " + str(t);
    r.read({&m.ltnum(t), Text{&m.ltsec[t], text_len}},
           what + ": its number and its section, \"r\" or \"c\"");
    // Paths name a type by its number, and the tables take that number as the type's row.
    if (m.ltnum(t) != t) {
        r.fail(what + " is numbered " + str(m.ltnum(t)) + "; the types are numbered 1 to " +
               str(m.ntypes) + " in their order, so this one is " + str(t));
    }
    // Return to the start of the line for the second pass; otherwise that pass would begin on the
    // line of the next type.
    r.back(1);
    // The section may carry trailing blanks up to the text width, so it is trimmed before it is
    // compared with the one-letter names.
    const std::string sec = trimmed(m.ltsec[t]);
    if (sec != "r" && sec != "c") {
        r.fail(what + " has section \"" + sec +
               "\"; expected \"r\" (webbing a x b) or \"c\" (round line of diameter a)");
    }
    const bool webbing = sec == "r";
    // Number, section and first dimension make three values and the list below adds ten, which
    // gives 13. Webbing has a second dimension as well, hence 14. A column added to the list must
    // be counted here too.
    need_values(r, webbing ? 14 : 13, what);
    int again = 0;
    // The three units on the line all land in this one string and are dropped. Nothing is
    // converted, so the numbers must already be in daN, grams per metre and cm.
    std::string unit;
    // Targets are filled in the order of the values on the line, so the order of this list is the
    // file format. The number goes to a spare variable, as it was checked in the first pass.
    std::vector<Target> v{&again, Text{&m.ltsec[t], text_len}, &m.lta(t)};
    // Only webbing has a thickness on its line. For a round line ltb is not set here, and the
    // check further down leaves it out in the same way.
    if (webbing) v.push_back(&m.ltb(t));
    for (Target x : {Target{Text{&m.ltlabel[t], text_len}}, Target{&m.ltstrength(t)},
                     Target{Text{&unit, text_len}}, Target{Text{&m.ltmat[t], text_len}},
                     Target{&m.ltweight(t)}, Target{Text{&unit, text_len}},
                     Target{Text{&m.ltloop[t], text_len}}, Target{&m.ltlooplen(t)},
                     Target{Text{&unit, text_len}}, Target{&m.ltcol(t)}}) {
        v.push_back(x);
    }
    r.read(v, what + (webbing ? " (number, section, width, thickness, label, strength, unit, "
                                "material, weight, unit, loop, loop length, unit, colour)"
                              : " (number, section, diameter, label, strength, unit, material, "
                                "weight, unit, loop, loop length, unit, colour)"));
    check_positive(r, m.lta(t), 1000,
                   what + (webbing ? ": the width in mm" : ": the diameter in mm"));
    if (webbing) check_positive(r, m.ltb(t), 1000, what + ": the thickness in mm");
    check_positive(r, m.ltstrength(t), 1.0e6, what + ": the strength in daN");
    check_real(r, m.ltweight(t), 0, 1.0e5, what + ": the weight in g per metre");
    check_real(r, m.ltlooplen(t), 0, max_cm, what + ": the loop length in cm");
    check_real(r, m.ltcol(t), 0, 256, what + ": the colour");
}

// Every line type a path names must be in the table.
void check_path_types(Model& m) {
    // Walks every plan, path and level and stops at the first type outside 1 to ntypes. It can run
    // only once the table is known, although the paths themselves come from sections 9 and 10.
    Reader& r = m.design;
    for (int p = 1; p <= m.ibplan; ++p) {
        // The last plan holds the brakes, which were read in another section, so the message has
        // to name section 10 instead of section 9.
        const bool brake = p == m.ibplan;
        for (int j = 1; j <= m.npaths(p); ++j) {
            for (int l = 1; l <= m.mc(p, j, mnlev); ++l) {
                // The types of a path lie side by side from column mtype on, one per level: a path
                // with 3 levels uses mtype, mtype + 1 and mtype + 2.
                const int t = m.mc(p, j, mtype + l - 1);
                if (t >= 1 && t <= m.ntypes) continue;
                const std::string path = path_name(m, p, j);
                // The error is thrown directly, with the stored line of the path, because the
                // value to correct stands in an earlier section and not where the reader is now.
                throw RunError(r.name(), m.mc_line(p, j), brake ? "section 10 (brakes)"
                                                                : "section 9 (line plans)",
                               path + ": level " + str(l) + " has line type " + str(t) +
                                   "; section 34 defines line types 1 to " + str(m.ntypes));
            }
        }
    }
    // Classic brake rows make the first brake line of type 6.
    if (m.brakesext == 0 && m.npaths(m.ibplan) > 0 && m.ntypes < 6) {
        throw RunError(r.name(), m.mc_line(m.ibplan, 1), "section 10 (brakes)",
                       "classic brake rows give the brake line line type 6; section 34 defines "
                       "line types 1 to " + str(m.ntypes));
    }
}

// Sets up the table of line types, built in or from the file, and then holds the paths against it.
// Unlike many other switches, a value other than 0 or 1 is an error here.
void section34(Model& m) {
    Reader& r = m.design;
    begin_section(m, 34, 3);
    r.read({&m.custom_types}, "the line-type switch");
    if (m.custom_types == 0) {
        builtin_types(m);
    } else if (m.custom_types == 1) {
        r.read({&m.ntypes}, "the number of line types");
        check_range(r, m.ntypes, 1, max_line_types, "the number of line types",
                    "at least 1 and at most 50 line types");
        for (int t = 1; t <= m.ntypes; ++t) custom_type(m, t);
    } else {
        r.fail("the line-type switch is " + str(m.custom_types) +
               "; expected 0 (built-in types) or 1 (a table follows)");
    }
    check_path_types(m);
    section_read(m, "34-Parameters for lines characteristics table read");
}

// Reads 18 labelled values into the model and checks each by the limits in its table row. The
// labels are read but not compared, so the order of the rows alone decides which value goes where.
void section35(Model& m) {
    Reader& r = m.design;
    begin_section(m, 35, 3);
    r.read({&m.equil_on}, "the equilibrium switch");
    // A switch other than 1 reads nothing more and leaves its part off.
    if (m.equil_on == 1) {
        struct Item {
            double* v;
            const char* what;
            double lo, hi;   // lo 0: more than 0 (a mass, a density); lo -90: an angle
            // When lo is 0, this decides whether 0 itself is allowed. The default refuses it;
            // false lets it through, as for a line mass of 0.
            bool open_lo = true;
        };
        const Item items[18] = {
            {&m.grav, "the gravity in m/s2", 1, 100},
            {&m.ro, "the air density in kg/m3", 0.01, 100},
            {&m.mu, "the air viscosity in micro Pa s", 1, 1000},
            {&m.vflow, "the flow speed in m/s", 0.1, 100},
            {&m.alpha, "the angle of attack in degrees", -90, 90},
            {&m.cl, "the lift coefficient", 0.05, 5},
            {&m.cle, "the lift coefficient cle", 0.01, 10},
            {&m.cd, "the drag coefficient", 0, 2},
            {&m.cde, "the drag coefficient cde", 0, 2},
            {&m.cmom, "the moment coefficient", -5, 5},
            {&m.spilot, "the pilot's frontal area in m2", 0, 10, false},
            {&m.cdp, "the pilot's drag coefficient", 0, 5, false},
            {&m.wmass, "the wing mass in kg", 0, 1000},
            // A heavy-drop parachute carries tens of tonnes.
            {&m.pmass, "the pilot mass in kg", 1, 100000},
            {&m.pdesp, "the pilot offset in m", -100, 100},
            {&m.qlmass, "the line mass in g", 0, 100000, false},
            {&m.ycp, "the pressure centre y in m", -100, 100},
            {&m.zcp, "the pressure centre z in m", -100, 100},
        };
        for (const Item& it : items) {
            std::string label;
            r.read({Text{&label, 50}, it.v}, std::string(it.what) + " (a label and a real)");
            // The lower limit also chooses the kind of check. A row with lo 0 and open_lo must be
            // above 0, one with lo -90 is treated as an angle, and the rest are plain ranges. A
            // new quantity that starts at -90 would therefore be checked as an angle.
            if (it.lo == 0 && it.open_lo)
                check_positive(r, *it.v, it.hi, it.what);
            else if (it.lo == -90)
                check_angle(r, *it.v, it.hi, it.what);
            else
                check_real(r, *it.v, it.lo, it.hi, it.what);
        }
    }
    // Degrees become radians here: 9 becomes about 0.157. The line stands outside the switch, so a
    // value already in the model is converted as well, and running the section twice would convert
    // it twice.
    m.alpha = m.alpha * (m.pi / 180);
    section_read(m, "35-Parameters for solve equilibrium read");
}

// Reads the panel counts and distributions for the XFLR5 export. The rows have fixed places, with
// a label before and after the four numbers and one unused integer at the end.
void section36(Model& m) {
    Reader& r = m.design;
    begin_section(m, 36, 3);
    r.read({&m.xflr5_on}, "the XFLR5 switch");
    // A switch other than 1 reads nothing more and leaves its part off.
    if (m.xflr5_on == 1) {
        std::string label;
        int unused = 0;
        r.read({Text{&label, 50}}, "a label");
        r.read({&m.xflr5_nx}, "the XFLR5 chordwise panels");
        r.read({&m.xflr5_ny}, "the XFLR5 spanwise panels");
        r.read({&m.xflr5_xd}, "the XFLR5 chordwise distribution");
        r.read({&m.xflr5_yd}, "the XFLR5 spanwise distribution");
        // The checks follow after all four reads, so a message raised here comes when the reader
        // already stands on the last of the four rows.
        check_range(r, m.xflr5_nx, 1, 999, "the XFLR5 chordwise panels", "expected 1 to 999");
        check_range(r, m.xflr5_ny, 1, 999, "the XFLR5 spanwise panels", "expected 1 to 999");
        check_range(r, m.xflr5_xd, -9, 99, "the XFLR5 chordwise distribution", "expected -9 to 99");
        check_range(r, m.xflr5_yd, -9, 99, "the XFLR5 spanwise distribution", "expected -9 to 99");
        r.read({Text{&label, 50}}, "a label");
        r.read({&unused}, "an integer (not used)");
    }
    section_read(m, "36-Parameters for xflr5 analysis read");
}

// Reads special code line k; false for a code not in the list, which reads nothing.
bool special_code(Model& m, int k) {
    // Each code has its own kind of value, an integer or a real. The code is therefore read alone
    // first, and the line is then read again with the target that fits it.
    Reader& r = m.design;
    const std::string what = "special code line " + str(k);
    int code = 0;
    r.read({&code}, what + ": its code");
    // Keep the line number before stepping back; the warning for an unknown code and the stored
    // line of code 1291 both use it.
    const int line = r.last_line();
    // This step serves both outcomes: a known code reads its line again in full, and an unknown
    // one leaves the reader in front of the line.
    r.back(1);
    int again = 0;
    switch (code) {
        case 1291:
            need_values(r, 2, what);
            r.read({&again, &m.n_arc_seg}, what + ": 1291 and the arc segments");
            check_range(r, m.n_arc_seg, 1, 98, "the number of arc segments (code 1291)",
                        "the surface mesh holds 1 to 98 segments per cell arc");
            m.value_line(37) = line;
            break;
        case 1146:
            need_values(r, 2, what);
            r.read({&again, &m.wcg_pct}, what + ": 1146 and the wing mass centre in % of chord");
            check_percent(r, m.wcg_pct, "the wing mass centre in % of chord (code 1146)");
            break;
        case 1341:
            need_values(r, 2, what);
            r.read({&again, &m.icoltype}, what + ": 1341 and the line colouring");
            check_range(r, m.icoltype, 0, 1, "the line colouring (code 1341)",
                        "expected 0 (by plan) or 1 (by line type)");
            break;
        case 1351:
            need_values(r, 2, what);
            r.read({&again, &m.solve_method}, what + ": 1351 and the solve method");
            check_range(r, m.solve_method, 1, 6, "the solve method (code 1351)",
                        "expected 1 to 6");
            break;
        case 1352:
            need_values(r, 2, what);
            r.read({&again, &m.eq_area}, what + ": 1352 and the equilibrium area");
            break;
        case 1353:
            need_values(r, 2, what);
            r.read({&again, &m.eq_layout},
                   what + ": 1353 and the equilibrium report layout");
            check_range(r, m.eq_layout, 0, 3, "the equilibrium report layout (code 1353)",
                        "expected 0 to 3");
            break;
        case 2003:
            need_values(r, 2, what);
            r.read({&again, &m.fassiette}, what + ": 2003 and the forced assiette in degrees");
            check_angle(r, m.fassiette, 90, "the forced assiette (code 2003)");
            // Marks that an angle was given. The value alone could not show this, since 0.0 is
            // both the default and a valid forced angle.
            m.ifassiette = 1;
            break;
        // An unknown code gives a warning and not an error, so the run goes on with the codes read
        // so far and the defaults for the others.
        default:
            // The reader stays on this line: it and the codes after it are not read.
            m.console.free({"Warning: " +
                            RunError::compose(r.name(), line, r.section,
                                              "unknown special code " + str(code) +
                                                  "; it and the lines after it are not read")});
            return false;
    }
    return true;
}

// Sets a default for each special parameter and then lets the codes in the file replace them one
// by one. A code given twice takes its last value.
void section37(Model& m) {
    Reader& r = m.design;
    // The defaults come before the first read, so they hold when the switch is 0, when a code is
    // absent and when reading stops early.
    m.n_arc_seg = 12;
    m.wcg_pct = 36.0;
    m.icoltype = 0;
    m.solve_method = 1;
    m.eq_area = 2;
    m.eq_layout = 0;
    m.fassiette = 0.0;
    m.ifassiette = 0;
    begin_section(m, 37, 3);
    r.read({&m.special_on}, "the special-parameters switch");
    check_flag(r, m.special_on, "the special-parameters switch");
    if (m.special_on == 1) {
        r.read({&m.nspecial}, "the number of special codes");
        check_range(r, m.nspecial, 0, max_special, "the number of special codes",
                    "at most 1000 codes");
        // The first unknown code ends the loop. With three codes of which the second is unknown,
        // the first takes effect and the third is never looked at, while nspecial still says 3.
        for (int k = 1; k <= m.nspecial; ++k)
            if (!special_code(m, k)) break;
    }
    section_read(m, "37-Some special parameters read");
}

}  // namespace

// The calls follow the order of the sections in the design file. Section 33 relies on plans and a
// riser length that are already known, and section 34 on the line paths, so the earlier sections
// must be in the model first.
void read_sections_32_37(Model& m) {
    section32(m);
    section33(m);
    section34(m);
    section35(m);
    section36(m);
    section37(m);
}

}  // namespace cpw
