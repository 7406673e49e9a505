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

// The rows of a tab-separated table, keyed by the header's column names. Blanks are kept.
inline std::vector<Row> load(const std::string& file) {
    std::ifstream in(std::string(CPW_VECTORS_DIR) + "/" + file, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << file;
    auto cells = [](const std::string& line) {
        std::vector<std::string> out;
        size_t start = 0;
        for (;;) {
            size_t tab = line.find('\t', start);
            out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) return out;
            start = tab + 1;
        }
    };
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
    std::vector<std::string> out;
    if (cell.empty()) return out;
    size_t start = 0;
    for (;;) {
        size_t semi = cell.find(';', start);
        out.push_back(cell.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos) return out;
        start = semi + 1;
    }
}

inline double real(const std::string& hex) { return std::strtod(hex.c_str(), nullptr); }

}  // namespace cpw::vectors
