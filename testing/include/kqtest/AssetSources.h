#pragma once
// Reads the bundle's committed source tables (assets-src/), for the bundle checks. A table may be
// split by area: "narration.tsv" also takes "narration.<area>.tsv" beside it, as the builder does.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kqtest {

inline std::filesystem::path assetSourceDir() {
    return std::filesystem::path(KQ_SOURCE_DIR) / "assets-src";
}

// The main table first, then its area parts in name order.
inline std::vector<std::filesystem::path> assetTableFiles(const std::string& table) {
    namespace fs = std::filesystem;
    const fs::path main = assetSourceDir() / table;
    const std::string stem = main.stem().string() + ".", ext = main.extension().string();
    std::vector<fs::path> parts;
    for (const auto& e : fs::directory_iterator(assetSourceDir())) {
        const std::string name = e.path().filename().string();
        if (name.size() > stem.size() + ext.size() && name.starts_with(stem) && name.ends_with(ext))
            parts.push_back(e.path());
    }
    std::sort(parts.begin(), parts.end());
    if (fs::exists(main)) parts.insert(parts.begin(), main);
    return parts;
}

// Every non-blank, non-comment line of the table and its area parts.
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
