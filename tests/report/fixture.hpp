#pragma once
// A three-rib half wing filled by hand with round figures, its report written to a scratch file
// and read back record by record.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../driver/program.hpp"
#include "report/report.hpp"

namespace cpw::reporttest {

struct Wing {
    testing::Scratch scratch;
    Model m;

    Wing() {
        m.version = std::string("1.0.0") + std::string(45, ' ');
        m.release_name = std::string("\"Meadows\"") + std::string(41, ' ');
        m.brand = "Halcyras" + std::string(42, ' ');
        m.model = "Test-3" + std::string(44, ' ');
        m.wscale = 2.0;
        m.wtype = "ds";
        m.nribs = 3;
        m.ncells = 5;
        Table2<double>& R = m.rib;
        // rib: xflat, yle, yte, xvault, zvault, washin, beta, rotz (scaled as read)
        const double rows[3][8] = {{0, 0, 200, 0, 0, 0, 0, 0},
                                   {100, 10, 190, 90, 20, 1.5, 10, -2.5},
                                   {200, 20, 180, 160, 100, 3.25, 45.125, 0}};
        for (int i = 1; i <= 3; ++i) {
            const double* r = rows[i - 1];
            R(i, xflat) = r[0];
            R(i, yle) = r[1];
            R(i, yte) = r[2];
            R(i, chord) = r[2] - r[1];
            R(i, xvault) = r[3];
            R(i, zvault) = r[4];
            R(i, washin) = r[5];
            R(i, beta) = r[6];
            R(i, rotz) = r[7];
        }
        m.line_height = 500;
        m.riser_length = 50;
        m.cg_pct = 36.5;
        m.wcgx = 0;
        m.wcgy = 72.25;
        m.wcgz = -0.001;
        m.finesse = 8.5;
        m.glide_angle = 6.71;
        m.aoa = 7.5;
        m.assiette = -0.79;
        m.hcp = 550;
        m.calage_pct = 30;
        m.calage_cm = 60;
        m.plumb_pct = 31;
        m.plumb_cm = 62;
        m.xkarab = 21;
        m.ykarab = 60;
        m.zkarab = 550;
        m.ndif = 1000;
        m.report.open((scratch / "cpw-out.txt").string());
    }

    // The report as written so far, one string per record.
    std::vector<std::string> records() {
        m.report.flush();
        return testing::split_lines(testing::slurp(scratch / "cpw-out.txt"));
    }
};

// n records from the one equal to `first` on (fewer at the end of the report); none when no
// record is.
inline std::vector<std::string> from(const std::vector<std::string>& r, const std::string& first,
                                     std::size_t n) {
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i] == first) {
            const std::size_t e = std::min(r.size(), i + n);
            return {r.begin() + static_cast<std::ptrdiff_t>(i),
                    r.begin() + static_cast<std::ptrdiff_t>(e)};
        }
    return {};
}

}  // namespace cpw::reporttest
