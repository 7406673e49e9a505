#pragma once
// The run driver: the main routine and the phases it runs, and the design-file section readers.

#include <string>

#include "model/model.hpp"

namespace cpw {

// The whole job, every phase once in order; the exit status (0, or 2 after a RunError, whose
// report goes to standard error). The console must be attached.
int run(Model& m);

// ---- phases of the driver
void startup(Model& m);            // identity strings, banner, the five start-up files, DXF headers
void input_check(Model& m);        // rib-count check, "All data read!", optional 3D outputs
void closing_messages(Model& m);   // total line length, "OK" line and the list of output files

// ---- design-file section readers, in file order; each prints its progress messages
void read_design(Model& m);           // the whole design file: sections 1 to 37 in order
void read_sections_5_37(Model& m);    // sections 5 to 37 in order
void read_sections_1_4(Model& m);     // planform, airfoils, anchors, holes; rib rows 0, nribs+1
void read_sections_5_8(Model& m);
void read_sections_9_11(Model& m);
void read_section_12(Model& m);
void read_sections_15_20(Model& m);
void read_sections_21_25(Model& m);
void read_sections_26_31(Model& m);
void read_sections_32_37(Model& m);

}  // namespace cpw
