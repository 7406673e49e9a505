#pragma once
// The shared tables, design parameters and derived scalars of one run, in one object that every
// phase receives by reference. Tables are indexed as the design numbers them: rib rows 0..100
// (row 0 is rib 1 mirrored, row nribs+1 a copy beyond the tip), points, columns and stages from 1.

#include <string>
#include <vector>

#include "model/columns.hpp"
#include "model/table.hpp"
#include "records/reader.hpp"
#include "records/records.hpp"
#include "model/drawing.hpp"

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
constexpr int diag_points = 121;      // points of each edge line of a diagonal rib

// Limits of the tables of design sections 5 to 37.
constexpr int max_orders = 100;        // line orders within a level of a plan
constexpr int max_anchors = 6;         // anchor rows A..F
constexpr int max_colour_groups = 100; // colour-mark groups of sections 15 and 16
constexpr int max_colour_marks = 100;  // marks per colour group
constexpr int max_extra_pts = 100;     // additional rib points of section 17
constexpr int max_rod_blocs = 20;      // rod blocs of section 21
constexpr int max_rod_groups = 100;    // rod groups per bloc
constexpr int max_mylars = 100;        // nose-mylar groups
constexpr int max_cut_rows = 10;       // cut rows per 3D-shaping group
constexpr int max_skin_points = 100;   // points of a rib's skin-tension law of section 31
constexpr int max_line_types = 50;     // line types of section 34
constexpr int max_special = 1000;      // special-code lines of section 37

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

    // section 5 (skin tension)
    double skin_param = 0.0;    // coefficient of the type-1 H ribs
    float skin_param4 = 0.0f;   // skin_param in single precision, as the H ribs use it
    int ndif = 0;               // points of the leading-edge seam adjustment (1000: none)
    double ndifscale = 0.0;
    // section 6 (seam allowances, mm)
    double sewex_lat = 0.0, sewex_le = 0.0, sewex_te = 0.0;   // upper surface
    double sewin_lat = 0.0, sewin_le = 0.0, sewin_te = 0.0;   // lower surface
    double sewrib = 0.0;        // ribs
    double sewvrib = 0.0;       // section-12 pieces; turned into cm by their loop
    // section 7 (marks, cm)
    double dmarks = 0.0;        // distance between regular marks
    double psize = 0.0;         // mark size
    double dinset = 0.0;        // inset of the marks from the seam line
    // section 8 (calage)
    double finesse_in = 0.0;    // glide ratio as read
    double finesse = 0.0;
    double plumb_pct = 0.0;     // plumb point, % of the central chord
    double calage_pct = 0.0;    // pilot centring, % of the central chord
    double riser_length = 0.0;  // cm, not scaled
    double line_height = 0.0;   // cm without risers, times wscale
    int line_height_line = 0;   // its design-file line, for messages
    double karab_dist = 0.0;    // cm between the main karabiners, not scaled
    // section 9 (line plans); plan nplans+1 is the brake plan
    double lines_mode = 0.0;    // weighting of the line centroids, 0 to 3
    int nplans = 0;
    int ibplan = 0;             // nplans + 1
    int linesext = 0;           // row layout of section 9: 0 classic, 1 extended
    int brakesext = 0;          // row layout of section 10
    // section 10 (brakes)
    double brake_length = 0.0;  // cm, times wscale
    // section 12 (H, V and VH ribs)
    int nhvr = 0;
    double hvr_dx = 0.0, hvr_dy = 0.0;   // sheet steps, times xkf
    // sections 15 and 16 (colour marks): group counts; -2 selects the four-value rows
    int ncol_ext = 0, ncol_ext4 = 0;
    int ncol_int = 0, ncol_int4 = 0;
    // section 17
    int nextra_pts = 0;
    // section 18 (elastic corrections)
    double wload = 0.0;         // kg
    // section 19: read and never used, the drawings have fixed layers
    std::vector<std::string> layer_name;
    // section 21 (nylon rods)
    int jonc_type = 0;          // 0 none, 1 one bloc, 2 blocs with types
    int nblocs = 0;
    // section 22 (nose mylars)
    int mylar_on = 0;
    int nmylar = 0;
    // section 23
    int tab_flag = 0;           // read, not used
    // section 26 (glue vents)
    int gluevents = 0;          // 0: inlets follow ventopen; 1: vent type per cell
    // section 27 (special wingtip)
    int wingtip_on = 0;
    double tip_le_ang = 0.0, tip_te_ang = 0.0;   // radians after reading
    // section 28 (calage variation)
    int calvar_on = 0;
    int calvar_nr = 0;          // risers in the tables, 2 to 4
    double speed_max = 0.0, trim_max = 0.0;      // degrees
    int speed_steps = 0, trim_steps = 0;
    // section 29 (3D shaping)
    int shaping3d = 0;          // 0, 1 or 2 as read, 1 afterwards
    int nshape = 0;
    // section 30
    int thick_on = 0;
    // section 31
    int skinnew_on = 0;         // 1: per-rib skin-tension law
    // section 32 (part separation)
    int sep_on = 0;
    double sep_f1 = 0.0, sep_f2 = 0.0, sep_f3 = 0.0, sep_f4 = 0.0, sep_f5 = 0.0, sep_f6 = 0.0;
    // section 33 (risers)
    int risers_mode = 0;
    int nrisers = 0;            // nplans
    // section 34 (line types)
    int custom_types = 0;
    int ntypes = 0;
    std::string ltsec[max_line_types + 1];     // "r" webbing a x b, "c" round of diameter a (30)
    std::string ltlabel[max_line_types + 1];   // 30 characters
    std::string ltmat[max_line_types + 1];     // material, 30 characters
    std::string ltloop[max_line_types + 1];    // "s" or "p", 30 characters
    // section 35 (equilibrium): air at sea level and a trim speed unless the section gives them,
    // so that line Reynolds numbers stay defined when the solver is off
    int equil_on = 0;
    double grav = 9.81, ro = 1.225, mu = 17.89, vflow = 10.5;   // m/s2, kg/m3, uPa s, m/s
    double alpha = 0.0;         // radians after reading
    double cl = 0.0, cle = 0.0, cd = 0.0, cde = 0.0, cmom = 0.0;
    double spilot = 0.0, cdp = 0.0, wmass = 0.0, pmass = 0.0, pdesp = 0.0, qlmass = 0.0;
    double ycp = 0.0, zcp = 0.0;
    // section 36 (XFLR5)
    int xflr5_nx = 0, xflr5_ny = 0, xflr5_xd = 0, xflr5_yd = 0;
    // section 37 (special parameters) with their defaults
    int special_on = 0;
    int nspecial = 0;
    double wcg_pct = 36.0;      // wing mass centre, % of chord
    int icoltype = 0;           // 1: lines coloured by type
    int solve_method = 1;
    int eq_area = 2;
    int eq_layout = 0;
    double fassiette = 0.0;     // forced assiette, degrees (ifassiette = 1)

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
    Table2<int> hol_line;                   // design-file line of each rib's hole row
    Table1<int> typm1, typm4;               // mark-type table (1..50)
    Table1<double> typm2, typm3, typm5, typm6;
    Table2<int> print3d;                    // 3D output table (1..5, 1..5)

    // ---- tables of design sections 5 to 37
    Table2<double> skin_tension;            // (1..6, 1..4): upper pos, width, lower pos, width
    Table3<int> mc;                         // line paths (plan 1..10, path 1..100, column 1..50)
    Table2<int> mc_line;                    // file line of each path row, for messages
    Table2<int> rib_line;                   // file line of each rib's row (rib, section 1..37)
    // File line of the value of a section (1..37) that a later phase may find it cannot use:
    // 1 the model name, 8 the pilot centring, 28 the step counts, 29 the 3D-shaping switch,
    // 37 the arc segments (code 1291).
    Table1<int> value_line;
    Table1<int> skin_line;                  // file line of each skin-tension row (1..6)
    int ndif_line = 0;                      // file line of ndif and ndifscale (section 5)
    Table2<int> skinnew_line;               // file line of each point of a rib's law (rib, 1..100)
    Table2<int> cut_line;                   // file line of a cut row (1, 2 upper, 3 lower; group)
    bool cuts_unstored = false;             // 3D shaping 2: cutz0 and cutj read, not stored
    Table1<int> npaths;                     // paths per plan (1..10)
    Table1<double> brake_pos, brake_int, brake_frac;   // per brake row (1..100)
    Table1<double> brake_x, brake_y;        // brake law (1..5): % of half span, cm
    Table1<double> ram_lev, ram_h1, ram_h2; // ramifications (1..4), cm
    Table2<double> hvr;                     // section-12 rows (0..200, 1..50)
    Table1<int> cole_rib, cole_nm, cole4_rib, cole4_nm;          // upper colour groups (1..100)
    Table2<int> cole_code, cole4_code;                           // (group, mark)
    Table2<double> xpc1e, xpc2e, xpac1e, xpac2e, xpac3e, xpac4e;
    Table1<int> coli_rib, coli_nm, coli4_rib, coli4_nm;          // lower colour groups
    Table2<int> coli_code, coli4_code;
    Table2<double> xpc1i, xpc2i, xpac1i, xpac2i, xpac3i, xpac4i;
    Table1<double> extra_x, extra_y;        // additional rib points (1..100), % of chord
    Table2<double> load_share;              // (anchors 1..6, anchor row 1..6), %
    Table2<double> elcoef;                  // (plan 1..10, level 1..5), %; 0 past plan 5
    Table1<int> bloc_id, bloc_type, bloc_ngr;                    // rod blocs (1..20)
    Table2<int> jgr_id, jgr_rib1, jgr_rib2;                      // (bloc, group 1..100)
    Table3<double> xextraa, xintraa;        // (bloc, group 0..100, 1..10): values 1..4 read
    Table3<double> sjoo;                    // pocket offsets (bloc, group, 1..10), mm: 1..4 read
    Table3<double> x21;                     // (bloc, group, 1..20), bloc type 2: 1..5 read
    Table1<int> myl_id, myl_rib1, myl_rib2; // mylar groups (1..100)
    Table2<double> mylar_par;               // (group 0..100, 1..6), % of chord
    Table1<int> color2d, color3d;           // (1..10): plans, 6 the brakes; 7..10 repeat 2..5
    Table1<int> spanlin3d, colsurf3d;       // (1..3): upper surface, inlets, lower surface
    Table2<double> vpar;                    // vent parameters (0..100, 1..60)
    Table1<double> calvar_pos;              // (1..6), % of the central chord
    Table1<int> shp_rib1, shp_rib2;         // 3D-shaping groups (1..200)
    Table1<int> skinnew_np;                 // points of each rib's law (0..100)
    Table3<double> skinnew;                 // (rib 0..100, point 1..100, 1..4)
    Table1<double> riser_plan;              // riser length of each plan (1..10), cm
    Table1<int> ltnum;                      // line types (1..50)
    Table1<double> lta, ltb, ltstrength, ltweight, ltlooplen, ltcol;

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

    // ---- pattern pieces: per panel (0..100), surface (1 extrados, 2 intrados, 3) and piece
    // (1..3 the pieces from the trailing edge, 4 the inlet span, up to 100)
    Table3<double> llarl, llarr;            // seam-line lengths of sides 1 and 2
    Table3<double> xfinl, xfinr;            // mark carry-over of sides 1 and 2 into the next piece
    Table3<int> nfinl, nfinr;               // regular marks drawn on sides 1 and 2 up to the piece
    // nregmarks(i, s): the regular marks rib i (0..100) and the panel sides sewn to it carry on
    // surface s (1 upper, 2 lower), the same number on each; the limit until they are counted.
    Table2<int> nregmarks;

    // ---- nylon rods and nose mylars
    // xjonc, xjonc2: the rod polyline of the rib being drawn, type-1 and type-2 blocs
    // (0..100, point 1..500, 1..10): column 1 x, column 2 y, cm in the rib's profile frame.
    Table3<double> xjonc, xjonc2;
    int njonc = 0;                          // points of xjonc; 0 when the rod was left out
    int njonc2 = 41;                        // points of xjonc2; 0 when the rod was left out
    // The rows the rib phase hands the rod routines: group k's lower and upper rod values
    // (xintraa, xextraa) and its pocket offsets in mm (sjoo); (group 0..100, 1..10).
    Table2<double> jonc_lower, jonc_upper, jonc_pocket;
    // joncf(i, b, k, 6): rod length of rib i in group k of bloc b, cm; fields 1..5 unused.
    Table4<double> joncf;

    // ---- rib patterns: the rib grid and the partial middle ribs
    int ribcol = 0, ribrow = 0;             // place of the next rib: column, row of six
    // mrcutex, mrcutin: contour index of the segment holding the upper and the lower cut of the
    // partial middle rib of cell i-1..i, on rib i (0..100); 0 for a cell without one.
    Table1<double> mrcutex, mrcutin;
    // jup, jlow: the contour segment holding each anchor's chord position, stored as reals
    // (rib 0..100, anchor 1..6), on the upper and on the lower surface.
    Table2<double> jup, jlow;

    // ---- suspension lines, brakes and calage
    double calage_cm = 0.0;     // pilot centring, cm behind the central leading edge
    double plumb_cm = 0.0;      // plumb point, cm
    double hcp = 0.0;           // lines and risers, cm
    double assiette = 0.0;      // pitch of the central chord, degrees
    double glide_angle = 0.0;   // degrees
    double aoa = 0.0;           // central angle of attack, degrees
    double xkarab = 0.0, ykarab = 0.0, zkarab = 0.0;   // karabiner point, wing frame, cm
    Table1<double> phi, chi;    // per rib (0..100): rib plane and chord against the glide path, rad
    // corda: one row per line segment (1..500, columns of columns.hpp); rows 1..nlmain the
    // main lines plan by plan and level by level, then the brake lines up to nltot
    Table2<int> corda;
    int nlmain = 0, nltot = 0;
    Table2<double> anchload;    // load of anchor k of rib i (0..100, 1..6), kg
    // Per line m (1..500): length between its nodes, elastic elongation, length to make (cm),
    // load (kg); the colour when lines are coloured by type.
    Table1<double> llen, lelas, llene, lload;
    Table1<int> lcolor;
    // xseg..zseg(m, c), m 0..500: c = 1 lower end, 2 upper end, 3 target point (cm); row 0 holds
    // the karabiner's y and z.
    Table2<double> xseg, yseg, zseg;
    // Lower and upper ends of line (plan 1..10, level 1..5, order 1..100), cm.
    Table3<double> xnod1, ynod1, znod1, xnod2, ynod2, znod2;
    Table3<double> ldang;       // single skin: a top line's angle from the vertical less beta, deg
    // Line characteristics per line: length to make, with loops (cm), weight (g), frontal area
    // (mm2), mid-point (cm), Reynolds number, drag coefficient, drag (set by the equilibrium).
    Table1<double> llenm, llenl, lweight, lsurf, xlmid, ylmid, zlmid, lreyn, lcdl, ldrag;
    // Per line type (1..50): length with loops, length alone (cm, half wing), Reynolds number.
    Table1<double> ltlen, ltlen0, ltreyn;
    float totlenl = 0.0f;       // total line length with loops, both halves, m
    double rmass = 0.0, rarea = 0.0;   // risers, both halves: kg, m2
    double lmass = 0.0, larea = 0.0;   // all lines, both halves: kg, m2
    double lcgx = 0.0, lcgy = 0.0, lcgz = 0.0;   // mass centre of the lines, cm
    double cdlines = 0.0;       // area-weighted drag coefficient of all lines

    // ---- report: the projected span (m) and aspect ratio, as section 1 prints them
    double proj_span = 0.0, proj_ar = 0.0;

    // ---- vent pieces (drwvent), row i the vent of panel i, kept from call to call
    Table3<double> ufa, vfa;                // the vent piece: kinds 9-12, 14/15 and 24/25
    Table3<double> ufb, vfb;                // the inlet span moved to its reference point, 9-12

    // ---- panel development work tables
    // usalvat, vsalvat: stages 9-12 of every panel (0..100, 1..500, 9..12), kept while the
    // inlet zone uses them.
    Table3<double> usalvat, vsalvat;
    // xsobnew, ysobnew: breakpoints of a rib's section-31 law along an edge (0..100, 1..100),
    // position and width, cm.
    Table2<double> xsobnew, ysobnew;
    // lowfirst: the lower run's own first quadrilateral of each panel (0..100, 1..8: pl1x, pl1y,
    // pl2x, pl2y, pr1x, pr1y, pr2x, pr2y) while the inlet run holds its station.
    Table2<double> lowfirst;
    // One run of a strip: the two contour rows renumbered from 1 (rows 0 left, 1 right) and
    // the flat stations (row 0).
    Table2<double> dev_x, dev_y, dev_z;
    Table2<double> dev_pl1x, dev_pl1y, dev_pl2x, dev_pl2y, dev_pr1x, dev_pr1y, dev_pr2x, dev_pr2y;

    // ---- H, V and VH ribs (section-12 pieces)
    // ucnt, vcnt: characteristic points of an element on rib i at anchor slot a (0..100,
    // 1..10, 1..20), profile frame, cm; jcon: the contour index a lookup recorded with each.
    Table3<double> ucnt, vcnt;
    Table3<int> jcon;
    // The element lines of a row (rib, slot, point 1..500), 21 points for types 1-3.
    Table3<double> ucnt1, vcnt1, ucnt2, vcnt2, ucnt3, vcnt3;
    // ru, rv: the line being placed on rib i, profile frame (v lowered by vdispl); rx, ry, rz:
    // its image in the wing frame (0..100, 1..500).
    Table2<double> ru, rv, rx, ry, rz;
    // 3D lines per (rib 0..100, point, slot 1..10): hx2..hz3 (points 1..50) the edges of the
    // H ribs; rx1..rz3 (points 1..121) the left arm, foot and right arm of the V ribs, and the
    // rib r-1, rib r and rib r+1 edges of a diagonal rib.
    Table3<double> hx2, hy2, hz2, hx3, hy3, hz3;
    Table3<double> rx1, ry1, rz1, rx2, ry2, rz2, rx3, ry3, rz3;
    // The allowance outline of the piece last drawn for strip i (0..100, 1..121), sheet cm.
    Table2<double> lvcx, lvcy, rvcx, rvcy;
    // Diagonal ribs, kept from the start row to the end row of a centre rib (0..100), profile
    // frame, cm: S and E on the centre rib's lower surface, SI and EI on a side rib's upper
    // surface; the segment of S and E, one more than the upper segment of SI and EI.
    Table1<double> u5s, v5s, u5e, v5e, u5si, v5si, u5ei, v5ei;
    Table1<int> jcon2, jcon4, jcon9, jcon11;
    // Width of the forward end of the last left diagonal piece drawn; false until one is.
    double diag_w1 = 0.0;
    bool diag_w1_set = false;
    // Three-cell VH ribs: the line on rib r+2 (rib, slot, point), and the 3D lines of ribs r,
    // r-1, r+1 and r+2 in that order (rib, point 1..50, slot 1..10).
    Table3<double> ucnt4, vcnt4;
    Table3<double> sx1, sy1, sz1, sx2, sy2, sz2, sx3, sy3, sz3, sx4, sy4, sz4;
    // Design-file line of each section-12 row (1..200), for messages.
    Table1<int> hvr_line;

    // ---- report, equilibrium, lines list and sheet notes
    // Flat area (m2, both halves), flat span (m) and aspect ratio of the wing.
    double flat_area = 0.0, flat_span = 0.0, flat_ar = 0.0;
    std::string llabel[max_lines + 1];      // 4-character label of each line (1..500)
    Table1<int> plan_first;                 // first line of plans 2..5; 0 while unset
    // Equilibrium results: forces N, lengths m, angles radians.
    double eqmql = 0.0;                     // quick-links, kg
    double eqdlines = 0.0, eqdpilot = 0.0;  // drag of all lines (both halves) and of the pilot
    double eqyl = 0.0, eqzl = 0.0;          // centre of the lines' drag
    double proj_area = 0.0, eqarea = 0.0;   // projected area and the area used, m2
    double eqweight = 0.0, eqmass = 0.0;
    double eqgamma = 0.0, eqpitch = 0.0, eqgr = 0.0;
    double eqk1 = 0.0, eqk2 = 0.0, eqk = 0.0;
    double eqspeed = 0.0;
    double eqlift = 0.0, eqliftadj = 0.0, eqdrag = 0.0, eqdragadj = 0.0, eqdtotal = 0.0;
    int eqwarn[6] = {0, 0, 0, 0, 0, 0};     // 1..5: method did not converge
    double eqypilot = 0.0, eqyk = 0.0, eqdi = 0.0;
    double eqpy = 0.0, eqpz = 0.0, eqry = 0.0, eqrz = 0.0, eqcgy = 0.0, eqcgz = 0.0;
    double eqdcp = 0.0;                     // wing mass centre to centre of pressure, mm
    bool equnsolved = false;                // the method's scan found no solution it accepts
    int not_computed = 0;                   // report and list figures shown as not computed
};

// The name of design section s (1..37) as messages show it, e.g. "section 9 (line plans)".
std::string section_name(int s);

// Stops the run at a value of design section `section` that a phase after reading cannot use:
// names the design-file line holding it (0 when none) and the section.
[[noreturn]] void design_fault(int line, int section, const std::string& message);

// The design-file line of rib i's row of section `section`; rib 0, the mirror of rib 1 across
// the centre line, has rib 1's rows. 0 when the row was not read.
int rib_row_line(const Model& m, int i, int section);

// Stops the run at a fault of the geometry that rib i's row of design section `section` (1, 2,
// 3, 26, 29 or 30) gives: names the design-file line of that row and the section; the message
// names the rib.
[[noreturn]] void rib_fault(const Model& m, int i, int section, const std::string& message);

// Stops the run at cut row c (1 or 2 upper, 3 lower) of 3D-shaping group g; when 3D shaping 2
// left the cut points unstored, at the 3D-shaping switch, saying so.
[[noreturn]] void cut_fault(const Model& m, int g, int c, const std::string& message);

}  // namespace cpw
