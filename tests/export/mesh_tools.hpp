#pragma once
// The programs users open the STL meshes, the OpenSCAD model and the XFLR5 foils with, run on our
// files: admesh reads a mesh and says how many facets it had to turn round; openscad renders a
// preview image; xfoil loads a foil and says how many points and how thick it is.
// A missing program skips the test on a developer's machine and fails it in CI, which installs
// them.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "../driver/program.hpp"

namespace cpw::exporttest {

inline bool have_program(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool in_ci() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string(ci) == "true";
}

// Skips (or, in CI, fails) the calling test when a program is missing.
#define CPW_NEED_PROGRAM(name)                                                      \
    do {                                                                            \
        if (!::cpw::exporttest::have_program(name)) {                               \
            if (::cpw::exporttest::in_ci()) FAIL() << name << " is not installed";  \
            GTEST_SKIP() << name << " is not installed";                            \
        }                                                                           \
    } while (0)

struct AdmeshReport {
    bool read = false;       // admesh printed its results
    long facets = -1;        // facets as read
    long reversed = -1;      // facets it turned round to make the winding agree
    std::string text;        // its whole answer, for failure messages
};

// admesh joins edges whose ends lie within a small distance (the two halves of the wing meet
// across a gap of a fraction of a millimetre at the centre) and checks the facet directions.
inline AdmeshReport admesh(const std::filesystem::path& stl) {
    const std::filesystem::path log = stl.string() + ".admesh.log";
    const std::string cmd = "admesh --nearby --normal-directions '" + stl.string() + "' >'" +
                            log.string() + "' 2>&1";
    AdmeshReport r;
    const int rc = std::system(cmd.c_str());
    r.text = testing::slurp(log);
    if (rc != 0) return r;
    std::istringstream in(r.text);
    std::string line;
    const auto first_number = [](const std::string& s) {
        return std::stol(s.substr(s.find(':') + 1));
    };
    while (std::getline(in, line)) {
        if (line.rfind("Number of facets", 0) == 0) r.facets = first_number(line);
        if (line.rfind("Facets reversed", 0) == 0) r.reversed = first_number(line);
    }
    r.read = r.facets >= 0 && r.reversed >= 0;
    return r;
}

struct ScadRender {
    int status = -1;
    std::uintmax_t png_bytes = 0;
    std::string text;   // what openscad printed
};

// A preview image of the model, rendered on a virtual display (openscad needs one for its
// OpenGL view even when it only writes an image).
inline ScadRender openscad_png(const std::filesystem::path& scad, const std::filesystem::path& png) {
    const std::filesystem::path log = png.string() + ".log";
    // Each run looks for a free display from its own starting number, so runs started at the
    // same moment do not reach for the same one.
    const std::string from = std::to_string(100 + ::getpid() % 4000);
    const std::string cmd = "xvfb-run -a -n " + from + " -s '-screen 0 800x600x24' openscad -o '" +
                            png.string() + "' '" + scad.string() + "' >'" + log.string() + "' 2>&1";
    ScadRender r;
    const int rc = std::system(cmd.c_str());
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.text = testing::slurp(log);
    std::error_code ec;
    r.png_bytes = std::filesystem::exists(png, ec) ? std::filesystem::file_size(png, ec) : 0;
    return r;
}

struct XfoilLoad {
    long points = -1;        // coordinate points it read
    double thickness = -1;   // its maximum thickness, in chords
    std::string text;        // its whole answer, for failure messages
};

// xfoil with its graphics off, fed its commands on standard input from the foil's directory; a
// timeout ends it should it wait for an answer the commands do not give.
inline XfoilLoad xfoil_load(const std::filesystem::path& foil) {
    const std::filesystem::path dir = foil.parent_path();
    const std::filesystem::path commands = foil.string() + ".xfoil.in";
    const std::filesystem::path log = foil.string() + ".xfoil.log";
    testing::spit(commands, "PLOP\nG F\n\nLOAD " + foil.filename().string() + "\n\nQUIT\n");
    const std::string cmd = "cd '" + dir.string() + "' && timeout 60 xfoil <'" + commands.string() +
                            "' >'" + log.string() + "' 2>&1";
    XfoilLoad r;
    const int rc = std::system(cmd.c_str());
    r.text = testing::slurp(log);
    if (!WIFEXITED(rc) || WEXITSTATUS(rc) != 0) return r;
    std::istringstream in(r.text);
    std::string line;
    const auto after = [](const std::string& s, const char* mark) {
        return s.substr(s.find(mark) + std::string(mark).size());
    };
    while (std::getline(in, line)) {
        if (line.find("Number of input coordinate points:") != std::string::npos)
            r.points = std::stol(after(line, "points:"));
        if (line.find("Max thickness =") != std::string::npos)
            r.thickness = std::stod(after(line, "thickness ="));
    }
    return r;
}

}  // namespace cpw::exporttest
