// Reading each rib's airfoil file: the program's own "txt" layout here, the coordinate layout
// "dat" through datair. The name's last three characters choose.

#include <string>

#include "records/errors.hpp"
#include "geometry/geometry.hpp"
#include "wing/wing.hpp"

namespace cpw {

namespace {

// Only trailing blanks are cut. An empty or all-blank name finds no last character and gives an
// empty string, whose ending read_airfoil then reports as a fault.
std::string trimmed(const std::string& s) {
    const auto e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

// Fills stage kfile of rib i from four counts and then the points. The counts fit when, for
// example, 100 points have their inlet from point 60 over 5 points and 37 lower-surface points:
// the inlet ends at 64, which is also 100 - 37 + 1.
void readtxt(Model& m, int i, Reader& file, double vfactor) {
    file.section = "airfoil of rib " + std::to_string(i);
    file.rewind();
    file.skip(1, "the title line");
    int n[5] = {0, 0, 0, 0, 0};
    file.read({&n[1]}, "the number of points");
    file.read({&n[2]}, "the first air-inlet point");
    file.read({&n[3]}, "the number of air-inlet points");
    file.read({&n[4]}, "the number of lower-surface points");
    const std::string counts = std::to_string(n[1]) + " points, inlet from point " +
                               std::to_string(n[2]) + " over " + std::to_string(n[3]) +
                               " points, " + std::to_string(n[4]) + " lower-surface points";
    // Must come before the point loop, which writes u and v at every j up to n[1].
    if (n[1] > max_points)
        file.fail(counts + ": more than " + std::to_string(max_points) +
                  " points; a rib holds at most " + std::to_string(max_points) +
                  " contour points");
    // The inlet's last point is the lower surface's first: np2 + np3 - 1 = np1 - np4 + 1.
    if (n[1] < 1 || n[2] < 1 || n[3] < 1 || n[4] < 1 || n[2] + n[3] + n[4] - 2 != n[1])
        file.fail(counts + ": the counts do not fit together; the last inlet point (first "
                  "inlet point + inlet points - 1) must be the first of the lower-surface "
                  "points, which run to the last point");
    for (int j = 1; j <= n[1]; ++j) {
        file.read({&m.u(i, j, kfile), &m.v(i, j, kfile)},
                  "point " + std::to_string(j) + " of " + std::to_string(n[1]));
        // Only v is scaled, and before the check, so check_airfoil_point runs on the scaled value.
        m.v(i, j, kfile) = m.v(i, j, kfile) * vfactor;
        check_airfoil_point(m, i, j, file);
    }
    // The columns np_total to np_nlower double as indices into n, whose slot 0 stays unused.
    for (int c = np_total; c <= np_nlower; ++c) m.np(i, c) = n[c];
}

void read_airfoil(Model& m, int i) {
    const std::string name = trimmed(m.airfoil_file[i]);
    // The length test keeps size() - 3 from wrapping round on a shorter name, where substr would
    // throw. The comparison is case-sensitive, so TXT does not pass.
    const std::string ending = name.size() >= 3 ? name.substr(name.size() - 3) : "";
    if (ending != "txt" && ending != "dat")
        rib_fault(m, i, 2,
                  "the airfoil file of rib " + std::to_string(i) + ", " + quoted(name) +
                      ", ends neither in \"dat\" (coordinates) nor in \"txt\" (point "
                           "counts, then coordinates); the ending chooses how it is read");
    Reader file;
    open_airfoil(m, i, file);
    file.rewind();
    if (ending == "txt")
        readtxt(m, i, file, m.rib(i, thickf));
    else
        datair(m, i, file);
}

}  // namespace cpw
