#pragma once
// Shared by the piece routines: units and the lines between the points of a piece.

#include <initializer_list>

#include "model/model.hpp"
#include "dxf/dxf.hpp"

namespace cpw {

// Allowances and mark sizes come in mm; the design turns them into cm with a single-precision 0.1
// widened to double, and the cut lengths depend on that value.
constexpr double piece_mm_to_cm = static_cast<double>(0.1f);

// Copy 2 of a piece lies this far along x from copy 1, times xkf.
constexpr double copy2_shift = 2520.0;

// Row i of a pair of piece stores with n points, drawn at the origin (x0, y0).
struct PieceOutline {
    Model& m;
    int i;
    const Table3<double>& u;
    const Table3<double>& v;
    int n;
    double x0;
    double y0;

    // The line from point j1 of kind k1 to point j2 of kind k2, at (x0 + u, y0 - v).
    void seg(int k1, int j1, int k2, int j2, int colour) const {
        line(m, x0 + u(i, j1, k1), y0 - v(i, j1, k1), x0 + u(i, j2, k2), y0 - v(i, j2, k2),
             colour);
    }
    // Side lines step by step, the kinds in the order given: seam kinds in colour 1, cut in 3.
    void sides(std::initializer_list<int> kinds) const {
        const int last = n - 1;
        for (int j = 1; j <= last; ++j)
            for (int k : kinds) seg(k, j, k, j + 1, k == kind_seam1 || k == kind_seam2 ? 1 : 3);
    }
    // The seam-line ends tied to the cut-line ends and to the end-allowance points at end j.
    void ties(int j) const {
        seg(kind_cut1, j, kind_seam1, j, 3);
        seg(kind_seam2, j, kind_cut2, j, 3);
        seg(kind_seam2, j, kind_end2, j, 3);
        seg(kind_seam1, j, kind_end1, j, 3);
    }
    // The two corner runs of end j: 14 to 24 and back to cut line 11, 15 to 25 and cut line 12.
    void corners(int j) const {
        seg(kind_end1, j, kind_corner1, j, 3);
        seg(kind_cut1, j, kind_corner1, j, 3);
        seg(kind_end2, j, kind_corner2, j, 3);
        seg(kind_cut2, j, kind_corner2, j, 3);
    }
    void end_line(int j) const { seg(kind_end1, j, kind_end2, j, 3); }
    void seam_closing(int j) const { seg(kind_seam1, j, kind_seam2, j, 1); }
    // The cut outline of end j: cut line 11, corner 24, end line 14-15, corner 25, cut line 12.
    void cut_closing(int j) const {
        end_line(j);
        corners(j);
    }
    // One end closed whole: ties, then the cut outline.
    void closed_end(int j) const {
        ties(j);
        cut_closing(j);
    }
};

}  // namespace cpw
