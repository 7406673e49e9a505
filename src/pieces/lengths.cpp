// llarlr: the seam-line lengths of a piece, which bound its regular marks.

#include <cmath>

#include "pieces/pieces.hpp"

namespace cpw {

void llarlr(int i, int isurf, int ipiece, int n, const Table3<double>& uf,
            const Table3<double>& vf, Table3<double>& llarl, Table3<double>& llarr) {
    double& left = llarl(i, isurf, ipiece);
    double& right = llarr(i, isurf, ipiece);
    left = 0.0;
    right = 0.0;
    const int last = n - 1;
    // Squares as products: pow(d, 2) is not always correctly rounded, and an optimising build
    // turns it into d * d, so the lengths, and the marks they place, would depend on the build.
    const auto step = [&](int k, int j) {
        const double du = uf(i, j + 1, k) - uf(i, j, k);
        const double dv = vf(i, j + 1, k) - vf(i, j, k);
        return std::sqrt(du * du + dv * dv);
    };
    for (int j = 1; j <= last; ++j) {
        left += step(kind_seam1, j);
        right += step(kind_seam2, j);
    }
}

}  // namespace cpw
