#pragma once
// Loading the reference record tables of tests/vectors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace cpw::vectors {

using Row = std::map<std::string, std::string>;

// The parts of s between the separators (one part, possibly empty, with none).
inline std::vector<std::string> split_on(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// The rows of a tab-separated table, keyed by the header's column names. Blanks are kept.
inline std::vector<Row> load(const std::string& file) {
    std::ifstream in(std::string(CPW_VECTORS_DIR) + "/" + file, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << file;
    auto cells = [](const std::string& line) { return split_on(line, '\t'); };
    std::string line;
    std::getline(in, line);
    std::vector<std::string> head = cells(line);
    std::vector<Row> rows;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> c = cells(line);
        EXPECT_EQ(c.size(), head.size()) << line;
        Row r;
        for (size_t i = 0; i < head.size() && i < c.size(); ++i) r[head[i]] = c[i];
        rows.push_back(r);
    }
    return rows;
}

// "a\nb" (backslash, n) -> two records joined by a line feed; with `escapes`, also \t, \r, \\.
inline std::string records(const std::string& cell, bool escapes = false) {
    std::string out;
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size()) {
            char n = cell[i + 1];
            if (n == 'n') { out += '\n'; ++i; continue; }
            if (escapes && n == 't') { out += '\t'; ++i; continue; }
            if (escapes && n == 'r') { out += '\r'; ++i; continue; }
            if (escapes && n == '\\') { out += '\\'; ++i; continue; }
        }
        out += cell[i];
    }
    return out;
}

// Items of a "values" or "result" cell, separated by ';'.
inline std::vector<std::string> split_items(const std::string& cell) {
    if (cell.empty()) return {};
    return split_on(cell, ';');
}

inline double real(const std::string& hex) { return std::strtod(hex.c_str(), nullptr); }

}  // namespace cpw::vectors
