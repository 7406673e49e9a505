// The rib grid: six places to a column, the places of one region counted from 1.

#include "ribs/ribs.hpp"

namespace cpw {

void rib_origin(const Model& m, double xbase, int r, double& x0, double& y0) {
    // The column is the place number over six taken in single precision, as the grid was laid.
    const int col = static_cast<int>(static_cast<float>(r - 1) / 6.0f);
    const int row = (r - 1) - 6 * col;
    x0 = xbase + static_cast<double>(static_cast<float>(col) * m.ribpitchx);
    y0 = 100 * m.xkf + static_cast<double>(static_cast<float>(row) * m.ribpitchy);
}

}  // namespace cpw
