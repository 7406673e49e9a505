// Design-file sections 5 to 8: skin tension, seam allowances, marks, calage.

#include "driver/design_read.hpp"
#include "driver/driver.hpp"

namespace cpw {

namespace {

// Each group of values is checked before the next read, while the reader still stands at the row
// they came from, so a failure names the right line.
void section5(Model& m) {
    Reader& r = m.design;
    begin_section(m, 5, 4);
    for (int k = 1; k <= 6; ++k) {
        r.read({&m.skin_tension(k, 1), &m.skin_tension(k, 2), &m.skin_tension(k, 3),
                &m.skin_tension(k, 4)},
               "row " + str(k) + " of the skin-tension law (upper position, upper width, "
               "lower position, lower width)");
        // The line number of row k has to be taken here, before the next read moves last_line on.
        m.skin_line(k) = r.last_line();
        const std::string row = "row " + str(k) + " of the skin-tension law";
        check_percent(r, m.skin_tension(k, 1), row + ": the upper position in % of chord");
        // Unlike a position, an extra width may be negative: -5 passes here but stops the run as a
        // position.
        check_real(r, m.skin_tension(k, 2), -100, 100, row + ": the upper extra width in %");
        check_percent(r, m.skin_tension(k, 3), row + ": the lower position in % of chord");
        check_real(r, m.skin_tension(k, 4), -100, 100, row + ": the lower extra width in %");
    }
    r.read({&m.skin_param}, "the coefficient of the type-1 H ribs");
    check_real(r, m.skin_param, -100, 100, "the coefficient of the type-1 H ribs");
    // Rounds the coefficient to single precision, so 0.1 becomes about 0.1000000015 and the two
    // members can differ in their last digits.
    m.skin_param4 = static_cast<float>(m.skin_param);
    r.read({&m.ndif, &m.ndifscale},
           "the points and the scale of the leading-edge seam adjustment (an integer and a real)");
    m.ndif_line = r.last_line();
    // 1000 is a code for no adjustment and so bypasses the range check. The message spells the
    // upper bound out as 500, so its text has to be changed along with max_points.
    if (m.ndif != 1000)
        check_range(r, m.ndif, 0, max_points, "the points of the leading-edge seam adjustment",
                    "expected 0 to 500 contour points, or 1000 for none");
    check_real(r, m.ndifscale, -100, 100, "the scale of the leading-edge seam adjustment");
    section_read(m, "05-Skin tension read");
}

constexpr double max_seam_mm = 1000;   // a metre of allowance is past any seam

// Names are given by position, so callers must pass lateral, leading edge, trailing edge in that
// order, and at most three values, the size of the name table. An allowance of 0 passes; the first
// value outside 0 to max_seam_mm stops the run.
void check_seams(Reader& r, std::initializer_list<double> v, const std::string& surface) {
    const char* name[3] = {"lateral", "leading-edge", "trailing-edge"};
    int k = 0;
    for (double x : v)
        check_real(r, x, 0, max_seam_mm,
                   "the " + surface + " " + name[k++] + " seam allowance in mm");
}

void section6(Model& m) {
    Reader& r = m.design;
    begin_section(m, 6, 3);
    r.read({&m.sewex_lat, &m.sewex_le, &m.sewex_te},
           "the upper-surface seam allowances in mm (lateral, leading edge, trailing edge)");
    check_seams(r, {m.sewex_lat, m.sewex_le, m.sewex_te}, "upper-surface");
    r.read({&m.sewin_lat, &m.sewin_le, &m.sewin_te},
           "the lower-surface seam allowances in mm (lateral, leading edge, trailing edge)");
    check_seams(r, {m.sewin_lat, m.sewin_le, m.sewin_te}, "lower-surface");
    r.read({&m.sewrib}, "the rib seam allowance in mm");
    check_real(r, m.sewrib, 0, max_seam_mm, "the rib seam allowance in mm");
    r.read({&m.sewvrib}, "the seam allowance of the H, V and VH ribs in mm");
    check_real(r, m.sewvrib, 0, max_seam_mm, "the seam allowance of the H, V and VH ribs in mm");
    section_read(m, "06-Sewing allowances read");
}

void section7(Model& m) {
    Reader& r = m.design;
    begin_section(m, 7, 3);
    r.read({&m.dmarks, &m.psize, &m.dinset},
           "the mark spacing, the mark size and the mark inset in cm");
    // A spacing of 0 stops the run, while a mark size or inset of 0 is accepted.
    check_positive(r, m.dmarks, max_cm, "the distance between regular marks in cm");
    check_real(r, m.psize, 0, 1000, "the mark size in cm");
    check_real(r, m.dinset, 0, 1000, "the mark inset in cm");
    section_read(m, "07-Marks read");
}

// The title lines before the first value are skipped by begin_section, and each later value has
// its own skip before it. Dropping or adding a skip would put the following reads out of step with
// the file.
void section8(Model& m) {
    Reader& r = m.design;
    begin_section(m, 8, 4);
    r.read({&m.finesse_in}, "the glide ratio");
    check_real(r, m.finesse_in, 0.1, 100, "the glide ratio");
    r.skip();
    r.read({&m.plumb_pct}, "the plumb point in % of the central chord");
    check_percent(r, m.plumb_pct, "the plumb point in % of the central chord");
    r.skip();
    r.read({&m.calage_pct}, "the pilot centring in % of the central chord");
    m.value_line(8) = r.last_line();
    check_percent(r, m.calage_pct, "the pilot centring in % of the central chord");
    r.skip();
    r.read({&m.riser_length}, "the riser length in cm");
    check_positive(r, m.riser_length, max_cm, "the riser length in cm");
    r.skip();
    r.read({&m.line_height}, "the line height without risers in cm");
    // Kept for section 11, which quotes this line when a ramification distance is longer than the
    // line height.
    m.line_height_line = r.last_line();
    check_real(r, m.line_height, 1, max_cm, "the line height without risers in cm");
    // Scaling comes after the check, so the limits apply to the height as written in the file.
    // With a wing scale of 1.1, a height of 700 cm is kept as 770 cm. Section 11 scales its
    // distances the same way before comparing them with this value.
    m.line_height *= m.wscale;
    r.skip();
    r.read({&m.karab_dist}, "the distance between the main karabiners in cm");
    check_real(r, m.karab_dist, 0, max_cm, "the distance between the main karabiners in cm");
    section_read(m, "08-Calage read");
    m.finesse = m.finesse_in;
}

}  // namespace

// The sections share one reader that moves forward through the file, so the calls must keep the
// file's order.
void read_sections_5_8(Model& m) {
    section5(m);
    section6(m);
    section7(m);
    section8(m);
}

}  // namespace cpw
