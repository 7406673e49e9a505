// Placing one airfoil point in the wing frame. Each step keeps its result in a work stage so a
// caller can read the point after any of them.

#include <cmath>

#include "geometry/geometry.hpp"

namespace cpw {

void xyzt(int i, int j, const Table3<double>& /*u*/, const Table3<double>& /*v*/,
          const Table3<double>& /*w*/, const Table2<double>& rib, const Table2<int>& /*np*/,
          Table3<double>& u_aux, Table3<double>& v_aux, Table3<double>& w_aux) {
    const double pi = 3.141592653589793;
    const double aw = (rib(i, washin) * pi) / 180.0;
    const double az = (rib(i, rotz) * pi) / 180.0;
    const double ab = (rib(i, beta) * pi) / 180.0;
    // The two pivots are formed in different orders; the last bit of a line end shows it.
    const double pw = rib(i, chord) * (rib(i, washpiv) / 100.0);
    const double pz = (rib(i, rotzpiv) * rib(i, chord)) / 100.0;

    const double u1 = u_aux(i, j, kain);
    const double v1 = v_aux(i, j, kain);

    // Washin about (pw, 0) in the airfoil plane.
    const double u2 = pw + ((u1 - pw) * std::cos(aw) + v1 * std::sin(aw));
    const double v2 = v1 * std::cos(aw) + (pw - u1) * std::sin(aw);
    u_aux(i, j, kawash) = u2;
    v_aux(i, j, kawash) = v2;
    w_aux(i, j, kawash) = 0.0;

    // Plan rotation about u = pz in the chord-span plane.
    const double w3 = std::sin(az) * pz - u2 * std::sin(az);
    const double u3 = (1.0 - std::cos(az)) * pz + u2 * std::cos(az);
    const double v3 = v2;
    u_aux(i, j, karotz) = u3;
    v_aux(i, j, karotz) = v3;
    w_aux(i, j, karotz) = w3;

    // Inclination about the chord line.
    const double w4 = -(w3 * std::cos(ab)) - v3 * std::sin(ab);
    const double u4 = u3;
    const double v4 = v3 * std::cos(ab) - w3 * std::sin(ab);
    w_aux(i, j, kabeta) = w4;
    u_aux(i, j, kabeta) = u4;
    v_aux(i, j, kabeta) = v4;

    // Placement at the rib's leading edge in the vault view: x span, y chordwise, z down.
    w_aux(i, j, kawing) = rib(i, xvault) - w4;
    u_aux(i, j, kawing) = u4 + rib(i, yle);
    v_aux(i, j, kawing) = rib(i, zvault) - v4;
}

}  // namespace cpw
