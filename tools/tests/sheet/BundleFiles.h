// Reads the built bundle for the engine-side bundle tests: where it is, its files, the source
// tables that describe it, and an asset-layer byte reader that serves it.
#pragma once

#include "kqtest/AssetSources.h"
#include "qorkit/assets/QORAssets.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace sheet {

inline std::filesystem::path bundleDir() {
    const char* env = std::getenv("KQ_BUNDLE_DIR");
    return env ? std::filesystem::path(env) : std::filesystem::path(KQ_BUILD_DIR) / "bundle";
}

inline std::optional<std::vector<uint8_t>> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bundle-relative paths of every file whose name ends with the extension, sorted.
inline std::vector<std::string> bundleFiles(const std::string& extension) {
    std::vector<std::string> out;
    const std::filesystem::path root = bundleDir();
    if (!std::filesystem::is_directory(root)) return out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            out.push_back(std::filesystem::relative(entry.path(), root).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

// The first column of each row of an assets-src table (comment lines skipped); none when the
// table does not exist.
inline std::vector<std::string> tablePaths(const std::string& table) {
    std::vector<std::string> out;
    for (const std::string& line : kqtest::assetTableLines(table)) out.push_back(line.substr(0, line.find('\t')));
    return out;
}

// Serves the bundle to the engine's asset layer, refusing paths that leave it.
inline void serveBundle() {
    qorkit::assets::QORAssets::setByteReader([](const std::string& path) -> std::optional<std::vector<uint8_t>> {
        if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos) return std::nullopt;
        return readBytes(bundleDir() / path);
    });
}

}  // namespace sheet
