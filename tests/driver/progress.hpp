/*
 * Holds one ordered list of the exact texts that a complete run prints while it reads its design,
 * for tests to compare with real output.
 */
#pragma once
// The console lines of a run that reads the whole design, in the order they come.

#include <string>
#include <vector>

namespace cpw::testing {

// Each entry starts with one blank and has no line feed, so it equals a whole output line after
// splitting. The numbers jump from 12 to 15, so an index cannot be computed from a section number:
// entry 11 is section 12, but entry 12 is section 15.
inline const std::vector<std::string> progress = {
    " 01-Planform read",
    " 02-Airfoils read",
    " 03-Anchors position read",
    " 04-Airfoil holes read",
    " 05-Skin tension read",
    " 06-Sewing allowances read",
    " 07-Marks read",
    " 08-Calage read",
    " 09-Lines read",
    " 10-Brakes read",
    " 11-Ramifications read",
    " 12-H V VH ribs read",
    " 15-Extrados colors read",
    " 16-Intrados colors read",
    " 17-Aditional rib points read",
    " 18-Elastic lines corrections read",
    " 19-DXF layer names read",
    " 20-DXF mark types read",
    " 21-Joncs definition read",
    " 22-Nose mylars definition read",
    " 23-Tab reinforcements definition read",
    " 24-General 2D DXF options read",
    " 25-General 3D DXF options read",
    " 26-Glue vents read",
    " 27-Special wingtip read",
    " 28-Parameters for calage variation read",
    " 29-3D-Shaping read",
    " 30-Airfoil modification read",
    " 31-New skin tension read",
    " 32-Parameters for part separation read",
    " 33-Parameters for detailed risers read",
    " 34-Parameters for lines characteristics table read",
    " 35-Parameters for solve equilibrium read",
    " 36-Parameters for xflr5 analysis read",
    " 37-Some special parameters read",
    " All data read! Calculus start...",
};

}  // namespace cpw::testing
