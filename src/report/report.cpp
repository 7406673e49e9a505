// The report cpw-out.txt, written in one go once every computation is done: the sections in
// their fixed order. There are no sections 13 and 15.

#include "report/report.hpp"

namespace cpw {

void report(Model& m) {
    report_main(m);
    if (m.calvar_on == 1) report_calage_variation(m);
    report_details(m);
    report_equilibrium(m);
    report_closing(m);
}

}  // namespace cpw
