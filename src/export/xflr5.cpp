// Input files for the XFLR5 wing-analysis program: the half wing section by section, and every
// rib's airfoil in the coordinate layout XFLR5 reads. Written from the design file and the
// airfoil files alone, before any geometry.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "records/errors.hpp"
#include "records/records.hpp"
#include "export/export.hpp"
#include "geometry/geometry.hpp"
#include "wing/wing.hpp"

namespace cpw {

namespace {

constexpr int name_field = 50;   // every name is held in a 50-character text

// A name's length counts up to its last non-blank character, so inner blanks stay in it.
std::string trimmed(const std::string& s) {
    const auto e = s.find_last_not_of(' ');
    return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

std::string padded(std::string s) {
    s.resize(name_field, ' ');
    return s;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Stops the run when a built name does not fit its text, at the design-file line the name
// comes from.
void need_fit(const std::string& name, std::size_t limit, const std::string& what, int section,
              int line) {
    if (name.size() <= limit) return;
    design_fault(line, section,
                 "the XFLR5 export: " + what + " " + quoted(name) + " has " +
                     std::to_string(name.size()) + " characters; at most " +
                     std::to_string(limit) + " fit, so that its file name stays within " +
                     std::to_string(name_field) + " characters");
}

std::string ending_of(const std::string& name) {
    return name.size() >= 3 ? name.substr(name.size() - 3) : std::string();
}

// Reads rib i's airfoil as the file gives it into stage kfile; the number of points read.
int read_foil(Model& m, int i) {
    const std::string name = trimmed(m.airfoil_file[i]);
    const std::string ending = ending_of(name);
    if (ending != "txt" && ending != "dat") return 0;
    Reader file;
    open_airfoil(m, i, file);
    file.rewind();
    if (ending == "txt") {
        readtxt(m, i, file, 1.0);
    } else {
        m.np(i, np_total) = datpoints(m, i, file, false);
    }
    return m.np(i, np_total);
}

}  // namespace

std::string thickness_code(double thickf) {
    double r = std::round(1000 * thickf);
    if (r == 0) r = 0.0;   // a factor just below zero gives "0000", not a minus sign
    const std::string field = format("(F5.0)", {r});
    std::string t;
    for (char c : field)
        if (c != ' ') t += c;
    if (t.size() >= 5) return t.substr(0, 4);
    if (!t.empty() && t.back() == '.') t.pop_back();
    return std::string(4 - std::min<std::size_t>(t.size(), 4), '0') + t;
}

std::string plain_file_name(std::string name) {
    for (char& c : name)
        if (c == '/' || c == '\\') c = '_';
    return name;
}

void xflr5_export(Model& m) {
    make_directory("../xflr5");
    const Table2<double>& R = m.rib;
    const int n = m.nribs;

    const std::string model = trimmed(m.model);
    need_fit(model, name_field - 6, "the model name", 1, m.value_line(1));
    // The model name goes into a path: it must stay one file inside ../xflr5.
    const std::string wing_file = "../xflr5/" + plain_file_name(model) + ".xwimp";

    std::vector<std::string> code(n + 1), foil(n + 1), foil_file(n + 1);
    for (int i = 1; i <= n; ++i) code[i] = thickness_code(R(i, thickf));
    for (int i = 1; i <= n; ++i) {
        const std::string a = trimmed(m.airfoil_file[i]);
        // The analysis program finds a foil by the name the wing file gives: the same name,
        // made a plain file name, in the wing file, in the foil file and as its file name.
        foil[i] = plain_file_name(a.substr(0, a.size() >= 4 ? a.size() - 4 : 0) + "-" + code[i]);
        need_fit(foil[i], name_field - 4,
                 "the foil name of rib " + std::to_string(i) + " (its airfoil file name without "
                 "the ending, then \"-\" and the thickness code)",
                 2, m.rib_line(i, 2));
    }
    for (int i = 1; i <= n; ++i) foil_file[i] = foil[i] + ".dat";

    // A wing file left by an earlier run would name foils this run may not write.
    std::remove(wing_file.c_str());

    // ---- the airfoils, heights times the rib's thickness factor
    for (int i = 1; i <= n; ++i) {
        const int points = read_foil(m, i);
        RecordFile out;
        out.open("../xflr5/" + foil_file[i]);
        out.free({padded(foil[i])});
        for (int j = 1; j <= points; ++j)
            out.write("(F11.8,3x,F11.8)", {m.u(i, j, kfile), m.v(i, j, kfile) * R(i, thickf)});
        out.close();
    }

    // ---- the wing file, last: it is whole only when every foil it names is written
    {
        RecordFile wing;
        wing.open(wing_file);
        wing.free({padded(model)});
        // A foil name is written whole: in 30 columns, or wider when it is longer.
        const auto section = [&](double span, double c, double le, double dihedral,
                                 double twist, const std::string& name) {
            std::string a = "A";
            a += std::to_string(std::max<std::size_t>(30, name.size()));
            const std::string row =
                "(F9.5,x,F9.5,x,F9.5,x,F9.5,x,F9.5,x,I3,x,I3,x,I2,x,I2, x," + a + ",x," + a + ")";
            const std::string f = padded(name);
            wing.write(row, {span, c, le, dihedral, twist, m.xflr5_nx, m.xflr5_ny, m.xflr5_xd,
                             m.xflr5_yd, f, f});
        };
        // The segment from rib i to i+1 in the front view; z points down, XFLR5's dihedral up.
        const auto dihedral = [&](int i) {
            return 180 / m.pi *
                   std::atan((R(i + 1, zvault) - R(i, zvault)) / (R(i + 1, xvault) - R(i, xvault)));
        };
        // A centre cell with a width gets a section of its own on the centre line.
        if (R(1, xflat) > 0.1)
            section(0.0, R(1, chord) / 100, R(1, yle) / 100, 0.0, R(1, washin), foil[1]);
        for (int i = 1; i <= n - 1; ++i)
            section(R(i, xflat) / 100, R(i, chord) / 100, R(i, yle) / 100, -dihedral(i),
                    R(i, washin), foil[i]);
        section(R(n, xflat) / 100, R(n, chord) / 100, R(n, yle) / 100, -dihedral(n - 1),
                R(n, washin), foil[n]);
        wing.close();
    }
}

}  // namespace cpw
