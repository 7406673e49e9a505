#pragma once
// A design file from section 5 on, for a half wing of eight ribs whose sections 1 to 4 are set
// directly in the model, read by the section readers as the run reads them.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "driver/driver.hpp"
#include "model/model.hpp"

namespace cpw::design_fixture {

// Every section as a valid block: titles first, then the values.
inline std::map<int, std::string> blocks() {
    return {
        {5, "5. SKIN TENSION\nt\nt\nt\n"
            "10 1.0 10 0.8\n20 1.5 20 1.0\n40 1.5 40 1.0\n60 1.2 60 0.8\n80 0.8 80 0.5\n"
            "100 0.5 100 0.2\n0.013\n1000 1.0\n"},
        {6, "6. SEWING ALLOWANCES\nt\nt\n10 15 20\n11 16 21\n8\n12\n"},
        {7, "7. MARKS\nt\nt\n2.5 1.0 0.3\n"},
        {8, "8. CALAGE\nt\nt\nt\n9.0\nt\n30\nt\n31\nt\n45.5\nt\n750\nt\n42\n"},
        {9, "9. LINES\nt\nt\n1\n2\n"
            "3\n"
            "3 1 1 2 1 3 1 0 0 1 2\n"
            "3 1 1 2 1 3 2 0 0 1 3\n"
            "2 1 1 2 2 0 0 0 0 1 8\n"
            "2\n"
            "3 1 1 2 1 3 1 0 0 2 2\n"
            "3 1 1 2 1 3 2 0 0 2 3\n"},
        {10, "10. BRAKES\nt\nt\n120\n2\n"
             "3 1 1 2 1 3 1 0 0 6 7.25\n"
             "3 1 1 2 1 3 2 0 0 6 8\n"
             "t\n0 25 50 75 100\n5 10 20 30 40\n"},
        {11, "11. RAMIFICATIONS\nt\nt\n3 40\n4 60 30\n3 50\n4 70 35\n"},
        {12, "12. H V VH RIBS\nt\nt\n0\n100 50\n"},
        {15, "15. EXTRADOS COLORS\nt\nt\n0\n"},
        {16, "16. INTRADOS COLORS\nt\nt\n0\n"},
        {17, "17. ADDITIONAL RIB POINTS\nt\nt\n0\n"},
        {18, "18. ELASTIC LINES CORRECTIONS\nt\nt\n90\n50 50\n40 35 25\n35 30 20 15\n"
             "30 25 20 15 10\n"
             "0.1 0.2 0.3 0.4\n0.1 0.2 0.3 0.4\n0.1 0.2 0.3 0.4\n0.1 0.2 0.3 0.4\n"
             "0.1 0.2 0.3 0.4\n"},
        {19, "19. DXF LAYERS\nt\nt\n1\nlayer lines\n"},
        {20, "20. MARKS TYPES\nt\nt\n0\n"},
        {21, "21. JONCS\nt\nt\n0\n"},
        {22, "22. NOSE MYLARS\nt\nt\n0\n"},
        {23, "23. TAB REINFORCEMENTS\nt\nt\n0\n"},
        {24, "24. GENERAL 2D DXF OPTIONS\nt\nt\n0\n"},
        {25, "25. GENERAL 3D DXF OPTIONS\nt\nt\n0\n"},
        {26, "26. GLUE VENTS\nt\nt\n0\n"},
        {27, "27. SPECIAL WINGTIP\nt\nt\n0\n"},
        {28, "28. CALAGE VARIATION\nt\nt\n0\n"},
        {29, "29. 3D SHAPING\nt\nt\n0\n"},
        {30, "30. AIRFOIL THICKNESS\nt\nt\n0\n"},
        {31, "31. NEW SKIN TENSION\nt\nt\n0\n"},
        {32, "32. PART SEPARATION\nt\nt\n0\n"},
        {33, "33. RISERS\nt\nt\n0\n"},
        {34, "34. LINE TYPES\nt\nt\n0\n"},
        {35, "35. EQUILIBRIUM\nt\nt\n0\n"},
        {36, "36. XFLR5\nt\nt\n0\n"},
        {37, "37. SPECIAL PARAMETERS\nt\nt\n0\n"},
    };
}

inline std::string text(const std::map<int, std::string>& over = {}) {
    std::string out;
    for (auto& [k, b] : blocks()) {
        auto it = over.find(k);
        out += it == over.end() ? b : it->second;
    }
    return out;
}

// The model after sections 1 to 4 of an eight-rib half wing: chords 200 cm at rib 1 down by
// 10 cm a rib, four anchor rows, row 0 and row nribs+1 as the reader derives them.
inline std::unique_ptr<Model> model(double wscale = 1.0) {
    auto m = std::make_unique<Model>();
    m->nribs = 8;
    m->ncells = 15;
    m->wscale = wscale;
    m->xkf = 1.0;
    m->wtype = "ds";
    for (int i = 1; i <= 9; ++i) {
        m->rib(i, xflat) = 60.0 * (i - 1) + 30;
        m->rib(i, yle) = 2.0 * i;
        m->rib(i, chord) = 210.0 - 10.0 * i;
        m->rib(i, yte) = m->rib(i, yle) + m->rib(i, chord);
        m->rib(i, nanchor) = 4;   // anchor rows A to D, and F for the brakes
    }
    for (int c = 1; c <= 300; ++c) m->rib(0, c) = m->rib(1, c);
    m->rib(9, chord) = m->rib(7, chord);
    return m;
}

inline std::string temp_path(const std::string& stem) {
    static std::atomic<int> n{0};
    return (std::filesystem::temp_directory_path() /
            (stem + "-" + std::to_string(getpid()) + "-" + std::to_string(n++)))
        .string();
}

inline std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Reads sections 5 to 37 from `design` into m; returns the console output.
inline std::string read(Model& m, const std::string& design) {
    const std::string console = temp_path("cpw-console");
    m.console.open(console);
    m.design.open_text("canopywrights.txt", design);
    struct Cleanup {
        Model& m;
        const std::string& p;
        ~Cleanup() {
            m.console.close();
            std::filesystem::remove(p);
        }
    } cleanup{m, console};
    read_sections_5_37(m);
    m.console.flush();
    return slurp(console);
}

}  // namespace cpw::design_fixture
