// The marks at the four seam-line ends of every upper and lower panel piece, on both copies,
// piece by piece as the cell's 3D shaping cuts the panel.

#include "panels/panel_common.hpp"
#include "panels/panels.hpp"
#include "pieces/pieces.hpp"

namespace cpw {

void seam_end_marks(Model& m) {
    if (m.shaping3d != 1) return;
    auto marks = [&](int i, int j1, int j2, pan::Place p, int gaps) {
        prinifp(m, i, j1, j2, m.u, m.v, p.x, p.y - gaps * m.piece_gap, m.psize, m.dinset, m.xkf);
    };
    for (int i = first_drawn_panel(m); i <= m.nribs - 1; ++i) {
        const pan::Group grp = pan::group_of(m, i + 1);
        const pan::Contour c = pan::contour_of(m, i);
        const pan::Place p = pan::panel_place(m, i, false);
        switch (grp.up) {
            case 1:
                marks(i, 1, grp.c1, p, 0);
                marks(i, grp.c1, c.b, p, 1);
                break;
            case 2:
                marks(i, 1, grp.c1, p, 0);
                marks(i, grp.c1, grp.c2, p, 1);
                marks(i, grp.c2, c.b, p, 2);
                break;
            default:
                marks(i, 1, c.b, p, 0);
                break;
        }
    }
    if (m.wtype == "ss") return;
    for (int i = first_drawn_panel(m); i <= m.nribs - 1; ++i) {
        const pan::Group grp = pan::group_of(m, i + 1);
        const pan::Contour c = pan::contour_of(m, i);
        const pan::Place p = pan::panel_place(m, i, true);
        if (grp.low == 1) {
            marks(i, c.e, grp.cl, p, 0);
            marks(i, grp.cl, c.n, p, 1);
        } else {
            marks(i, c.e, c.n, p, 0);
        }
    }
}

}  // namespace cpw
