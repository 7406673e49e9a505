#pragma once
// Pattern piece routines: they draw the parts of a flat piece (row i of a pair of panel stores,
// kinds 9/10 seam lines, 11/12 cut lines, 14/15 end-allowance points, 24/25 cut corners) at its
// origin on the sheet. A piece point (u, v) lands at (xpos + u, ypos - v). Copy 1 goes to the
// plotter; copy 2, 2520 * xkf further along x, to the cutting table. Colours: 1 seam lines,
// 3 cut lines, 4 drawn marks, 7 cutting marks.

#include <span>
#include <string_view>

#include "model/model.hpp"

namespace cpw {

// Outline of piece i by mode: 1-4 seam and cut lines with none, the first, both or the last end
// closed (copy 1); 5-8 the cut outline of the same mode (copy 2); any other mode draws nothing.
void dpanelcc(Model& m, int i, const Table3<double>& uf, const Table3<double>& vf, int n,
              double xpos, double ypos, int mode);

// Lengths of seam lines 9 and 10 over points 1..n into llarl/llarr(i, isurf, ipiece).
void llarlr(int i, int isurf, int ipiece, int n, const Table3<double>& uf,
            const Table3<double>& vf, Table3<double>& llarl, Table3<double>& llarr);

// End-allowance points (kinds 14, 15) and cut corners (24, 25) at point n and at point 1 of
// piece i; allowances in mm; sewlat is not used; every corner method cuts the end-allowance
// line with the cut line's end segment.
void extpoints(int i, Table3<double>& uf, Table3<double>& vf, int n, double sewlat,
               double sewlast, double sewfirst, int method);

// Seam-end marks of the stretch j1..j2 of seam lines 9 and 10 of row i, set off by inset (cm),
// on both copies; size is handed to pointg, which overwrites it.
void prinifp(Model& m, int i, int j1, int j2, const Table3<double>& u, const Table3<double>& v,
             double xpos, double ypos, double& size, double inset, double xkf);

// Arc end cut at end j (1 or the last point) of piece i: seam arc of sagitta sag (copy 1), cut
// arc sewlat mm outside it and its corners with the cut lines; icopy 2 draws copy 2, any other
// value copy 1. A sagitta below 1e-6 in magnitude becomes 1e-5, in the caller's variable too.
void arc3p(Model& m, int i, int j, const Table3<double>& uf, const Table3<double>& vf,
           double& sag, int iside, double xpos, double ypos, int icopy, double sewlat);

// Anchor marks of ribs i (seam line 9) and i+1 (seam line 10) on a lower-surface piece of r
// points: ticks on copy 1, kind-5 cutting marks on copy 2. start1/start2 are the contour lengths
// already covered at point r; sewrib (mm) sets the tick and dot spacing. On the inlet span
// (ipiece 4) the marks go onto the lower vent piece where drwvent lays it. The arguments named
// only for the callers' sake (surface, np, xfinl, xfinr, dmarks, llarl, llarr, psize, typm1-3)
// are not read.
void iam(Model& m, int i, int isurf, int ipiece, const Table2<int>& np, int r,
         const Table3<double>& u, const Table3<double>& v, const Table2<double>& rib,
         double start1, double start2, const Table3<double>& xfinl, const Table3<double>& xfinr,
         double dmarks, const Table3<double>& llarl, const Table3<double>& llarr, double xpos,
         double ypos, double psize, double dinset, double xkf, const Table1<int>& typm1,
         const Table1<double>& typm2, const Table1<double>& typm3, const Table1<int>& typm4,
         const Table1<double>& typm5, const Table1<double>& typm6, double sewrib);

// Regular marks every dmarks along seam lines 9 and 10 of a piece, from point 1 (isurf 1) or
// point npts (isurf 2), starting at xinil/xinir, on both copies; writes the carry-over for the
// next piece of the panel into xfinl/xfinr(ipan, isurf, ipiece). Each side stops where the rib
// sewn to it does (nregmarks of rib ipan for side 1, ipan + 1 for side 2), the marks of the
// earlier pieces counted in nfinl/nfinr; no position is marked twice, and only the first piece
// leaves out its trailing-edge end.
void xmarksi(Model& m, int ipan, int isurf, int ipiece, int npts, const Table3<double>& upiece,
             const Table3<double>& vpiece, double xinil, double xinir, Table3<double>& xfinl,
             Table3<double>& xfinr, double dmarks, const Table3<double>& llarl,
             const Table3<double>& llarr, double xorig, double yorig, double& psize,
             double dinset, double xkf);

// Fixed outlines of copy 1 (seam and cut lines): both ends closed; the last end closed and the
// seam closed across point 1; point 1 closed; side 2 only and side 1 only, each with the line
// joining its seam and cut line at point 1.
void dpanelc(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
             int npts, double xorig, double yorig);
void dpanelc1(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
              int npts, double xorig, double yorig);
void dpanelc2(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
              int npts, double xorig, double yorig);
void dpanelcm2(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
               int npts, double xorig, double yorig);
void dpanelcm3(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
               int npts, double xorig, double yorig);

// Fixed cut outlines of copy 2: both ends closed; only the last end; only point 1.
void dpanelb(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
             int npts, double xorig, double yorig);
void dpanelb1(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
              int npts, double xorig, double yorig);
void dpanelb2(Model& m, int ipan, const Table3<double>& upiece, const Table3<double>& vpiece,
              int npts, double xorig, double yorig);

// ---- nylon rods and nose mylars of the ribs. Rod curves are in cm in the rib's profile frame
// (stage kprof); a rib point (x, y) is drawn at (x0 + x, y0 - y) on the rib, 2530 * xkf further
// on its cutting copy, 6300 * xkf further as a rod pocket piece, 6380 * xkf as a mylar piece.
// A rod or mylar whose ends are not on the profile, or come out of order, is left out with a
// console warning naming the rib and the group; a rod left out has 0 points and length 0.

// Type-1 rod of group joncgrp(i): the profile from the upper rear end round the nose to the
// lower rear end, bent inward near both ends, into xjonc(i, 1..njonc, 1..4). Group 0 writes
// nothing; more than 500 points stop the run.
void joncs(Model& m, int i, const Table3<double>& u, const Table3<double>& v,
           const Table2<double>& rib, const Table2<double>& xintra, const Table2<double>& xextra,
           Table3<double>& xjonc, int& njonc, std::string_view wtype, const Table2<int>& np);
// Type-2 rod of group k of bloc b: njonc2 points of the straight line or arc between the two
// ends of x21(b, k, 1..5), into xjonc2(i, 1..njonc2, 1..2); u, v, wtype and np are not read.
void joncs2(Model& m, int i, const Table3<double>& u, const Table3<double>& v,
            const Table2<double>& rib, const Table3<double>& x21, Table3<double>& xjonc2,
            int& njonc2, std::string_view wtype, const Table2<int>& np, int b, int k);
// Pocket of a type-1 rod with offsets(joncgrp(i), 1..4) in mm: rod lines and end marks on the
// rib, marks on its cutting copy, outline on the rib and as a piece with the rib number;
// jonclen(i) = the rod's polyline length.
void pjoncs(Model& m, int i, const Table3<double>& xjonc, int n, const Table2<double>& offsets,
            double x0, double y0, Table2<double>& rib, double xkf);
// The same for a type-2 rod: pocket(joncgrp(i), 2..4) are the margins and the rod-line spacing.
void pjoncs2(Model& m, int i, const Table3<double>& xjonc2, int n, const Table2<double>& pocket,
             double x0, double y0, Table2<double>& rib, double xkf);
// Points 1..n of (x, y) (at index 0..n-1) offset by d mm into index 500..499+n: loffset outward
// of the airfoil for d > 0, loffset2 to the right of the direction of travel for d > 0.
void loffset(std::span<double> x, std::span<double> y, int n, double d);
void loffset2(std::span<double> x, std::span<double> y, int n, double d);
// Nose mylar of group mylargrp(i) with mylar_par(k, 1..6) in % of chord: the piece with its
// rib number, its inner boundary on the rib and its end marks on the cutting copy.
void mylars(Model& m, int i, const Table3<double>& u, const Table3<double>& v, double xorig,
            double yorig, const Table2<double>& rib, const Table2<double>& mylar_par,
            const Table2<int>& np, double xkf, std::string_view wtype);

// ---- vent pieces
// Vent piece of panel i, copy icopy (1 or 2): the inlet span (ufv, vfv) turned onto the
// upper-surface piece at its point 1 (ivtype > 0, uf/vf at point np(i,2) and vpar 21-28) or onto
// the lower-surface piece at its last point (ivtype < 0, vpar 1-12), closed by extpoints into
// m.ufa/m.vfa, then drawn by type: 1/6 strip (6 with an elliptical opening), -2/-3 triangle,
// 4/5 cut across at the percentages vpar(i+1, 19/20), straight or arched (5, depth vpar(i+1, 18)).
// Other types are prepared and not drawn; 0 does nothing. An inlet span of fewer than two points
// is not drawn and said so on the console. xkf is not read.
void drwvent(Model& m, int i, const Table2<int>& np, const Table3<double>& uf,
             const Table3<double>& vf, const Table3<double>& ufv, const Table3<double>& vfv,
             double xpos, double ypos, double sewlat, double sewle, double sewte, double xkf,
             int icopy, int ivtype, Table2<double>& vpar);

// Free-end marks of a vent piece by vent type: 1, 6 (beside points jend1 of seam line 9 and
// jend2 of seam line 10, direction from the point before), -1, -6 (both, from the point after),
// -2 (seam line 10 only), -3 (seam line 9 only), set off by minset (cm); drawn marks on copy 1
// (msize handed to pointg, which overwrites it), cutting marks on copy 2.
void prinfpv(Model& m, int ipan, int jend1, int jend2, const Table3<double>& upiece,
             const Table3<double>& vpiece, double xorig, double yorig, double& msize,
             double minset, int icopy, int ivtype);

}  // namespace cpw
