#pragma once
// What the panel-development steps share: the panel range, the point ranges of a panel, lengths,
// outward normals, the skin-tension laws and the rebuilding of a fitted seam zone. Internal to
// src/development.

#include <string>

#include "model/model.hpp"

namespace cpw::dev {

// The first panel developed: 1 when rib 1 lies on the centre line (xrib1 below 0.01 in single
// precision), so the centre panel has no width; else 0.
int first_panel(const Model& m);

// The point ranges of panel i, from the counts of its left rib: the first inlet point jv, the
// last inlet point jf (first lower-surface point) and the last point je.
struct Range {
    int jv, jf, je;
};
Range range(const Model& m, int i);

// The design-file row a panel fault blames: its section and line.
struct Blame {
    int section;
    int line;
};
// Rib r's row of section 2: its airfoil and air-inlet positions.
Blame rib_row(const Model& m, int r);
// Row k (1..6) of the skin-tension table of section 5.
Blame skin_row(const Model& m, int k);
// The row of ndif and ndifscale, section 5.
Blame ndif_row(const Model& m);

// Stops the run at the row `b` blames with a message naming panel i and what went wrong there.
[[noreturn]] void fault(int i, Blame b, const std::string& what);

// Length of the polyline of stage k of row i over stations j1..j2 (points j1..j2+1).
double line_length(const Table3<double>& u, const Table3<double>& v, int i, int k, int j1,
                   int j2);
// Length of a developed strip edge of row i over stations j1..j2: the sum of its sides.
double edge_length(const Table2<double>& x1, const Table2<double>& y1, const Table2<double>& x2,
                   const Table2<double>& y2, int i, int j1, int j2);
double dist2d(double x1, double y1, double x2, double y2);

// The unit normal pointing out of the panel of segment a of a polyline whose segments
// lo..hi are (dx(q), dy(q)): to its left on side -1 (the edge on the panel's left rib), to its
// right on side +1. A segment of no length (a point given twice) lends the normal of the
// nearest segment that has one; a polyline of no length stops the run naming panel i.
template <typename D>
void outward(int i, Blame b, D delta, int a, int lo, int hi, int side, double& nx, double& ny);

// The value at x of the line through (x1, y1) and (x2, y2). Two breakpoints at one position
// define no line: unless they give the same width, the run stops with `what` as the cause.
double on_line(int i, Blame b, double x1, double y1, double x2, double y2, double x,
               const std::string& what);

// The six-breakpoint skin-tension law: positions s[1..6] (increasing along the edge), widths
// w[1..6]; breakpoint k comes from row 7-k of the section-5 table (for the message).
double law6(const Model& m, int i, const double* s, const double* w, double arc,
            const std::string& edge);
// The per-rib law of rib r: breakpoints xs[1..n], ws[1..n] along the edge. A point on no
// segment keeps `width` unchanged and false is returned.
bool law_points(const Model& m, int i, int r, int n, const Table2<double>& xs,
                const Table2<double>& ws, int row, double arc, double& width,
                const std::string& edge);

// Arc lengths along one developed edge of row i from point j1 (length 0) to point j2+1, into
// stage k: the sums of the strip sides (x1, y1)-(x2, y2).
void arcs(Model& m, int i, int k, const Table2<double>& x1, const Table2<double>& y1,
          const Table2<double>& x2, const Table2<double>& y2, int j1, int j2);
// The section-5 law along one edge of row i of length len, into stage k of points j1..j2: the
// positions from column scol of the table, the widths from column wcol as shares of `width`;
// point j1 takes the first breakpoint's width, the others the law at their arc length.
void tension6(Model& m, int i, int k, double len, int scol, int wcol, double width, int j1,
              int j2, const std::string& edge);
// The breakpoints of rib r's section-31 law, in reverse so that they run from the front end,
// into row `row` of xsobnew/ysobnew: positions from column scol over len, widths from column
// wcol as shares of `width`.
void breakpoints31(Model& m, int row, int r, double len, int scol, int wcol, double width);
// Copies stages kseaml..kcutr of row i, points j1..j2, into point 1 on of the panel store uf/vf
// and of the surface's own store su/sv (stages 9-12 are kinds 9-12 of the stores).
void store_panel(Model& m, int i, int j1, int j2, Table3<double>& su, Table3<double>& sv);

// Rebuilds stage k of row i from point `from` towards point `to` (either direction): each
// segment keeps its length times `scale`; its angle from the u axis, folded to 0..90 degrees,
// grows by `turn` (radians), the segment keeping its quadrant's signs. Point `from` stays. The
// segments are read before any point moves.
void rebuild_zone(Table3<double>& u, Table3<double>& v, int i, int k, int from, int to,
                  double scale, double turn);

// The cut line of side -1 (stages kseaml -> kcutl) or +1 (kseamr -> kcutr) of row i placed
// again over points j1..j2, d cm outside the seam line, each point along the normal of the seam
// segment that ends at it; the line's first point `first` along that of the segment leaving it.
void cut_from_seam(Table3<double>& u, Table3<double>& v, int i, Blame b, int side, int first,
                   int j1, int j2, double d);

// The fitting's stretch factor of a zone of length z (summed in single precision) that is to
// grow by `added`, formed in single precision. A zone of no length stops the run.
float stretch_factor(int i, Blame b, double added, float z, const std::string& seam);

// The size of the turn that brings a panel's width at a seam end back to its width before
// fitting: |arcsin(dw / chord)| rounded to single precision, with the chord of the left seam's
// zone from point f to point e of row i; no turn for |dw| below 0.01 cm.
double width_turn(const Table3<double>& u, const Table3<double>& v, int i, Blame b, int f,
                  int e, double width, double width0, const std::string& seam);

// One pass of the width restoration: the left seam's zone f..e of row i rebuilt with every
// segment's angle changed by `turn` (see rebuild_zone); width is the panel's width at e between
// its seam lines before the pass, width0 the one to come back to. A turn that takes the width
// further from width0 is made the other way instead.
void restore_width(Table3<double>& u, Table3<double>& v, int i, int f, int e, double turn,
                   double width, double width0);

void outward_of(int i, double dx, double dy, int side, double& nx, double& ny, bool& ok);

template <typename D>
void outward(int i, Blame b, D delta, int a, int lo, int hi, int side, double& nx, double& ny) {
    bool ok = false;
    for (int q = 0; !ok && (a - q >= lo || a + q <= hi); ++q) {
        double dx, dy;
        if (a - q >= lo) {
            delta(a - q, dx, dy);
            outward_of(i, dx, dy, side, nx, ny, ok);
        }
        if (!ok && a + q <= hi) {
            delta(a + q, dx, dy);
            outward_of(i, dx, dy, side, nx, ny, ok);
        }
    }
    if (!ok)
        fault(i, b,
              "its seam line has no length, so it has no direction to set the cut line off from");
}

// The single-precision factor that turns an allowance in mm into cm.
constexpr double mm_to_cm = static_cast<double>(0.1f);

}  // namespace cpw::dev
