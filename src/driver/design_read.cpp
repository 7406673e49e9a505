/*
 * Looks ahead in the design file and tests the values read from it, on behalf of the section
 * readers. A reader opens its section, may probe a row to choose or confirm a layout, reads the
 * row, then passes the values through the checks. A check returns silently when the value is
 * acceptable and otherwise builds a message and hands it to the reader's fail, so callers carry on
 * without testing a result.
 */
#include "driver/design_read.hpp"

#include <cmath>
#include <cstdio>

namespace cpw {

// The section is set before the skip, so that trouble on a title line is already reported under
// the new section.
void begin_section(Model& m, int section, int titles) {
    m.design.section = section_name(section);
    m.design.skip(titles);
}

void section_read(Model& m, std::string_view message) { m.console.free({message}); }

// Only the counted row is given back; blank rows before it stay consumed.
int probe_words(Reader& r, std::string_view what) {
    for (;;) {
        std::string text = r.line_text(what);
        int n = count_words(text);
        if (n > 0) {
            r.back(1);
            return n;
        }
    }
}

// Extra values are accepted: a row of 13 passes where 11 are needed.
void need_values(Reader& r, int n, std::string_view what) {
    int found = probe_words(r, what);
    if (found < n) {
        r.fail(std::string(what) + ": the row holds " + str(found) +
               (found == 1 ? " value" : " values") + " where its layout needs " +
               str(n));
    }
}

void check_range(Reader& r, long value, long lo, long hi, std::string_view what,
                 std::string_view limit) {
    if (value >= lo && value <= hi) return;
    std::string msg = std::string(what) + " is " + str(value) + "; ";
    if (!limit.empty())
        msg += std::string(limit);
    else
        msg += "expected " + str(lo) + " to " + str(hi);
    r.fail(msg);
}

// The test asks for acceptance, not rejection, so a NaN fails both comparisons and is reported
// too.
void check_real(Reader& r, double value, double lo, double hi, std::string_view what) {
    if (value >= lo && value <= hi) return;
    r.fail(std::string(what) + " is " + str(value) + "; expected " + str(lo) + " to " + str(hi));
}

void check_positive(Reader& r, double value, double hi, std::string_view what) {
    if (value > 0.0 && value <= hi) return;
    r.fail(std::string(what) + " is " + str(value) + "; expected more than 0 and at most " +
           str(hi));
}

// Both ends are excluded: with a limit of 90, 89.9 passes and 90 stops the run.
void check_angle(Reader& r, double value, double limit, std::string_view what) {
    if (value > -limit && value < limit) return;
    r.fail(std::string(what) + " is " + str(value) + " degrees; expected more than " +
           str(-limit) + " and less than " + str(limit));
}

void check_percent(Reader& r, double value, std::string_view what) {
    check_real(r, value, 0.0, 100.0, what);
}

void check_flag(Reader& r, int value, std::string_view what) {
    if (value == 0 || value == 1) return;
    r.fail(std::string(what) + " is " + str(value) +
           "; expected 0 (off) or 1 (on)");
}

void check_rib(const Model& m, Reader& r, long rib, std::string_view what) {
    if (rib >= 1 && rib <= m.nribs) return;
    r.fail(std::string(what) + " is rib " + str(rib) + "; the half wing has ribs 1 to " +
           str(m.nribs));
}

// The 1e9 bound keeps an accepted value within a 32-bit int, so it can be cast without overflow.
bool is_whole(double v) { return std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e9; }

std::string str(int v) { return std::to_string(v); }

std::string str(long v) { return std::to_string(v); }

// Ten significant digits without trailing zeros: 4.0 shows as 4 and 0.1 as 0.1.
std::string str(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

}  // namespace cpw
