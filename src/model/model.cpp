/*
 * Gives each table of the model its index ranges, and turns a fault found in the design into an
 * error that names its place. The constructor has to run before any table is indexed; several
 * ranges are tied to column, stage and kind constants used as indices elsewhere, so the two must
 * change together. Among the tables are some that keep line numbers of the design file by rib,
 * section or cut. The fault functions look up a line there, fall back to 0 when the indices lie
 * outside the table, and end in design_fault, which throws.
 */
#include "model/model.hpp"

#include "records/errors.hpp"

namespace cpw {

Model::Model() {
    design.finite_reals = true;
    // Row 0 exists besides the ribs counted from 1, so loops over whole tables start at 0. For
    // messages, rib_row_line treats it as rib 1.
    const Bounds ribs{0, max_rib_rows};
    const Bounds pts{1, max_points};
    // Has to reach the highest named column of the rib table, rotzpiv at 251; a new name above
    // max_columns needs the constant raised too.
    rib.reset("rib", {ribs, {1, max_columns}});
    // Column 6, np_le, is the last one, so another point count needs a wider range here.
    np.reset("np", {ribs, {1, 6}});
    // The point stores and the 3D surface fill a few of their stages or lines and the first
    // points: stored stage by stage and point by point, a wide wing stays small in memory.
    u.reset("u", {ribs, pts, {1, max_stages}}, {2, 1, 0});
    // The list after the ranges is the storage order, slowest index first: stage, then point, then
    // rib. The index order in calls stays rib, point, stage.
    v.reset("v", {ribs, pts, {1, max_stages}}, {2, 1, 0});
    w.reset("w", {ribs, pts, {1, max_stages}}, {2, 1, 0});
    x.reset("x", {ribs, pts});
    y.reset("y", {ribs, pts});
    z.reset("z", {ribs, pts});
    xmir.reset("xmir", {pts});
    ymir.reset("ymir", {pts});
    zmir.reset("zmir", {pts});
    u_aux.reset("u_aux", {ribs, pts, {1, 10}});
    v_aux.reset("v_aux", {ribs, pts, {1, 10}});
    w_aux.reset("w_aux", {ribs, pts, {1, 10}});
    pl1x.reset("pl1x", {ribs, pts});
    pl1y.reset("pl1y", {ribs, pts});
    pr1x.reset("pr1x", {ribs, pts});
    pr1y.reset("pr1y", {ribs, pts});
    pl2x.reset("pl2x", {ribs, pts});
    pl2y.reset("pl2y", {ribs, pts});
    pr2x.reset("pr2x", {ribs, pts});
    pr2y.reset("pr2y", {ribs, pts});
    uf.reset("uf", {ribs, pts, {1, max_kinds}}, {2, 1, 0});
    vf.reset("vf", {ribs, pts, {1, max_kinds}}, {2, 1, 0});
    ufe.reset("ufe", {ribs, pts, {1, max_kinds}}, {2, 1, 0});
    vfe.reset("vfe", {ribs, pts, {1, max_kinds}}, {2, 1, 0});
    ufi.reset("ufi", {ribs, pts, {1, max_kinds}}, {2, 1, 0});
    vfi.reset("vfi", {ribs, pts, {1, max_kinds}}, {2, 1, 0});
    ufv.reset("ufv", {ribs, pts, {1, max_kinds}}, {2, 1, 0});
    vfv.reset("vfv", {ribs, pts, {1, max_kinds}}, {2, 1, 0});
    hautok.reset("hautok", {ribs, pts});
    // Here the stage is the fourth index and the point the third, so they lead the storage order
    // as 3, 2; the coordinate index and the rib follow.
    tesse3d.reset("tesse3d", {{1, 3}, ribs, pts, {1, max_stages}}, {3, 2, 0, 1});
    zinf.reset("zinf", {ribs, {1, 100}});
    hol.reset("hol", {ribs, {1, max_holes}, {1, 20}});
    hol_line.reset("hol_line", {ribs, {1, max_holes}});
    typm1.reset("typm1", {{1, max_mark_kinds}});
    typm2.reset("typm2", {{1, max_mark_kinds}});
    typm3.reset("typm3", {{1, max_mark_kinds}});
    typm4.reset("typm4", {{1, max_mark_kinds}});
    typm5.reset("typm5", {{1, max_mark_kinds}});
    typm6.reset("typm6", {{1, max_mark_kinds}});
    print3d.reset("print3d", {{1, 5}, {1, 5}});

    // design sections 5 to 37
    const Bounds plans{1, max_plans};
    const Bounds paths{1, max_paths};
    const Bounds cgroups{1, max_colour_groups};
    const Bounds cmarks{1, max_colour_marks};
    const Bounds blocs{1, max_rod_blocs};
    const Bounds rgroups{1, max_rod_groups};
    const Bounds types{1, max_line_types};
    skin_tension.reset("skin_tension", {{1, 6}, {1, 4}});
    // The pairs and types of a path share one row. Level 5 has its pair in columns 2 + 2 * 4 = 10
    // and 3 + 2 * 4 = 11, just below mrow at 14, and its type in column 31 + 4 = 35. A sixth level
    // would still fit at 12 and 13, a seventh would run into mrow and mrib.
    mc.reset("mc", {plans, paths, {1, 50}});
    mc_line.reset("mc_line", {plans, paths});
    rib_line.reset("rib_line", {ribs, {1, 37}});
    value_line.reset("value_line", {{1, 37}});
    skin_line.reset("skin_line", {{1, 6}});
    skinnew_line.reset("skinnew_line", {ribs, {1, max_skin_points}});
    // The cut comes first and the shape group second, the reverse of the argument order of
    // cut_fault.
    cut_line.reset("cut_line", {{1, 3}, {1, max_shape_groups}});
    npaths.reset("npaths", {plans});
    brake_pos.reset("brake_pos", {paths});
    brake_int.reset("brake_int", {paths});
    brake_frac.reset("brake_frac", {paths});
    brake_x.reset("brake_x", {{1, 5}});
    brake_y.reset("brake_y", {{1, 5}});
    ram_lev.reset("ram_lev", {{1, 4}});
    ram_h1.reset("ram_h1", {{1, 4}});
    ram_h2.reset("ram_h2", {{1, 4}});
    hvr.reset("hvr", {{0, max_hvr_rows}, {1, 50}});
    cole_rib.reset("cole_rib", {cgroups});
    cole_nm.reset("cole_nm", {cgroups});
    cole4_rib.reset("cole4_rib", {cgroups});
    cole4_nm.reset("cole4_nm", {cgroups});
    cole_code.reset("cole_code", {cgroups, cmarks});
    cole4_code.reset("cole4_code", {cgroups, cmarks});
    xpc1e.reset("xpc1e", {cgroups, cmarks});
    xpc2e.reset("xpc2e", {cgroups, cmarks});
    xpac1e.reset("xpac1e", {cgroups, cmarks});
    xpac2e.reset("xpac2e", {cgroups, cmarks});
    xpac3e.reset("xpac3e", {cgroups, cmarks});
    xpac4e.reset("xpac4e", {cgroups, cmarks});
    coli_rib.reset("coli_rib", {cgroups});
    coli_nm.reset("coli_nm", {cgroups});
    coli4_rib.reset("coli4_rib", {cgroups});
    coli4_nm.reset("coli4_nm", {cgroups});
    coli_code.reset("coli_code", {cgroups, cmarks});
    coli4_code.reset("coli4_code", {cgroups, cmarks});
    xpc1i.reset("xpc1i", {cgroups, cmarks});
    xpc2i.reset("xpc2i", {cgroups, cmarks});
    xpac1i.reset("xpac1i", {cgroups, cmarks});
    xpac2i.reset("xpac2i", {cgroups, cmarks});
    xpac3i.reset("xpac3i", {cgroups, cmarks});
    xpac4i.reset("xpac4i", {cgroups, cmarks});
    extra_x.reset("extra_x", {{1, max_extra_pts}});
    extra_y.reset("extra_y", {{1, max_extra_pts}});
    load_share.reset("load_share", {{1, max_anchors}, {1, max_anchors}});
    elcoef.reset("elcoef", {plans, {1, max_levels}});
    bloc_id.reset("bloc_id", {blocs});
    bloc_type.reset("bloc_type", {blocs});
    bloc_ngr.reset("bloc_ngr", {blocs});
    jgr_id.reset("jgr_id", {blocs, rgroups});
    jgr_rib1.reset("jgr_rib1", {blocs, rgroups});
    jgr_rib2.reset("jgr_rib2", {blocs, rgroups});
    // Group 0 of the rod parameters and of the mylars is the rib drawn without a group.
    xextraa.reset("xextraa", {blocs, {0, max_rod_groups}, {1, 10}});
    xintraa.reset("xintraa", {blocs, {0, max_rod_groups}, {1, 10}});
    // Unlike xextraa and xintraa just above, this table and x21 have no group 0, so a loop shared
    // with those two must skip it here.
    sjoo.reset("sjoo", {blocs, rgroups, {1, 10}});
    x21.reset("x21", {blocs, rgroups, {1, 20}});
    myl_id.reset("myl_id", {{1, max_mylars}});
    myl_rib1.reset("myl_rib1", {{1, max_mylars}});
    myl_rib2.reset("myl_rib2", {{1, max_mylars}});
    mylar_par.reset("mylar_par", {{0, max_mylars}, {1, 6}});
    color2d.reset("color2d", {plans});
    color3d.reset("color3d", {plans});
    spanlin3d.reset("spanlin3d", {{1, 3}});
    colsurf3d.reset("colsurf3d", {{1, 3}});
    vpar.reset("vpar", {{0, max_rib_rows}, {1, 60}});
    calvar_pos.reset("calvar_pos", {{1, 6}});
    shp_rib1.reset("shp_rib1", {{1, max_shape_groups}});
    shp_rib2.reset("shp_rib2", {{1, max_shape_groups}});
    skinnew_np.reset("skinnew_np", {{0, max_rib_rows}});
    skinnew.reset("skinnew", {{0, max_rib_rows}, {1, max_skin_points}, {1, 4}});
    riser_plan.reset("riser_plan", {plans});
    ltnum.reset("ltnum", {types});
    lta.reset("lta", {types});
    ltb.reset("ltb", {types});
    ltstrength.reset("ltstrength", {types});
    ltweight.reset("ltweight", {types});
    ltlooplen.reset("ltlooplen", {types});
    ltcol.reset("ltcol", {types});

    pattern_x.reset("pattern_x", {ribs});
    rplx.reset("rplx", {ribs});
    rply.reset("rply", {ribs});
    rplz.reset("rplz", {ribs});

    vredis_x.reset("vredis_x", {{1, vredis_dense}});
    vredis_y.reset("vredis_y", {{1, vredis_dense}});
    const Bounds groups{1, max_shape_groups};
    ishape_up.reset("ishape_up", {groups});
    ishape_low.reset("ishape_low", {groups});
    iupp.reset("iupp", {{1, 10}, {1, 10}, groups});
    ilow.reset("ilow", {{1, 10}, {1, 10}, groups});
    shp_dup.reset("shp_dup", {{1, 10}, groups});
    shp_dlow.reset("shp_dlow", {groups});

    const Bounds surfs{1, 3};
    const Bounds pieces{1, 100};
    llarl.reset("llarl", {ribs, surfs, pieces});
    llarr.reset("llarr", {ribs, surfs, pieces});
    xfinl.reset("xfinl", {ribs, surfs, pieces});
    xfinr.reset("xfinr", {ribs, surfs, pieces});
    nfinl.reset("nfinl", {ribs, surfs, pieces});
    nfinr.reset("nfinr", {ribs, surfs, pieces});
    nregmarks.reset("nregmarks", {ribs, {1, 2}});
    // The loops must cover exactly the ranges given to nregmarks above, row 0 included. Every seam
    // side starts at max_marks_seam, so code that sets no count of its own reads that maximum.
    for (int i = 0; i <= max_rib_rows; ++i)
        for (int s = 1; s <= 2; ++s) nregmarks(i, s) = max_marks_seam;

    xjonc.reset("xjonc", {ribs, pts, {1, 10}});
    xjonc2.reset("xjonc2", {ribs, pts, {1, 10}});
    jonc_lower.reset("jonc_lower", {{0, max_rod_groups}, {1, 10}});
    jonc_upper.reset("jonc_upper", {{0, max_rod_groups}, {1, 10}});
    jonc_pocket.reset("jonc_pocket", {{0, max_rod_groups}, {1, 10}});
    joncf.reset("joncf", {ribs, {1, max_rod_blocs}, {1, max_rod_groups}, {1, 6}});

    mrcutex.reset("mrcutex", {ribs});
    mrcutin.reset("mrcutin", {ribs});
    // sstabs reads a value below 2 as an anchor that no upper-surface segment holds, and the whole
    // part of a larger one as the point to count from: 20.4 gives 20, and a top edge from point 17
    // to 23 on a contour long enough.
    jup.reset("jup", {ribs, {1, max_anchors}});
    jlow.reset("jlow", {ribs, {1, max_anchors}});

    // group_lines refuses a line once its count equals max_lines, so the rows here and that test
    // have to keep using the same constant.
    const Bounds lns{1, max_lines};
    const Bounds lpl{1, max_plans}, llv{1, max_levels}, lor{1, max_orders};
    phi.reset("phi", {ribs});
    chi.reset("chi", {ribs});
    // Columns 31 to 34 take the types of levels 1 to 4, by ctyplev + level, and column 40 the type
    // of the line's own level.
    corda.reset("corda", {lns, {1, 50}});
    anchload.reset("anchload", {ribs, {1, max_anchors}});
    llen.reset("llen", {lns});
    lelas.reset("lelas", {lns});
    llene.reset("llene", {lns});
    lload.reset("lload", {lns});
    lcolor.reset("lcolor", {lns});
    // These start at row 0 while the line table starts at 1, so row 0 matches no row of corda.
    xseg.reset("xseg", {{0, max_lines}, {1, 3}});
    yseg.reset("yseg", {{0, max_lines}, {1, 3}});
    zseg.reset("zseg", {{0, max_lines}, {1, 3}});
    // The node tables are indexed by plan, level and order, the numbers a corda row holds in
    // cplan, clev and cord, and not by the row number k. An order above max_orders therefore has
    // no place here even when corda has rows left.
    xnod1.reset("xnod1", {lpl, llv, lor});
    ynod1.reset("ynod1", {lpl, llv, lor});
    znod1.reset("znod1", {lpl, llv, lor});
    xnod2.reset("xnod2", {lpl, llv, lor});
    ynod2.reset("ynod2", {lpl, llv, lor});
    znod2.reset("znod2", {lpl, llv, lor});
    // Held in degrees: sstabs multiplies it by pi / 180 before taking sine and cosine.
    ldang.reset("ldang", {lpl, llv, lor});
    // The list holds addresses so that reset acts on the members themselves; a list of tables
    // would resize copies.
    for (Table1<double>* t : {&llenm, &llenl, &lweight, &lsurf, &xlmid, &ylmid, &zlmid, &lreyn,
                              &lcdl, &ldrag})
        t->reset("line characteristics", {lns});
    ltlen.reset("ltlen", {types});
    ltlen0.reset("ltlen0", {types});
    ltreyn.reset("ltreyn", {types});

    ufa.reset("ufa", {ribs, pts, {1, max_kinds}});
    vfa.reset("vfa", {ribs, pts, {1, max_kinds}});
    // The kind index runs from 9 to 12, the values of the constants themselves, so these tables
    // are indexed by kind_seam1 to kind_cut2 without an offset. Other kinds, such as the end
    // allowances at 14 and 15, have no place in them.
    ufb.reset("ufb", {ribs, pts, {kind_seam1, kind_cut2}});
    vfb.reset("vfb", {ribs, pts, {kind_seam1, kind_cut2}});

    // The same holds for the stages kseaml to kcutr, again 9 to 12.
    usalvat.reset("usalvat", {ribs, pts, {kseaml, kcutr}});
    vsalvat.reset("vsalvat", {ribs, pts, {kseaml, kcutr}});
    xsobnew.reset("xsobnew", {ribs, {1, max_skin_points}});
    ysobnew.reset("ysobnew", {ribs, {1, max_skin_points}});
    lowfirst.reset("lowfirst", {ribs, {1, 8}});
    // Two rows of points, 0 and 1, whereas the strip tables that follow have row 0 alone.
    for (Table2<double>* t : {&dev_x, &dev_y, &dev_z})
        t->reset("dev_xyz", {{0, 1}, pts});
    for (Table2<double>* t : {&dev_pl1x, &dev_pl1y, &dev_pl2x, &dev_pl2y, &dev_pr1x, &dev_pr1y,
                              &dev_pr2x, &dev_pr2y})
        t->reset("dev_strip", {{0, 0}, pts});

    for (Table3<double>* t : {&ucnt, &vcnt}) t->reset("ucnt", {ribs, {1, 10}, {1, 20}});
    jcon.reset("jcon", {ribs, {1, 10}, {1, 20}});
    for (Table3<double>* t : {&ucnt1, &vcnt1, &ucnt2, &vcnt2, &ucnt3, &vcnt3})
        t->reset("ucnt_line", {ribs, {1, 10}, pts});
    for (Table2<double>* t : {&ru, &rv, &rx, &ry, &rz}) t->reset("rxyz", {ribs, pts});
    for (Table3<double>* t : {&hx2, &hy2, &hz2, &hx3, &hy3, &hz3})
        t->reset("hvr_3d", {ribs, {1, 50}, {1, 10}});
    // The diagonal ribs keep three lines of 121 points under each (centre rib, anchor).
    for (Table3<double>* t : {&rx1, &ry1, &rz1, &rx2, &ry2, &rz2, &rx3, &ry3, &rz3})
        t->reset("hvr_3d_v", {ribs, {1, diag_points}, {1, 10}});
    for (Table2<double>* t : {&lvcx, &lvcy, &rvcx, &rvcy})
        t->reset("lvc", {ribs, {1, diag_points}});
    for (Table1<double>* t : {&u5s, &v5s, &u5e, &v5e, &u5si, &v5si, &u5ei, &v5ei})
        t->reset("diag_ends", {ribs});
    for (Table1<int>* t : {&jcon2, &jcon4, &jcon9, &jcon11}) t->reset("diag_jcon", {ribs});
    for (Table3<double>* t : {&ucnt4, &vcnt4}) t->reset("ucnt_line", {ribs, {1, 10}, pts});
    for (Table3<double>* t : {&sx1, &sy1, &sz1, &sx2, &sy2, &sz2, &sx3, &sy3, &sz3, &sx4, &sy4,
                              &sz4})
        t->reset("hvr_3d", {ribs, {1, 50}, {1, 10}});
    hvr_line.reset("hvr_line", {{1, max_hvr_rows}});

    // The index starts at 2, so there is no element 1 and a loop over this table must run from 2
    // to 5.
    plan_first.reset("plan_first", {{2, 5}});
}

std::string section_name(int s) {
    // The index is the section number: entries 0, 13 and 14 only hold their positions, and
    // dropping one would shift the names after it. The size is fixed at 38, so a list one entry
    // short would still compile and leave a null pointer at 37, from which no std::string may be
    // built.
    static const char* const names[38] = {
        "",
        "section 1 (planform)", "section 2 (airfoils)", "section 3 (anchors)",
        "section 4 (holes)", "section 5 (skin tension)", "section 6 (seam allowances)",
        "section 7 (marks)", "section 8 (calage)", "section 9 (line plans)",
        "section 10 (brakes)", "section 11 (ramifications)", "section 12 (H, V and VH ribs)",
        "", "", "section 15 (upper-surface colour marks)",
        "section 16 (lower-surface colour marks)", "section 17 (additional rib points)",
        "section 18 (elastic corrections)", "section 19 (DXF layer names)",
        "section 20 (mark types)", "section 21 (nylon rods)", "section 22 (nose mylars)",
        "section 23 (tab reinforcements)", "section 24 (2D colours)", "section 25 (3D colours)",
        "section 26 (glue vents)", "section 27 (special wingtip)",
        "section 28 (calage variation)", "section 29 (3D shaping)",
        "section 30 (airfoil thickness)", "section 31 (new skin tension)",
        "section 32 (part separation)", "section 33 (risers)", "section 34 (line types)",
        "section 35 (equilibrium)", "section 36 (XFLR5 export)",
        "section 37 (special parameters)"};
    // The range is tested before the array is read, so a number outside 1 to 37 is harmless.
    return s >= 1 && s <= 37 ? names[s] : "";
}

// Does not return: the throw ends the caller as well, which is why rib_fault and cut_fault need
// nothing after calling it. A line of 0 stands for a place that could not be found.
void design_fault(int line, int section, const std::string& message) {
    throw RunError("canopywrights.txt", line, section_name(section), message);
}

// Checks both indices before reading, so that reporting one fault cannot cause a second by reading
// outside rib_line. Row 0 takes the line of rib 1; a rib beyond the table or a section outside 1
// to 37 gives 0.
int rib_row_line(const Model& m, int i, int section) {
    const int r = i == 0 ? 1 : i;
    const bool known = r >= m.rib_line.lo() && r <= m.rib_line.hi() && section >= 1 &&
                       section <= 37;
    return known ? m.rib_line(r, section) : 0;
}

void rib_fault(const Model& m, int i, int section, const std::string& message) {
    design_fault(rib_row_line(m, i, section), section, message);
}

// Takes the group before the cut, but reads cut_line by cut and then group: g = 4, c = 2 looks up
// cut_line(2, 4). With cuts_unstored set, the fault is placed at the line kept for section 29 as a
// whole and the message gains the explanation; design_fault throws there, so the lookup below
// serves the other case only.
void cut_fault(const Model& m, int g, int c, const std::string& message) {
    if (m.cuts_unstored)
        design_fault(m.value_line(29), 29,
                     message + "; 3D shaping 2 keeps only the cut number and the depth of each "
                               "cut, so its zone start and cut point (cutz0, cutj) stay 0: give "
                               "them with 3D shaping 1");
    const bool known = c >= 1 && c <= 3 && g >= 1 && g <= m.cut_line.hi(1);
    design_fault(known ? m.cut_line(c, g) : 0, 29, message);
}

}  // namespace cpw
