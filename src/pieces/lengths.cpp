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
    for (int j = 1; j <= last; ++j) {
        left += std::sqrt(std::pow(uf(i, j + 1, kind_seam1) - uf(i, j, kind_seam1), 2.0) +
                          std::pow(vf(i, j + 1, kind_seam1) - vf(i, j, kind_seam1), 2.0));
        right += std::sqrt(std::pow(uf(i, j + 1, kind_seam2) - uf(i, j, kind_seam2), 2.0) +
                           std::pow(vf(i, j + 1, kind_seam2) - vf(i, j, kind_seam2), 2.0));
    }
}

}  // namespace cpw
