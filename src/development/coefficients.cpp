// Panel/rib length coefficients: every finished seam line measured against the rib profile it
// is sewn to, per rib and per panel.

#include <string>

#include "development/development.hpp"
#include "development/seams.hpp"

namespace cpw {

void panel_coefficients(Model& m) {
    using dev::line_length;
    const int nr = m.nribs, i0 = dev::first_panel(m);

    for (int i = 1; i <= nr; ++i) {
        for (int col = lexpl; col <= linpr; ++col) m.rib(i, col) = 0.0;
        const dev::Range c = dev::range(m, i);
        if (i - 1 >= i0) {
            m.rib(i, lexpl) = line_length(m.u, m.v, i - 1, kseamr, 1, c.jv - 1);
            m.rib(i, linpl) = line_length(m.u, m.v, i - 1, kseamr, c.jf, c.je - 1);
        }
        m.rib(i, lexrib) = line_length(m.u, m.v, i, kprof, 1, c.jv - 1);
        m.rib(i, linrib) = line_length(m.u, m.v, i, kprof, c.jf, c.je - 1);
        if (i <= nr - 1) {
            m.rib(i, lexpr) = line_length(m.u, m.v, i, kseaml, 1, c.jv - 1);
            m.rib(i, linpr) = line_length(m.u, m.v, i, kseaml, c.jf, c.je - 1);
        }
    }
    // With rib 1 on the centre line the panel at its left is panel 1 mirrored.
    if (i0 == 1 && nr >= 2) {
        m.rib(1, lexpl) = m.rib(1, lexpr);
        m.rib(1, linpl) = m.rib(1, linpr);
    }

    for (int i = 0; i <= nr - 1; ++i) {
        for (int k = 0; k < 12; ++k) m.rib(i, cellex + k) = 0.0;
        if (i < i0) continue;
        const dev::Range c = dev::range(m, i);
        // Upper part over stations 1..jv-1, lower part over jf..je-1, counts of rib i.
        const int from[2] = {1, c.jf}, to[2] = {c.jv - 1, c.je - 1}, base[2] = {cellex, cellin};
        for (int s = 0; s < 2; ++s) {
            const int b = base[s];
            m.rib(i, b) = line_length(m.u, m.v, i, kprof, from[s], to[s]);
            m.rib(i, b + 1) = line_length(m.u, m.v, i, kseaml, from[s], to[s]);
            m.rib(i, b + 2) = line_length(m.u, m.v, i + 1, kprof, from[s], to[s]);
            m.rib(i, b + 3) = line_length(m.u, m.v, i, kseamr, from[s], to[s]);
            for (int r : {0, 2})
                if (!(m.rib(i, b + r) > 0.0))
                    dev::fault(i, dev::rib_row(m, i + r / 2),
                               "the profile of rib " + std::to_string(i + r / 2) +
                                      " has no length over its " +
                                      (s == 0 ? "upper" : "lower") +
                                      " surface, so no panel can be measured against it");
            m.rib(i, b + 4) = m.rib(i, b + 1) / m.rib(i, b);
            m.rib(i, b + 5) = m.rib(i, b + 3) / m.rib(i, b + 2);
        }
    }
}

}  // namespace cpw
