// First computations: what the drawings and later phases share, derived once from the design.

#include <algorithm>
#include <string>

#include "records/errors.hpp"
#include "wing/wing.hpp"

namespace cpw {

namespace {

// Single-precision design constants widened to double; the drawings and areas depend on them.
const double f_1_1 = static_cast<double>(1.1f);
const double ft2_per_m2 = static_cast<double>(10.7639f);

void text_heights(Model& m) {
    m.text_h1 = m.xkf * 12 / 1.5;
    m.text_h2 = m.xkf * 10 / 1.5;
}

// The mark table is in mm as read; the inset and the anchor-mark sizes are used in cm.
void mark_units(Model& m) {
    m.minlet = m.typm4(4);
    m.manchor = m.typm4(5);
    if (m.typm4(1) == 1 || m.typm4(1) == 2) m.dinset = m.typm6(1) / 10;
    if (m.typm4(5) < 4) {
        m.typm5(5) = m.typm5(5) / 10;
        m.typm6(5) = m.typm6(5) / 10;
    }
}

// The flat area: the central strip of half width xflat(1) plus one trapezoid per cell.
void area_and_centre(Model& m) {
    const Table2<double>& R = m.rib;
    const int n = m.nribs;
    for (int i = 2; i <= n; ++i)
        if (!(R(i, xflat) > R(i - 1, xflat)))
            rib_fault(m, i, 1,
                      "rib " + std::to_string(i) + ": its x-flat does not lie beyond that of rib " +
                          std::to_string(i - 1) + "; every cell needs a width");
    double a = R(1, xflat) * R(1, chord);
    double mom = R(1, xflat) * R(1, chord) * (R(1, yle) + R(1, yte)) / 2;
    for (int i = 1; i <= n - 1; ++i) {
        const double e = (R(i, chord) + R(i + 1, chord)) / 2 * (R(i + 1, xflat) - R(i, xflat));
        a = a + e;
        mom = mom + e * (R(i, yle) + R(i, yte) + R(i + 1, yle) + R(i + 1, yte)) / 4;
    }
    if (!(a > 0))
        rib_fault(m, 1, 1,
                  "the planform has no area (" + std::to_string(a) +
                      " cm2): the ribs need chords and span positions that grow outwards");
    m.half_area = a;
    m.cg_pct = (mom / a - R(1, yle)) / R(1, chord) * 100;

    const double whole_m2 = 2 * a / 10000;
    if (m.wtype == "ds" || m.wtype == "ss")
        m.console.write("(A,F5.2,A)", {" Area = ", whole_m2, " m2"});
    else
        m.console.write("(A,F5.2,A,F7.1,A)",
                        {" Area = ", whole_m2, " m2 ", a * ft2_per_m2 * 2 / 10000, " ft2"});
}

void mass_centre(Model& m) {
    const Table2<double>& R = m.rib;
    const int n = m.nribs;
    auto g = [&](int i) {
        return (R(i, yle) * (100 - m.wcg_pct) + m.wcg_pct * R(i, yte)) / 100;
    };
    m.wcgx = 0;
    double s = 0, sy = 0, sz = 0;
    int first = 1;
    // Rib 1 on the centre line is one rib, not a pair.
    if (R(1, xflat) < 0.2) {
        s = R(1, chord);
        sy = R(1, chord) * g(1);
        sz = R(1, chord) * R(1, zvault);
        first = 2;
    }
    for (int i = first; i <= n; ++i) {
        s = s + 2 * R(i, chord);
        sy = sy + 2 * R(i, chord) * g(i);
        sz = sz + 2 * R(i, chord) * R(i, zvault);
    }
    m.wcgy = sy / s;
    m.wcgz = sz / s;
}

void layout_steps(Model& m) {
    Table2<double>& R = m.rib;
    m.ribpitchx = static_cast<float>(m.sep_f4 * (m.wscale * 350));
    m.ribpitchy = static_cast<float>(m.sep_f5 * (m.wscale * 90));
    m.dyhrib = static_cast<float>((1 - m.sep_f6) * 50 * m.wscale);
    // xflat is scaled at reading already and is scaled again here, as the sheets always were.
    m.pattern_x(0) = -30;
    for (int i = 1; i <= m.nribs; ++i)
        m.pattern_x(i) = m.pattern_x(i - 1) +
                         (R(i, xflat) - R(i - 1, xflat)) * m.wscale * (m.sep_f1 * f_1_1) +
                         m.sewex_lat * 0.2 + m.sep_f2 * 10;
}

}  // namespace

int anchors_of(const Model& m, int i) {
    const int n = static_cast<int>(m.rib(i, nanchor));
    if (n < 0 || n > 6)
        rib_fault(m, i, 3,
                       "rib " + std::to_string(i) + " has " + std::to_string(n) +
                           " line anchors; a rib has 0 to 6 (A to F)");
    return n;
}

void first_computations(Model& m) {
    Table2<double>& R = m.rib;
    const int n = m.nribs;
    text_heights(m);
    mark_units(m);
    area_and_centre(m);
    mass_centre(m);
    for (int i = 1; i <= n; ++i) R(i, vdispl) = R(i, vdispl) * m.wscale;
    layout_steps(m);
    for (int i = 0; i <= n; ++i)
        for (int k = 1; k <= 6; ++k)
            R(i, anchcm + k - 1) = R(i, anchpct + k - 1) * R(i, chord) / 100;
    // A wing of fewer than three ribs has no rib nribs-2; rib 0, rib 1's mirror, stands in.
    const int r = std::max(n - 2, 0);
    m.piece_gap = (R(1, chord) + R(r, chord)) * 0.5 * m.wscale * 0.2 * m.sep_f3;
    R(0, beta) = -R(1, beta);
    R(0, rotz) = -R(1, rotz);
}

}  // namespace cpw
