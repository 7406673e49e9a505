/*
 * Runs the development stages in turn on one shared model.
 */
#include "development/development.hpp"

namespace cpw {

void panel_development(Model& m) {
    cell_flattening(m);
    extrados_edges(m);
    extrados_fitting(m);
    inlet_zone(m);
    // Needs the first lower quadrilateral, which inlet_zone puts back.
    intrados_edges(m);
}

}  // namespace cpw
