// The lines list for the workshop, and the line labels on the line-plan drawings.

#include <string>

#include "dxf/dxf.hpp"
#include "report/report.hpp"
#include "report/report_common.hpp"

namespace cpw {

namespace {

// The letter of anchor row or plan 1..6; anything else leaves `letter` as it was.
void row_letter(int n, char& letter) {
    if (n >= 1 && n <= 6) letter = static_cast<char>('A' + n - 1);
}

// A text of the line-type table in its full field, so that a shorter field takes its first
// characters rather than right-aligning it.
std::string text30(const std::string& s) {
    std::string t = s.substr(0, 30);
    t.resize(30, ' ');
    return t;
}

// The line type of line i's own level; 0 when it lies outside the type table.
int own_type(const Model& m, int i) {
    const int t = m.corda(i, ctyplev + m.corda(i, clev));
    return t >= 1 && t <= max_line_types ? t : 0;
}

void blank_heading(RecordFile& f, std::string_view heading) {
    f.free({});
    f.free({heading});
    f.free({});
}

}  // namespace

std::string line_label(const Model& m, int i, char previous) {
    const int lev = m.corda(i, clev);
    const int nlev = m.corda(i, cnlev);
    const int plan = m.corda(i, cplan);
    char letter = previous;
    row_letter(m.corda(i, crow), letter);
    if (lev < 3 && nlev >= 3) row_letter(plan, letter);
    if (lev == 1 && nlev == 2) row_letter(plan, letter);
    if (i > m.nlmain) letter = 'F';
    const int n = lev == nlev ? m.corda(i, crib) : m.corda(i, cord);
    const std::string num = n >= 10 ? format("(I2)", {n}) : format("(I1)", {n}) + " ";
    const std::string lev1 = format("(I1)", {lev});
    const std::string let(1, letter);
    return format("(A1,A1,A2)", {std::string_view(lev1), std::string_view(let),
                                 std::string_view(num)});
}

void line_totals(Model& m, RecordFile& f) {
    put_lengths(m, f, "(A,A,x,F8.2,x,A)",
                {"Total line lengths ", "(without loops) = ", m.totlen, "m"}, {2});
    put_lengths(m, f, "(A,A,x,F8.2,x,A)",
                {"Total line lengths ", "(with loops) = ", m.totlenl, "m"}, {2});
    f.free({"(loops lengths according section 34 ", "or internal predefined values)"});
    f.free({});
    f.free({"Minimal lengths by types, including loops:"});
    const int ntypes = m.ntypes < max_line_types ? m.ntypes : max_line_types;
    for (int t = 1; t <= ntypes; ++t) {
        if (!(m.ltlen(t) >= 1.0)) continue;
        const std::string label = text30(m.ltlabel[t]);
        const std::string mat = text30(m.ltmat[t]);
        put_lengths(m, f, "(A5,x,I2,x,F7.2,x,A,x,A15,x,A15,x,F6.2,x,A2,x,A4,x,F6.2,x,A2)",
                    {"Type ", m.ltnum(t), m.ltlen(t) / 50, "m", std::string_view(label),
                     std::string_view(mat), m.lta(t), "mm", "loop", m.ltlooplen(t), "cm"},
                    {2, 9});
    }
}

void lines_list(Model& m) {
    RecordFile& f = m.lines;
    f.free({"Canopywrights"});
    f.free({"List of lines, human readable format"});
    f.free({"Ready also to import in .ods or .xls formats"});
    f.free({});
    f.free({"Line number - Label - Lenght (cm) - Type"});
    f.free({});

    char letter = '?';
    for (int i = 1; i <= m.nltot; ++i) {
        m.llabel[i] = line_label(m, i, letter);
        letter = m.llabel[i][1];
        // Brake lines and other row-F lines are cut at their geometric length.
        if (m.corda(i, crow) == 6) m.llene(i) = m.llen(i);
        const int plan = m.corda(i, cplan);
        bool new_plan = false;
        if (i >= 2 && m.corda(i - 1, cplan) < plan && plan >= 2 && plan <= 5) {
            m.plan_first(plan) = i;
            new_plan = true;
        }
        if (i == 1) {
            blank_heading(f, "Plan A");
        } else if (new_plan && i <= m.nlmain) {
            const std::string heading = std::string("Plan ") + static_cast<char>('A' + plan - 1);
            blank_heading(f, heading);
        }
        if (i == m.nlmain + 1) blank_heading(f, "Brake lines");
        const int t = own_type(m, i);
        const std::string label = t ? text30(m.ltlabel[t]) : text30("");
        // The length a workshop cuts the line to: never hidden by its field.
        put_lengths(m, f, "(I3,3x,A4,3x,F5.1,A,x,I2,x,A15,x,F6.2,x,A2)",
                    {i, std::string_view(m.llabel[i]), m.llene(i), " cm  -  type",
                     m.corda(i, ctyplev + m.corda(i, clev)), std::string_view(label),
                     t ? m.lta(t) : 0.0, "mm"},
                    {2});
    }

    f.free({});
    line_totals(m, f);
    // One warning for the report and the list together, which are written by now.
    if (m.not_computed > 0) {
        const std::string n = std::to_string(m.not_computed);
        m.console.free({"Warning: " + n + (m.not_computed == 1 ? " figure" : " figures") +
                        " of cpw-out.txt and lines.txt cannot be computed (a zero divisor, or an "
                        "equilibrium without solution) and read \"n/a\" or \"no conv.\""});
    }

    const double f07 = static_cast<double>(0.7f);
    const double s = m.xkf;
    const double h = m.typm3(9);
    for (int i = 1; i <= m.nltot; ++i) {
        const int p = m.corda(i, cplan), l = m.corda(i, clev), o = m.corda(i, cord);
        if (p < 1 || p > max_plans || l < 1 || l > max_levels || o < 1 || o > max_orders) continue;
        const double x1 = m.xnod1(p, l, o), z1 = m.znod1(p, l, o);
        const double x2 = m.xnod2(p, l, o), z2 = m.znod2(p, l, o);
        double x, y;
        if (i <= m.nlmain) {
            x = x1 + (x2 - x1) * f07 + 1100 * s + 1260 * s * (p - 1);
            y = z1 + (z2 - z1) * f07 + 1800 * s;
        } else {
            x = 1100 * s + 1260 * s * (p - 1) + (x1 + x2) / 2;
            y = 2690.949951171875 * s + (z1 + z2) / 2;
        }
        txt(m, x, y, h, 0.0, m.llabel[i], 7);
    }
}

}  // namespace cpw
