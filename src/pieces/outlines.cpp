// dpanelcc: the outline of a panel piece, element by element as the mode asks.

#include "pieces/piece_common.hpp"
#include "pieces/pieces.hpp"

namespace cpw {

namespace {

// Outline elements: the switches a mode turns on.
enum Element {
    cut_lines = 1,
    cut_close_first,
    cut_close_last,
    seam_lines,
    seam_close_first,
    seam_close_last,
    ties_first,
    ties_last,
};

}  // namespace

void dpanelcc(Model& m, int i, const Table3<double>& uf, const Table3<double>& vf, int n,
              double xpos, double ypos, int mode) {
    bool on[ties_last + 1] = {};
    switch (mode) {
        case 1: on[cut_lines] = on[seam_lines] = true; break;
        case 2:
            on[cut_lines] = on[cut_close_first] = on[seam_lines] = on[seam_close_first] =
                on[ties_first] = true;
            break;
        case 3:
            for (int e = cut_lines; e <= ties_last; ++e) on[e] = true;
            break;
        case 4:
            on[cut_lines] = on[cut_close_last] = on[seam_lines] = on[seam_close_last] =
                on[ties_last] = true;
            break;
        case 5: on[cut_lines] = true; break;
        case 6: on[cut_lines] = on[cut_close_first] = true; break;
        case 7: on[cut_lines] = on[cut_close_first] = on[cut_close_last] = true; break;
        case 8: on[cut_lines] = on[cut_close_last] = true; break;
        default: return;
    }

    const PieceOutline p{m, i, uf, vf, n, xpos, ypos};
    // Every mode with seam lines has the cut lines too; per segment they come 9, 10, 11, 12.
    if (on[seam_lines])
        p.sides({kind_seam1, kind_seam2, kind_cut1, kind_cut2});
    else
        p.sides({kind_cut1, kind_cut2});
    if (on[ties_last]) {
        p.seg(kind_cut1, n, kind_seam1, n, 3);
        p.seg(kind_seam1, n, kind_end1, n, 3);
        p.seg(kind_seam2, n, kind_cut2, n, 3);
        p.seg(kind_seam2, n, kind_end2, n, 3);
    }
    if (on[ties_first]) p.ties(1);
    if (on[cut_close_first]) p.cut_closing(1);
    if (on[cut_close_last]) p.cut_closing(n);
    if (on[seam_close_first]) p.seam_closing(1);
    if (on[seam_close_last]) p.seam_closing(n);
}

}  // namespace cpw
