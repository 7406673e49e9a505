#pragma once
// Report, equilibrium, lines list and sheet annotations: what the run tells the designer and
// the workshop once the wing, its patterns and its lines are computed.

#include <string>

#include "model/model.hpp"

namespace cpw {

// ---- the report cpw-out.txt
// The whole report, section by section in its fixed order (1 to 19, no 13 and 15).
void report(Model& m);
// Header and sections 1 to 6: main figures, calage, ribs, lines, seam adjustment, panel checks;
// sets flat_area, flat_span, flat_ar, proj_area, proj_span and proj_ar on the way.
void report_main(Model& m);
// Section 7: risers and calage under the speed system and the trimmers, and the calage chart on
// sheet 2-1. Written only when calvar_on is 1.
void report_calage_variation(Model& m);
// Sections 8 to 16: rods, 3D-shaping zones, panel/rib ratios, airfoil points, glide-path angles,
// risers and the line-type table.
void report_details(Model& m);
// Section 17: the equilibrium estimate, its inputs and the drag of every line.
void report_equilibrium(Model& m);
// Sections 18 and 19, the last lines of the report.
void report_closing(Model& m);

// ---- longitudinal equilibrium, lines list and sheet notes
// Glide angle, speed, forces and the pilot's place for pitch balance by solve_method 1..6, from
// the section-35 coefficients; overwrites the line drags (method 5 also vflow and the line
// Reynolds numbers and drag coefficients). Run only when equil_on is 1.
void equilibrium(Model& m);
// The label of line i (level digit, letter, order or rib number), 4 characters; a row or plan
// outside A..F keeps the letter `previous`.
std::string line_label(const Model& m, int i, char previous);
// The lines list lines.txt: labels into llabel, plan_first, llene of row-F lines back to llen;
// then every label drawn beside its line in the line-plan and brake drawings.
void lines_list(Model& m);
// The line-length totals and the lengths by line type, to any record file.
void line_totals(Model& m, RecordFile& f);
// The wing's identity, the 32 sheet titles, planform data, edge captions, rod and line lists and
// the general notes of the 2D drawing, then its trailer.
void sheet_notes(Model& m);

}  // namespace cpw
