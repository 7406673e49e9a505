// datair: airfoil files of the coordinate layout, split at the air-inlet ends.

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "records/errors.hpp"
#include "geometry/geometry.hpp"
#include "geometry/spans.hpp"

namespace cpw {

namespace {

std::string trimmed(const std::string& s) {
    const auto e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

// A percentage as the designer wrote it: shortest form that reads back the same.
std::string pct(double p) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, p);
    return std::string(buf, r.ptr);
}

std::string rib_name(int i) { return "rib " + std::to_string(i); }

// True when a value or a slash is left before the end of the file; blank records on the way are
// passed over, as a read would pass them.
bool values_ahead(Reader& f) {
    while (!f.at_end()) {
        const std::string t = f.line_text("a point");
        if (count_words(t) > 0 || t.find('/') != std::string::npos) {
            f.back(1);
            return true;
        }
    }
    return false;
}

double seglen(double u1, double v1, double u2, double v2) {
    return std::sqrt((u2 - u1) * (u2 - u1) + (v2 - v1) * (v2 - v1));
}

// The contour of one rib while it is split: points 1..n of stage kfile of row i.
struct Contour {
    Model& m;
    int i;
    int n;
    double& u(int j) { return m.u(i, j, kfile); }
    double& v(int j) { return m.v(i, j, kfile); }
};

struct Ends {
    int jkini = 0;
    int jkfin = 0;
    bool start_found = false;
    bool end_found = false;
    bool start_placed = false;  // a point lies on the inlet start (lower-surface start)
};

// Puts a contour point on abscissa x on the segment j, j+1: the nearer end point moves onto it
// when it lies within a fifth of the local spacing, else the point is inserted after j. The
// inlet end's index (jkini or jkfin) follows the point that lies on x.
void place(Contour& c, Ends& e, int j, double x, bool is_end, const std::string& file) {
    Model& m = c.m;
    const double uj = c.u(j), vj = c.v(j);
    // Slope and intercept are held in single precision.
    const float a = static_cast<float>((c.v(j + 1) - c.v(j)) / (c.u(j + 1) - c.u(j)));
    const float b = static_cast<float>(c.v(j) - c.u(j) * static_cast<double>(a));
    const double qx = x;
    const double qy = static_cast<double>(b) + static_cast<double>(a) * x;

    // Neighbour segments outside the contour do not exist; the mean is taken over those that do.
    const bool has_before = j >= 2;
    const bool has_after = j + 2 <= c.n;
    const double before = has_before ? seglen(c.u(j - 1), c.v(j - 1), c.u(j), c.v(j)) : 0.0;
    const double gap_before = seglen(c.u(j), c.v(j), qx, qy);
    const double gap_after = seglen(c.u(j + 1), c.v(j + 1), qx, qy);
    const double after = has_after ? seglen(c.u(j + 1), c.v(j + 1), c.u(j + 2), c.v(j + 2)) : 0.0;
    const int nseg = 1 + (has_before ? 1 : 0) + (has_after ? 1 : 0);
    const double mean = (((before + gap_before) + gap_after) + after) / nseg;

    m.console.free({uj, x});
    m.console.free({vj, qy});
    m.console.free({before, gap_before, gap_after, after, mean});

    // The inlet end never moves the point that holds the inlet start: the inlet would lose it.
    const bool keep_start = is_end && e.start_placed && qx != c.u(e.jkini);
    const auto movable = [&](int k) { return !(keep_start && k == e.jkini); };

    int& index = is_end ? e.jkfin : e.jkini;
    bool moved = false;
    if (gap_before < mean / 5 && movable(j)) {
        c.u(j) = qx;
        c.v(j) = qy;
        moved = true;
    }
    if (gap_after < mean / 5 && movable(j + 1)) {
        c.u(j + 1) = qx;
        c.v(j + 1) = qy;
        index = j + 1;  // the next step finds it again on this end
        moved = true;
    }
    if (!moved) {
        // No point near the end: it becomes a contour point of its own after j.
        if (c.n >= max_points)
            rib_fault(c.m, c.i, 2,
                      rib_name(c.i) + " (airfoil file " + file + "): the air-inlet " +
                          (is_end ? "end" : "start") + " needs a point of its own beside the " +
                          std::to_string(c.n) + " the contour holds, past the limit of " +
                          std::to_string(max_points) + " contour points of a rib");
        for (int k = c.n; k >= j + 1; --k) {
            c.u(k + 1) = c.u(k);
            c.v(k + 1) = c.v(k);
        }
        c.u(j + 1) = qx;
        c.v(j + 1) = qy;
        ++c.n;
        if (e.jkini >= j + 1) ++e.jkini;
        if (e.jkfin >= j + 1) ++e.jkfin;
        index = j + 1;
    }
    if (!is_end) e.start_placed = true;
}

}  // namespace

void open_airfoil(Model& m, int i, Reader& file) {
    const std::string name = trimmed(m.airfoil_file[i]);
    file.finite_reals = true;
    try {
        file.open(name);
    } catch (const RunError&) {
        rib_fault(m, i, 2,
                  rib_name(i) + ": its airfoil file \"" + name + "\" cannot be opened");
    }
}

void check_airfoil_point(Model& m, int i, int j, const Reader& file) {
    const double u = m.u(i, j, kfile), v = m.v(i, j, kfile);
    if (!(std::fabs(u) <= max_airfoil_coord && std::fabs(v) <= max_airfoil_coord))
        file.fail("point " + std::to_string(j) + " (" + pct(u) + ", " + pct(v) +
                  ") lies more than " + pct(max_airfoil_coord) +
                  " chords from the nose; airfoil coordinates are in chords (0 to 1 along it)");
    // A point written twice leaves a segment of no length, which has no direction to offset
    // the seams along; dropping it would change the point count its neighbours share.
    if (j >= 2 && u == m.u(i, j - 1, kfile) && v == m.v(i, j - 1, kfile))
        file.fail("point " + std::to_string(j) + " (" + pct(u) + ", " + pct(v) +
                  ") repeats point " + std::to_string(j - 1) +
                  "; every point of a contour must differ from the one before");
}

int datpoints(Model& m, int i, Reader& file, bool trace) {
    const std::string name = file.name();
    file.section = "airfoil of " + rib_name(i);
    file.rewind();
    if (file.at_end())
        rib_fault(m, i, 2, rib_name(i) + ": its airfoil file \"" + name +
                               "\" is empty: it needs a header line and the points");
    file.skip(1, "the header line");
    int n = 0;
    for (int j = 1;; ++j) {
        const bool more = values_ahead(file);
        if (more && j > max_points)
            throw RunError(name, file.line(), "",
                           rib_name(i) + ": more than " + std::to_string(max_points) +
                               " points; a rib holds at most " + std::to_string(max_points) +
                               " contour points");
        if (more) {
            file.read({&m.u(i, j, kfile), &m.v(i, j, kfile)}, "the x and y of a point");
            check_airfoil_point(m, i, j, file);
        }
        if (trace) {
            // The trace shows the slot after the last point as the store holds it.
            const double uj = j <= max_points ? m.u(i, j, kfile) : 0.0;
            const double vj = j <= max_points ? m.v(i, j, kfile) : 0.0;
            m.console.free({i, j, uj, vj});
        }
        if (!more) break;
        n = j;
    }
    return n;
}

void datair(Model& m, int i, Reader& file) {
    RecordFile& con = m.console;
    const std::string name = file.name();

    // ---- the points
    const int n = datpoints(m, i, file, true);
    m.np(i, np_total) = n;
    con.free({"Num punts initial", n});
    if (n == 0)
        rib_fault(m, i, 2, rib_name(i) + ": its airfoil file \"" + name +
                               "\" holds no points after its header line");

    // ---- the inlet ends
    const double ventini = m.rib(i, cpw::ventini);
    const double ventfin = m.rib(i, cpw::ventfin);
    const double xs = ventini / 100;
    const double xe = ventfin / 100;
    Contour c{m, i, n};
    Ends e;
    for (int j = 1; j < c.n; ++j) {
        if (ventini >= 0 && c.u(j) <= xs && xs < c.u(j + 1) && c.v(j) <= 0) {
            e.jkini = j;
            e.start_found = true;
            con.free({"jkini= ", j});
            con.free({"Ep ini"});
            place(c, e, j, xs, false, name);
        }
        if (ventini < 0 && c.u(j) >= xs && xs > c.u(j + 1) && c.v(j) > 0) {
            e.jkini = j;
            e.start_found = true;
            con.free({"jkini= ", j});
        }
        if (c.u(j) <= xe && xe < c.u(j + 1) && c.v(j) <= 0) {
            e.jkfin = j;
            e.end_found = true;
            con.free({"jkfin= ", j});
            con.free({"Ep fin"});
            place(c, e, j, xe, true, name);
        }
    }
    if (!e.start_found)
        rib_fault(m, i, 2,
                  rib_name(i) + ": no segment of the " +
                      std::string(ventini < 0 ? "upper" : "lower") + " surface of its airfoil \"" +
                      name + "\" reaches the air-inlet start at " + pct(ventini) +
                      " % of the chord");
    if (!e.end_found)
        rib_fault(m, i, 2,
                  rib_name(i) + ": no segment of the lower surface of its airfoil \"" + name +
                      "\" reaches the air-inlet end at " + pct(ventfin) + " % of the chord");

    // ---- the counts, from the indices the points hold now
    m.np(i, np_total) = c.n;
    m.np(i, np_inlet1) = e.jkini;
    m.np(i, np_ninlet) = e.jkfin - e.jkini + 1;
    m.np(i, np_nlower) = c.n - e.jkfin + 1;
    con.free({"np(i,1)= ", m.np(i, np_total)});
    con.free({"np(i,2)= ", m.np(i, np_inlet1)});
    con.free({"np(i,3)= ", m.np(i, np_ninlet)});
    con.free({"np(i,4)= ", m.np(i, np_nlower)});

    const int last = m.np(i, np_inlet1);
    std::vector<double> xc(last), yc(last);
    for (int k = 1; k <= last; ++k) {
        xc[k - 1] = m.u(i, k, kfile);
        yc[k - 1] = m.v(i, k, kfile);
    }
    remapcont(m, 1, last, 66, xc, yc);
}

void remapcont(Model& m, int first, int last, int nlaw, std::span<const double> xp,
               std::span<const double> yp) {
    RecordFile& con = m.console;
    con.free({"Ep reformat"});
    con.free({first, last});
    // A piece of one point has no spacing to report.
    if (last <= first || nlaw < 2) return;

    need_entries(xp.size(), last, "remapcont x");
    need_entries(yp.size(), last, "remapcont y");
    const auto x = [&](int k) { return xp[k - 1]; };
    const auto y = [&](int k) { return yp[k - 1]; };
    const int nseg = last - first;
    std::vector<double> len(last + 1), cum(last + 1), f(last + 1), r(last + 1);
    double total = 0.0;
    for (int k = first; k < last; ++k) {
        len[k] = std::sqrt((x(k + 1) - x(k)) * (x(k + 1) - x(k)) +
                           (y(k + 1) - y(k)) * (y(k + 1) - y(k)));
        total += len[k];
    }
    const double mean = total / nseg;
    double prev = 0.0;  // c(k - 1)
    for (int k = first; k < last; ++k) {
        r[k] = len[k] / mean;
        cum[k] = prev + len[k];
        f[k] = prev / total;
        prev = cum[k];
        con.free({k, 100 * len[k], 100 * cum[k], f[k]});
    }
    f[last] = 1.0;
    r[last] = r[last - 1];
    con.free({100 * total});
    con.free({"Law of points distribution"});
    for (int k = first; k <= last; ++k) con.free({k, f[k], r[k]});

    const double h = 1.0 / (nlaw - 1);
    double s = 0.0, d_prev = 0.0, xln = 0.0, w = 0.0;
    for (int mm = 1; mm <= nlaw - 1; ++mm) {
        const double t = (mm - 1) * h;
        for (int k = first; k < last; ++k)
            if (f[k] <= t && t < f[k + 1]) w = r[k];
        const double d = w * h;
        s = s + d_prev;
        xln = xln + d_prev;
        con.free({mm, 100 * d, 100 * s});
        d_prev = d;
    }
    con.free({"XLN= ", 100 * xln});
}

}  // namespace cpw
