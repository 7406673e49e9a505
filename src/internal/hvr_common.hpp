#pragma once
// Helpers of the section-12 row branches.

#include <string>

#include "model/model.hpp"

namespace cpw::hvrow {

// Ends the run with a message naming row k of section 12 and its line in the design file.
[[noreturn]] void fault(const Model& m, int k, const std::string& what);
// The foot of row k on rib r around anchor a: points 2, 3, 4 at the anchor's chord position
// and w either side, on the lower surface, with their segments.
void foot(Model& m, int k, int r, int a, double w);
// Rib q must be a rib of the half wing (0..nribs) for `what` to be sewn to it.
void need_rib(const Model& m, int k, int q, const std::string& what);

}  // namespace cpw::hvrow
