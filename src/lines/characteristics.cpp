// Line characteristics: every line with its type's loops, weight, frontal area, mid-point and
// drag coefficient, and the totals over the whole set of lines of both halves.

#include <cmath>
#include <string>

#include "lines/line_common.hpp"
#include "lines/lines.hpp"

namespace cpw {

namespace {

// Texts of the type table are kept blank-padded to their field.
bool is(const std::string& text, const char* word) {
    std::string t = text;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t == word;
}

}  // namespace

void line_characteristics(Model& m) {
    const int n = m.nltot;
    for (int k = 1; k <= n; ++k) m.corda(k, ctype) = m.corda(k, ctyplev + m.corda(k, clev));

    // Lengths per type; the riser webbing (type 1) is not line length.
    for (int t = 1; t <= m.ntypes; ++t) {
        m.ltlen(t) = 0;
        m.ltlen0(t) = 0;
    }
    // A type gathers the lines that name its number.
    for (int t = 1; t <= m.ntypes; ++t) {
        for (int k = 1; k <= n; ++k) {
            if (m.corda(k, ctype) != m.ltnum(t)) continue;
            m.ltlen(t) += m.llene(k) + 2 * m.ltlooplen(t);
            m.ltlen0(t) += m.llene(k);
        }
    }
    float with_loops = 0, alone = 0;
    for (int t = 2; t <= m.ntypes; ++t) {
        with_loops = static_cast<float>(with_loops + m.ltlen(t));
        alone = static_cast<float>(alone + m.ltlen0(t));
    }
    // cm of one half into m of both halves
    m.totlenl = with_loops / 50;
    m.totlen = alone / 50;

    // A loop spliced back into the line ("p") is thinner than two lines side by side.
    const double splice = std::sqrt(2.0) - 2;
    for (int k = 1; k <= n; ++k) {
        const int t = m.corda(k, ctype);
        const bool webbing = is(m.ltsec[t], "r");
        m.llenm(k) = m.llene(k);
        m.llenl(k) = m.llene(k) + 2 * m.ltlooplen(t);
        m.lweight(k) = m.llenl(k) / 100 * m.ltweight(t);
        m.lsurf(k) = m.llenl(k) * 10 * m.lta(t);
        if (m.corda(k, clev) == 1 && webbing) m.lsurf(k) = m.llenm(k) * 10 * m.lta(t);
        if (is(m.ltloop[t], "p") && !webbing)
            m.lsurf(k) += m.lta(t) * 2 * 10 * m.ltlooplen(t) * splice;
        m.xlmid(k) = (m.xseg(k, 1) + m.xseg(k, 2)) / 2;
        m.ylmid(k) = (m.yseg(k, 1) + m.yseg(k, 2)) / 2;
        m.zlmid(k) = (m.zseg(k, 1) + m.zseg(k, 2)) / 2;
    }

    // Risers: the main lines of level 1.
    double rmass = 0, rarea = 0;
    for (int k = 1; k <= m.nlmain; ++k) {
        if (m.corda(k, clev) != 1) continue;
        const int t = m.corda(k, ctype);
        rmass += m.llenl(k) / 100 * m.ltweight(t);
        if (is(m.ltsec[t], "c")) rarea += m.llenl(k) * 10 * m.lta(t);
        if (is(m.ltsec[t], "r")) rarea += m.llenm(k) * 10 * m.lta(t);
    }
    m.rmass = rmass / 500;
    m.rarea = rarea * 2 / 1e6;

    double mass = 0, area = 0, my = 0, mz = 0;
    for (int k = 1; k <= n; ++k) {
        mass += 2 * m.lweight(k);
        area += 2 * m.lsurf(k);
        my += m.ylmid(k) * m.lweight(k);
        mz += m.zlmid(k) * m.lweight(k);
    }
    m.lcgx = 0;
    m.lcgy = mass != 0 ? 2 * my / mass : 0;
    m.lcgz = mass != 0 ? 2 * mz / mass : 0;
    m.lmass = mass / 1000;
    m.larea = area / 1e6;

    // Drag: the diameter in m and the viscosity in Pa s, both factors single precision.
    const double mm = static_cast<double>(0.001f), micro = static_cast<double>(1e-6f);
    for (int t = 1; t <= m.ntypes; ++t) m.ltreyn(t) = m.ro * m.vflow * m.lta(t) * mm / (m.mu * micro);
    const double expo = static_cast<double>(-2.0f / 3.0f);
    double cdsum = 0;
    for (int k = 1; k <= n; ++k) {
        const int t = m.corda(k, ctype);
        m.lreyn(k) = m.ltreyn(t);
        m.lcdl(k) = 10 * std::pow(m.lreyn(k), expo) + 1;
        if (m.corda(k, clev) == 1 && is(m.ltsec[t], "r")) m.lcdl(k) = static_cast<double>(1.98f);
        cdsum += m.lsurf(k) * micro * m.lcdl(k);
    }
    m.cdlines = m.larea != 0 ? cdsum / (m.larea * 0.5) : 0;
}

}  // namespace cpw
