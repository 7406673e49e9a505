// Start-up: the program's identity, the banner and the five files every run opens.

#include <string>
#include <string_view>

#include "driver/driver.hpp"
#include "dxf/dxf.hpp"

namespace cpw {

namespace {

constexpr std::string_view program_version = "1.0.0";

// The result has exactly n characters: a longer text is cut and a shorter one filled, so "1.0.0"
// with n = 50 gets 45 blanks.
std::string padded(std::string_view s, std::size_t n) {
    std::string out(s.substr(0, n));
    out.resize(n, ' ');
    return out;
}

// The compiler's "Mmm dd yyyy" as yyyy-mm-dd.
std::string build_day() {
    constexpr std::string_view d = __DATE__;
    constexpr std::string_view months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    // Each month name takes three letters, so the offset divided by 3, plus 1, is the month
    // number: "Mar" is found at 6 and gives 3.
    const std::size_t m = months.find(d.substr(0, 3)) / 3 + 1;
    std::string out(d.substr(7, 4));
    out += '-';
    out += static_cast<char>('0' + m / 10);
    out += static_cast<char>('0' + m % 10);
    out += '-';
    // __DATE__ puts a blank before a day below ten, so " 5" has to become "05" to keep the width
    // fixed.
    out += d[4] == ' ' ? '0' : d[4];
    out += d[5];
    return out;
}

void banner(Model& m) {
    RecordFile& c = m.console;
    c.free({});
    c.free({"HALCYRAS WINGWORKS PARAGLIDING"});
    c.free({"Paragliders and parachutes design program"});
    c.free({});
    c.write("(A14,1x,A6,1x,A7,1x,A50)", {" Canopywrights", m.version, "version", m.release_name});
    c.write("(1x,A10)", {m.build_date});
    c.free({});
    c.free({"Written by the Canopywrights developers"});
    c.free({"Questions and faults: see README.md"});
    c.free({"Free to use, copy and change; given as is, without any warranty"});
    c.free({});
}

}  // namespace

void startup(Model& m) {
    // These scalars repeat the initial values in Model, and the assignments here win, so a changed
    // default must be changed in both places.
    m.pi = 3.141592653589793;
    m.ypan0 = 500.0;
    m.sgnex = 0.0;
    m.sgnin = -1.0;
    m.ifassiette = 0;
    m.version = padded(program_version, 50);
    m.build_date = padded(build_day(), 50);
    m.release_name = padded("\"Meadows\"", 50);

    // The banner prints version, release_name and build_date, so it has to follow their
    // assignment.
    banner(m);

    // Opening truncates the outputs; the design file is read whole, from its first line.
    m.dxf2d.file.open("canopywrights.dxf");
    m.design.open("canopywrights.txt");
    m.report.open("cpw-out.txt");
    m.lines.open("lines.txt");
    m.dxf3d.file.open("cpw-3d.dxf");
    // The header goes to a file that is already open and leaves the ENTITIES section open, so it
    // must come before the first entity of either drawing.
    dxfinit(m.dxf2d);
    dxfinit(m.dxf3d);
    m.design.rewind();
}

}  // namespace cpw
