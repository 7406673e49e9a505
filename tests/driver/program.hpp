#pragma once
// Running the program as a user does: in a fresh directory of its own, which has a parent of
// its own too (the run writes into ../stl and ../xflr5).

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace cpw::testing {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void spit(const fs::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << text;
}

inline std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> out;
    std::string line;
    std::istringstream s(text);
    while (std::getline(s, line)) out.push_back(line);
    return out;
}

inline std::string join_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// A scratch tree /tmp/cpw-test-XXXXXX/ with the run directory "wing" inside; removed at the end.
class Scratch {
  public:
    Scratch() {
        std::string tmpl = (fs::temp_directory_path() / "cpw-test-XXXXXX").string();
        root_ = ::mkdtemp(tmpl.data());
        fs::create_directory(dir());
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const fs::path& root() const { return root_; }
    fs::path dir() const { return root_ / "wing"; }
    fs::path operator/(const std::string& name) const { return dir() / name; }

  private:
    fs::path root_;
};

// The example design files (design and airfoils) copied into the run directory.
inline void copy_example(const Scratch& s, const std::string& name = "ds-40") {
    fs::copy(fs::path(CPW_SOURCE_DIR) / "examples" / name, s.dir(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// The example designs: every directory of examples/ that holds a design file, in name order.
inline std::vector<std::string> example_names() {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(CPW_SOURCE_DIR) / "examples"))
        if (fs::exists(e.path() / "canopywrights.txt")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Outcome {
    int status = -1;
    std::string out;   // standard output
    std::string err;   // standard error
};

inline Outcome run_program(const Scratch& s) {
    const fs::path out = s.root() / "stdout.log";
    const fs::path err = s.root() / "stderr.log";
    const std::string cmd = "cd '" + s.dir().string() + "' && '" + std::string(CPW_PROGRAM) +
                            "' >'" + out.string() + "' 2>'" + err.string() + "'";
    const int rc = std::system(cmd.c_str());
    Outcome o;
    o.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    o.out = slurp(out);
    o.err = slurp(err);
    return o;
}

// Replaces line n (1-based) of a text.
inline std::string with_line(const std::string& text, int n, const std::string& line) {
    std::vector<std::string> lines = split_lines(text);
    lines.at(static_cast<std::size_t>(n - 1)) = line;
    return join_lines(lines);
}

}  // namespace cpw::testing

namespace cpw::testing {

// Works in another directory for the life of the object (for phases that open files by name).
class InDir {
  public:
    explicit InDir(const fs::path& p) : old_(fs::current_path()) { fs::current_path(p); }
    ~InDir() { fs::current_path(old_); }
    InDir(const InDir&) = delete;
    InDir& operator=(const InDir&) = delete;

  private:
    fs::path old_;
};

}  // namespace cpw::testing
