// The main routine: every phase of the job once, in this order. A phase is one call here.

#include <cstdio>

#include "development/development.hpp"
#include "driver/driver.hpp"
#include "records/errors.hpp"
#include "dxf/dxf.hpp"
#include "export/export.hpp"
#include "internal/internal.hpp"
#include "lines/lines.hpp"
#include "panels/panels.hpp"
#include "report/report.hpp"
#include "ribs/ribs.hpp"
#include "wing/wing.hpp"

namespace cpw {

namespace {

void close_outputs(Model& m) {
    for (RecordFile* f : {&m.dxf2d.file, &m.dxf3d.file, &m.dxf3ds.file, &m.report, &m.lines,
                          &m.scad, &m.stl[0], &m.stl[1], &m.stl[2], &m.stl[3]})
        if (f->is_open()) f->close();
}

void phases(Model& m) {
    // 1. start-up
    startup(m);

    // 2. the design file, section by section
    read_design(m);

    // 3. XFLR5 export, when xflr5_on is 1
    if (m.xflr5_on == 1) xflr5_export(m);

    // 4. input check and optional outputs
    input_check(m);

    // 5-7. first computations, planform and sheet frames, airfoils and 3D ribs
    first_computations(m);
    planform(m);
    ribs3d(m);
    holes_in_profiles(m);
    // 8. rib patterns: first pass, holes, rods and mylars, cutting copy
    ribs_first(m);
    ribs_cut(m);
    // 9. orthographic views
    views(m);
    // 10. panel development
    panel_development(m);
    // 11. 3D shaping, upper- and lower-surface panel patterns
    shape3d(m);
    extrados_panels(m);
    intrados_panels(m);
    // 12. anchor points and marks, middle ribs, middle-rib marks on the panels
    rib_anchors(m);
    midribs(m);
    midrib_marks(m);
    // 13. calage, panel/rib coefficients, regular marks and seam-end marks
    calage(m);
    panel_coefficients(m);
    rib_marks(m);
    seam_end_marks(m);
    // 14. line table, single-skin tabs, lengths and cascades, brakes, line characteristics
    line_table(m);
    sstabs(m);
    line_lengths(m);
    brake_lines(m);
    line_characteristics(m);
    // 15. colour marks on the panels
    colour_marks(m);
    // 16. H, V and VH ribs
    hvribs(m);
    // 17. longitudinal equilibrium, when equil_on is 1
    if (m.equil_on == 1) equilibrium(m);
    // 18. report
    report(m);
    // 19. lines list and line labels
    lines_list(m);

    // 20. 3D outputs: the wire model, the 3D surface drawing, the OpenSCAD model, the STL meshes
    outputs3d(m);

    // 21. sheet titles and notes, then the trailer of the 2D drawing
    sheet_notes(m);

    // 22. closing messages, after a warning for any drawing that had entities left out
    // Output is buffered: a full disk shows only when a file is closed, so close them before
    // the closing messages, where a refused write still ends the run with status 2.
    close_outputs(m);

    dxfdropped(m);
    closing_messages(m);
}

}  // namespace

int run(Model& m) {
    try {
        phases(m);
    } catch (const RunError& e) {
        // What was written so far stays on disk; the console goes out before the report.
        m.console.flush();
        std::fprintf(stderr, "%s\n", e.what());
        std::fflush(stderr);
        return 2;
    }
    m.console.flush();
    return 0;
}

}  // namespace cpw
