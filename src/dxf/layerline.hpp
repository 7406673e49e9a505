#pragma once
// A 2D LINE entity on a named layer with its colour in two columns, for the writers whose
// points are held partly in single precision. The y values come already negated.

#include <string_view>

#include "driver/model/model.hpp"
#include "driver/records.hpp"

namespace cpw {

void layer_line(Model& m, std::string_view layer, Item x1, Item ny1, Item x2, Item ny2,
                int colour);

}  // namespace cpw
