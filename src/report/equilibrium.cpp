// Longitudinal equilibrium: glide angle, speed, forces and the pilot's place for pitch balance,
// from the wing's coefficients, its areas and masses and the drag of the lines and the pilot.

#include <cmath>
#include <limits>
#include <string>

#include "report/report.hpp"

namespace cpw {

namespace {

const double f1e6 = static_cast<double>(1.0e-6f);
// A figure the solver cannot give; the report shows it as not computed.
const double no_value = std::numeric_limits<double>::quiet_NaN();

// The largest residual a scan takes for a solution: of the two estimates of an angle scan, and
// of the weight balance of the speed scan (N).
constexpr double accept_angle = 100.0;
constexpr double accept_speed = 1000.0;

// The working forces of one state: lift, wing drag, lines drag, pilot drag (N).
struct Forces {
    double l, d, dl, dp;
};

// Result of one pass of a scan: found when a candidate met the bound, solved when the best
// residual is one the scan takes for a solution.
struct Pick {
    bool found = false, solved = false;
    double at = 0.0, f1 = 0.0, f2 = 0.0;
};

bool is_r(const std::string& s) {
    const std::size_t e = s.find_last_not_of(' ');
    return e != std::string::npos && s.compare(0, e + 1, "r") == 0;
}

int line_type(const Model& m, int i) {
    const int t = m.corda(i, ctyplev + m.corda(i, clev));
    return t >= 1 && t <= max_line_types ? t : 0;
}

// Sum of the line drags at the flow speed v, one half wing (N).
double line_drags(Model& m, double v) {
    double sum = 0.0;
    for (int i = 1; i <= m.nltot; ++i) {
        m.ldrag(i) = v * (m.lcdl(i) * 0.5 * m.ro * v) * (m.lsurf(i) * f1e6);
        sum += m.ldrag(i);
    }
    return sum;
}

// Reynolds numbers and drag coefficients of the lines at the flow speed v.
void line_coefficients(Model& m, double v) {
    const int ntypes = m.ntypes < max_line_types ? m.ntypes : max_line_types;
    for (int t = 1; t <= ntypes; ++t)
        m.ltreyn(t) = m.ro * v * m.lta(t) * static_cast<double>(0.001f) / (m.mu * f1e6);
    for (int i = 1; i <= m.nltot; ++i) {
        const int t = line_type(m, i);
        m.lreyn(i) = t ? m.ltreyn(t) : 0.0;
        if (t && m.corda(i, clev) == 1 && is_r(m.ltsec[t]))
            m.lcdl(i) = static_cast<double>(1.98f);
        else if (m.lreyn(i) > 0.0)
            m.lcdl(i) = 10 * std::pow(m.lreyn(i), static_cast<double>(-0.6666666865348816f)) + 1;
        else
            m.lcdl(i) = 1.0;   // a line of no diameter: no area, no drag
    }
}

// Angle whose tangent is t/l, in the half-angle form; no drag is a level path.
double path_angle(double l, double t) {
    if (t == 0.0) return 0.0;
    return 2 * std::atan((std::sqrt(l * l + t * t) - l) / t);
}

// The two estimates of a scanned method at angle th: method 1 the lift and drag factors k1, k2
// (bounded by |k2| <= 2), method 2 the extra drag a, b.
bool estimates(int method, const Forces& f, double w, double th, double& e1, double& e2) {
    const double s = std::sin(th), c = std::cos(th);
    if (method == 1) {
        e1 = (w - (f.dl + f.dp) * s) / (f.l * c + f.d * s);
        e2 = -(f.dl + f.dp) * c / (f.d * c - f.l * s);
        return std::fabs(e2) <= 2;
    }
    e1 = (w - f.l * c - (f.d + f.dl + f.dp) * s) / s;
    e2 = (f.l * s - (f.d + f.dl + f.dp) * c) / c;
    return true;
}

// One pass over n angles from th0 in steps dth: the last of the smallest residuals wins, the
// first candidate within the bound setting the residual to beat.
Pick pass(int method, const Forces& f, double w, double th0, double dth, int n) {
    Pick p;
    double best = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double th = th0 + i * dth;
        double e1, e2;
        const bool ok = estimates(method, f, w, th, e1, e2);
        const double r = std::fabs(e1 - e2);
        if (ok && (!p.found || r <= best)) {
            best = r;
            p = {true, false, th, e1, e2};
        }
    }
    p.solved = p.found && best <= accept_angle;
    return p;
}

Pick coarse(int method, const Forces& f, double w) {
    return pass(method, f, w, static_cast<double>(0.01f), static_cast<double>(0.005f), 158);
}

Pick fine(int method, const Forces& f, double w, const Pick& c) {
    if (!c.solved) return c;
    return pass(method, f, w, c.at - static_cast<double>(0.08f), static_cast<double>(0.0016f),
                100);
}

// Speed on the glide path that carries the weight; none when the coefficients give none.
double glide_speed(Model& m, double gamma, int method) {
    const double q = m.eqweight * std::cos(gamma) / (m.ro * 0.5 * m.eqarea * m.cl * m.cle * m.eqk);
    if (!(q > 0.0) || !std::isfinite(q)) {
        m.eqwarn[method] = 1;
        m.equnsolved = true;
        return no_value;
    }
    return std::sqrt(q);
}

// A method whose scan finds no solution: it has no glide angle and no factors, and the report
// shows so where they stand.
void no_solution(Model& m, int method) {
    m.eqwarn[method] = 1;
    m.equnsolved = true;
    m.eqgamma = no_value;
}

// Lift and drag with their adjustments at speed v and factor eqk.
void wing_forces(Model& m, double v) {
    const double v2 = v * v;
    m.eqlift = v2 * m.cl * m.eqk * 0.5 * m.ro * m.eqarea;
    m.eqliftadj = v2 * m.cl * m.eqk * (m.cle - 1) * 0.5 * m.ro * m.eqarea;
    m.eqdrag = v2 * m.cd * m.eqk * 0.5 * m.ro * m.eqarea;
    m.eqdragadj = v2 * m.cd * m.eqk * (m.cde - 1) * 0.5 * m.ro * m.eqarea;
}

void ones(Model& m) { m.eqk = m.eqk1 = m.eqk2 = 1.0; }

void method1(Model& m, const Forces& f) {
    Pick p = fine(1, f, m.eqweight, coarse(1, f, m.eqweight));
    m.eqwarn[1] = 0;
    if (!p.solved) {
        no_solution(m, 1);
        p.f1 = p.f2 = no_value;
    }
    m.eqk1 = p.f1;
    m.eqk2 = p.f2;
    if (p.solved) m.eqgamma = p.at;
    m.eqk = (m.eqk1 + m.eqk2) / 2;
    m.eqspeed = glide_speed(m, m.eqgamma, 1);
    wing_forces(m, m.eqspeed);
}

void method2(Model& m, const Forces& f, int method) {
    const Pick p = fine(2, f, m.eqweight, coarse(2, f, m.eqweight));
    if (!p.solved) {
        no_solution(m, method);
        m.eqdragadj = no_value;
        return;
    }
    m.eqgamma = p.at;
    m.eqdragadj = (p.f1 + p.f2) / 2;
    if (method == 2)
        m.eqwarn[2] = p.f1 == 0 || std::fabs((p.f1 - p.f2) / p.f1) * 100 > 15;
    else
        m.eqwarn[3] = 0;
}

void method3(Model& m, Forces f) {
    const Pick c = coarse(1, f, m.eqweight);
    m.eqk1 = c.solved ? c.f1 : no_value;
    m.eqk2 = c.solved ? c.f2 : no_value;
    m.eqk = (m.eqk1 + m.eqk2) / 2;
    m.eqlift = m.eqk * f.l;
    m.eqdrag = m.eqk * f.d;
    m.eqliftadj = 0.0;
    if (!c.solved) {
        no_solution(m, 3);
        m.eqdragadj = no_value;
        return;
    }
    f.l = m.eqlift;
    f.d = m.eqdrag;
    method2(m, f, 3);
}

void method4(Model& m, const Forces& f) {
    m.eqgamma = path_angle(f.l, f.d + f.dl + f.dp);
    ones(m);
    m.eqspeed = glide_speed(m, m.eqgamma, 4);
    wing_forces(m, m.eqspeed);
}

// The state of method 5 at speed v: the wing forces, the line drags (both halves) and the
// pilot drag, and the residual of the balance across the path.
struct SpeedState {
    double l, d, da, dl, dp, th;
    double r;
};

SpeedState at_speed(Model& m, double v, double c0) {
    SpeedState s{};
    const double v2 = v * v;
    s.l = v2 * m.cl * m.cle * 0.5 * m.ro * m.eqarea;
    s.d = v2 * m.cd * 0.5 * m.ro * m.eqarea;
    s.da = s.d * c0;
    line_coefficients(m, v);
    s.dl = 2 * line_drags(m, v);
    s.dp = v2 * m.cdp * 0.5 * m.ro * m.spilot;
    s.th = path_angle(s.l, s.da + s.dl + s.dp);
    const float sn = static_cast<float>(std::sin(s.th)), cs = static_cast<float>(std::cos(s.th));
    const float p1 = sn * static_cast<float>(s.dl), p2 = sn * static_cast<float>(s.dp);
    const float p3 = cs * static_cast<float>(s.l), p4 = sn * static_cast<float>(s.da);
    const float sum = p1 + p2 + p3 + p4;
    s.r = std::fabs(static_cast<double>(sum) - m.eqweight);
    return s;
}

void method5(Model& m) {
    const double c0 = m.cde;
    m.cde = 1.0;
    // Each pass starts from its first speed: the last of the smallest residuals wins.
    double best = 0.0, vc = 5.0;
    for (int i = 0; i <= 20; ++i) {
        const double v = 5.0 + 0.5 * i;
        const SpeedState s = at_speed(m, v, c0);
        if (i == 0 || s.r <= best) {
            best = s.r;
            vc = v;
        }
    }
    m.eqwarn[5] = vc > 5.0 && vc < 15.0 ? 0 : 1;
    const bool coarse_solved = best <= accept_speed;
    const double step = static_cast<double>(0.01f);
    double vb = vc, dlb = 0.0;
    for (int i = 0; i <= 100; ++i) {
        const double v = vc - 0.5 + i * step;
        const SpeedState s = at_speed(m, v, c0);
        if (i == 0 || s.r <= best) {
            best = s.r;
            vb = v;
            dlb = s.dl;
        }
    }
    if (!coarse_solved || !(best <= accept_speed)) {
        // No speed balances the weight: no speed, angle or forces to give.
        m.cde = c0;
        ones(m);
        no_solution(m, 5);
        m.eqspeed = no_value;
        m.eqdlines = no_value;
        m.eqdpilot = no_value;
        wing_forces(m, m.eqspeed);
        m.vflow = vc - 0.5 + 101 * step;
        return;
    }
    const double v2 = vb * vb;
    const double l = v2 * m.cl * m.cle * 0.5 * m.ro * m.eqarea;
    const double da = v2 * m.cd * 0.5 * m.ro * m.eqarea * c0;
    m.eqspeed = vb;
    m.eqdlines = dlb;
    m.eqdpilot = v2 * m.cdp * 0.5 * m.ro * m.spilot;
    // The path angle of the speed found, with its own lines and pilot drag.
    m.eqgamma = path_angle(l, da + m.eqdlines + m.eqdpilot);
    ones(m);
    m.cde = c0;
    wing_forces(m, vb);
    // The flow speed is left where the scan stopped.
    m.vflow = vc - 0.5 + 101 * step;
}

void method6(Model& m) {
    const double sl = m.cl * m.eqarea * m.cle;
    const double sd = m.cd * m.eqarea * m.cde + m.spilot * m.cdp + m.larea * m.cdlines;
    m.eqgamma = path_angle(sl, sd);
    const double th = m.eqgamma;
    const double x = m.spilot * m.cdp * std::sin(th) + m.larea * m.cdlines * std::sin(th) +
                     m.cl * m.eqarea * m.cle * std::cos(th) + m.cd * m.eqarea * m.cde * std::sin(th);
    const double mass = m.pmass + m.lmass + m.wmass + m.eqmql;
    const double q = m.ro * m.grav * mass * x;
    if (x > 0.0 && q > 0.0) {
        m.eqspeed = std::sqrt(q) * std::sqrt(2.0) / (m.ro * x);
    } else {
        m.eqspeed = no_value;   // coefficients that carry no weight
        m.equnsolved = true;
    }
    const double v2 = m.eqspeed * m.eqspeed;
    m.eqlift = v2 * m.cl * 0.5 * m.ro * m.eqarea;
    m.eqliftadj = v2 * m.cl * (m.cle - 1) * 0.5 * m.ro * m.eqarea;
    m.eqdrag = v2 * m.cd * 0.5 * m.ro * m.eqarea;
    m.eqdragadj = v2 * (m.cde - 1) * m.cd * 0.5 * m.ro * m.eqarea;
    m.eqdlines = v2 * m.cdlines * 0.5 * m.ro * m.larea;
    m.eqdpilot = v2 * m.cdp * 0.5 * m.ro * m.spilot;
    ones(m);
}

// Flat or projected area of both halves (m2), spanwise positions from column col.
double wing_area(const Model& m, int col) {
    double a = (m.rib(1, yte) - m.rib(1, yle)) * m.rib(1, col);
    for (int i = 1; i <= m.nribs - 1; ++i)
        a += ((m.rib(i, yte) - m.rib(i, yle)) + (m.rib(i + 1, yte) - m.rib(i + 1, yle))) * 0.5 *
             (m.rib(i + 1, col) - m.rib(i, col));
    return a * 2 / 1.0e4;
}

void common_start(Model& m, Forces& f) {
    m.eqmql = m.nrisers * m.qlmass * 2 / 1000;
    m.eqdlines = 2 * line_drags(m, m.vflow);
    double sy = 0.0, sz = 0.0;
    for (int i = 1; i <= m.nltot; ++i) {
        sy += m.ylmid(i) * m.ldrag(i);
        sz += m.zlmid(i) * m.ldrag(i);
    }
    // Without line drag its centre has no meaning and no moment.
    m.eqyl = m.eqdlines != 0.0 ? sy / 100 / (m.eqdlines * 0.5) : 0.0;
    m.eqzl = m.eqdlines != 0.0 ? sz / 100 / (m.eqdlines * 0.5) : 0.0;
    m.eqdpilot = m.vflow * (m.cdp * 0.5 * m.ro * m.vflow) * m.spilot;
    m.flat_area = wing_area(m, xflat);
    m.proj_area = wing_area(m, xvault);
    m.eqarea = m.eq_area == 1 ? m.flat_area : m.proj_area;
    f.l = m.vflow * (m.cl * m.cle * 0.5 * m.ro * m.vflow) * m.eqarea;
    f.d = m.vflow * (m.cd * m.cde * 0.5 * m.ro * m.vflow) * m.eqarea;
    f.dl = m.eqdlines;
    f.dp = m.eqdpilot;
    m.eqweight = (m.lmass + m.wmass + m.eqmql + m.pmass) * m.grav;
    m.eqmass = m.grav != 0.0 ? m.eqweight / m.grav : 0.0;
}

void common_end(Model& m, int method) {
    m.eqpitch = m.eqgamma - m.alpha;
    // A path of no angle has no glide ratio to give.
    const double tg = std::tan(m.eqgamma);
    m.eqgr = tg != 0.0 ? 1 / tg : no_value;
    m.eqdtotal = m.eqdrag + m.eqdragadj + m.eqdlines + m.eqdpilot;
    if (method >= 1 && method <= 4) m.eqspeed = glide_speed(m, m.eqgamma, method);

    const double phi = m.eqpitch, a = m.alpha, g = m.grav;
    const double hp = m.zkarab / 100 + std::cos(phi) * m.pdesp;
    const double mw = -std::cos(phi) * m.wmass * g * (m.ycp - m.wcgy / 100) -
                      (m.zcp - m.wcgz / 100) * std::sin(phi) * m.wmass * g;
    const double ml = -std::cos(phi) * m.lmass * g * (m.ycp - m.lcgy / 100) -
                      (m.zcp - m.lcgz / 100) * std::sin(phi) * m.lmass * g;
    const double mp = -std::cos(phi) * m.pmass * g * m.ycp -
                      (m.zcp - hp) * std::sin(phi) * m.pmass * g;
    const double mdl = std::cos(a) * (m.zcp - m.eqzl) * m.eqdlines +
                       (m.ycp - m.eqyl) * m.eqdlines * std::sin(a);
    const double mdp = m.ycp * m.eqdpilot * std::sin(a) + (m.zcp - hp) * m.eqdpilot * std::cos(a);
    const double arm = std::sin(a) * m.eqdpilot - m.pmass * g * std::cos(phi);
    // Without pilot weight or drag nothing moves the balance: the pilot stays under the point.
    m.eqypilot = (arm != 0.0 ? (mdp + mw + ml + mp + mdl) / arm : 0.0) + std::sin(phi) * m.pdesp;
    m.eqyk = (m.zkarab / 100 + m.pdesp) * std::tan(phi) + m.eqypilot;

    m.flat_span = m.rib(m.nribs, xflat) * 2 / 100;
    m.flat_ar = m.flat_area != 0.0 ? m.flat_span * m.flat_span / m.flat_area : 0.0;
    const double den = m.flat_ar * m.pi * static_cast<double>(0.9f);
    m.eqdi = den != 0.0 ? m.eqspeed * m.eqspeed * (m.cl * m.cl * m.cle * m.cle / den) * 0.5 *
                              m.ro * m.flat_area * m.eqk
                        : 0.0;
    m.eqpy = m.eqypilot - std::sin(phi) * m.pdesp;
    m.eqpz = m.zkarab / 100 + std::cos(phi) * m.pdesp;

    double ry = 0.0, rz = 0.0;
    if (m.nrisers != 0)
        for (int i = 1; i <= m.nlmain; ++i)
            if (m.corda(i, clev) == 1) {
                ry += m.yseg(i, 2) / (m.nrisers * 100);
                rz += m.zseg(i, 2) / (m.nrisers * 100);
            }
    m.eqry = ry;
    m.eqrz = rz;
    if (m.eqmass != 0.0) {
        m.eqcgy = (m.wcgy / 100 * m.wmass + m.lcgy / 100 * m.lmass + m.eqry * m.eqmql +
                   m.eqpy * m.pmass) / m.eqmass;
        m.eqcgz = (m.wcgz / 100 * m.wmass + m.lcgz / 100 * m.lmass + m.eqrz * m.eqmql +
                   m.eqpz * m.pmass) / m.eqmass;
    }
    const double dy = m.wcgy / 100 - m.ycp, dz = m.wcgz / 100 - m.zcp;
    m.eqdcp = std::sqrt(dy * dy + dz * dz) * 1000;
}

}  // namespace

void equilibrium(Model& m) {
    if (m.solve_method < 1 || m.solve_method > 6) {
        m.console.free({"Warning: equilibrium method", m.solve_method,
                        "unknown (1 to 6), method 1 used"});
        m.solve_method = 1;
    }
    for (int& w : m.eqwarn) w = 0;
    m.equnsolved = false;
    Forces f{};
    common_start(m, f);
    switch (m.solve_method) {
        case 1: method1(m, f); break;
        case 2:
            ones(m);
            m.eqliftadj = 0.0;
            method2(m, f, 2);
            m.eqlift = f.l;
            m.eqdrag = f.d;
            break;
        case 3: method3(m, f); break;
        case 4: method4(m, f); break;
        case 5: method5(m); break;
        default: method6(m); break;
    }
    common_end(m, m.solve_method);
}

}  // namespace cpw
