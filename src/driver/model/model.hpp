#pragma once
// The shared tables, design parameters and derived scalars of one run, in one object that every
// phase receives by reference. Tables are indexed as the design numbers them: rib rows 0..100
// (row 0 is rib 1 mirrored, row nribs+1 a copy beyond the tip), points, columns and stages from 1.

#include <string>

#include "driver/model/columns.hpp"
#include "driver/model/table.hpp"
#include "driver/reader.hpp"
#include "driver/records.hpp"
#include "dxf/drawing.hpp"

namespace cpw {

// Limits of the design. Past one the run stops with a message naming it.
constexpr int max_ribs = 99;          // ribs in a half wing
constexpr int max_rib_rows = 100;     // rib rows 0..100
constexpr int max_points = 500;       // contour points per rib
constexpr int max_stages = 99;        // stages of the point stores
constexpr int max_columns = 500;      // columns of the rib table
constexpr int max_plans = 10;         // line plans including the brake plan
constexpr int max_paths = 100;        // paths per plan
constexpr int max_levels = 5;         // line levels
constexpr int max_lines = 500;        // line segments
constexpr int max_hvr_rows = 200;     // section-12 rows
constexpr int max_holes = 20;         // holes per rib
constexpr int max_marks_seam = 60;    // regular marks per seam line
constexpr int max_mark_kinds = 50;    // mark kinds
constexpr int max_row_chars = 1000;   // characters of a probed row
constexpr int max_row_words = 1000;   // words of a probed row
constexpr int max_kinds = 40;         // kinds of the panel stores
constexpr int vredis_dense = 50000;   // dense points of a resampled polyline
constexpr int vredis_max_points = 5000;  // input points of a resampled polyline
constexpr int max_shape_groups = 200; // 3D-shaping groups
constexpr int max_arc_seg = 98;       // segments of a cell arc in tesse3d

struct Model {
    Model();

    // ---- constants and identity
    // pi in double precision; the single-precision value is named where a formula uses it.
    double pi = 3.141592653589793;
    std::string version;        // 50 characters, blank-padded
    std::string build_date;     // 50 characters, blank-padded, yyyy-mm-dd first
    std::string release_name;   // 50 characters, blank-padded
    double ypan0 = 500.0;       // base row of the panel sheets
    double sgnex = 0.0;         // row multiplier of the upper-surface panel row
    double sgnin = -1.0;        // row multiplier of the lower-surface panel row
    int ifassiette = 0;         // 1 when section 37 gives special code 2003

    // ---- files
    RecordFile console;         // standard output
    Reader design;              // canopywrights.txt
    Drawing dxf2d;              // canopywrights.dxf
    Drawing dxf3d;              // cpw-3d.dxf
    Drawing dxf3ds;             // cpw-3d-surfaces.dxf, on request
    RecordFile report;          // cpw-out.txt
    RecordFile lines;           // lines.txt
    RecordFile scad;            // ../stl/cpw-3d-surfaces.scad, on request
    RecordFile stl[4];          // ../stl: all surfaces, upper, vents, lower

    // ---- design parameters: section 1 (planform)
    std::string brand;          // 50
    std::string model;          // 50
    double xkf = 1.0;           // sheet layout scale
    double wscale = 1.0;        // wing scale
    int ncells = 0;             // cells of the whole wing
    int nribsdecl = 0;          // ribs of the whole wing as declared
    int nribs = 0;              // ribs of the half wing, int(ncells/2)+1
    double washin_tip = 0.0;
    int iwashin = 0;            // washin law 0, 1 or 2
    double washinc = 0.0;       // washin at the centre for law 2
    std::string wtype;          // "ds", "ss" or "pc" (2 characters)
    int ssflag = 0;
    double xrib1 = 0.0;         // xflat of rib 1, single precision

    // ---- section 2 (airfoils)
    std::string airfoil_file[max_rib_rows + 1];   // 50 characters each

    // ---- section 4 (holes)
    int hole11_rib = 0;         // rib whose holes the middle ribs take
    int hole11_n = 0;

    // ---- sections 5 to 37: parameters added by their readers below this line
    int xflr5_on = 0;           // section 36: 1 writes the XFLR5 files (read by the driver too)

    // ---- derived scalars read by the closing messages
    float totlen = 0.0f;        // total line length without loops, both halves, m

    // ---- tables
    Table2<double> rib;                     // rib(0..100, 1..500)
    Table2<int> np;                         // np(0..100, 1..6)
    Table3<double> u, v, w;                 // point stores (0..100, 1..500, 1..99)
    Table2<double> x, y, z;                 // wing frame (0..100, 1..500)
    Table1<double> xmir, ymir, zmir;        // rib 1 mirrored (1..500)
    Table3<double> u_aux, v_aux, w_aux;     // xyzt work stages (0..100, 1..500, 1..10)
    Table2<double> pl1x, pl1y, pr1x, pr1y, pl2x, pl2y, pr2x, pr2y;  // strips (0..100, 1..500)
    Table3<double> uf, vf, ufe, vfe, ufi, vfi, ufv, vfv;  // panel stores (0..100, 1..500, 1..40)
    Table2<double> hautok;                  // cell sagittas (0..100, 1..500)
    Table4<double> tesse3d;                 // (1..3, 0..100, 1..500, 1..99)
    Table2<double> zinf;                    // (0..100, 1..100)
    Table3<double> hol;                     // holes (0..100, 1..20, 1..20)
    Table1<int> typm1, typm4;               // mark-type table (1..50)
    Table1<double> typm2, typm3, typm5, typm6;
    Table2<int> print3d;                    // 3D output table (1..5, 1..5)

    // ---- wing geometry: derived scalars and tables
    double text_h1 = 0.0;       // large text height, times xkf
    double text_h2 = 0.0;       // small text height, times xkf
    int minlet = 0;             // mark style of the inlet points, typm4(4)
    int manchor = 0;            // mark style of the anchor points, typm4(5)
    double half_area = 0.0;     // flat area of the half wing, cm2
    double cg_pct = 0.0;        // chordwise position of the planform centre, % of rib 1's chord
    double wcgx = 0.0, wcgy = 0.0, wcgz = 0.0;   // estimated mass centre of the wing, cm
    float ribpitchx = 0.0f;     // steps of the rib grid, single precision, cm
    float ribpitchy = 0.0f;
    float dyhrib = 0.0f;        // offset of the H-rib pieces, cm
    double piece_gap = 0.0;     // vertical offset between the pieces of a shaped panel, cm
    Table1<double> pattern_x;   // x origin of each panel's pattern (0..100), cm
    Table1<double> rplx, rply, rplz;   // a point of each rib's plane, wing frame (0..100)

    // ---- geometry toolkit work tables
    // vredis: the densified polyline, ten points per input segment (1..50000).
    Table1<double> vredis_x, vredis_y;

    // ---- 3D shaping (section 29 groups, section 37 code 1291), read by the ballooned cells
    int n_arc_seg = 12;                     // segments of each cell arc of tesse3d
    Table1<int> ishape_up, ishape_low;      // cuts of a group: upper 0..2, lower 0..1 (1..200)
    Table3<int> iupp, ilow;                 // cut rows (cut 1..10, field 1..10, group 1..200):
                                            // field 1 cutnum, 2 cutz0, 3 cutj
    Table2<double> shp_dup;                 // upper cut factors (cut 1..10, group 1..200)
    Table1<double> shp_dlow;                // lower cut factor (1..200)
};

}  // namespace cpw
