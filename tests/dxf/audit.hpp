#pragma once
// Test helpers for drawings: read a drawing back record by record, and have a real DXF reader
// (ezdxf, through tests/tools/dxf_audit.py) load and audit it.

#include <map>
#include <string>
#include <vector>

namespace cpw::dxftest {

// What the reader made of a drawing; see tests/tools/dxf_audit.py.
struct DxfSummary {
    bool loaded = false;
    std::string load_error;
    int errors = 0;                          // real faults only, not the dialect's omissions
    std::vector<std::string> messages;       // one per error
    std::map<std::string, int> entities;     // count by entity type, after the audit
    std::vector<std::string> layers;         // sorted, exactly as read
    std::vector<int> colours;                // sorted
    std::vector<std::string> texts;          // TEXT contents in file order
    std::vector<std::string> handles;        // TEXT handles in file order
    std::vector<int> vertices;               // vertex count of each POLYLINE
    std::string json;                        // the reader's whole answer, for failure messages
};

// Runs the audit script on the file. A script that cannot be run gives loaded = false.
DxfSummary audit_dxf(const std::string& path);

// The records of a text file, without their line feeds.
std::vector<std::string> read_records(const std::string& path);

// The whole file as bytes.
std::string read_bytes(const std::string& path);

// A fresh empty directory under the system's temporary directory, removed by its destructor.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

}  // namespace cpw::dxftest
