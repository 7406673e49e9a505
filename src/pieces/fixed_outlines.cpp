// The fixed outlines: seam-and-cut outlines of copy 1 (dpanelc family) and cut outlines of
// copy 2 (dpanelb family), each one set of lines with no options.

#include "pieces/piece_common.hpp"
#include "pieces/pieces.hpp"

namespace cpw {

// Reads the end-allowance and corner points (kinds 14, 15, 24, 25) at both ends, so extpoints must
// have filled them for this row first. Draws the same lines as dpanelcc mode 3, in another order.
void dpanelc(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
             int npts, double xorig, double yorig) {
    const PieceOutline p{m, ipan, upiece, vpiece, npts, xorig, yorig};
    const int n = npts;
    // Stops at segment n - 1, so with 3 points each of the four kinds gets 2 segments, 8 lines in
    // all.
    p.sides({kind_seam1, kind_seam2, kind_cut1, kind_cut2});
    // These eight segments are the lines of ties(1) and ties(n), written out because the two ends
    // are interleaved; calling ties instead would change the order in which the lines are emitted.
    p.seg(kind_cut1, n, kind_seam1, n, 3);
    p.seg(kind_seam2, n, kind_cut2, n, 3);
    p.seg(kind_cut1, 1, kind_seam1, 1, 3);
    p.seg(kind_seam2, 1, kind_cut2, 1, 3);
    p.seg(kind_seam2, 1, kind_end2, 1, 3);
    p.seg(kind_seam2, n, kind_end2, n, 3);
    p.seg(kind_seam1, 1, kind_end1, 1, 3);
    p.seg(kind_seam1, n, kind_end1, n, 3);
    p.end_line(1);
    p.end_line(n);
    p.corners(1);
    p.corners(n);
    p.seam_closing(1);
    p.seam_closing(n);
}

// Point 1 gets only the seam line across it, so its end-allowance and corner points are never
// read.
void dpanelc1(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
              int npts, double xorig, double yorig) {
    const PieceOutline p{m, ipan, upiece, vpiece, npts, xorig, yorig};
    p.sides({kind_seam1, kind_seam2, kind_cut1, kind_cut2});
    p.closed_end(npts);
    p.seam_closing(1);
    p.seam_closing(npts);
}

// Matches dpanelcc mode 2 line for line; the side lines stay open at npts.
void dpanelc2(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
              int npts, double xorig, double yorig) {
    const PieceOutline p{m, ipan, upiece, vpiece, npts, xorig, yorig};
    p.sides({kind_seam1, kind_seam2, kind_cut1, kind_cut2});
    p.closed_end(1);
    p.seam_closing(1);
}

void dpanelcm2(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
               int npts, double xorig, double yorig) {
    const PieceOutline p{m, ipan, upiece, vpiece, npts, xorig, yorig};
    p.sides({kind_seam2, kind_cut2});
    // Drawn even when npts is 1, where sides draws nothing.
    p.seg(kind_seam2, 1, kind_cut2, 1, 3);
}

// Mirror of dpanelcm2 for side 1; neither reads end-allowance or corner points.
void dpanelcm3(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
               int npts, double xorig, double yorig) {
    const PieceOutline p{m, ipan, upiece, vpiece, npts, xorig, yorig};
    p.sides({kind_seam1, kind_cut1});
    p.seg(kind_cut1, 1, kind_seam1, 1, 3);
}

void dpanelb(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
             int npts, double xorig, double yorig) {
    const PieceOutline p{m, ipan, upiece, vpiece, npts, xorig, yorig};
    p.sides({kind_cut1, kind_cut2});
    // Corners come before end lines here, whereas cut_closing draws the end line first; the lines
    // are the same as in dpanelcc mode 7.
    p.corners(1);
    p.corners(npts);
    p.end_line(1);
    p.end_line(npts);
}

void dpanelb1(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
              int npts, double xorig, double yorig) {
    const PieceOutline p{m, ipan, upiece, vpiece, npts, xorig, yorig};
    p.sides({kind_cut1, kind_cut2});
    // Same result as dpanelcc mode 8.
    p.cut_closing(npts);
}

void dpanelb2(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
              int npts, double xorig, double yorig) {
    const PieceOutline p{m, ipan, upiece, vpiece, npts, xorig, yorig};
    p.sides({kind_cut1, kind_cut2});
    // Same result as dpanelcc mode 6.
    p.cut_closing(1);
}

}  // namespace cpw
