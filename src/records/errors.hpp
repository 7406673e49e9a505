#pragma once
// One error type for everything that ends a run: a value of the design or an airfoil file that
// cannot be read, a file that ends early, a limit passed, a write the file system refuses.
// main prints what() on standard error and exits with status 2.

#include <stdexcept>
#include <string>

namespace cpw {

struct RunError : std::runtime_error {
    std::string file;     // file the fault is in, empty when none
    int line = 0;         // 1-based record number, 0 when none
    std::string section;  // design-file section, e.g. "section 9 (line plans)", empty when none
    std::string message;  // what is wrong, in the user's terms

    RunError(std::string file_, int line_, std::string section_, std::string message_)
        : std::runtime_error(compose(file_, line_, section_, message_)),
          file(std::move(file_)), line(line_), section(std::move(section_)),
          message(std::move(message_)) {}

    explicit RunError(std::string message_) : RunError("", 0, "", std::move(message_)) {}

    // "canopywrights.txt:112: section 9 (line plans): expected an integer ..., found "3.0""
    static std::string compose(const std::string& f, int l, const std::string& s,
                               const std::string& m) {
        std::string out;
        if (!f.empty()) {
            out += f;
            if (l > 0) {
                out += ':';
                out += std::to_string(l);
            }
            out += ": ";
        }
        if (!s.empty()) out += s + ": ";
        out += m;
        return out;
    }
};

}  // namespace cpw
