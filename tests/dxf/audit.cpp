/*
 * Gives the drawing tests their view of a finished file, either as raw records and bytes or as the
 * findings of an external reader. audit_dxf starts a Python script through the shell, collects its
 * standard output, parses that as JSON and copies the fields into a DxfSummary. The small
 * recursive parser throws on malformed text, whereas a script that fails is reported through
 * load_error. TempDir supplies the directory the files live in and removes it at the end of its
 * life.
 */
#include "audit.hpp"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace cpw::dxftest {

namespace {

// Just enough JSON for the audit script's answer: objects, arrays, strings, numbers, booleans.
struct Json {
    enum Kind { null, boolean, number, string, array, object } kind = null;
    bool b = false;
    double num = 0;
    std::string str;
    std::vector<Json> items;
    std::map<std::string, Json> fields;

    // A missing key gives a shared null value instead of an error, so absent fields read as false,
    // 0 or empty.
    const Json& operator[](const std::string& key) const {
        static const Json none;
        auto it = fields.find(key);
        return it == fields.end() ? none : it->second;
    }
};

struct Parser {
    // Only a reference is kept, so the text must outlive the parser and stay unchanged while it
    // runs.
    const std::string& s;
    std::size_t k = 0;

    void blanks() {
        while (k < s.size() && std::isspace(static_cast<unsigned char>(s[k]))) ++k;
    }
    [[noreturn]] void fail() const {
        throw std::runtime_error("bad JSON at offset " + std::to_string(k));
    }
    // Skips blanks before the character but not after it, so text() keeps leading blanks inside a
    // string.
    void expect(char c) {
        blanks();
        if (k >= s.size() || s[k] != c) fail();
        ++k;
    }
    std::string text() {
        expect('"');
        std::string out;
        while (k < s.size() && s[k] != '"') {
            char c = s[k++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (k >= s.size()) fail();
            c = s[k++];
            switch (c) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'u': {
                    // Four hex digits must remain. The code is then written as UTF-8 in one to
                    // three bytes: 00e9 becomes C3 A9.
                    if (k + 4 > s.size()) fail();
                    const unsigned cp = std::stoul(s.substr(k, 4), nullptr, 16);
                    k += 4;
                    if (cp < 0x80) {
                        out += static_cast<char>(cp);
                    } else if (cp < 0x800) {
                        out += static_cast<char>(0xC0 | (cp >> 6));
                        out += static_cast<char>(0x80 | (cp & 0x3F));
                    } else {
                        out += static_cast<char>(0xE0 | (cp >> 12));
                        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                        out += static_cast<char>(0x80 | (cp & 0x3F));
                    }
                    break;
                }
                // Covers the escapes that stand for themselves: quote, backslash and slash.
                default: out += c;
            }
        }
        // The loop stops at a quote or at the end of the text; in the second case this call
        // reports the unterminated string.
        expect('"');
        return out;
    }
    // Reads one value from position k and leaves k just behind it; objects and arrays call it
    // again for their members.
    Json value() {
        blanks();
        if (k >= s.size()) fail();
        Json j;
        const char c = s[k];
        if (c == '{') {
            j.kind = Json::object;
            ++k;
            blanks();
            // At the end of the text s[k] is the zero character, which matches nothing here, so a
            // cut-off object fails in a later expect.
            if (s[k] == '}') return ++k, j;
            for (;;) {
                std::string key = text();
                expect(':');
                // If a key occurs twice, the later value replaces the earlier one.
                j.fields[key] = value();
                blanks();
                if (s[k] == ',') { ++k; continue; }
                expect('}');
                return j;
            }
        }
        if (c == '[') {
            j.kind = Json::array;
            ++k;
            blanks();
            if (s[k] == ']') return ++k, j;
            for (;;) {
                j.items.push_back(value());
                blanks();
                if (s[k] == ',') { ++k; continue; }
                expect(']');
                return j;
            }
        }
        if (c == '"') {
            j.kind = Json::string;
            j.str = text();
            return j;
        }
        if (s.compare(k, 4, "true") == 0) { k += 4; j.kind = Json::boolean; j.b = true; return j; }
        if (s.compare(k, 5, "false") == 0) { k += 5; j.kind = Json::boolean; return j; }
        if (s.compare(k, 4, "null") == 0) { k += 4; return j; }
        std::size_t used = 0;
        j.kind = Json::number;
        // Anything unrecognised also arrives here, and stod throws if no number starts at k.
        // Otherwise used says how many characters to skip.
        j.num = std::stod(s.substr(k), &used);
        k += used;
        return j;
    }
};

std::vector<std::string> strings(const Json& j) {
    std::vector<std::string> out;
    // An item that is not a string adds an empty one, so the count is kept.
    for (const Json& e : j.items) out.push_back(e.str);
    return out;
}

std::vector<int> ints(const Json& j) {
    std::vector<int> out;
    for (const Json& e : j.items) out.push_back(static_cast<int>(e.num));
    return out;
}

// Quotes a path for the shell: the test's own temporary paths, kept intact whatever they hold.
std::string quoted(const std::string& s) {
    std::string out = "'";
    // A single quote cannot be escaped inside single quotes, so the quoting is closed, an escaped
    // quote added and the quoting reopened: a'b becomes 'a'\''b'.
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

DxfSummary audit_dxf(const std::string& path) {
    DxfSummary r;
    const std::string cmd = "/usr/bin/python3 " +
                            quoted(std::string(CPW_SOURCE_DIR) + "/tests/tools/dxf_audit.py") +
                            " " + quoted(path);
    // Only standard output is captured; the script's error output goes wherever the test's own
    // does.
    std::FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) {
        r.load_error = "cannot run " + cmd;
        return r;
    }
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.json.append(buf, n);
    const int status = ::pclose(p);
    // This is a wait status, not the plain exit code: on Linux, a script that exits with 1 shows
    // up as 256.
    if (status != 0 || r.json.empty()) {
        r.load_error = "audit script failed (status " + std::to_string(status) + "): " + r.json;
        return r;
    }
    Parser parser{r.json};
    const Json j = parser.value();
    r.loaded = j["loaded"].b;
    r.load_error = j["load_error"].str;
    r.errors = static_cast<int>(j["errors"].num);
    r.messages = strings(j["messages"]);
    for (const auto& [kind, count] : j["entities"].fields) r.entities[kind] = static_cast<int>(count.num);
    r.layers = strings(j["layers"]);
    r.colours = ints(j["colours"]);
    r.texts = strings(j["texts"]);
    r.handles = strings(j["handles"]);
    r.vertices = ints(j["vertices"]);
    return r;
}

std::vector<std::string> read_records(const std::string& path) {
    std::vector<std::string> out;
    // Binary mode leaves carriage returns in the records. A file that cannot be opened gives an
    // empty list, as does an empty file.
    std::ifstream in(path, std::ios::binary);
    std::string rec;
    while (std::getline(in, rec)) out.push_back(rec);
    return out;
}

std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "cpw-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and tmpl
    // holds the real name only afterwards.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary directory");
    path = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The overload with an error code reports a failed removal without throwing, which matters
    // because an exception leaving a destructor would end the test program.
    std::filesystem::remove_all(path, ec);
}

}  // namespace cpw::dxftest
