// Design-file sections 5 to 8: skin tension, seam allowances, marks, calage.

#include "driver/design_read.hpp"
#include "driver/driver.hpp"

namespace cpw {

namespace {

void section5(Model& m) {
    Reader& r = m.design;
    begin_section(m, "section 5 (skin tension)", 4);
    for (int k = 1; k <= 6; ++k) {
        r.read({&m.skin_tension(k, 1), &m.skin_tension(k, 2), &m.skin_tension(k, 3),
                &m.skin_tension(k, 4)},
               "row " + str(k) + " of the skin-tension law (upper position, upper width, "
               "lower position, lower width)");
    }
    r.read({&m.skin_param}, "the coefficient of the type-1 H ribs");
    m.skin_param4 = static_cast<float>(m.skin_param);
    r.read({&m.ndif, &m.ndifscale},
           "the points and the scale of the leading-edge seam adjustment (an integer and a real)");
    section_read(m, "05-Skin tension read");
}

void section6(Model& m) {
    Reader& r = m.design;
    begin_section(m, "section 6 (seam allowances)", 3);
    r.read({&m.sewex_lat, &m.sewex_le, &m.sewex_te},
           "the upper-surface seam allowances in mm (lateral, leading edge, trailing edge)");
    r.read({&m.sewin_lat, &m.sewin_le, &m.sewin_te},
           "the lower-surface seam allowances in mm (lateral, leading edge, trailing edge)");
    r.read({&m.sewrib}, "the rib seam allowance in mm");
    r.read({&m.sewvrib}, "the seam allowance of the H, V and VH ribs in mm");
    section_read(m, "06-Sewing allowances read");
}

void section7(Model& m) {
    Reader& r = m.design;
    begin_section(m, "section 7 (marks)", 3);
    r.read({&m.dmarks, &m.psize, &m.dinset},
           "the mark spacing, the mark size and the mark inset in cm");
    section_read(m, "07-Marks read");
}

void section8(Model& m) {
    Reader& r = m.design;
    begin_section(m, "section 8 (calage)", 4);
    r.read({&m.finesse_in}, "the glide ratio");
    r.skip();
    r.read({&m.plumb_pct}, "the plumb point in % of the central chord");
    r.skip();
    r.read({&m.calage_pct}, "the pilot centring in % of the central chord");
    r.skip();
    r.read({&m.riser_length}, "the riser length in cm");
    r.skip();
    r.read({&m.line_height}, "the line height without risers in cm");
    m.line_height *= m.wscale;
    r.skip();
    r.read({&m.karab_dist}, "the distance between the main karabiners in cm");
    section_read(m, "08-Calage read");
    m.finesse = m.finesse_in;
}

}  // namespace

void read_sections_5_8(Model& m) {
    section5(m);
    section6(m);
    section7(m);
    section8(m);
}

}  // namespace cpw
