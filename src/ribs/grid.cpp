// The rib grid: six places to a column, one pitch apart, as every rib pass lays them.

#include "ribs/ribs.hpp"

namespace cpw {

void rib_place(const Model& m, double region_x, double& x0, double& y0) {
    // The grid steps are single precision and so are their multiples; the sum is not.
    const float dx = static_cast<float>(m.ribcol) * m.ribpitchx;
    const float dy = static_cast<float>(m.ribrow) * m.ribpitchy;
    x0 = region_x + static_cast<double>(dx);
    y0 = 100 * m.xkf + static_cast<double>(dy);
}

void rib_advance(Model& m, int i) {
    m.ribcol = static_cast<int>(static_cast<float>(i) / 6.0f);
    m.ribrow = i - 6 * m.ribcol;
}

}  // namespace cpw
