#pragma once
// Geometry and airfoil toolkit: plain routines that take their inputs as arguments and write
// their results back into arguments.

#include "driver/model/model.hpp"

namespace cpw {

}  // namespace cpw
