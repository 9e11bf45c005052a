#pragma once
// Reads the bundle's committed source tables (assets-src/), for the bundle checks. The sources are
// one folder per area, each with its own copy of a table ("<area>/narration.tsv"), read core/ first
// and then the other areas in name order, as the builder reads them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kqtest {

inline std::filesystem::path assetSourceDir() {
    return std::filesystem::path(KQ_SOURCE_DIR) / "assets-src";
}

// Every area's copy of the table, core/ first.
inline std::vector<std::filesystem::path> assetTableFiles(const std::string& table) {
    namespace fs = std::filesystem;
    std::vector<fs::path> parts;
    for (const auto& e : fs::directory_iterator(assetSourceDir()))
        if (e.is_directory() && fs::exists(e.path() / table)) parts.push_back(e.path() / table);
    std::sort(parts.begin(), parts.end(), [](const fs::path& a, const fs::path& b) {
        const std::string areaA = a.parent_path().filename().string(), areaB = b.parent_path().filename().string();
        return std::make_pair(areaA != "core", areaA) < std::make_pair(areaB != "core", areaB);
    });
    return parts;
}

// Every non-blank, non-comment line of every area's copy of the table.
inline std::vector<std::string> assetTableLines(const std::string& table) {
    std::vector<std::string> out;
    for (const auto& file : assetTableFiles(table)) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') out.push_back(line);
    }
    return out;
}

}  // namespace kqtest
