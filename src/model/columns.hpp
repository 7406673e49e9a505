#pragma once
// Named stages of the point stores u, v, w and named columns of the rib table and of np.
// A bare stage or column number in code is a bug waiting to happen: add the name here.

namespace cpw {

// ---- np(i, c): point counts of a rib
constexpr int np_total = 1;      // number of contour points
constexpr int np_inlet1 = 2;     // index of the first air-inlet point
constexpr int np_ninlet = 3;     // number of inlet points, first and last included
constexpr int np_nlower = 4;     // lower-surface points, last inlet point to last point
constexpr int np_le = 6;         // leading-edge point

// ---- stages of u, v, w
constexpr int kfile = 1;         // airfoil as read, chord 1
constexpr int kpct = 2;          // in % of chord
constexpr int kprof = 3;         // in cm: the rib profile
constexpr int kwash = 4;         // after washin and plan rotation
constexpr int kbeta = 5;         // after the inclination
constexpr int kanch = 6;         // 2D line anchors (points 1-6 anchors A-F, 7/8 inlet ends)
constexpr int ktenl = 7;         // skin-tension widths, left edge of a panel
constexpr int ktenr = 8;         // skin-tension widths, right edge
constexpr int kseaml = 9;        // seam line, side 1
constexpr int kseamr = 10;       // seam line, side 2
constexpr int kcutl = 11;        // cut line, side 1
constexpr int kcutr = 12;        // cut line, side 2
constexpr int kribcut = 16;      // rib cutting outline
constexpr int kanwash = 17;      // line anchors after washin (u, v)
constexpr int kanbeta = 18;      // line anchors after the inclination
constexpr int kan3d = 19;        // line anchors in the wing frame: u = x, v = y, w = z
constexpr int kan3d0 = 20;       // single skin: kan3d before the anchors move up to the skin
constexpr int kmidrib = 43;      // full middle rib of cell i (between ribs i-1 and i), row i
constexpr int kmidribml = 44;    // the middle line of panel i-1 that it is stretched to
constexpr int kmidribtmp = 45;   // the middle rib before the stretching
constexpr int kmidribcut = 46;   // its cutting outline
constexpr int k3d = 47;          // rib points in the wing frame (3D shaping)
constexpr int kmid3d = 48;       // cell mid points
constexpr int kcrest = 49;       // ballooned cell crest
constexpr int kmidloc = 53;      // kmid3d in the cell frame
constexpr int kcrestloc = 54;    // kcrest in the cell frame
constexpr int knormpt = 55;      // cell normal points
constexpr int kflatl = 69;       // developed seam line, side 1
constexpr int kflatr = 70;       // developed seam line, side 2

// ---- work stages of u_aux, v_aux, w_aux (xyzt)
constexpr int kain = 1;          // point in the airfoil plane, written by the caller
constexpr int kawash = 2;        // after washin
constexpr int karotz = 3;        // after the plan rotation
constexpr int kabeta = 4;        // after the inclination
constexpr int kawing = 5;        // in the wing frame

// ---- panel-store kinds (uf/vf, ufe/vfe, ufi/vfi, ufv/vfv)
constexpr int kind_seam1 = 9;
constexpr int kind_seam2 = 10;
constexpr int kind_cut1 = 11;
constexpr int kind_cut2 = 12;
constexpr int kind_end1 = 14;    // end-allowance points
constexpr int kind_end2 = 15;
constexpr int kind_corner1 = 24; // cut corners
constexpr int kind_corner2 = 25;

// ---- columns of rib(i, c)
constexpr int ribno = 1;
constexpr int xflat = 2;
constexpr int yle = 3;
constexpr int yte = 4;
constexpr int chord = 5;
constexpr int xvault = 6;
constexpr int zvault = 7;
constexpr int washin = 8;
constexpr int beta = 9;
constexpr int washpiv = 10;
constexpr int ventini = 11;
constexpr int ventfin = 12;
constexpr int ventopen = 14;
constexpr int nanchor = 15;
constexpr int anchpct = 16;      // anchpct(k) is column anchpct + k - 1, k = 1..6 (A..F)
constexpr int wpanex = 22;
constexpr int lenex = 23;
constexpr int wpanin = 24;
constexpr int lenin = 25;
constexpr int lenvent = 26;
constexpr int lexpl = 30;
constexpr int lexrib = 31;
constexpr int lexpr = 32;
constexpr int linpl = 33;
constexpr int linrib = 34;
constexpr int linpr = 35;
constexpr int vdispl = 50;
constexpr int washin0 = 51;     // washin as written in section 1, used by washin law 0
constexpr int loadw = 55;
constexpr int midrib = 56;
constexpr int mrlenex = 60;     // partial middle rib of the cell ending here: upper run, cm
constexpr int mrlenin = 61;     // its lower run, cm
constexpr int adjlenr = 79;
constexpr int adjlenl = 80;
constexpr int adjdif = 81;
constexpr int adjblend = 82;
constexpr int fitexl = 90;
constexpr int fitexr = 92;
constexpr int fitinl = 93;
constexpr int fitinr = 95;
constexpr int lewex0 = 96;
constexpr int lewex = 97;
constexpr int lewin0 = 98;
constexpr int lewin = 99;
constexpr int anchcm = 66;       // anchcm(k): column anchcm + k - 1, anchors from the nose, cm
constexpr int v5len2 = 104;      // diagonal rib: contour length from the lower trailing edge to E
constexpr int v5lens = 105;      // diagonal rib: contour length from the upper trailing edge to EI
constexpr int mrrest = 107;      // scratch: length left over at a middle-rib cut, cm
constexpr int anchu = 111;       // anchu(k): column anchu + k - 1
constexpr int anchv = 121;
constexpr int anchs = 131;
constexpr int thick = 148;
constexpr int thickpct = 149;
// Full middle rib of the cell ending at this rib: run k = 1 upper, 2 inlet, 3 lower at column
// base + k - 1; mrlrib of the rib, mrlpan of the panel's middle line, mrldif the difference.
constexpr int mrlrib = 150;
constexpr int mrlpan = 153;
constexpr int mrldif = 156;
constexpr int thickf = 160;
constexpr int venttype = 165;
constexpr int joncgrp = 166;     // rod group of the rib in bloc 1 (0 none)
constexpr int jonclen = 167;     // length of the rib's last rod drawn, cm
constexpr int mylargrp = 168;    // nose-mylar group of the rib (0 none)
constexpr int shapegrp = 169;
constexpr int cellex = 190;      // cellex(k), k = 1..6: column cellex + k - 1 (upper surface)
constexpr int cellin = 196;      // cellin(k): the same over the lower surface
constexpr int rotz = 250;
constexpr int rotzpiv = 251;

// ---- columns of mc(p, j, c): path j of line plan p
constexpr int mnlev = 1;         // line levels of the path, 1 to 5
constexpr int mlev = 2;          // level l: line number at column mlev + 2(l-1)
constexpr int mord = 3;          // level l: order within the level at column mord + 2(l-1)
constexpr int mrow = 14;         // anchor row 1..6 (A..F)
constexpr int mrib = 15;         // rib of the anchor
constexpr int mtype = 31;        // level l: line type at column mtype + l - 1

// ---- columns of corda(m, c): line segment m of the cascades
constexpr int cplan = 1;         // plan (nplans + 1: the brake plan)
constexpr int clev = 2;          // level 1 (riser) to 4
constexpr int cord = 3;          // order within the level of the plan
constexpr int cnpath = 4;        // consecutive path rows sharing the line
constexpr int cnlev = 5;         // levels of the defining path row
constexpr int crow = 6;          // anchor row of the defining path row, 1..6 (A..F)
constexpr int crib = 7;          // anchor rib of the defining path row
constexpr int cchord = 8;        // integer sum of the anchor weights of the target point
constexpr int cpath = 9;         // the defining path row: the last of the run sharing the line
constexpr int ctyplev = 30;      // level L: line type at column ctyplev + L
constexpr int ctype = 40;        // line type of the line's own level

// ---- columns of hvr(j, c): section-12 row j
constexpr int hvnum = 1;         // row number as written
constexpr int hvtype = 2;        // 1 to 6 (11 to 16 in % of chord, converted when read)
constexpr int hvrib = 3;         // main rib
constexpr int hvanch = 4;        // anchor index (type 6: position in % of chord)
constexpr int hvp5 = 5;          // hvp5..hvp12: type-dependent values
constexpr int hvp6 = 6;
constexpr int hvp7 = 7;
constexpr int hvp8 = 8;
constexpr int hvp9 = 9;
constexpr int hvp10 = 10;
constexpr int hvp11 = 11;
constexpr int hvp12 = 12;
constexpr int hvw15 = 15;        // hvw15..hvw20: derived widths and saved percentages
constexpr int hvw16 = 16;
constexpr int hvw17 = 17;
constexpr int hvw18 = 18;
constexpr int hvw19 = 19;
constexpr int hvw20 = 20;

// ---- fields of hol(i, h, f): hole h of rib i
constexpr int hnhol = 1;         // number of holes of the rib
constexpr int hxpct = 2;         // reference point, % of chord
constexpr int hypct = 3;
constexpr int hwidth = 4;        // % of chord
constexpr int hheight = 5;
constexpr int hangle = 6;
constexpr int hradius = 7;       // corner radius, % of chord
constexpr int hextra = 8;
constexpr int htype = 9;         // 1 ellipse, 3 triangle, 4 quadrilateral, 11 middle-rib holes

// ---- columns of vpar(i, c): vent parameters; 18-20 on the cell's outer rib i+1, the rest on
// panel i as the panel phases store them
constexpr int vp_low_seam1 = 1;  // 1-8: u, v of point 1 of kinds 9-12 of the lower-surface panel
constexpr int vp_low_angle = 9;  // angle of that panel's first cross line, rad
constexpr int vp_sewin_lat = 10; // lower-surface allowances, mm
constexpr int vp_sewin_te = 11;
constexpr int vp_sewin_le = 12;
constexpr int vp_sewex_le = 13;
constexpr int vp_arch = 18;      // types +-5: arch depth, % of the mean seam length
constexpr int vp_pct1 = 19;      // types +-4, +-5: cut on seam line 9, % from the free end;
                                 // +-6: first size of the opening
constexpr int vp_pct2 = 20;      // the same for seam line 10; +-6: second size
constexpr int vp_up_seam1 = 21;  // 21-28: u, v of point np(i,2) of kinds 9-12 of the upper panel
constexpr int vp_size = 50;      // mark size, cm
constexpr int vp_inset = 51;     // mark inset, cm

}  // namespace cpw
